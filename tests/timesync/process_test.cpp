#include "timesync/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

TEST(SplitCommandLine, WordsAndQuotes) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(SplitCommandLine("/usr/bin/chronyc makestep"),
              (Words{"/usr/bin/chronyc", "makestep"}));
    EXPECT_EQ(SplitCommandLine("  a \t b  "), (Words{"a", "b"}));
    EXPECT_EQ(SplitCommandLine("\"/opt/my tools/x\" -c \"exit 3\""),
              (Words{"/opt/my tools/x", "-c", "exit 3"}));
    EXPECT_EQ(SplitCommandLine("a \"\" b"), (Words{"a", "", "b"}));
    EXPECT_EQ(SplitCommandLine("a;b $(c) `d`"), (Words{"a;b", "$(c)", "`d`"}));
    EXPECT_EQ(SplitCommandLine(""), Words{});
    EXPECT_EQ(SplitCommandLine(" makestep"), Words{"makestep"});
}

TEST(RunHiddenAndWait, StartsByPathWaitsAndGivesTheExitCode) {
    const test::TempFolder temp;
    const fs::path marker = temp.Path() / "spawn_marker";
    struct Case {
        std::string commandLine;
        ProcessResult expected;
    };
    const Case cases[] = {
        {"/bin/true", {true, 0}},
        {"/bin/sh -c \"exit 7\"", {true, 7}},
        {"/bin/sh -c \"kill -9 $$\"", {true, 128 + 9}},
        // The standard streams are all on /dev/null.
        {"/bin/sh -c \"test /proc/self/fd/0 -ef /dev/null && test /proc/self/fd/1 -ef /dev/null "
         "&& test /proc/self/fd/2 -ef /dev/null\"",
         {true, 0}},
        {"/no/such/tool makestep", {false, 0}},
        {"", {false, 0}},
        // No search along PATH, and no shell to read ';'.
        {"true", {false, 0}},
        {"/bin/true; touch " + marker.string(), {false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const ProcessResult r = RunHiddenAndWait(c.commandLine);
        EXPECT_EQ(r.started, c.expected.started);
        EXPECT_EQ(r.exitCode, c.expected.exitCode);
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST(W32tmPath, IsTheToolWhenItExists) {
    const test::TempFolder temp;
    const fs::path& dir = temp.Path();
    EXPECT_EQ(W32tmPath(dir.string()), "");
    std::ofstream(dir / "chronyc") << "";  // never run
    EXPECT_EQ(W32tmPath(dir.string()), (dir / "chronyc").string());
    EXPECT_EQ(SplitCommandLine(TimeServiceCommandLine((dir / "chronyc").string())),
              (std::vector<std::string>{(dir / "chronyc").string(), "makestep"}));
}

}  // namespace
}  // namespace zn
