// Message boxes with an OK button, and questions with Yes and No. Tests
// install a handler that answers them, so no test ever waits on a modal box.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace zn {

enum class BoxIcon { Information, Exclamation, Question };

// `detail`, when given, stands under the text in smaller type (a reason).
// A handler gets the text and the detail as one, a blank line between.
void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, BoxIcon icon,
                    const QString& detail = {});

// Replaces the boxes by a function; an empty function restores them.
void SetMessageBoxHandler(
    std::function<void(const QString& title, const QString& text, BoxIcon icon)> handler);

// The words of a failed store of the settings: the file and the system's
// reason for error number `error`, in the user's language.
QString SettingsNotSavedText(const std::string& file, int error);
// That text in a box titled "Zonaria" with the exclamation icon.
void ShowSettingsNotSaved(QWidget* parent, const std::string& file, int error);

// Asks a question with Yes and No, No being the default (Return and Escape
// both decline); true when the answer was Yes. While a handler replaces the
// boxes (SetMessageBoxHandler) and none replaces the questions, the question
// goes to that handler, with BoxIcon::Question, and the answer is No: a test
// that does not expect one is never held up by it.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// Replaces the questions by a function that answers them; an empty function
// restores them.
void SetQuestionHandler(std::function<bool(const QString& title, const QString& text)> handler);

}  // namespace zn
