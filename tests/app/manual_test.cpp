// The manual shipped with the program, as the build lays it beside the
// executable: every link and picture in it leads somewhere, every picture the
// build draws is shown, and it names the hints, the tray menu's items, the
// windows and the settings dialog's pages by the texts the program itself
// shows, read from the program.
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/zn_main.h"
#include "cities/citylist.h"
#include "dialogs/settings.h"
#include "dialogs/uCalendar.h"
#include "settings/appsettings.h"

using namespace zn;

namespace {

const QString kManualFolder = QStringLiteral(ZN_MANUAL_BUILT);
const QString kManualPage = kManualFolder + QStringLiteral("/zonaria.html");

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QSet<QString> Ids(const QString& html) {
    QSet<QString> ids;
    static const QRegularExpression id(R"(\sid="([^"]+)\")");
    for (const auto& m : id.globalMatch(html)) ids.insert(m.captured(1));
    return ids;
}

// Every href and src of the page at `page`: "" when it resolves, else why not.
QStringList BrokenLinks(const QString& page) {
    const QString html = ReadText(page);
    if (html.isEmpty()) return {page + ": missing or empty"};
    const QDir dir = QFileInfo(page).dir();
    QStringList broken;
    static const QRegularExpression link(R"(\s(href|src)="([^"]*)\")");
    for (const auto& m : link.globalMatch(html)) {
        const QString target = m.captured(2);
        if (target.contains(QRegularExpression("^[a-z]+:"))) continue;  // web addresses
        const QString file = target.section('#', 0, 0);
        const QString anchor = target.section('#', 1);
        const QString path = file.isEmpty() ? page : dir.filePath(file);
        if (file.contains("..") || !QFileInfo(path).isFile()) {
            broken << target + ": no such file";
            continue;
        }
        if (!anchor.isEmpty() && !Ids(ReadText(path)).contains(anchor))
            broken << target + ": no such anchor";
    }
    return broken;
}

QStringList Pictures(const QString& html) {
    QStringList pictures;
    static const QRegularExpression img(R"(<img\s[^>]*src="([^"]+)\")");
    for (const auto& m : img.globalMatch(html)) pictures << m.captured(1);
    return pictures;
}

// The manual's text without its tags, its white space made single.
QString PlainText(const QString& html) {
    QString text = html;
    text.remove(QRegularExpression("<[^>]*>"));
    return text.simplified();
}

}  // namespace

class ManualTest : public QObject {
    Q_OBJECT

private:
    QString html_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TznMain> main_;

    // Runs `check` on the dialog of type D once the main window opens it,
    // then closes it.
    template <typename D>
    void WhenOpen(std::function<void(D*)> check) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, check] {
            D* dialog = main_->findChild<D*>();
            if (!dialog || !dialog->isVisible()) return;
            poll->deleteLater();
            poll->stop();
            check(dialog);
            dialog->reject();
        });
        poll->start(10);
    }

private slots:
    void initTestCase() {
        html_ = ReadText(kManualPage);
        QVERIFY2(!html_.isEmpty(), qPrintable(kManualPage));
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        main_ = std::make_unique<TznMain>(MakeProcessValues(dir_->path().toStdString()));
        main_->FormCreate();
        main_->show();
    }
    void cleanup() {
        main_.reset();
        dir_.reset();
    }

    void isTheSourcesManual() {
        QCOMPARE(html_, ReadText(QStringLiteral(ZN_MANUAL_SOURCE "/zonaria.html")));
    }

    void everyLinkAndPictureResolves() {
        const QStringList broken = BrokenLinks(kManualPage);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // The pictures the build drew from the program are all shown, each a
    // different one; the main window's has the window's size.
    void everyDrawnPictureIsShown() {
        QStringList drawn = QDir(kManualFolder).entryList({"zonaria-*.png"}, QDir::Files);
        QStringList shown = Pictures(html_).filter(QRegularExpression("^zonaria-.*\\.png$"));
        drawn.sort();
        shown.sort();
        QCOMPARE(shown, drawn);
        QVERIFY(drawn.contains("zonaria-window.png"));
        QVERIFY(drawn.contains("zonaria-calendar.png"));

        QSet<QByteArray> contents;
        for (const QString& name : drawn) {
            const QImage picture(kManualFolder + '/' + name);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
            contents.insert(
                QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
        }
        QCOMPARE(contents.size(), drawn.size());
        QCOMPARE(QImage(kManualFolder + "/zonaria-window.png").size(), main_->size());
    }

    // The buttons' hints, each in its own cell of the buttons' table, and the
    // tray menu's items, in both states of the first one.
    void namesEveryHintAndMenuItemAsTheProgramShowsThem() {
        QStringList hints;
        for (const QWidget* child : main_->findChildren<QWidget*>())
            if (!child->toolTip().isEmpty()) hints << child->toolTip();
        QVERIFY(hints.size() >= 7);
        for (const QString& hint : hints) {
            const QString cell = "<td>" + hint.toHtmlEscaped() + "</td>";
            QVERIFY2(html_.contains(cell), qPrintable(cell));
        }

        QStringList items;
        for (const QAction* a : main_->PopupMenu->actions())
            if (!a->isSeparator()) items << QString(a->text()).remove('&');
        main_->btnMinimizeClick();
        items << QString(main_->miRestore->text()).remove('&');
        QVERIFY(items.contains("Restore"));
        const QString text = PlainText(html_);
        for (const QString& item : items) QVERIFY2(text.contains(item), qPrintable(item));
    }

    // The calendar and the settings dialog by their titles; each page of the
    // dialog has its heading, and a picture of its own under it.
    void showsEveryWindowAndDialogPage() {
        const QString text = PlainText(html_);
        QString calendarTitle;
        WhenOpen<TznCalendar>([&](TznCalendar* c) { calendarTitle = c->windowTitle(); });
        main_->ibShowCal->click();
        QVERIFY(!calendarTitle.isEmpty());
        QVERIFY2(text.contains('"' + calendarTitle + '"'), qPrintable(calendarTitle));

        QString settingsTitle;
        QStringList pages;
        WhenOpen<TznSettings>([&](TznSettings* d) {
            settingsTitle = d->windowTitle();
            for (int i = 0; i < d->PageControl->count(); ++i)
                pages << d->PageControl->tabText(i).remove('&');
        });
        main_->ibSettings->click();
        QVERIFY(!pages.isEmpty());
        QVERIFY2(text.contains('"' + settingsTitle + '"'), qPrintable(settingsTitle));

        QSet<QString> pagePictures;
        for (const QString& page : pages) {
            const QRegularExpression section("<h3[^>]*>" + QRegularExpression::escape(page) +
                                             "</h3>\\s*<p><img src=\"([^\"]+)\"");
            const auto m = section.match(html_);
            QVERIFY2(m.hasMatch(), qPrintable("no heading with a picture for " + page));
            pagePictures.insert(m.captured(1));
        }
        QCOMPARE(pagePictures.size(), pages.size());
    }

    // The time server list's entry for the system's time service, the settings
    // file's sections and keys, the messages, and the right to set the clock.
    void coversTheSettingsFileMessagesAndTheClockRight() {
        const QString text = PlainText(html_);
        QStringList texts = {TimeServerList(true).last()};
        for (std::string_view section : {kMainWinSection, kDisplaySection, kClockSection})
            texts << QString::fromLatin1(section.data(), section.size());
        for (int view : {0, 3, 4}) texts << QString::fromStdString(CityListSection(view));
        texts << QStringList{"Unable to update system clock",
                             "Unable to access server",
                             "is not a valid skin file",
                             "Log",
                             "CAP_SYS_TIME",
                             "systemd-timedated",
                             "not authorised",
                             "no time service",
                             "sudo setcap cap_sys_time+ep /usr/bin/zonaria",
                             "chronyc makestep",
                             "systemd-timesyncd",
                             "cities.dat",
                             "map.bmp",
                             "zonaria.ini",
                             "Skins"};
        for (const QString& t : texts) QVERIFY2(text.contains(t), qPrintable(t));
    }
};

QTEST_MAIN(ManualTest)
#include "manual_test.moc"
