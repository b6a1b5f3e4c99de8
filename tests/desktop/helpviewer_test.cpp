// The help without a program for web pages: the manual in the program's own
// viewer with its pictures, a link within it followed, a web address handed
// to the desktop or written out when that fails too, a missing manual said.
#include "desktop/helpviewer.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "desktop/help.h"
#include "desktop/shell.h"

using namespace zn;

namespace {

void PutFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QList<QUrl> asked_;
    bool desktopOpens_ = false;

private slots:
    void init() {
        asked_.clear();
        SetShellOpenHandler([this](const QUrl& url) {
            asked_ << url;
            return desktopOpens_;
        });
    }
    void cleanup() {
        SetShellOpenHandler({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<THelpViewer*>(w)) delete w;
    }

    void withoutABrowserTheManualOpensInItsOwnWindow() {
        const QString manual = dir_.filePath("zonaria.html");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir_.filePath("shot.png")));
        PutFile(
            manual,
            "<html><body><h1>Zonaria</h1><img src=\"shot.png\">"
            "<p><a href=\"#far\">down</a> <a href=\"https://halvex.example/zonaria/\">web</a></p>"
            "<p style=\"margin-top:3000px\" id=\"far\">Far below</p></body></html>");
        QWidget owner;
        desktopOpens_ = false;
        QVERIFY(!OpenHelp("/nonexistent/zonaria.chm", manual.toStdString(), &owner));
        QCOMPARE(asked_, QList<QUrl>{QUrl::fromLocalFile(manual)});  // the desktop refused it
        auto* viewer = owner.findChild<THelpViewer*>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QString("Zonaria Help"));
        QCOMPARE(viewer->Browser->source(), QUrl::fromLocalFile(manual));
        QVERIFY(viewer->Browser->toPlainText().contains("Far below"));
        // The picture beside the manual is loaded from its folder.
        const QVariant image =
            viewer->Browser->document()->resource(QTextDocument::ImageResource, QUrl("shot.png"));
        QCOMPARE(image.value<QImage>().size(), QSize(8, 8));

        // A link within the manual is followed in the viewer; the web
        // address goes to the desktop, and failing that is written out.
        emit viewer->Browser->anchorClicked(QUrl("#far"));
        QCOMPARE(viewer->Browser->source().fragment(), QString("far"));
        emit viewer->Browser->anchorClicked(QUrl("https://halvex.example/zonaria/"));
        QCOMPARE(asked_.last(), QUrl("https://halvex.example/zonaria/"));
        QVERIFY(viewer->lbAddress->isVisible());
        QVERIFY(viewer->lbAddress->text().contains("https://halvex.example/zonaria/"));

        // Asked again, the one viewer comes back.
        OpenHelp("/nonexistent/zonaria.chm", manual.toStdString(), &owner);
        QCOMPARE(owner.findChildren<THelpViewer*>().size(), 1);
    }

    void withABrowserTheDesktopShowsIt() {
        const QString manual = dir_.filePath("zonaria.html");
        PutFile(manual, "<html></html>");
        QWidget owner;
        desktopOpens_ = true;
        QVERIFY(OpenHelp("/nonexistent/zonaria.chm", manual.toStdString(), &owner));
        QCOMPARE(owner.findChildren<THelpViewer*>().size(), 0);
    }

    void aMissingManualIsSaid() {
        QWidget owner;
        desktopOpens_ = false;
        OpenHelp("", dir_.filePath("gone.html").toStdString(), &owner);
        auto* viewer = owner.findChild<THelpViewer*>();
        QVERIFY(viewer);
        QVERIFY(viewer->Browser->toPlainText().contains("gone.html"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "helpviewer_test.moc"
