// The bounded read that every reader of an outside file goes through: only a
// regular file, only up to its bound, and never a wait on a pipe.
#include "core/boundedfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

// Small enough to write out in the rows: ten bytes sit exactly on the bound and eleven are one
// past it. The rows spell the number in their contents and in "larger than 10 bytes", so a change
// here means changing them too.
constexpr std::size_t kLimit = 10;

// The stream is a temporary, closed at the end of its statement, so the bytes are in the file
// before the caller goes on to read it.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(BoundedFile, ReadsOnlyARegularFileWithinItsBound) {
    struct Case {
        const char* what;
        // Returns the path rather than taking one, so a row can also name a file outside the
        // temporary folder, as the /proc row does.
        std::function<std::string(const test::TempFolder&)> make;  // the path to read
        std::size_t limit;
        FileReadResult result;
        // Empty for a refused file too: a read that runs past the bound hands back nothing, not
        // the first ten bytes.
        std::string bytes;   // for a file read
        // Empty for a missing file as well as for a read one: absence is a result but gives no
        // reason to report.
        std::string reason;  // ReadRefusal
    } const cases[] = {
        {"at the bound",
         [](const test::TempFolder& t) {
             Put(t.File("f"), "0123456789");
             return t.File("f");
         },
         kLimit, FileReadResult::Read, "0123456789", ""},
        {"empty",
         [](const test::TempFolder& t) {
             Put(t.File("f"), "");
             return t.File("f");
         },
         kLimit, FileReadResult::Read, "", ""},
        {"one byte past the bound",
         [](const test::TempFolder& t) {
             Put(t.File("f"), "0123456789A");
             return t.File("f");
         },
         kLimit, FileReadResult::TooLarge, "", "larger than 10 bytes"},
        {"a bound in MiB is named so",
         [](const test::TempFolder& t) {
             // One byte is written, then the file is stretched to 1048577 bytes, one more than the
             // row's bound of 1048576.
             Put(t.File("f"), "x");
             ::truncate(t.File("f").c_str(), (1 << 20) + 1);
             return t.File("f");
         },
         std::size_t(1) << 20, FileReadResult::TooLarge, "", "larger than 1 MiB"},
        // The kernel's files say they are empty and are not: the bound holds
        // for what is read, not only for what the size says.
        {"longer than its size says", [](const test::TempFolder&) { return "/proc/self/status"; },
         kLimit, FileReadResult::TooLarge, "", "larger than 10 bytes"},
        {"a named pipe",
         [](const test::TempFolder& t) {
             ::mkfifo(t.File("f").c_str(), 0600);
             // Nobody opens the pipe for writing, so a plain blocking open for reading would wait
             // here for ever.
             return t.File("f");
         },
         kLimit, FileReadResult::NotRegular, "", "not a regular file"},
        {"a link to /dev/zero",
         [](const test::TempFolder& t) {
             ::symlink("/dev/zero", t.File("f").c_str());
             return t.File("f");
         },
         kLimit, FileReadResult::NotRegular, "", "not a regular file"},
        {"a folder", [](const test::TempFolder& t) { return t.Path().string(); }, kLimit,
         FileReadResult::NotRegular, "", "not a regular file"},
        {"missing", [](const test::TempFolder& t) { return t.File("none"); }, kLimit,
         FileReadResult::Missing, "", ""},
        {"a dangling link",
         [](const test::TempFolder& t) {
             ::symlink(t.File("none").c_str(), t.File("f").c_str());
             // The link itself exists, but the result follows its target, which does not.
             return t.File("f");
         },
         kLimit, FileReadResult::Missing, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder temp;
        const std::string path = c.make(temp);
        // Result, reason and bytes are joined into one string, so a single comparison checks all
        // three; no value means the read did not finish.
        const std::optional<std::string> got = test::RunWithWatchdog([&] {
            const BoundedFile file = ReadBoundedFile(path, c.limit);
            return std::to_string(int(file.result)) + "|" + ReadRefusal(file, c.limit) + "|" +
                   file.bytes;
        });
        ASSERT_TRUE(got) << "the read did not end";
        EXPECT_EQ(*got, std::to_string(int(c.result)) + "|" + c.reason + "|" + c.bytes);
    }
}

TEST(BoundedFile, ReportsAnUnusableFileInOneLine) {
    std::vector<std::string> lines;
    SetUnusableFileSink([&](const std::string& line) { lines.push_back(line); });
    ReportUnusableFile("/a/cities.dat", "holds no city rows", "the built-in cities are used");
    ReportUnusableFile("/a/map.bmp", "", "nothing to say of a missing file");
    // The sink holds a reference to the local list, so it is taken out before the list goes away.
    SetUnusableFileSink({});
    // Two reports, one line: the empty reason of the second one keeps it silent.
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "zonaria: /a/cities.dat: holds no city rows; the built-in cities are used"});
}

}  // namespace
}  // namespace zn
