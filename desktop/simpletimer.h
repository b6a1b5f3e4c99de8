// A repeating timer that calls one function every given number of
// milliseconds, driven by the event loop like a window timer. Like a window
// timer it also fires inside event loops that run nested in its own call (a
// tick that lets pending events run, a modal box or a network wait started
// from a tick), which a plain QTimer refuses: each period is a fresh one-shot
// alarm, armed before the function is called.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace zn {

// Where the timer's time comes from: a monotonic clock and a one-shot alarm.
// The program's source is a QTimer on the event loop; tests move a clock of
// their own and fire the alarm when they choose.
class TTickSource {
public:
    virtual ~TTickSource() = default;
    // Milliseconds on a clock that never goes back.
    virtual qint64 NowMs() = 0;
    // Calls onDue once, delayMs from now; arming again replaces the alarm.
    virtual void Arm(int delayMs, std::function<void()> onDue) = 0;
    virtual void Disarm() = 0;
    virtual bool Armed() const = 0;
};

class TSimpleTimer {
public:
    // Without a source the timer runs on the Qt event loop's clock.
    TSimpleTimer(int intervalMs, std::function<void()> onTimer,
                 std::unique_ptr<TTickSource> source = nullptr);

    void Start();
    void Stop();
    bool Active() const { return source_->Armed(); }

private:
    void Fire();

    int interval_;
    std::function<void()> onTimer_;
    std::unique_ptr<TTickSource> source_;
    qint64 nextDue_ = 0;  // milliseconds on the source's clock
};

}  // namespace zn
