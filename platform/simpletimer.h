// A repeating timer that calls one function every given number of
// milliseconds, driven by the event loop like a window timer.
#pragma once

#include <QTimer>
#include <functional>

namespace zn {

class TSimpleTimer {
public:
    TSimpleTimer(int intervalMs, std::function<void()> onTimer) {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [fn = std::move(onTimer)] { fn(); });
    }
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    bool Active() const { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace zn
