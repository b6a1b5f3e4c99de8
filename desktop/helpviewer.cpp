#include "desktop/helpviewer.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "desktop/shell.h"

namespace zn {

namespace {

QPointer<THelpViewer>& OpenViewer() {
    static QPointer<THelpViewer> viewer;
    return viewer;
}

// Links within the manual: its own file and its anchors, or other local files.
bool WithinTheManual(const QUrl& link) {
    return link.isRelative() || link.isLocalFile();
}

}  // namespace

THelpViewer::THelpViewer(QWidget* owner, const QUrl& manual) : QDialog(owner) {
    setWindowTitle(tr("Zonaria Help"));
    Browser = new QTextBrowser(this);
    // Every link comes to Follow: a web address must not load in here.
    Browser->setOpenLinks(false);
    Show(manual);
    Browser->setAccessibleName(tr("Manual"));
    lbAddress = new QLabel(this);
    lbAddress->setTextFormat(Qt::PlainText);
    lbAddress->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbAddress->setWordWrap(true);
    lbAddress->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpViewer::Follow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser, 1);
    layout->addWidget(lbAddress);
    layout->addWidget(buttons);
    // A page's width of text, and most of a small screen's height.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    resize(qMin(760, room.width() * 9 / 10), qMin(900, room.height() * 9 / 10));
    Browser->setFocus();
}

void THelpViewer::Show(const QUrl& page) {
    if (page.isLocalFile() && !QFileInfo::exists(page.toLocalFile())) {
        Browser->setPlainText(tr("The manual is missing: %1").arg(page.toLocalFile()));
        return;
    }
    Browser->setSource(page);
}

void THelpViewer::Follow(const QUrl& link) {
    if (WithinTheManual(link)) {
        Show(Browser->source().resolved(link));
        return;
    }
    if (ShellOpen(QStringLiteral("open"), link.toString())) return;
    lbAddress->setText(tr("No program could open this address: %1").arg(link.toString()));
    lbAddress->show();
}

THelpViewer* ShowManualWindow(QWidget* owner, const QUrl& manual) {
    QPointer<THelpViewer>& viewer = OpenViewer();
    if (!viewer) {
        viewer = new THelpViewer(owner, manual);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        viewer->Show(manual);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace zn
