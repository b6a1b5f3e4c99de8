#include "desktop/messagebox.h"

#include <QMessageBox>

namespace zn {

namespace {

std::function<void(const QString&, const QString&, BoxIcon)>& Handler() {
    static std::function<void(const QString&, const QString&, BoxIcon)> handler;
    return handler;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, BoxIcon icon) {
    if (const auto& handler = Handler()) {
        handler(title, text, icon);
        return;
    }
    QMessageBox box(icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
                    title, text, QMessageBox::Ok, parent);
    // Texts carry outside words (server names, file names): shown as rich
    // text they could load pictures or blow the box up past the screen.
    box.setTextFormat(Qt::PlainText);
    // Modal to its window only: the tray icon and its menu still answer.
    if (parent) box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void SetMessageBoxHandler(std::function<void(const QString&, const QString&, BoxIcon)> handler) {
    Handler() = std::move(handler);
}

}  // namespace zn
