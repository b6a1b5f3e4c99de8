#include "platform/simpletimer.h"

namespace zn {

TSimpleTimer::TSimpleTimer(int intervalMs, std::function<void()> onTimer)
    : interval_(intervalMs), onTimer_(std::move(onTimer)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void TSimpleTimer::Start() {
    clock_.start();
    nextDue_ = interval_;
    timer_.start(interval_);
}

void TSimpleTimer::Stop() {
    timer_.stop();
}

void TSimpleTimer::Fire() {
    // The periods keep their phase; after a stall the next one comes a full
    // interval later rather than in a burst.
    const qint64 now = clock_.elapsed();
    nextDue_ += interval_;
    if (nextDue_ <= now) nextDue_ = now + interval_;
    timer_.start(static_cast<int>(nextDue_ - now));
    onTimer_();
}

}  // namespace zn
