#include "core/filestore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/inifile.h"
#include "tests/core/settings_file_fixture.h"

namespace zn::ini {
namespace {

// The store as the settings file's writes meet it.
using FileStore = SettingsFileTest;

// A write replaces the file, directly or through a symbolic link: the new
// file keeps the permission bits, and, where the writer may set them (root),
// the owner and group.
TEST_F(FileStore, ReplacedFileKeepsModeAndOwner) {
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
TEST_F(FileStore, WritesThroughSymbolicLinks) {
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
TEST_F(FileStore, StoresMakeMissingFoldersOnlyBelowTheBaseGiven) {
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

// Any text file, not only the settings: the change sees the old bytes as they
// are and its result becomes the file byte for byte. CanRewrite refuses
// exactly the files RewriteFile refuses before any change, with the same
// reason, and such a file stays as it was.
TEST_F(FileStore, RewritesAnyFileByteForByteAndRefusesAsItWouldFail) {
    const std::size_t limit = 64;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        int error;  // 0: rewritten
    };
    const std::string binary("a\r\0b\r\n\xff\n", 9);
    const Case cases[] = {
        {"missing", [](const std::string&) {}, 0},
        {"binary bytes",
         [&](const std::string& p) { std::ofstream(p, std::ios::binary) << binary; }, 0},
        {"at the limit", [&](const std::string& p) { std::ofstream(p) << std::string(limit, 'x'); },
         0},
        {"over the limit",
         [&](const std::string& p) { std::ofstream(p) << std::string(limit + 1, 'x'); }, EFBIG},
        {"read-only",
         [](const std::string& p) {
             std::ofstream(p) << "old";
             fs::permissions(p, fs::perms::owner_read);
         },
         EACCES},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
        {"a loop of links", [](const std::string& p) { fs::create_symlink(p, p); }, ELOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string path = temp_.File("added-cities.dat");
        c.make(path);
        const std::string tree = Tree(dir_);
        const std::string old = c.error == 0 && fs::exists(path) ? Get(path) : "";

        WriteFailure checked;
        EXPECT_EQ(CanRewrite(path, limit, &checked), c.error == 0);
        EXPECT_EQ(checked.error, c.error);
        std::optional<std::string> seen;
        WriteFailure failure;
        EXPECT_EQ(RewriteFile(
                      path, limit,
                      [&seen](const std::string& before) -> std::optional<std::string> {
                          seen = before;
                          return before + "new\r\n";
                      },
                      &failure),
                  c.error == 0);
        EXPECT_EQ(failure.error, c.error);
        if (c.error != 0) {
            EXPECT_FALSE(seen) << "the change ran for a refused file";
            EXPECT_EQ(Tree(dir_), tree);
            continue;
        }
        EXPECT_EQ(seen, old);
        EXPECT_EQ(Get(path), old + "new\r\n");
    }
}

// A change that gives nothing leaves the file as it was and nothing beside it.
TEST_F(FileStore, AChangeThatGivesNothingStoresNothing) {
    Put("[Display]\nMap view=0\n");
    const std::string tree = Tree(dir_);
    WriteFailure failure;
    EXPECT_FALSE(RewriteFile(
        path_, kMaxFileBytes, [](const std::string&) { return std::nullopt; }, &failure));
    EXPECT_EQ(failure.file, path_);
    EXPECT_EQ(failure.error, ECANCELED);
    EXPECT_EQ(Get(), "[Display]\nMap view=0\n");
    EXPECT_EQ(Tree(dir_), tree);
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
TEST_F(FileStore, AFailedStoreSaysWhyAndKeepsTheFile) {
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
TEST_F(FileStore, AFileThatMayNotBeWrittenSaysWhy) {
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
TEST_F(FileStore, OnlyOldCopiesOfOurOwnAreRemoved) {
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
TEST_F(FileStore, ACopyLeftByAKilledWriterGoesOnceOld) {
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
