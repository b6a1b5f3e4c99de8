#include "desktop/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <system_error>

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

QString SettingsNotSavedText(const std::string& file, int error) {
    // strerror's words, in the language of the C library's locale.
    const QString reason = QString::fromLocal8Bit(std::generic_category().message(error));
    return QCoreApplication::translate("zn::SettingsNotSaved",
                                       "The settings could not be saved to %1: %2")
        .arg(QString::fromStdString(file), reason);
}

void ShowSettingsNotSaved(QWidget* parent, const std::string& file, int error) {
    ShowMessageBox(parent, QStringLiteral("Zonaria"), SettingsNotSavedText(file, error),
                   BoxIcon::Exclamation);
}

}  // namespace zn
