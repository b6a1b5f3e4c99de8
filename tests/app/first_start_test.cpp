// The main window's first start: the starter cities, a complete first picture,
// help, and an installed copy's folders, including hostile ones.
#include <sys/stat.h>

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include "app/zn_main.h"
#include "desktop/help.h"
#include "desktop/shell.h"
#include "dialogs/model/starterlists.h"
#include "settings/settingsfile.h"
#include "tests/support/file_tree.h"

using namespace zn;

namespace {

void PutFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::string NameOf(const std::string& label) {
    return label.substr(0, label.find(','));
}

// An installed copy under root: <root>/usr/bin and <root>/usr/share/zonaria.
ProcessValues Installed(const QString& root, const QString& xdgConfigHome) {
    QDir().mkpath(root + "/usr/bin");
    QDir().mkpath(root + "/usr/share/zonaria/manual");
    PathEnvironment env = RealPathEnvironment();
    env.xdgConfigHome = xdgConfigHome.toStdString();
    env.home = (root + "/home").toStdString();
    return MakeProcessValues((root + "/usr/bin").toStdString(), env);
}

}  // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    TDateTime now_ = EncodeDate(2026, 6, 21) + EncodeTime(12, 0, 0, 0);

    std::unique_ptr<TznMain> Start(const ProcessValues& values) {
        auto w = std::make_unique<TznMain>(values);
        w->Model().SetClock([this] { return ZonedTime{now_, 0}; });
        w->Model().SetCityNames({});  // the rows' own names, whatever atlas is installed
        w->FormCreate();
        return w;
    }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir_.reset(); }

    void firstStartShowsTheStarterCitiesOfItsView() {
        const ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        for (int view : {0, 3, 4}) {
            QVERIFY(WriteSetting(values.SettingsFile, "Display", "Map view", std::to_string(view)));
            auto w = Start(values);
            const std::vector<std::string>& starter =
                StarterList(w->Model().Settings.CityListSection);
            for (std::size_t i = 0; i < starter.size(); ++i)
                QCOMPARE(w->Model().CitySlots[i].Name.toStdString(), NameOf(starter[i]));
            QVERIFY(w->Model().CitySlots[starter.size()].Name.isEmpty());
        }
        // A list the user emptied stays empty.
        QVERIFY(WriteSetting(values.SettingsFile, "USA Cities", "City 1", ""));
        auto w = Start(values);
        QVERIFY(w->Model().CitySlots[0].Name.isEmpty());
    }

    // The first tick runs as the window is shown, before its first paint:
    // time, date and map are there at once, and the timer keeps its rhythm.
    void showingTheWindowTicksAtOnce() {
        auto w = Start(MakeProcessValues(dir_->path().toStdString()));
        QVERIFY(w->lbTime->text().isEmpty());
        w->show();
        QCOMPARE(w->Model().LastTimeText, w->lbTime->text());
        QVERIFY(!w->lbTime->text().isEmpty());
        QVERIFY(w->lbDate->text().startsWith(' '));
        QVERIFY(w->Model().MapReady);
        QCOMPARE(w->Model().LastMapDraw, now_);
        QVERIFY(w->TickTimer->Active());
        // Showing again (back from the tray) adds no tick of its own.
        now_ += 2 * kOneSecond;
        w->hide();
        w->show();
        QCOMPARE(w->Model().CurrentTime, now_ - 2 * kOneSecond);
    }

    void helpOpensTheHelpFileElseTheManual() {
        const ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        QList<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto w = Start(values);
        w->ibHelp->click();  // neither exists: the desktop is asked for the manual all the same
        PutFile(QString::fromStdString(values.ManualFile), "<html></html>");
        w->ibHelp->click();
        PutFile(QString::fromStdString(values.HelpFile), "ITSF");
        w->ibHelp->click();
        QVERIFY(OpenHelp(values.HelpFile, values.ManualFile, w.get()));
        SetShellOpenHandler({});
        const QUrl manual = QUrl::fromLocalFile(QString::fromStdString(values.ManualFile));
        const QUrl help = QUrl::fromLocalFile(QString::fromStdString(values.HelpFile));
        QCOMPARE(opened, (QList<QUrl>{manual, manual, help, help}));
    }

    // An installed copy reads its replacement files from the settings folder
    // first, then from its share folder, and keeps its settings in the former.
    void installedCopyUsesItsFolders() {
        const QString root = dir_->path();
        const ProcessValues values = Installed(root, root + "/cfg");
        QCOMPARE(values.SettingsFile, (root + "/cfg/zonaria/zonaria.ini").toStdString());
        const QByteArray row = "Atlantis, Ocean                   -2.0  -30     35      0\n";
        PutFile(root + "/usr/share/zonaria/cities.dat", row + row);
        {
            auto w = Start(values);
            QCOMPARE(w->Model().CityData.Count(), 2);
        }
        PutFile(root + "/cfg/zonaria/cities.dat", row);
        auto w = Start(values);
        QCOMPARE(w->Model().CityData.Count(), 1);
        w->move(31, 41);
        w->close();
        QCOMPARE(ReadSetting(values.SettingsFile, "MainWin", "Left", ""), std::string("31"));
    }

    // An installed copy's first confirmed settings dialog, with nothing but a
    // home folder: every value is stored in one go, the settings folders are
    // made, and the city just added stays on the map and after a restart.
    void installedCopysFirstConfirmedDialogKeepsEveryValue() {
        const QString root = dir_->path();
        QVERIFY(QDir().mkpath(root + "/home"));
        const ProcessValues values = Installed(root, "");
        SettingsChoice choice;
        choice.mapView = 3;
        choice.fontName = "Arial";
        choice.fontSize = 8;
        choice.showShadow = false;
        choice.timeServer = "127.0.0.1";
        choice.updateType = 2;
        choice.displayLists = {{"EU Cities", {"Baghdad, Iraq", "London, England"}}};
        {
            auto w = Start(values);
            QVERIFY(!QDir(root + "/home/.config").exists());
            w->Model().ApplySettingsDialog(choice, 0, false);
            QCOMPARE(w->Model().CitySlots[0].Name, QStringLiteral("Baghdad"));
        }
        struct stat st {};
        QCOMPARE(::stat((root + "/home/.config/zonaria").toLocal8Bit().constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0700u);
        auto w = Start(values);
        QCOMPARE(w->Model().Settings.MapView, 3);
        QCOMPARE(w->Model().Settings.LabelFontName, std::string("Arial"));
        QCOMPARE(w->Model().Settings.ShowShadow, false);
        QCOMPARE(w->Model().Settings.TimeServer, std::string("127.0.0.1"));
        QCOMPARE(w->Model().Settings.UpdateType, 2);
        QCOMPARE(w->Model().CitySlots[0].Name, QStringLiteral("Baghdad"));
        QCOMPARE(w->Model().CitySlots[1].Name, QStringLiteral("London"));
    }

    // Hostile settings folders: the program starts with its defaults and
    // writes nowhere else; a read-only file keeps its values.
    void installedCopyWithAnUnusableSettingsFolder_data() {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("plainFile");
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("XDG_CONFIG_HOME is a file") << "/cfg"
                                                   << "/cfg" << QByteArray();
        QTest::newRow("settings folder cannot be made") << "/blocked/cfg"
                                                        << "/blocked" << QByteArray();
        QTest::newRow("settings folder is a file") << "/cfg"
                                                   << "/cfg/zonaria" << QByteArray();
        QTest::newRow("read-only settings file")
            << "/cfg"
            << "" << QByteArray("[MainWin]\nLeft=7\nTop=8\n[World Cities]\n");
    }
    void installedCopyWithAnUnusableSettingsFolder() {
        QFETCH(QString, xdg);
        QFETCH(QString, plainFile);
        QFETCH(QByteArray, ini);
        const QString root = dir_->path();
        const ProcessValues values = Installed(root, root + xdg);
        if (!plainFile.isEmpty()) PutFile(root + plainFile, "x");
        const QString iniPath = QString::fromStdString(values.SettingsFile);
        if (!ini.isEmpty()) {
            PutFile(iniPath, ini);
            QFile::setPermissions(iniPath, QFileDevice::ReadOwner);
        }
        const QStringList before = test::FileTree(root);

        auto w = Start(values);
        w->show();
        QVERIFY(w->Model().MapReady);
        QCOMPARE(w->Model().Settings.MapView, 0);
        if (ini.isEmpty()) {
            QCOMPARE(w->pos(), QPoint(0, 0));
            QCOMPARE(w->Model().CitySlots[0].Name.toStdString(),
                     NameOf(StarterList("World Cities")[0]));
        } else {
            QCOMPARE(w->pos(), QPoint(7, 8));
            QVERIFY(w->Model().CitySlots[0].Name.isEmpty());
        }
        w->move(100, 100);
        w->close();
        QCOMPARE(test::FileTree(root), before);
        if (!ini.isEmpty()) QCOMPARE(ReadSetting(values.SettingsFile, "MainWin", "Left", ""), "7");
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
