// The ways a desktop session ends a program other than its own close: a
// termination signal (a logout, `systemctl --user stop`, a closed terminal)
// and the loss of the display. Each is handed to the program, so that it can
// write on those ends what it writes when it is closed.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zn {

// SIGTERM and SIGHUP as an event of the main thread's loop: the handler only
// writes the signal's number to a socket pair, all a signal handler may
// safely do; a notifier reads it there and emits received(). From
// construction on these signals no longer end the process; ones that come
// before Start() wait for it. At most one at a time; its end gives the
// signals their default actions back.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Signals are delivered from now on, the waiting ones first.
    void Start();

signals:
    void received(int signalNumber);

private:
    void ReadSignals();

    int fds_[2] = {-1, -1};  // the handler writes to [0], the notifier reads [1]
    QSocketNotifier* notifier_ = nullptr;
};

// Runs `onExit` when the process ends through exit() while this object
// lives, which does not unwind the stack: Qt's X11 platform ends the program
// that way when its connection to the X server breaks. Nothing that needs
// the display may be done there. At most one at a time.
class ExitHook {
public:
    explicit ExitHook(std::function<void()> onExit);
    ~ExitHook();
    ExitHook(const ExitHook&) = delete;
    ExitHook& operator=(const ExitHook&) = delete;

private:
    std::function<void()> onExit_;
};

}  // namespace zn
