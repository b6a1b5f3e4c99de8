#include "timesync/ras.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/temp_folder.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

// An interface as sysfs shows it: a symbolic link in the class folder to the
// device's folder holding its attribute files.
struct Interface {
    std::string name;
    std::string type;   // "512" is PPP
    std::string flags;  // hex, as sysfs writes them
};

// PPP flags: up, point-to-point, no ARP, multicast; connected adds running.
constexpr const char* kPppConnected = "0x10d1";
constexpr const char* kPppDialling = "0x1091";
constexpr const char* kPppDown = "0x1090";

class DialupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "net");
        fs::create_directories(dir_ / "devices");
    }
    void TearDown() override { UnloadRasLibrary(); }
    std::string Build(const std::vector<Interface>& interfaces) {
        for (const Interface& i : interfaces) {
            const fs::path device = dir_ / "devices" / i.name;
            fs::create_directories(device);
            std::ofstream(device / "type") << i.type << "\n";
            std::ofstream(device / "flags") << i.flags << "\n";
            fs::create_directory_symlink(device, dir_ / "net" / i.name);
        }
        return (dir_ / "net").string();
    }
    test::TempFolder temp_;
    fs::path dir_ = temp_.Path();
};

const Interface kLoopback{"lo", "772", "0x9"};
const Interface kEthernet{"eth0", "1", "0x1003"};

TEST_F(DialupFixture, AnswersFromThePppLinks) {
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        bool expected;
    };
    const Case cases[] = {
        {"no PPP link", {kLoopback, kEthernet}, false},
        {"one connected", {kLoopback, kEthernet, {"ppp0", "512", kPppConnected}}, true},
        {"one still dialling", {kLoopback, {"ppp0", "512", kPppDialling}}, false},
        {"one down", {{"ppp0", "512", kPppDown}}, false},
        {"two connected", {{"ppp0", "512", kPppConnected}, {"ppp1", "512", kPppConnected}}, false},
        {"connected but flags unreadable", {{"ppp0", "512", "garbage"}}, false},
        {"running without PPP type", {{"tun0", "65534", kPppConnected}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "net");
        fs::remove_all(dir_ / "devices");
        fs::create_directories(dir_ / "net");
        const std::string root = Build(c.interfaces);
        EXPECT_EQ(IsDialupActiveAt(root), c.expected);
        LoadRasLibrary(root);
        EXPECT_TRUE(RasLoaded());
        EXPECT_EQ(IsDialupActive(), c.expected);
    }
}

// No interface folder is a missing facility: always false.
TEST_F(DialupFixture, MissingFolderAnswersFalse) {
    const std::string missing = (dir_ / "no-such-folder").string();
    EXPECT_FALSE(IsDialupActiveAt(missing));
    LoadRasLibrary(missing);
    EXPECT_FALSE(RasLoaded());
    EXPECT_FALSE(IsDialupActive());
}

TEST_F(DialupFixture, UnloadedAnswersFalse) {
    const std::string root = Build({{"ppp0", "512", kPppConnected}});
    LoadRasLibrary(root);
    ASSERT_TRUE(IsDialupActive());
    UnloadRasLibrary();
    EXPECT_FALSE(RasLoaded());
    EXPECT_FALSE(IsDialupActive());
}

}  // namespace
}  // namespace zn
