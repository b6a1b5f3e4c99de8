#include "desktop/messagebox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <system_error>

#include "desktop/accessibility.h"

namespace zn {

namespace {

std::function<void(const QString&, const QString&, BoxIcon)>& Handler() {
    static std::function<void(const QString&, const QString&, BoxIcon)> handler;
    return handler;
}

std::function<bool(const QString&, const QString&)>& QuestionHandler() {
    static std::function<bool(const QString&, const QString&)> handler;
    return handler;
}

QMessageBox::Icon BoxIconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Exclamation:
            break;
    }
    return QMessageBox::Warning;
}

// Runs the box modal to its window only: the tray icon and its menu still
// answer. Texts carry outside words (server and file names): shown as rich
// text they could load pictures or blow the box up past the screen.
int Run(QMessageBox& box, QWidget* parent) {
    InstallAccessibility();  // "はい(&Y)" read as "はい"
    box.setTextFormat(Qt::PlainText);
    if (parent) box.setWindowModality(Qt::WindowModal);
    return box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, BoxIcon icon,
                    const QString& detail) {
    if (const auto& handler = Handler()) {
        handler(title, detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, icon);
        return;
    }
    QMessageBox box(BoxIconOf(icon), title, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        // Qt's own label for it: plain text, as the rest, and a size smaller.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            label->setTextFormat(Qt::PlainText);
            QFont small = label->font();
            small.setPointSizeF(small.pointSizeF() * 0.85);
            label->setFont(small);
        }
    }
    Run(box, parent);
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

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    if (const auto& handler = QuestionHandler()) return handler(title, text);
    if (const auto& handler = Handler()) {
        handler(title, text, BoxIcon::Question);
        return false;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return Run(box, parent) == QMessageBox::Yes;
}

void SetQuestionHandler(std::function<bool(const QString&, const QString&)> handler) {
    QuestionHandler() = std::move(handler);
}

}  // namespace zn
