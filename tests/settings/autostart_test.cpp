// The session's autostart entry: the program's path quoted so that no
// character of it starts anything else, the entry written and removed, its
// state read from the file alone, another copy's entry left alone.
#include "settings/autostart.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/filestore.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
void Write(const std::string& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(DesktopExecFor, QuotesEveryCharacterTheRulesReserve) {
    struct Case {
        const char* path;
        const char* exec;  // as the entry's line holds it
    } const cases[] = {
        {"/usr/bin/zonaria", R"("/usr/bin/zonaria")"},
        {"/home/a b/Zonaria 1.1/zonaria", R"("/home/a b/Zonaria 1.1/zonaria")"},
        {R"(/opt/"q"/zonaria)", R"("/opt/\\"q\\"/zonaria")"},
        {"/opt/$HOME/`id`/zonaria", R"("/opt/\\$HOME/\\`id\\`/zonaria")"},
        {R"(/opt/back\slash/zonaria)", R"("/opt/back\\\\slash/zonaria")"},
        {"/opt/100%/zonaria", R"("/opt/100%%/zonaria")"},
        {"/opt/semi;colon & amp/zonaria", R"("/opt/semi;colon & amp/zonaria")"},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopExecFor(c.path), c.exec) << c.path;
}

class StartAtLogin : public ::testing::Test {
protected:
    test::TempFolder dir_;
    std::string entry_ = dir_.File("config/autostart/zonaria.desktop");
    const std::string program_ = "/home/a b/zonaria";
    void SetUp() override {
        ::mkdir(dir_.File("config").c_str(), 0700);
        ini::AllowFolderMaking(entry_, dir_.File("config/"));
    }
    void TearDown() override { ini::AllowFolderMaking(entry_, ""); }
};

TEST_F(StartAtLogin, OnWritesTheEntryAndOffRemovesIt) {
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    ASSERT_TRUE(SetStartAtLogin(entry_, program_, true));  // its folder made
    EXPECT_TRUE(StartsAtLogin(entry_, program_));
    const std::string text = Read(entry_);
    EXPECT_EQ(text, AutostartEntryText(program_));
    EXPECT_NE(text.find("\nExec=\"/home/a b/zonaria\"\n"), std::string::npos);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
    EXPECT_FALSE(StartsAtLogin(entry_, "/usr/bin/zonaria"));  // another copy's is not ours
    ASSERT_TRUE(SetStartAtLogin(entry_, program_, false));
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    struct stat st {};
    EXPECT_NE(::stat(entry_.c_str(), &st), 0);
    EXPECT_TRUE(SetStartAtLogin(entry_, program_, false));  // already off
}

// The desktop's own validator takes the entry, whatever the program's path
// holds.
TEST_F(StartAtLogin, TheEntryIsValid) {
    const std::string hostile = R"(/opt/$x/`id`/"a b"\c 100%/zonaria)";
    ASSERT_TRUE(SetStartAtLogin(entry_, hostile, true));
    EXPECT_TRUE(StartsAtLogin(entry_, hostile));
    const std::string command = "desktop-file-validate '" + entry_ + "' 2>&1";
    FILE* run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    char buf[256];
    while (std::fgets(buf, sizeof buf, run)) said += buf;
    EXPECT_EQ(::pclose(run), 0) << said;
    EXPECT_EQ(said, "");
}

// The desktop's tools switch an entry off without removing it; a hand or
// another copy may have written its own.
TEST_F(StartAtLogin, TheFileIsTheTruth) {
    ASSERT_TRUE(SetStartAtLogin(entry_, program_, true));
    const std::string ours = Read(entry_);
    Write(entry_, ours + "Hidden=true\n");
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    std::string disabled = ours;
    disabled.replace(disabled.find("enabled=true"), 12, "enabled=false");
    Write(entry_, disabled);
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    // Another group's Exec does not count.
    Write(entry_, "[Desktop Action x]\nExec=" + DesktopExecFor(program_) +
                      "\n[Desktop Entry]\nType=Application\nExec=/usr/bin/other\n");
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    // Turning ours off leaves another copy's entry as it is.
    const std::string other = AutostartEntryText("/usr/bin/zonaria");
    Write(entry_, other);
    EXPECT_TRUE(SetStartAtLogin(entry_, program_, false));
    EXPECT_EQ(Read(entry_), other);
    // Turning ours on replaces it.
    ASSERT_TRUE(SetStartAtLogin(entry_, program_, true));
    EXPECT_TRUE(StartsAtLogin(entry_, program_));
}

TEST_F(StartAtLogin, AFailedWriteSaysWhy) {
    // No leave to make the folder: the write fails and says where.
    ini::AllowFolderMaking(entry_, "");
    ini::WriteFailure failure;
    EXPECT_FALSE(SetStartAtLogin(entry_, program_, true, &failure));
    EXPECT_NE(failure.error, 0);
    EXPECT_FALSE(StartsAtLogin(entry_, program_));
    EXPECT_FALSE(SetStartAtLogin("", program_, true, &failure));
    EXPECT_FALSE(StartsAtLogin("", program_));
}

}  // namespace
}  // namespace zn
