// The main window's state and rules without a window: start-up from the
// settings and data files, the window's place and what closing writes, the
// tick and the map's redraw.
#include "clockface/clockface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>

#include "core/boundedfile.h"
#include "core/localefmt.h"
#include "dialogs/model/settingsmodel.h"
#include "map/maphint.h"
#include "settings/autostart.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "tests/support/atlas_names.h"
#include "tests/support/temp_folder.h"
#include "tools/bmpfile.h"

namespace zn {
namespace {

QString S(const std::string& s) {
    return QString::fromStdString(s);
}

class ClockFaceTest : public ::testing::Test {
protected:
    test::TempFolder dir_;
    ProcessValues values_ = MakeProcessValues(dir_.Path().string());
    TDateTime now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 250);

    // A model started as the window starts it, on a screen of ratio 1.
    std::unique_ptr<ClockFace> Start(TDateTime* lastUpdate = nullptr) {
        auto face = std::make_unique<ClockFace>(values_, [] { return qreal(1); });
        const TDateTime read = face->Load();
        if (lastUpdate) *lastUpdate = read;
        return face;
    }
    void Tick(ClockFace& face, std::int32_t utcOffsetSeconds = 0) {
        face.TimerTick(now_, utcOffsetSeconds);
    }
    void Set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(WriteSetting(values_.SettingsFile, section, key, value));
    }
    std::string Get(const char* section, const char* key) {
        return ReadSetting(values_.SettingsFile, section, key, "<missing>");
    }
    void TearDown() override { SetUnusableFileSink({}); }
};

TEST_F(ClockFaceTest, FirstStartUsesEveryDefault) {
    TDateTime lastUpdate = -1;
    auto face = Start(&lastUpdate);
    const SettingsValues& s = face->Settings;
    EXPECT_EQ(s.MapView, 0);
    EXPECT_EQ(s.LabelFontName, "Small Fonts");
    EXPECT_EQ(s.LabelFontSize, 7);
    EXPECT_TRUE(s.ShowShadow);
    EXPECT_TRUE(s.LabelsApart);
    EXPECT_FALSE(s.TrayMode);
    EXPECT_EQ(s.UpdateType, 1);
    EXPECT_EQ(s.UpdateInterval, 6);
    EXPECT_EQ(lastUpdate, 0.0);
    EXPECT_EQ(s.CityListSection, "World Cities");
    EXPECT_EQ(face->StartPlace({409, 225}, {QRect(0, 0, 800, 600)}), QPoint(0, 0));
    EXPECT_FALSE(QFile::exists(S(values_.SettingsFile)));
}

// A saved place that fits is kept; others come onto the screen (expected
// coordinates counted from the screen's bottom-right when negative).
TEST_F(ClockFaceTest, SavedPositionThatFitsIsKeptOthersComeOntoTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    const QSize window(409, 225);
    struct Case {
        const char* name;
        const char* left;
        const char* top;
        QPoint expected;
    } const cases[] = {
        {"fits", "77", "30", {77, 30}},
        {"off right and top", "5000", "-30", {-1, 0}},
        {"Left=32767", "32767", "40", {-1, 40}},
        {"off the bottom", "12", "100000", {12, -1}},
    };
    for (const Case& c : cases) {
        Set("MainWin", "Left", c.left);
        Set("MainWin", "Top", c.top);
        QPoint expected = c.expected;
        if (expected.x() < 0) expected.setX(screen.right() + 1 - window.width());
        if (expected.y() < 0) expected.setY(screen.bottom() + 1 - window.height());
        EXPECT_EQ(Start()->StartPlace(window, {screen}), expected) << c.name;
    }
}

// Shown (or on the taskbar), closing writes the place then the state; in the
// tray only the state, so the place of the last normal close stays, and so
// where the window system tells no place (native Wayland).
TEST_F(ClockFaceTest, ClosingWritesThePlaceUnlessInTheTray) {
    struct Case {
        TWindowState state;
        std::optional<QPoint> at;
        const char* left;
        const char* top;
        const char* minimized;
    } const cases[] = {
        {TWindowState::wsNormal, QPoint(123, 45), "123", "45", "0"},
        {TWindowState::wsMinimized, QPoint(123, 45), "10", "20", "1"},
        {TWindowState::wsNormal, std::nullopt, "10", "20", "0"},
    };
    for (const Case& c : cases) {
        Set("MainWin", "Left", "10");
        Set("MainWin", "Top", "20");
        Set("MainWin", "Minimized", "1");
        auto face = Start();
        face->WindowState = c.state;
        face->FormClose(c.at);
        EXPECT_EQ(Get("MainWin", "Left"), c.left);
        EXPECT_EQ(Get("MainWin", "Top"), c.top);
        EXPECT_EQ(Get("MainWin", "Minimized"), c.minimized);
        EXPECT_TRUE(face->WorkBitmap.isNull());
        EXPECT_TRUE(face->BaseBitmap.isNull());
    }
}

TEST_F(ClockFaceTest, ReadOnlySettingsFileIsKeptAndStartupRuns) {
    Set("MainWin", "Left", "77");
    ASSERT_TRUE(QFile::setPermissions(S(values_.SettingsFile), QFileDevice::ReadOwner));
    auto face = Start();
    EXPECT_EQ(face->StartPlace({409, 225}, {QRect(0, 0, 800, 600)}), QPoint(77, 0));
    face->FormClose(QPoint(1, 2));
    EXPECT_EQ(Get("MainWin", "Left"), "77");
}

TEST_F(ClockFaceTest, UnusableSkinSettingKeepsTheBuiltInSkin) {
    const QImage builtIn = BuiltInSkin();
    const std::string corrupt = dir_.File("corrupt.bmp");
    ASSERT_TRUE(tools::WriteFileBytes(S(corrupt), QByteArray(102018, '\x11')));
    for (const std::string& skin : {dir_.File("missing.bmp"), dir_.Path().string(), corrupt}) {
        Set("MainWin", "Skin", skin);
        auto face = Start();
        EXPECT_EQ(face->Skin, builtIn) << skin;
        EXPECT_EQ(face->Settings.SkinFile, skin);
    }
}

TEST_F(ClockFaceTest, DisplayListOfTheSavedViewFillsTheSlots) {
    Set("Display", "Map view", "3");
    Set("Display", "Label layout", "0");
    Set("EU Cities", "City 1", "Paris, France");
    Set("EU Cities", "City 2", "Tokyo, Japan");
    Set("World Cities", "City 1", "London, England");
    auto face = Start();
    EXPECT_EQ(face->Settings.CityListSection, "EU Cities");
    EXPECT_FALSE(face->Settings.LabelsApart);
    EXPECT_EQ(face->CitySlots[0].Name, "Paris");
    EXPECT_EQ(face->CitySlots[1].Name, "Tokyo");
    EXPECT_EQ(face->CitySlots[1].Longitude, -140);
    EXPECT_TRUE(face->CitySlots[2].Name.isEmpty());
}

// The displayed cities are named in the user's language wherever they show:
// the slots, and so the map's labels and hint, the tray's tip and the
// settings dialog's lists; the settings file keeps the English labels.
TEST_F(ClockFaceTest, CitiesAreNamedInTheUsersLanguage) {
    const QString catalogs = S((dir_.Path() / "catalogs").string());
    ASSERT_TRUE(test::WriteStarterNames(catalogs));
    Set("World Cities", "City 1", "Moscow, Russia");
    Set("World Cities", "City 2", "Tokyo, Japan");
    ClockFace face(values_, [] { return qreal(1); });
    face.SetCityNames(CityNames(AtlasNames(catalogs, {QStringLiteral("ja")})));
    face.Load();
    Tick(face);
    const TCityData& moscow = face.CitySlots[0];
    EXPECT_EQ(moscow.Name, u"モスクワ");
    EXPECT_EQ(face.CitySlots[1].Name, u"東京都");
    EXPECT_TRUE(MapHintText(face.CitySlots, moscow.MapX, moscow.MapY).startsWith(u"モスクワ: "));
    EXPECT_TRUE(face.TrayHint(QStringLiteral("now")).contains(u"\nモスクワ "));
    EXPECT_EQ(face.SettingsDialogContext({}).cityNames, &face.Names());
    EXPECT_EQ(Get("World Cities", "City 1"), "Moscow, Russia");
}

TEST_F(ClockFaceTest, CityFileReplacesTheBuiltInTable) {
    ASSERT_TRUE(
        tools::WriteFileBytes(S(values_.ProgramFolder + "cities.dat"),
                              "Atlantis, Ocean                   -2.0  -30     35      0\r\n"
                              "not a row at all\r\n"));
    Set("World Cities", "City 1", "Atlantis, Ocean");
    Set("World Cities", "City 2", "London, England");  // not in the file
    auto face = Start();
    EXPECT_EQ(face->CityData.Count(), 2);
    EXPECT_EQ(face->CitySlots[0].Name, "Atlantis");
    EXPECT_EQ(face->CitySlots[0].Longitude, 30);
    EXPECT_EQ(face->CitySlots[0].UtcOffset, -2.0 / 24);
    EXPECT_TRUE(face->CitySlots[1].Name.isEmpty());
}

// A city file that yields no city row, or cannot be read, leaves the
// built-in table, and the program says so; so does an unreadable file of
// added cities, which adds none.
TEST_F(ClockFaceTest, UnusableCityFilesLeaveTheBuiltInTable) {
    Set("World Cities", "City 1", "Paris, France");
    const auto fifo = [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const std::string& path)> make;
        const char* said;
    } const cases[] = {
        {"an empty cities.dat", "cities.dat",
         [](const std::string& path) { tools::WriteFileBytes(S(path), {}); },
         "holds no city rows; the built-in cities are used"},
        {"a binary cities.dat", "cities.dat",
         [](const std::string& path) {
             QByteArray bytes(4096, '\0');
             for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 37 % 251);
             tools::WriteFileBytes(S(path), bytes);
         },
         "holds no city rows; the built-in cities are used"},
        {"a named pipe as cities.dat", "cities.dat", fifo,
         "not a regular file; the built-in cities are used"},
        {"a named pipe as added-cities.dat", "added-cities.dat", fifo,
         "not a regular file; no added cities are shown"},
    };
    for (const Case& c : cases) {
        const std::string path = values_.ProgramFolder + c.file;
        c.make(path);
        QStringList said;
        SetUnusableFileSink([&](const std::string& line) { said << S(line); });
        auto face = Start();
        SetUnusableFileSink({});
        std::remove(path.c_str());
        EXPECT_EQ(face->CityData.Count(), 134) << c.name;
        EXPECT_EQ(face->CitySlots[0].Name, "Paris") << c.name;
        EXPECT_EQ(said, QStringList{S("zonaria: " + path + ": " + c.said)}) << c.name;
    }
}

// A replacement world picture is shown at the view's size, whatever its
// own; one that is unusable leaves the built-in map, and the program says
// so on standard error.
TEST_F(ClockFaceTest, ReplacementMapPictureIsScaledOrRefused) {
    const QImage builtIn = QImage(":/zonaria/map_world.bmp").convertToFormat(QImage::Format_RGB32);
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QImage wide(640, 320, QImage::Format_RGB32);
    wide.fill(Qt::green);
    const QByteArray good = tools::EncodeBmp24(wide);
    QByteArray oddDepth = good;
    oddDepth[28] = 7;  // bits per pixel
    // Its header says 8000 x 8000; its rows are not there, nor needed.
    QByteArray huge = tools::EncodeBmp24(small);
    for (int i = 0; i < 4; ++i) huge[18 + i] = huge[22 + i] = char((8000 >> (8 * i)) & 0xFF);
    struct Case {
        const char* name;
        QByteArray bytes;
        QRgb shown;           // at the map's far corner; 0 for the built-in map
        const char* problem;  // said on standard error; "" for none
    } const cases[] = {
        {"640 x 320", good, qRgb(0, 255, 0), ""},
        {"1 x 1", tools::EncodeBmp24(small), 0, "a picture of 1 x 1 pixels, smaller than"},
        {"8000 x 8000", huge, 0, "a picture of 8000 x 8000 pixels, more than"},
        {"not a picture", QByteArray("hello, world\n"), 0, "no readable picture"},
        {"7 bits per pixel", oddDepth, 0, "no readable picture"},
    };
    for (const Case& c : cases) {
        const std::string file = values_.ProgramFolder + "map.bmp";
        tools::WriteFileBytes(S(file), c.bytes);
        QStringList said;
        SetUnusableFileSink([&](const std::string& line) { said << S(line); });
        auto face = Start();
        SetUnusableFileSink({});
        Tick(*face);
        EXPECT_EQ(QSize(face->MapGeometry.W, face->MapGeometry.H), QSize(316, 158)) << c.name;
        EXPECT_EQ(face->MapBitmap.size(), QSize(316, 158)) << c.name;
        EXPECT_EQ(face->WorkBitmap.size(), QSize(316, 158)) << c.name;
        EXPECT_TRUE(face->MapReady) << c.name;
        EXPECT_EQ(face->MapBitmap.pixel(315, 157), c.shown ? c.shown : builtIn.pixel(315, 157))
            << c.name;
        if (*c.problem) {
            ASSERT_EQ(said.size(), 1) << c.name;
            EXPECT_TRUE(said[0].startsWith(S("zonaria: " + file + ": " + c.problem))) << c.name;
            EXPECT_TRUE(said[0].endsWith("; the built-in map is shown")) << c.name;
        } else {
            EXPECT_TRUE(said.isEmpty()) << c.name;
        }
    }
}

TEST_F(ClockFaceTest, MapShowsTheWorldAndTheCitiesOfTheList) {
    Set("World Cities", "City 1", "London, England");
    auto face = Start();
    EXPECT_EQ(QSize(face->MapGeometry.W, face->MapGeometry.H), QSize(316, 158));
    Tick(*face);
    EXPECT_EQ(face->CitySlots[0].MapX, 159);
    EXPECT_EQ(face->CitySlots[0].MapY, 33);
    EXPECT_TRUE(face->CitySlots[0].TimeText.startsWith(FormatShortTime(now_)));
    EXPECT_EQ(face->WorkBitmap.pixel(158, 32), qRgb(255, 0, 0));
}

// The map's UTC is the tick's local time plus the offset read with it, not
// the machine's own offset: an hour east of UTC, London (no daylight
// saving in December) shows 08:30 while the PC shows 09:30.
TEST_F(ClockFaceTest, TheMapTakesTheOffsetReadWithTheTime) {
    Set("World Cities", "City 1", "London, England");
    auto face = Start();
    Tick(*face, -3600);
    EXPECT_EQ(face->CurrentTime, now_);
    EXPECT_TRUE(face->CitySlots[0].TimeText.startsWith(FormatShortTime(now_ - kOneHour)))
        << face->CitySlots[0].TimeText.toStdString();
}

// The tick tells what changed: the displayed second (a tick within it
// changes nothing), the minute, which a screen reader hears, and the date at
// midnight.
TEST_F(ClockFaceTest, TickTellsTheSecondTheMinuteAndTheDateThatChanged) {
    auto face = Start();
    struct Step {
        double advance;  // seconds
        bool second, minute, date;
    } const steps[] = {
        {0, true, true, true},       // the first tick
        {0.5, false, false, false},  // 09:30:15.750, the same second
        {1, true, false, false},     // 09:30:16
        {43, true, false, false},    // 09:30:59
        {0.5, true, true, false},    // 09:31:00
        {52140, true, true, true},   // 00:00:00 of the next day
    };
    for (const Step& step : steps) {
        now_ += step.advance * kOneSecond;
        const TickChange change = face->TimerTick(now_, 0);
        EXPECT_EQ(change.secondChanged, step.second) << step.advance;
        EXPECT_EQ(change.minuteChanged, step.minute) << step.advance;
        EXPECT_EQ(change.dateChanged, step.date) << step.advance;
        EXPECT_EQ(face->LastTimeText, FormatLongTime(now_));
        EXPECT_EQ(face->LastDateText, FormatLongDate(now_));
    }
}

TEST_F(ClockFaceTest, TickRedrawsTheMapOnTheMinute) {
    now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 58, 0);
    auto face = Start();
    EXPECT_FALSE(face->MapReady);
    EXPECT_TRUE(face->TimerTick(now_, 0).mapRedrawn);  // the first tick always draws
    EXPECT_TRUE(face->MapReady);
    EXPECT_EQ(face->LastMapDraw, now_);

    struct Step {
        double advance;  // seconds
        bool redraws;
    } const steps[] = {
        {1, false},    // 09:30:59
        {1, true},     // 09:31:00, second 0
        {0.5, false},  // same second: nothing at all
        {30, false},   // 09:31:30
        {-120, true},  // the clock went back by two minutes
        {61, true},    // more than 60.48 s since the last redraw
    };
    for (const Step& step : steps) {
        const TDateTime before = face->LastMapDraw;
        now_ += step.advance * kOneSecond;
        EXPECT_EQ(face->TimerTick(now_, 0).mapRedrawn, step.redraws) << step.advance;
        EXPECT_EQ(face->LastMapDraw != before, step.redraws) << step.advance;
    }
}

TEST_F(ClockFaceTest, InTheTrayTheMapWaitsForTheFullMinute) {
    now_ = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 30, 0);
    auto face = Start();
    Tick(*face);
    face->WindowState = TWindowState::wsMinimized;
    const TDateTime drawn = face->LastMapDraw;
    now_ += 30 * kOneSecond;  // second 0, but minimised
    Tick(*face);
    EXPECT_EQ(face->LastMapDraw, drawn);
    now_ += 31 * kOneSecond;  // 61 s after the last redraw
    Tick(*face);
    EXPECT_EQ(face->LastMapDraw, now_);
}

// The map shows the displayed minute: a new minute redraws it at its first
// tick, even one that missed second 0, and a clock set back within a minute
// shows the minute it went back to.
TEST(MapRedrawDueTest, FollowsTheDisplayedMinute) {
    const TDateTime at = EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 58, 0);
    const auto later = [at](double seconds) { return at + seconds * kOneSecond; };
    using enum TWindowState;
    struct Case {
        const char* name;
        TDateTime now;
        TWindowState state;
        bool due;
    } const cases[] = {
        {"the same minute", later(1.9), wsNormal, false},
        {"second 0 of the next minute", later(2), wsNormal, true},
        {"second 1, second 0 missed", later(3), wsNormal, true},
        {"the last second of the next minute", later(61.9), wsNormal, true},
        {"set back into the minute before", later(-60), wsNormal, true},
        {"set back within the minute", later(-30), wsNormal, false},
        {"in the tray, the next minute", later(60), wsMinimized, false},
        {"in the tray, 60.48 s on", later(60.48), wsMinimized, false},
        {"in the tray, 60.5 s on", later(60.5), wsMinimized, true},
        {"in the tray, 60.5 s back", later(-60.5), wsMinimized, true},
    };
    for (const Case& c : cases) EXPECT_EQ(MapRedrawDue(c.now, at, c.state), c.due) << c.name;
}

TEST(ProcessValuesTest, EndWithTheFolder) {
    const ProcessValues v = MakeProcessValues("/opt/zonaria");
    EXPECT_EQ(v.ProgramFolder, "/opt/zonaria/");
    EXPECT_EQ(v.SettingsFile, "/opt/zonaria/zonaria.ini");
    EXPECT_EQ(v.HelpFile, "/opt/zonaria/zonaria.chm");
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// On a dense screen the start decodes the pictures of the view it shows,
// and another view's when it is chosen, with the same dense map as from
// every picture decoded at once.
TEST_F(ClockFaceTest, DecodesOnlyThePicturesOfTheViewShown) {
    Set("Display", "Map view", "3");
    ClockFace face(values_, [] { return qreal(2); });
    face.Load();
    EXPECT_FALSE(face.EUMapBitmap.isNull());
    EXPECT_FALSE(face.EUMapBitmap2x.isNull());
    EXPECT_TRUE(face.MapBitmap2x.isNull());
    EXPECT_TRUE(face.NAMapBitmap.isNull());
    EXPECT_TRUE(face.NAMapBitmap2x.isNull());
    EXPECT_TRUE(face.Skin2x.isNull());  // until the skin is cut for the window

    const QImage world2x(QStringLiteral(":/zonaria/map_world@2x.bmp"));
    const QImage eu2x(QStringLiteral(":/zonaria/map_eu@2x.bmp"));
    const QImage na2x(QStringLiteral(":/zonaria/map_na@2x.bmp"));
    const QSize size = face.MapBitmap.size();
    EXPECT_EQ(face.DenseBaseBitmap, PrepareDenseBaseMap(3, world2x, eu2x, na2x, size, 2));

    face.Settings.MapView = 1;
    face.PrepareBaseMap();
    EXPECT_FALSE(face.MapBitmap2x.isNull());
    EXPECT_TRUE(face.NAMapBitmap2x.isNull());
    EXPECT_EQ(face.DenseBaseBitmap, PrepareDenseBaseMap(1, world2x, eu2x, na2x, size, 2));

    face.ApplySkin(QImage(), QSize(409, 225));
    EXPECT_FALSE(face.Skin2x.isNull());
}

// A user's world picture on a dense screen: fitted at twice the size when a
// world view first shows it, from the picture as read.
TEST_F(ClockFaceTest, AReplacementMapIsFittedTwiceTheSizeWhenShown) {
    QImage wide(640, 320, QImage::Format_RGB32);
    wide.fill(Qt::green);
    tools::WriteFileBytes(S(values_.ProgramFolder + "map.bmp"), tools::EncodeBmp24(wide));
    Set("Display", "Map view", "3");
    ClockFace face(values_, [] { return qreal(2); });
    face.Load();
    EXPECT_TRUE(face.MapBitmap2x.isNull());
    face.Settings.MapView = 0;
    face.PrepareBaseMap();
    ASSERT_EQ(face.MapBitmap2x.size(), QSize(632, 316));
    EXPECT_EQ(face.MapBitmap2x.pixel(631, 315), qRgb(0, 255, 0));
    EXPECT_EQ(face.DenseBaseBitmap.pixel(100, 100), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace zn

namespace zn {
namespace {

// The dialog's "Start Zonaria when I log in": read from the autostart entry,
// written or removed as the confirmed box says, the settings file left
// without a word of it.
TEST_F(ClockFaceTest, StartAtLoginIsTheAutostartEntry) {
    ASSERT_EQ(::mkdir(dir_.File("cfg").c_str(), 0700), 0);
    values_.AutostartFile = dir_.File("cfg/autostart/zonaria.desktop");
    values_.AutostartBase = dir_.File("cfg/");
    values_.ProgramFile = "/opt/z b/zonaria";
    auto face = Start();
    const SettingsContext context = face->SettingsDialogContext({});
    ASSERT_TRUE(context.startsAtLogin);
    EXPECT_FALSE(context.startsAtLogin());

    SettingsChoice choice;
    choice.startAtLogin = true;
    face->ApplySettingsDialog(choice, face->Settings.MapView, face->Settings.TrayMode);
    EXPECT_TRUE(context.startsAtLogin());
    EXPECT_TRUE(StartsAtLogin(values_.AutostartFile, "/opt/z b/zonaria"));
    EXPECT_EQ(Get("Display", "Start at login"), "<missing>");

    choice.startAtLogin = false;
    face->ApplySettingsDialog(choice, face->Settings.MapView, face->Settings.TrayMode);
    EXPECT_FALSE(context.startsAtLogin());
    struct stat st {};
    EXPECT_NE(::stat(values_.AutostartFile.c_str(), &st), 0);
}

}  // namespace
}  // namespace zn
