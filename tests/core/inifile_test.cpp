#include "core/inifile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/boundedfile.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace zn::ini {
namespace {

namespace fs = std::filesystem;

// Every entry below a folder with its kind and size or link target, sorted:
// taken before and after a write, it shows whether anything changed.
std::string Tree(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string line = e.path().lexically_relative(root).string();
        if (e.is_symlink())
            line += " -> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            line += " " + std::to_string(e.file_size());
        else
            line += "/";
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& line : entries) out += line + "\n";
    return out;
}

class IniFile : public ::testing::Test {
protected:
    test::TempFolder temp_;
    fs::path dir_ = temp_.Path();
    std::string path_ = temp_.File("zonaria.ini");

    void Put(const std::string& content) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
    }
    std::string Get() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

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

// A write replaces the file, directly or through a symbolic link: the new
// file keeps the permission bits, and, where the writer may set them (root),
// the owner and group.
TEST_F(IniFile, ReplacedFileKeepsModeAndOwner) {
    struct Case {
        mode_t mode;
        bool throughLink;
    };
    const Case cases[] = {{0600, false}, {0640, false}, {0604, false},
                          {0664, false}, {0640, true},  {0600, true}};
    const bool root = ::geteuid() == 0;
    const uid_t otherUid = 4242;
    const gid_t otherGid = 4343;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.throughLink ? " through a link" : ""));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string target = c.throughLink ? (dir_ / "real.ini").string() : path_;
        std::ofstream(target) << "[A]\nk=1\n";
        if (c.throughLink) fs::create_symlink(target, path_);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        if (root) {
            ASSERT_EQ(::chown(target.c_str(), otherUid, otherGid), 0);
        }

        ASSERT_TRUE(WriteString(path_, "A", "k", "2"));
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (root) {
            EXPECT_EQ(st.st_uid, otherUid);
            EXPECT_EQ(st.st_gid, otherGid);
        }
        EXPECT_EQ(ReadString(path_, "A", "k", ""), "2");
        EXPECT_EQ(fs::is_symlink(path_), c.throughLink);
        // No temporary file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}),
                  c.throughLink ? 2 : 1);
    }
    if (!root) GTEST_SKIP() << "owners are kept only where the writer may set them (root)";
}

// Links are kept: a live or dangling chain is written at its end (created
// there when missing); a loop is written nowhere.
TEST_F(IniFile, WritesThroughSymbolicLinks) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, target
        const char* written;                                     // nullptr: refused
    };
    const Case cases[] = {
        {"live link", {{"zonaria.ini", "real.ini"}}, "real.ini"},
        {"dangling, relative", {{"zonaria.ini", "real.ini"}}, "real.ini"},
        {"dangling, absolute", {{"zonaria.ini", "<dir>/real.ini"}}, "real.ini"},
        {"dangling chain into a folder",
         {{"zonaria.ini", "hop"}, {"hop", "sub/real.ini"}},
         "sub/real.ini"},
        {"dangling into a missing folder", {{"zonaria.ini", "missing/real.ini"}}, nullptr},
        {"link to itself", {{"zonaria.ini", "zonaria.ini"}}, nullptr},
        {"two links in a loop", {{"zonaria.ini", "a"}, {"a", "zonaria.ini"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        if (std::string(c.name) == "live link") std::ofstream(dir_ / "real.ini") << "[A]\nk=1\n";
        for (const auto& [name, target] : c.links) {
            std::string to = target;
            if (to.starts_with("<dir>")) to = dir_.string() + to.substr(5);
            fs::create_symlink(to, dir_ / name);
        }
        const std::string before = Tree(dir_);

        EXPECT_EQ(WriteString(path_, "A", "k", "2"), c.written != nullptr);
        for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dir_ / link.first));
        if (c.written) {
            EXPECT_EQ(ReadString((dir_ / c.written).string(), "A", "k", ""), "2");
            EXPECT_EQ(ReadString(path_, "A", "k", ""), "2");
        } else {
            EXPECT_EQ(Tree(dir_), before);
            EXPECT_EQ(ReadString(path_, "A", "k", "def"), "def");
        }
    }
}

// With leave for a file, its store, single or batched, makes the missing
// folders below the base, for the user alone; the base itself, and anything
// outside it, is never made.
TEST_F(IniFile, StoresMakeMissingFoldersOnlyBelowTheBaseGiven) {
    struct Case {
        const char* name;
        const char* base;  // below dir_; "" gives no leave
        const char* file;  // below dir_
        bool batch;
        bool stored;
    };
    const Case cases[] = {
        {"single write", "home", "home/.config/zonaria/zonaria.ini", false, true},
        {"batch", "home", "home/.config/zonaria/zonaria.ini", true, true},
        {"folder of the base itself", "home/.config", "home/.config/zonaria/zonaria.ini", true,
         true},
        {"no leave", "", "home/.config/zonaria/zonaria.ini", false, false},
        {"no leave, batch", "", "home/.config/zonaria/zonaria.ini", true, false},
        {"missing base", "nohome", "nohome/.config/zonaria/zonaria.ini", false, false},
        {"missing base, batch", "nohome", "nohome/.config/zonaria/zonaria.ini", true, false},
        {"climbing out of the base", "home", "home/../other/zonaria.ini", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "home");
        fs::create_directories(dir_ / "home/.config");
        if (std::string(c.base) != "home/.config") fs::remove(dir_ / "home/.config");
        ASSERT_EQ(::chmod((dir_ / "home").c_str(), 0755), 0);
        const std::string file = (dir_ / c.file).string();
        AllowFolderMaking(file, *c.base ? (dir_ / c.base).string() + "/" : "");
        const std::string before = Tree(dir_);
        if (c.batch) {
            WriteBatch batch(file);
            EXPECT_TRUE(batch.Write("Display", "Map view", "3"));
            EXPECT_TRUE(batch.Write("Display", "TrayIcon", "1"));
            EXPECT_EQ(batch.Commit(), c.stored);
        } else {
            EXPECT_EQ(WriteString(file, "Display", "Map view", "3"), c.stored);
        }
        AllowFolderMaking(file, "");
        if (!c.stored) {
            EXPECT_EQ(Tree(dir_), before);
            continue;
        }
        EXPECT_EQ(ReadString(file, "Display", "Map view", ""), "3");
        struct stat st {};
        ASSERT_EQ(::stat((dir_ / "home").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0755u) << "the base is left as it was";
        for (const char* made : {"home/.config", "home/.config/zonaria"}) {
            if (std::string(c.base) == made) continue;
            ASSERT_EQ(::stat((dir_ / made).c_str(), &st), 0) << made;
            EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
        }
    }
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

// Store calls that fail as a test says, for the life of the guard.
class FailingStores {
public:
    explicit FailingStores(StoreCalls calls) { SetStoreCalls(std::move(calls)); }
    ~FailingStores() { SetStoreCalls({}); }
    FailingStores(const FailingStores&) = delete;
    FailingStores& operator=(const FailingStores&) = delete;
};

// The names in a folder that a store would give its new file.
std::vector<std::string> LeftoverCopies(const fs::path& dir, const std::string& fileName) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (IsLeftoverCopyName(e.path().filename().string(), fileName))
            out.push_back(e.path().filename().string());
    return out;
}

// A store that fails at any of its steps says so, with the system's reason,
// and leaves the file whole and nothing beside it: one write, a batch of
// writes (its one failure told once) and a whole-file rewrite alike.
TEST_F(IniFile, AFailedStoreSaysWhyAndKeepsTheFile) {
    const auto fail = [](int error) {
        return [error](auto&&...) {
            errno = error;
            return -1;
        };
    };
    struct Case {
        const char* name;
        StoreCalls calls;
        int error;
    };
    const Case cases[] = {
        {"a full disk at the first write", {.write = fail(ENOSPC)}, ENOSPC},
        {"a full disk half-way",
         {.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
             static bool wroteHalf = false;
             wroteHalf = !wroteHalf;
             if (!wroteHalf) {
                 errno = ENOSPC;
                 return -1;
             }
             return ::write(fd, data, size / 2);
         }},
         ENOSPC},
        {"a write that takes nothing", {.write = [](auto&&...) -> ssize_t { return 0; }}, ENOSPC},
        {"a quota met at the sync", {.fsync = fail(EDQUOT)}, EDQUOT},
        {"a disk that fails at the close",
         {.close =
              [](int fd) {
                  ::close(fd);
                  errno = EIO;
                  return -1;
              }},
         EIO},
        {"a rename refused", {.rename = fail(EROFS)}, EROFS},
    };
    const std::string before = "[Display]\nMap view=0\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(before);
        const std::string tree = Tree(dir_);
        const FailingStores failing(c.calls);
        WriteFailure failure;
        EXPECT_FALSE(WriteString(path_, "Display", "Map view", "4", &failure));
        EXPECT_EQ(failure.file, path_);
        EXPECT_EQ(failure.error, c.error);

        failure = {};
        EXPECT_FALSE(RewriteFile(
            path_, kMaxFileBytes, [](const std::string&) { return "new"; }, &failure));
        EXPECT_EQ(failure.error, c.error);
        {
            WriteBatch batch(path_);
            EXPECT_TRUE(batch.Write("Display", "Map view", "4"));
            EXPECT_TRUE(batch.Write("Display", "Font size", "9"));
            EXPECT_FALSE(batch.Commit());
            ASSERT_TRUE(batch.Failure());
            EXPECT_EQ(batch.Failure()->file, path_);
            EXPECT_EQ(batch.Failure()->error, c.error);
        }
        EXPECT_EQ(Get(), before);
        EXPECT_EQ(Tree(dir_), tree) << "a copy was left beside the file";
    }
}

// A file the writer may not replace fails before any store, and the batch
// tells why at its first refused write. Through a link, the file named is
// the one the link leads to.
TEST_F(IniFile, AFileThatMayNotBeWrittenSaysWhy) {
    const std::string target = temp_.File("real.ini");
    std::ofstream(target) << "[A]\nk=1\n";
    fs::create_symlink("real.ini", path_);
    fs::permissions(target, fs::perms::owner_read);
    WriteFailure failure;
    EXPECT_FALSE(WriteString(path_, "A", "k", "2", &failure));
    EXPECT_EQ(failure.file, target);
    EXPECT_EQ(failure.error, EACCES);
    WriteBatch batch(path_);
    EXPECT_FALSE(batch.Write("A", "k", "2"));
    EXPECT_FALSE(batch.Write("A", "j", "3"));
    ASSERT_TRUE(batch.Failure());
    EXPECT_EQ(batch.Failure()->error, EACCES);

    const std::string dirAsFile = (dir_ / "folder").string();
    fs::create_directory(dirAsFile);
    EXPECT_FALSE(WriteString(dirAsFile, "A", "k", "v", &failure));
    EXPECT_EQ(failure.error, EISDIR);
}

// The copy a store writes before renaming it over the file, and what the
// start-up's tidying takes for one: only the exact name form, only regular
// files of the given owner, only when older than a minute.
TEST_F(IniFile, OnlyOldCopiesOfOurOwnAreRemoved) {
    enum class Kind { File, Link, Folder, Pipe };
    struct Case {
        const char* name;
        Kind kind;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {".zonaria.ini.a1B2c3", Kind::File, 61, true},
        {".zonaria.ini.ZZZZZZ", Kind::File, 3600, true},
        {".zonaria.ini.b1B2c3", Kind::File, 59, false},  // a store may still write it
        {".zonaria.ini.a1B2c", Kind::File, 3600, false},
        {".zonaria.ini.a1B2c34", Kind::File, 3600, false},
        {".zonaria.ini.a1-2c3", Kind::File, 3600, false},
        {".zonaria.ini.bak", Kind::File, 3600, false},
        {"zonaria.ini.a1B2c3", Kind::File, 3600, false},
        {".Zonaria.ini.a1B2c3", Kind::File, 3600, false},
        {".zonaria.ini~a1B2c3", Kind::File, 3600, false},
        {".other.ini.a1B2c3", Kind::File, 3600, false},
        {".zonaria.ini.LINK01", Kind::Link, 3600, false},
        {".zonaria.ini.DIR001", Kind::Folder, 3600, false},
        {".zonaria.ini.PIPE01", Kind::Pipe, 3600, false},
        {"zonaria.ini", Kind::File, 3600, false},
    };
    const std::string target = temp_.File("precious");
    std::ofstream(target) << "keep me";
    const auto now = std::chrono::system_clock::now();
    for (const Case& c : cases) {
        const fs::path p = dir_ / c.name;
        switch (c.kind) {
            case Kind::File:
                std::ofstream(p) << "half a file";
                break;
            case Kind::Link:
                fs::create_symlink(target, p);
                break;
            case Kind::Folder:
                fs::create_directory(p);
                break;
            case Kind::Pipe:
                ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                break;
        }
        const auto mtime = std::chrono::duration_cast<std::chrono::nanoseconds>(
            (now - std::chrono::seconds(c.ageSeconds)).time_since_epoch());
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(mtime.count() / 1'000'000'000),
                                    static_cast<long>(mtime.count() % 1'000'000'000)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << c.name;
    }
    // Another owner's copies are left alone, however old.
    EXPECT_EQ(RemoveLeftoverCopies(path_, now, ::geteuid() + 1), 0);
    EXPECT_EQ(RemoveLeftoverCopies(path_, now, ::geteuid()), 2);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(target));
}

// A writer killed in the middle of its write leaves its copy, half written,
// beside the whole old file; once that copy is a minute old, the tidying
// removes it, and a store goes on as before.
TEST_F(IniFile, ACopyLeftByAKilledWriterGoesOnceOld) {
    Put("[Display]\nMap view=0\n");
    const std::string big(100000, 'x');
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Half of the new contents reach the copy, then the writer waits to
        // be killed.
        SetStoreCalls({.write = [&ready](int fd, const void* data, std::size_t size) -> ssize_t {
            (void)!::write(fd, data, size / 2);
            (void)!::write(ready[1], "!", 1);
            for (;;) ::pause();
        }});
        WriteString(path_, "Junk", "big", big);
        ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer never wrote";
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(Get(), "[Display]\nMap view=0\n");
    const std::vector<std::string> left = LeftoverCopies(dir_, "zonaria.ini");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GT(fs::file_size(dir_ / left.front()), 0u);
    const auto now = std::chrono::system_clock::now();
    EXPECT_EQ(RemoveLeftoverCopies(path_, now, ::geteuid()), 0) << "too young to be left over";
    EXPECT_EQ(RemoveLeftoverCopies(path_, now + std::chrono::seconds(61), ::geteuid()), 1);
    EXPECT_TRUE(LeftoverCopies(dir_, "zonaria.ini").empty());
    EXPECT_TRUE(WriteString(path_, "Display", "Map view", "4"));
    EXPECT_EQ(ReadString(path_, "Display", "Map view", ""), "4");
}

}  // namespace
}  // namespace zn::ini
