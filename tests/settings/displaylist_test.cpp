// A display list in the settings file: read up to the first empty or missing
// value and at most 31 entries; written as keys 1..k and an empty k + 1.
#include "settings/displaylist.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "settings/settingsfile.h"

namespace zn {
namespace {

TEST(CityListSection, ViewsThreeAndFourHaveTheirOwnList) {
    const std::pair<int, const char*> cases[] = {
        {0, "World Cities"}, {1, "World Cities"}, {2, "World Cities"}, {3, "EU Cities"},
        {4, "USA Cities"},   {5, "World Cities"}, {7, "World Cities"}, {-1, "World Cities"},
    };
    for (const auto& [view, section] : cases) EXPECT_EQ(CityListSection(view), section) << view;
}

TEST(CityListKey, WordBlankNumber) {
    EXPECT_EQ(CityListKey(1), "City 1");
    EXPECT_EQ(CityListKey(31), "City 31");
}

class DisplayListTest : public testing::Test {
protected:
    QTemporaryDir dir;
    std::string file = dir.filePath("zonaria.ini").toStdString();
    void Put(int n, const std::string& value) {
        ASSERT_TRUE(WriteSetting(file, "World Cities", CityListKey(n), value));
    }
    std::string Get(int n) {
        return ReadSetting(file, "World Cities", CityListKey(n), "<missing>");
    }
};

TEST_F(DisplayListTest, ReadStopsAtTheFirstEmptyOrMissingValue) {
    EXPECT_TRUE(ReadDisplayList(file, "World Cities").empty());  // no file
    Put(1, "Oslo, Norway");
    Put(2, "Rome, Italy");
    Put(4, "Paris, France");  // after the missing key 3: not in the list
    EXPECT_EQ(ReadDisplayList(file, "world cities"),
              (std::vector<std::string>{"Oslo, Norway", "Rome, Italy"}));
    Put(2, "");
    EXPECT_EQ(ReadDisplayList(file, "World Cities"), std::vector<std::string>{"Oslo, Norway"});
}

TEST_F(DisplayListTest, AHandEditedListIsReadAndWrittenToThirtyOneEntries) {
    std::vector<std::string> forty;
    for (int n = 1; n <= 40; ++n) forty.push_back("City number " + std::to_string(n));
    for (int n = 1; n <= 40; ++n) Put(n, forty[std::size_t(n - 1)]);
    const std::vector<std::string> read = ReadDisplayList(file, "World Cities");
    ASSERT_EQ(read.size(), 31u);
    EXPECT_EQ(read.back(), "City number 31");

    WriteDisplayList(file, "World Cities", forty);
    EXPECT_EQ(Get(31), "City number 31");
    EXPECT_EQ(Get(32), "");
    EXPECT_EQ(ReadDisplayList(file, "World Cities"), read);
}

TEST_F(DisplayListTest, AShorterListEndsWithAnEmptyKeyOverTheOldOne) {
    WriteDisplayList(file, "World Cities", {"A", "B", "C", "D", "E"});
    WriteDisplayList(file, "World Cities", {"X", "Y", "Z"});
    EXPECT_EQ(Get(3), "Z");
    EXPECT_EQ(Get(4), "");
    EXPECT_EQ(Get(5), "E");  // left as it was, past the end of the list
    EXPECT_EQ(ReadDisplayList(file, "World Cities"), (std::vector<std::string>{"X", "Y", "Z"}));

    WriteDisplayList(file, "World Cities", {});
    EXPECT_EQ(Get(1), "");
    EXPECT_TRUE(ReadDisplayList(file, "World Cities").empty());
}

}  // namespace
}  // namespace zn
