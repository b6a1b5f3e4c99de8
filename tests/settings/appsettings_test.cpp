#include "settings/appsettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/numbers.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

TEST(SettingRules, Integers) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"0", 0},
        {"", 99},
        {"1.5", 99},
        {"12a", 99},
        {"a12", 99},
        {"99999999999", 99},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"+-1", 99},
        {"--1", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntSetting(c.text, 99), c.expected) << '"' << c.text << '"';
}

TEST(SettingRules, Flags) {
    EXPECT_TRUE(ExactOneSetting("1"));
    for (const char* off : {"yes", "0", "01", "true", "", "1 "})
        EXPECT_FALSE(ExactOneSetting(off)) << off;

    // "Show shadow": on for 1 and for anything that is not an integer.
    for (const char* on : {"1", "", "yes", "on", "1.0"}) EXPECT_TRUE(ShowShadowSetting(on)) << on;
    for (const char* off : {"0", "2", "-1", "+0"}) EXPECT_FALSE(ShowShadowSetting(off)) << off;

    // "Label layout": kept apart but for the integer 0.
    for (const char* apart : {"1", "", "2", "no", "0.0"})
        EXPECT_TRUE(LabelsApartSetting(apart)) << apart;
    for (const char* centred : {"0", "+0", "-0", "00"})
        EXPECT_FALSE(LabelsApartSetting(centred)) << centred;
}

TEST(SettingRules, FontStyle) {
    EXPECT_EQ(ParseFontStyle("UB"), (FontStyle{true, false, true}));
    EXPECT_EQ(ParseFontStyle("b"), FontStyle{});
    EXPECT_EQ(ParseFontStyle("xIx"), (FontStyle{false, true, false}));
    EXPECT_EQ(FormatFontStyle({true, true, true}), "BIU");
    EXPECT_EQ(FormatFontStyle({false, true, true}), "IU");
    EXPECT_EQ(FormatFontStyle({}), "");
}

TEST(SettingRules, LastUpdateFormat) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {37987.0, "37987"},
        {37987.5, "37987.5"},
        {46372.0625, "46372.0625"},
        {46372.123456789012345, "46372.123456789"},  // 15 significant digits
        {-1.25, "-1.25"},
        {0.00001, "0.00001"},  // fixed from 0.00001 up
        {0.000001, "1E-6"},    // exponent below it
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},  // more than 15 digits before the point
        {1.0 / 3.0, "0.333333333333333"},
        {38000 + 1.0 / 24, "38000.0416666667"},  // 01:00
        {1e20, "1E20"},
        {-2.5e-7, "-2.5E-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLastUpdate(c.value), c.text) << c.value;
        // Whatever is written reads back as the same number to 15 digits.
        const auto back = ParseDecimal(FormatLastUpdate(c.value));
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_NEAR(*back, c.value, std::fabs(c.value) * 1e-14);
    }
}

TEST(SettingRules, PlannerWorkHours) {
    struct Case {
        const char* start;
        const char* end;
        PlannerSettings read;
    };
    const Case cases[] = {
        {"9", "17", {9, 17}},  {"8", "16", {8, 16}},
        {"0", "24", {0, 24}},                          // the range's edges
        {"+7", "19", {7, 19}},                         // an integer as the other keys read it
        {"-1", "16", {9, 16}},                         // out of range: that key's default
        {"8", "25", {8, 17}},  {"x", "12", {9, 12}},   // no integer
        {"8.5", "", {9, 17}},  {"10", "10", {9, 17}},  // no working day: both defaults
        {"18", "17", {9, 17}}, {"20", "x", {9, 17}},   // 20 to the default 17 ends before it starts
        {"24", "24", {9, 17}}, {"99999999999", "17", {9, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePlannerSettings(c.start, c.end), c.read) << c.start << " " << c.end;
}

class SettingsFile : public ::testing::Test {
protected:
    void Put(const std::string& s) { std::ofstream(path_, std::ios::binary) << s; }
    test::TempFolder temp_;
    std::string path_ = temp_.File("zonaria.ini");
};

TEST_F(SettingsFile, NoFileGivesEveryDefault) {
    const WindowPosition pos = ReadWindowPosition(path_);
    EXPECT_EQ(pos.left, 0);
    EXPECT_EQ(pos.top, 0);
    const DisplaySettings d = ReadDisplaySettings(path_);
    EXPECT_EQ(d.mapView, 0);
    EXPECT_EQ(d.labelFontName, "Small Fonts");
    EXPECT_EQ(d.labelFontSize, 7);
    EXPECT_EQ(d.labelFontStyle, FontStyle{});
    EXPECT_TRUE(d.showShadow);
    EXPECT_TRUE(d.labelsApart);
    const ClockSettings c = ReadClockSettings(path_);
    EXPECT_EQ(c.timeServer, "time-a-g.nist.gov");
    EXPECT_EQ(c.lastUpdate, 0.0);
    EXPECT_EQ(c.updateType, 1);
    EXPECT_EQ(c.updateInterval, 6);
    EXPECT_FALSE(fs::exists(path_));  // reading never creates the file
}

TEST_F(SettingsFile, EachKeyTakesItsOwnRule) {
    Put("[MainWin]\r\nLeft=abc\r\nTop=-40\r\n"
        "[Display]\r\nMap view=7\r\nFont face=\r\nFont size=big\r\nFont style=UB\r\nShow "
        "shadow=2\r\nLabel layout=0\r\n"
        "[Clock]\r\nTime server=127.0.0.1\r\nLast update=not a number\r\nUpdate type=x\r\nUpdate "
        "interval=-3\r\n");
    const WindowPosition pos = ReadWindowPosition(path_);
    EXPECT_EQ(pos.left, 0);
    EXPECT_EQ(pos.top, -40);
    const DisplaySettings d = ReadDisplaySettings(path_);
    EXPECT_EQ(d.mapView, 7);  // used as it is
    EXPECT_EQ(d.labelFontName, "");
    EXPECT_EQ(d.labelFontSize, 7);
    EXPECT_EQ(d.labelFontStyle, (FontStyle{true, false, true}));
    EXPECT_FALSE(d.showShadow);
    EXPECT_FALSE(d.labelsApart);
    const ClockSettings c = ReadClockSettings(path_);
    EXPECT_EQ(c.timeServer, "127.0.0.1");
    EXPECT_EQ(c.lastUpdate, 0.0);
    EXPECT_EQ(c.updateType, 1);
    EXPECT_EQ(c.updateInterval, -3);
}

TEST_F(SettingsFile, PlannerHoursReadAndWritten) {
    EXPECT_EQ(ReadPlannerSettings(path_), (PlannerSettings{9, 17}));
    EXPECT_FALSE(fs::exists(path_));
    Put("[Planner]\r\nWork start=7\r\nWork end=abc\r\n[Clock]\r\nUpdate type=0\r\n");
    EXPECT_EQ(ReadPlannerSettings(path_), (PlannerSettings{7, 17}));
    ASSERT_TRUE(WritePlannerSettings(path_, {6, 14}));
    EXPECT_EQ(ReadPlannerSettings(path_), (PlannerSettings{6, 14}));
    EXPECT_EQ(ReadClockSettings(path_).updateType, 0);  // the other sections stay
    // A file that cannot be replaced keeps its hours and says why.
    const std::string folder = temp_.File("no-such-folder/zonaria.ini");
    ini::WriteFailure failure;
    EXPECT_FALSE(WritePlannerSettings(folder, {6, 14}, &failure));
    EXPECT_NE(failure.error, 0);
    EXPECT_EQ(failure.file, folder);
    EXPECT_EQ(ReadPlannerSettings(folder), (PlannerSettings{9, 17}));
}

TEST_F(SettingsFile, WindowPositionStaysWithinTheWindowSystemsRange) {
    struct Case {
        const char* saved;
        int read;
    };
    const Case cases[] = {
        {"-40", -40},          {"5000", 5000},      // off the screen: used as they are
        {"32767", 32767},      {"-32768", -32768},  // the range's edges
        {"32768", 32767},      {"-32769", -32768},  // just beyond
        {"2147483647", 32767}, {"-2147483648", -32768},
        {"99999999999", 0},  // no 32-bit integer: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Put(std::string("[MainWin]\nLeft=") + c.saved + "\nTop=" + c.saved + "\n");
        const WindowPosition pos = ReadWindowPosition(path_);
        EXPECT_EQ(pos.left, c.read);
        EXPECT_EQ(pos.top, c.read);
    }
}

}  // namespace
}  // namespace zn
