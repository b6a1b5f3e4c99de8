// Message boxes show outside words (server and file names) as plain text: a
// name that looks like markup neither loads a picture nor sizes the box.
#include "desktop/messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace zn;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void outsideTextIsPlainAndTheBoxKeepsItsSize_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Unable to connect to time.example.org";
        QTest::newRow("huge picture")
            << R"(Unable to connect to <img width="30000" height="30000">)";
        QTest::newRow("local picture") << R"(<img src="/usr/share/pixmaps/debian-logo.png">)";
        QTest::newRow("heading") << "<h1 style='font-size:2000px'>big</h1>";
    }
    void outsideTextIsPlainAndTheBoxKeepsItsSize() {
        QFETCH(QString, text);
        // What the open box shows, taken before it is answered.
        bool seen = false;
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QSize size;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
                shown = label->text();
            }
            size = box->size();
            seen = true;
            box->accept();
        });
        poll.start(10);
        ShowMessageBox(nullptr, QStringLiteral("Zonaria"), text, BoxIcon::Exclamation);
        QVERIFY(seen);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
        QVERIFY2(size.width() < 1000 && size.height() < 400,
                 qPrintable(QStringLiteral("box of %1 x %2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
