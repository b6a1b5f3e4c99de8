// Message boxes show outside words (server and file names) as plain text: a
// name that looks like markup neither loads a picture nor sizes the box.
// Questions decline unless their Yes is chosen.
#include "desktop/messagebox.h"

#include <QAbstractButton>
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

    // The question's own box: No is its default, so Return and Escape both
    // decline, and only its Yes says yes. Its text is plain as well.
    void questionSaysYesOnlyToYes_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Return") << "Return" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("the No button") << "No" << false;
        QTest::newRow("the Yes button") << "Yes" << true;
    }
    void questionSaysYesOnlyToYes() {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        bool seen = false;
        Qt::TextFormat format = Qt::AutoText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            seen = true;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                format = label->textFormat();
            if (answer == "Return" || answer == "Escape")
                QTest::keyClick(box, answer == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else
                box->button(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        poll.start(10);
        const bool said = AskYesNo(nullptr, QStringLiteral("Zonaria"), "<b>Set</b> the clock?");
        QVERIFY(seen);
        QCOMPARE(said, yes);
        QCOMPARE(format, Qt::PlainText);
    }

    // A test that replaces the boxes but expects no question is not held up
    // by one: the question goes to its handler and is declined; a question
    // handler of its own answers it.
    void questionUnderAHandlerNeverWaits() {
        QStringList shown;
        SetMessageBoxHandler([&](const QString& title, const QString& text, BoxIcon icon) {
            shown << title + "|" + text + (icon == BoxIcon::Question ? "|?" : "");
        });
        QVERIFY(!AskYesNo(nullptr, QStringLiteral("Zonaria"), QStringLiteral("Set it?")));
        SetQuestionHandler([](const QString&, const QString&) { return true; });
        QVERIFY(AskYesNo(nullptr, QStringLiteral("Zonaria"), QStringLiteral("Set it?")));
        SetQuestionHandler({});
        SetMessageBoxHandler({});
        QCOMPARE(shown, QStringList{"Zonaria|Set it?|?"});
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
