// Message boxes with an OK button. Tests install a handler that answers them,
// so no test ever waits on a modal box.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace zn {

enum class BoxIcon { Information, Exclamation };

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, BoxIcon icon);

// Replaces the boxes by a function; an empty function restores them.
void SetMessageBoxHandler(
    std::function<void(const QString& title, const QString& text, BoxIcon icon)> handler);

}  // namespace zn
