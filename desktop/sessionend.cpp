#include "desktop/sessionend.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace zn {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

volatile std::sig_atomic_t gSignalFd = -1;
struct sigaction gFormerActions[std::size(kSignals)];

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // The pair is non-blocking: with its buffer full a signal is dropped,
    // and the many already waiting end the program all the same.
    [[maybe_unused]] const ssize_t n = ::write(gSignalFd, &byte, 1);
    errno = savedErrno;
}

std::function<void()>* gExitHook = nullptr;

void RunExitHook() {
    if (std::function<void()>* hook = std::exchange(gExitHook, nullptr)) (*hook)();
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) return;
    gSignalFd = fds_[0];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &gFormerActions[i]);
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);
}

TerminationSignals::~TerminationSignals() {
    if (fds_[0] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &gFormerActions[i], nullptr);
    gSignalFd = -1;
    delete notifier_;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void TerminationSignals::Start() {
    if (notifier_) notifier_->setEnabled(true);
}

void TerminationSignals::ReadSignals() {
    unsigned char byte = 0;
    while (::read(fds_[1], &byte, 1) == 1) emit received(byte);
}

ExitHook::ExitHook(std::function<void()> onExit) : onExit_(std::move(onExit)) {
    // Registered once, by the first hook: after the toolkit's own exit
    // handlers, so it runs before them.
    static const bool registered = std::atexit(RunExitHook) == 0;
    if (registered) gExitHook = &onExit_;
}

ExitHook::~ExitHook() {
    if (gExitHook == &onExit_) gExitHook = nullptr;
}

}  // namespace zn
