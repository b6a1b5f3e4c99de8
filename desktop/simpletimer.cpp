#include "desktop/simpletimer.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zn {
namespace {

class QtTickSource : public TTickSource {
public:
    QtTickSource() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The handler may arm the next alarm, which replaces this one.
            const std::function<void()> due = onDue_;
            if (due) due();
        });
        clock_.start();
    }

    qint64 NowMs() override { return clock_.elapsed(); }
    void Arm(int delayMs, std::function<void()> onDue) override {
        onDue_ = std::move(onDue);
        timer_.start(delayMs);
    }
    void Disarm() override { timer_.stop(); }
    bool Armed() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    std::function<void()> onDue_;
};

}  // namespace

TSimpleTimer::TSimpleTimer(int intervalMs, std::function<void()> onTimer,
                           std::unique_ptr<TTickSource> source)
    : interval_(intervalMs),
      onTimer_(std::move(onTimer)),
      source_(source ? std::move(source) : std::make_unique<QtTickSource>()) {}

void TSimpleTimer::Start() {
    nextDue_ = source_->NowMs() + interval_;
    source_->Arm(interval_, [this] { Fire(); });
}

void TSimpleTimer::Stop() {
    source_->Disarm();
}

void TSimpleTimer::Fire() {
    // The periods keep their phase; after a stall the next one comes a full
    // interval later rather than in a burst.
    const qint64 now = source_->NowMs();
    nextDue_ += interval_;
    if (nextDue_ <= now) nextDue_ = now + interval_;
    source_->Arm(static_cast<int>(nextDue_ - now), [this] { Fire(); });
    onTimer_();
}

}  // namespace zn
