// The GoogleTest main of every unit-test program: the environment is pinned
// first (locale, time zone, offscreen Qt), so results never depend on the
// machine the tests run on; a test that needs another time zone sets its own.
// A QGuiApplication is up for the tests that draw on pictures or measure text,
// except in the programs built without one (ZN_NO_QT_APP).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <ctime>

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
    return RUN_ALL_TESTS();
}
