// The GoogleTest main of every unit-test program: the environment is pinned
// first (locale, time zone, offscreen Qt), so results never depend on the
// machine the tests run on; a test that needs another time zone sets its own.
// A QGuiApplication is up for the tests that draw on pictures or measure text,
// except in the programs built without one (ZN_NO_QT_APP).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Under continuous integration (CI=true) every test must run: a test that
// skips, for want of a service or a right, fails instead, where a quiet skip
// would count as passed.
bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

class SkipIsFailure : public ::testing::EmptyTestEventListener {
    // Called before the result printer's own end of the test, so the test is
    // reported and counted as failed.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result()->Skipped())
            ADD_FAILURE() << "skipped under CI=true: what it needs must be set up (./dev.sh test)";
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tzset();
#ifndef ZN_NO_QT_APP
    QGuiApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (UnderCi()) ::testing::UnitTest::GetInstance()->listeners().Append(new SkipIsFailure);
    return RUN_ALL_TESTS();
}
