// Message boxes with an OK button. Tests install a handler that answers them,
// so no test ever waits on a modal box.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace zn {

enum class BoxIcon { Information, Exclamation };

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, BoxIcon icon);

// Replaces the boxes by a function; an empty function restores them.
void SetMessageBoxHandler(
    std::function<void(const QString& title, const QString& text, BoxIcon icon)> handler);

// The words of a failed store of the settings: the file and the system's
// reason for error number `error`, in the user's language.
QString SettingsNotSavedText(const std::string& file, int error);
// That text in a box titled "Zonaria" with the exclamation icon.
void ShowSettingsNotSaved(QWidget* parent, const std::string& file, int error);

}  // namespace zn
