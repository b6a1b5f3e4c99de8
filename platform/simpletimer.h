// A repeating timer that calls one function every given number of
// milliseconds, driven by the event loop like a window timer. Like a window
// timer it also fires inside event loops that run nested in its own call (a
// tick that lets pending events run, a modal box or a network wait started
// from a tick), which a plain QTimer refuses: each period is a fresh one-shot
// timer, armed before the function is called.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace zn {

class TSimpleTimer {
public:
    TSimpleTimer(int intervalMs, std::function<void()> onTimer);

    void Start();
    void Stop();
    bool Active() const { return timer_.isActive(); }

private:
    void Fire();

    int interval_;
    std::function<void()> onTimer_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 nextDue_ = 0;  // milliseconds on clock_
};

}  // namespace zn
