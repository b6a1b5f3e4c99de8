#include "core/inifile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/boundedfile.h"
#include "tests/core/settings_file_fixture.h"
#include "tests/support/hostile_files.h"

namespace zn::ini {
namespace {

using IniFile = SettingsFileTest;

TEST_F(IniFile, ReadsByTheFileFormatRules) {
    struct Case {
        const char* name;
        std::string content;
        const char* section;
        const char* key;
        std::string expected;
    };
    const std::string longValue(300, 'x');
    const Case cases[] = {
        {"plain", "[MainWin]\nLeft=12\n", "MainWin", "Left", "12"},
        {"case-blind names", "[mainwin]\nLEFT=12\n", "MainWin", "Left", "12"},
        {"CR LF", "[MainWin]\r\nLeft=12\r\nTop=3\r\n", "MainWin", "Top", "3"},
        {"CR alone", "[MainWin]\rLeft=12\rTop=3\r", "MainWin", "Top", "3"},
        {"no last newline", "[MainWin]\nTop=3", "MainWin", "Top", "3"},
        {"spaces round =", "[ MainWin ]\n  Top  =  3  \n", "MainWin", "Top", "3"},
        {"empty value is not the default", "[MainWin]\nSkin=\n", "MainWin", "Skin", ""},
        {"missing key", "[MainWin]\nLeft=1\n", "MainWin", "Top", "def"},
        {"missing section", "[Display]\nTop=1\n", "MainWin", "Top", "def"},
        {"key of another section", "[Display]\nTop=1\n[MainWin]\n", "MainWin", "Top", "def"},
        {"first key wins", "[MainWin]\nTop=1\nTop=2\n", "MainWin", "Top", "1"},
        {"first section wins", "[MainWin]\nTop=1\n[MainWin]\nTop=2\nLeft=5\n", "MainWin", "Left",
         "def"},
        {"value cut to 259", "[A]\nk=" + longValue + "\n", "A", "k", std::string(259, 'x')},
        {"value cut at NUL", std::string("[A]\nk=ab\0cd\n", 12), "A", "k", "ab"},
        {"blanks before a NUL trimmed", std::string("[A]\nk=1 \t\0 x\n", 14), "A", "k", "1"},
        {"only blanks before a NUL", std::string("[A]\nk= \0x\n", 10), "A", "k", ""},
        {"binary junk around", std::string("\x01\xff\0\n[A]\nk=v\n\x7f\x80", 15), "A", "k", "v"},
        {"= in value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"empty file", "", "A", "k", "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.content);
        EXPECT_EQ(ReadString(path_, c.section, c.key, "def"), c.expected);
    }
}

// HoldsValue answers what a write and a read do to a value.
TEST_F(IniFile, HoldsValueIsTrueExactlyForValuesThatComeBack) {
    const std::string umlaut = "\xC3\xBC";  // two bytes
    const std::pair<const char*, std::string> cases[] = {
        {"plain path", "/home/ann/Skins/forest.bmp"},
        {"blanks inside, = and ; and [", "a b=c;d [e]"},
        {"empty", ""},
        {"line feed", "forest\nnight.bmp"},
        {"carriage return", "forest\r.bmp"},
        {"NUL", std::string("a\0b", 3)},
        {"blank at the start", " forest.bmp"},
        {"blank at the end", "forest.bmp "},
        {"tab at the end", "forest.bmp\t"},
        {"259 bytes", std::string(259, 'x')},
        {"260 bytes", std::string(260, 'x')},
        {"two-byte letter ending at 259", std::string(257, 'x') + umlaut},
        {"two-byte letter across 259", std::string(258, 'x') + umlaut},
    };
    int holds = 0;
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteString(path_, "MainWin", "Skin", value));
        const bool back = ReadString(path_, "MainWin", "Skin", "<missing>") == value;
        EXPECT_EQ(HoldsValue(value), back);
        holds += back;
    }
    EXPECT_EQ(holds, 5);  // the first three, and the two of 259 bytes
}

TEST_F(IniFile, MissingFileOrFolderGivesDefault) {
    EXPECT_EQ(ReadString(path_, "MainWin", "Top", "0"), "0");
    EXPECT_EQ(ReadString(dir_.string(), "MainWin", "Top", "0"), "0");
}

TEST_F(IniFile, WritesInPlaceAndKeepsOtherLines) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    const Case cases[] = {
        {"creates the file", "", "MainWin", "Left", "5", "[MainWin]\r\nLeft=5\r\n"},
        {"replaces in place", "; note\n[MainWin]\nLeft=1\nTop=2\n", "mainwin", "LEFT", "7",
         "; note\n[MainWin]\nLeft=7\nTop=2\n"},
        {"keeps the key's spelling and spacing", "[A]\r\n  Key = old \r\n", "a", "key", "new",
         "[A]\r\n  Key = new\r\n"},
        {"adds after the section's last line", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"adds a section with the file's line end", "[A]\nx=1", "B", "y", "2",
         "[A]\nx=1\n[B]\ny=2\n"},
        {"empty value", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        {"only the first duplicate changes", "[A]\nx=1\nx=2\n", "A", "x", "9", "[A]\nx=9\nx=2\n"},
        {"line breaks in a value stay on one line", "", "A", "x", "a\r\n[B]\ny=1",
         "[A]\r\nx=a  [B] y=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        if (!c.before.empty()) Put(c.before);
        EXPECT_TRUE(WriteString(path_, c.section, c.key, c.value));
        EXPECT_EQ(Get(), c.after);
    }
}

TEST_F(IniFile, ReadSeesEveryWrite) {
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(WriteString(path_, "Clock", "Log", std::to_string(i)));
        ASSERT_EQ(ReadString(path_, "Clock", "Log", ""), std::to_string(i));
    }
}

// Rewrites in place, of the same size and within one tick of the file
// system's clock, are still seen by the next read.
TEST_F(IniFile, ReadSeesSameSizeRewritesInPlace) {
    for (int i = 0; i < 50; ++i) {
        Put("[A]\nk=" + std::to_string(i % 10) + "\n");
        ASSERT_EQ(ReadString(path_, "A", "k", ""), std::to_string(i % 10));
    }
}

TEST_F(IniFile, ReadOnlyFileIsNeitherChangedNorLost) {
    Put("[MainWin]\nLeft=1\n");
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteString(path_, "MainWin", "Left", "2"));
    EXPECT_EQ(Get(), "[MainWin]\nLeft=1\n");
    EXPECT_EQ(ReadString(path_, "MainWin", "Left", ""), "1");
}

TEST_F(IniFile, FolderThatCannotTakeAFileFailsQuietly) {
    const std::string inMissingFolder = (dir_ / "missing" / "zonaria.ini").string();
    EXPECT_FALSE(WriteString(inMissingFolder, "A", "k", "v"));
    EXPECT_FALSE(WriteString(dir_.string(), "A", "k", "v"));  // a folder, not a file
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(IniFile, HugeFileStillReadsAndWrites) {
    const std::string tail = "[MainWin]\nLeft=42\n";
    std::string big = "[Junk]\n";
    int keys = 0;
    while (big.size() + tail.size() + 32 < kMaxFileBytes)
        big += "key" + std::to_string(keys++) + "=value\n";
    big += tail;
    Put(big);
    EXPECT_EQ(ReadString(path_, "MainWin", "Left", ""), "42");
    ASSERT_TRUE(WriteString(path_, "MainWin", "Left", "43"));
    EXPECT_EQ(ReadString(path_, "MainWin", "Left", ""), "43");
    EXPECT_EQ(ReadString(path_, "Junk", "key" + std::to_string(keys - 1), ""), "value");
}

// A file that is no settings file reads as empty, and no write replaces it:
// the user's file stays as it was, however large.
TEST_F(IniFile, RefusedFileReadsAsEmptyAndIsNeverWritten) {
    const std::string head = "[MainWin]\nLeft=42\n";
    for (const test::HostileFile& hostile : test::HostileFiles(kMaxFileBytes, head)) {
        SCOPED_TRACE(hostile.what);
        fs::remove(path_);
        hostile.make(path_);
        const std::string before = Tree(dir_);
        const std::optional<std::string> got = test::RunWithWatchdog([&] {
            std::string out = ReadString(path_, "MainWin", "Left", "default");
            out += WriteString(path_, "MainWin", "Left", "43") ? " written" : " refused";
            WriteBatch batch(path_);
            out += batch.Write("MainWin", "Top", "7") ? " held" : " refused";
            return out;
        });
        ASSERT_TRUE(got) << "the read did not end";
        EXPECT_EQ(*got, "default refused refused");
        EXPECT_EQ(Tree(dir_), before);
    }
    // What is left of the large file is the user's own.
    std::ifstream in(path_, std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(start.data(), std::streamsize(start.size()));
    EXPECT_EQ(start, head);
}

// A refused file is said once on standard error, not at every read, and
// again once it has changed.
TEST_F(IniFile, RefusedFileIsReportedOnce) {
    std::vector<std::string> lines;
    SetUnusableFileSink([&](const std::string& line) { lines.push_back(line); });
    Put("[MainWin]\nLeft=42\n");
    ::truncate(path_.c_str(), off_t(kMaxFileBytes + 1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadString(path_, "MainWin", "Left", "d"), "d");
    ::truncate(path_.c_str(), off_t(kMaxFileBytes + 2));
    EXPECT_EQ(ReadString(path_, "MainWin", "Left", "d"), "d");
    ::truncate(path_.c_str(), 18);
    EXPECT_EQ(ReadString(path_, "MainWin", "Left", "d"), "42");
    SetUnusableFileSink({});
    const std::string line =
        "zonaria: " + path_ + ": larger than 1 MiB; read as empty and left unwritten";
    EXPECT_EQ(lines, (std::vector<std::string>{line, line}));
}

TEST_F(IniFile, ABatchStoresItsWritesOnceAndAsSingleWritesWould) {
    const std::string start = "; kept\r\n[Display]\r\nMap view=0\r\n";
    Put(start);
    std::string expected;
    {
        // The same writes one by one, for comparison.
        const std::string single = (dir_ / "single.ini").string();
        std::ofstream(single, std::ios::binary) << start;
        ASSERT_TRUE(WriteString(single, "Display", "Map view", "4"));
        ASSERT_TRUE(WriteString(single, "Clock", "Update type", "2"));
        ASSERT_TRUE(WriteString(single, "USA Cities", "City 1", "Boston, Massachusetts"));
        std::ifstream in(single, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        expected = ss.str();
    }
    {
        WriteBatch batch(path_);
        EXPECT_TRUE(batch.Write("Display", "Map view", "4"));
        EXPECT_TRUE(batch.Write("Clock", "Update type", "2"));
        EXPECT_EQ(Get(), start) << "held until the batch ends";
        // A read through the batch sees what is held: it is stored first.
        EXPECT_EQ(batch.Read("Display", "Map view", ""), "4");
        EXPECT_NE(Get(), start) << "stored before the read";
        EXPECT_TRUE(batch.Write("USA Cities", "City 1", "Boston, Massachusetts"));
        // So does the test for a section: a list just saved is no longer missing.
        EXPECT_TRUE(batch.SectionExists("USA Cities"));
    }
    EXPECT_EQ(Get(), expected);
}

// A write made without the batch while it holds writes is not lost when the
// batch stores its own over the file.
TEST_F(IniFile, ABatchKeepsWritesMadeBesideIt) {
    Put("[Clock]\nLog=old\n");
    {
        WriteBatch batch(path_);
        EXPECT_TRUE(batch.Write("Display", "Map view", "4"));
        ASSERT_TRUE(WriteString(path_, "Clock", "Log", "new"));
        EXPECT_TRUE(batch.Write("Clock", "Update type", "2"));
    }
    EXPECT_EQ(ReadString(path_, "Clock", "Log", ""), "new");
    EXPECT_EQ(ReadString(path_, "Display", "Map view", ""), "4");
    EXPECT_EQ(ReadString(path_, "Clock", "Update type", ""), "2");
}

TEST_F(IniFile, ABatchOverAReadOnlyFileWritesNothing) {
    Put("[Display]\nMap view=0\n");
    fs::permissions(path_, fs::perms::owner_read);
    {
        WriteBatch batch(path_);
        EXPECT_FALSE(batch.Write("Display", "Map view", "4"));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(Get(), "[Display]\nMap view=0\n");
    // Other files are written at once, as without a batch.
    const std::string other = (dir_ / "other.ini").string();
    WriteBatch batch(path_);
    EXPECT_TRUE(WriteString(other, "A", "b", "c"));
    EXPECT_EQ(ReadString(other, "A", "b", ""), "c");
}

}  // namespace
}  // namespace zn::ini
