// The session's ends: termination signals delivered through the event loop,
// and the hook that runs when the process ends through exit().
#include "desktop/sessionend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zn {
namespace {

// Lets the event loop run until `spy` has `count` signals or two seconds pass.
bool WaitForSignals(QSignalSpy& spy, int count) {
    const QDeadlineTimer deadline(2000);
    while (spy.count() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return spy.count() >= count;
}

bool HandlerIsDefault(int signalNumber) {
    struct sigaction action {};
    ::sigaction(signalNumber, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(TerminationSignals, ComeAsEventsOnceStartedAndLeaveTheDefaultsAfter) {
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        {
            TerminationSignals termination;
            QSignalSpy received(&termination, &TerminationSignals::received);
            // Before Start() the signal waits; the process lives on. The
            // handler has run when raise() returns.
            ASSERT_EQ(std::raise(signalNumber), 0);
            QCoreApplication::processEvents();
            EXPECT_EQ(received.count(), 0) << signalNumber;
            termination.Start();
            ASSERT_TRUE(WaitForSignals(received, 1)) << signalNumber;
            EXPECT_EQ(received.at(0).at(0).toInt(), signalNumber);
            ASSERT_EQ(std::raise(signalNumber), 0);
            ASSERT_TRUE(WaitForSignals(received, 2)) << signalNumber;
            EXPECT_EQ(received.count(), 2);
        }
        EXPECT_TRUE(HandlerIsDefault(signalNumber)) << signalNumber;
    }
}

// What a hook run in a child process left: one line per run.
std::string Runs(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

TEST(ExitHook, RunsOnceOnExitWhileItLivesOnly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from its start, in a process of its
    // own: it finds the parent's file in the environment.
    constexpr char kRunsFile[] = "ZN_EXIT_HOOK_RUNS";
    QTemporaryDir dir;
    if (!qEnvironmentVariableIsSet(kRunsFile))
        qputenv(kRunsFile, QFile::encodeName(dir.filePath(QStringLiteral("runs"))));
    const QString file = QFile::decodeName(qgetenv(kRunsFile));
    const auto note = [path = QFile::encodeName(file)] {
        if (std::FILE* f = std::fopen(path.constData(), "a")) {
            std::fputs("ran\n", f);
            std::fclose(f);
        }
    };
    EXPECT_EXIT(
        {
            const ExitHook hook(note);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Runs(file), "ran\n");
    QFile::remove(file);
    EXPECT_EXIT(
        {
            { const ExitHook hook(note); }
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Runs(file), "");
    qunsetenv(kRunsFile);
}

}  // namespace
}  // namespace zn
