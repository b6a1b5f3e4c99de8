// Draws the manual's pictures of the program's windows from the program
// itself: the main window with its starter cities, the year calendar and each
// page of the settings dialog (the Cities page with a search typed once the
// world atlas is in), opened through the main window's own buttons.
// They are drawn on the offscreen platform at a fixed moment (the March
// equinox, noon UTC) in English, so that they change only when the windows
// do. The build runs it into the build's manual folder:
//   manualpics <folder>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "app/zn_main.h"
#include "core/datetime.h"
#include "dialogs/settings.h"
#include "dialogs/uCalendar.h"

namespace {

using namespace zn;

// The settings dialog's pages, in their order, as the pictures name them.
constexpr const char* kSettingsPages[] = {"general", "clock", "map", "cities", "about", "halvex"};

bool failed = false;

void Fail(const QString& what) {
    std::fprintf(stderr, "manualpics: %s\n", qPrintable(what));
    failed = true;
}

void Save(const QImage& picture, const QDir& folder, const QString& name) {
    if (!picture.save(folder.filePath(name), "PNG")) Fail("cannot write " + folder.filePath(name));
}

// The main window as the desktop shows it: what lies outside its shape is
// transparent.
QImage MainWindowPicture(TznMain& w) {
    QImage picture = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (w.mask().isEmpty()) return picture;
    QImage shaped(picture.size(), QImage::Format_ARGB32);
    shaped.fill(Qt::transparent);
    QPainter p(&shaped);
    p.setClipRegion(w.mask());
    p.drawImage(0, 0, picture);
    return shaped;
}

// Runs `draw` on the dialog of type D once the main window has opened it,
// then closes it; `open` is what opens it. A modal window of another kind is
// closed after ten seconds, so that the build never waits on it.
template <typename D>
void WhenOpen(TznMain& w, const std::function<void(D*)>& draw, const std::function<void()>& open) {
    bool drawn = false;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        D* dialog = w.findChild<D*>();
        if (!dialog || !dialog->isVisible()) {
            if (++tries < 1000) return;
            poll.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        poll.stop();
        QCoreApplication::processEvents();
        draw(dialog);
        drawn = true;
        dialog->reject();
    });
    poll.start(10);
    open();
    if (!drawn) Fail(QStringLiteral("a dialog did not open"));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: manualpics <folder>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        Fail("cannot make " + out.path());
        return 1;
    }

    // A copy of its own, with no settings file: the first start's window.
    QTemporaryDir programFolder;
    TznMain w(MakeProcessValues(programFolder.path().toStdString()));
    const TDateTime moment = EncodeDate(2026, 3, 20) + EncodeTime(12, 0, 0, 0);
    w.Model().SetClock([moment] { return ZonedTime{moment, 0}; });
    w.SysTrayIcon->Startup();
    w.FormCreate();
    w.show();
    w.TimerTick();
    QCoreApplication::processEvents();
    Save(MainWindowPicture(w), out, QStringLiteral("zonaria-window.png"));

    WhenOpen<TznCalendar>(
        w,
        [&](TznCalendar* calendar) {
            Save(calendar->grab().toImage(), out, QStringLiteral("zonaria-calendar.png"));
        },
        [&] { w.ibShowCal->click(); });

    WhenOpen<TznSettings>(
        w,
        [&](TznSettings* dialog) {
            const int pages = dialog->PageControl->count();
            if (pages != int(std::size(kSettingsPages)))
                Fail(QStringLiteral("the settings dialog has %1 pages, the manual %2")
                         .arg(pages)
                         .arg(std::size(kSettingsPages)));
            for (int i = 0; i < pages && i < int(std::size(kSettingsPages)); ++i) {
                dialog->PageControl->setCurrentIndex(i);
                // The Cities page as a search shows it: the table's cities
                // first, those of the world atlas after them.
                if (dialog->PageControl->currentWidget() == dialog->Display_settings) {
                    QElapsedTimer waited;
                    waited.start();
                    while (!dialog->AtlasReady() && waited.elapsed() < 10000)
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                    dialog->edCitySearch->setText(QStringLiteral("San"));
                }
                QCoreApplication::processEvents();
                Save(dialog->grab().toImage(), out,
                     QStringLiteral("zonaria-settings-%1.png").arg(kSettingsPages[i]));
            }
        },
        [&] { w.ibSettings->click(); });

    return failed ? 1 : 0;
}
