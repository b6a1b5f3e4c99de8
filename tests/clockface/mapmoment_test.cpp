// The map at another moment than now: steps, the week's bounds, the return to
// now, and a shifted map equal to one drawn at that moment.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "cities/cityzone.h"
#include "clockface/clockface.h"
#include "core/localefmt.h"
#include "map/momentmarker.h"
#include "settings/settingsfile.h"
#include "tests/support/temp_folder.h"

namespace zn {
namespace {

class MapMomentTest : public ::testing::Test {
protected:
    test::TempFolder dir_;
    ProcessValues values_ = MakeProcessValues(dir_.Path().string());
    // Friday 1 January 2027, 13:00 in Berlin (CET, UTC+1).
    TDateTime now_ = EncodeDate(2027, 1, 1) + EncodeTime(13, 0, 0, 0);
    static constexpr int kOffset = -3600;  // seconds to add to Berlin's time for UTC

    std::unique_ptr<ClockFace> Start() {
        EXPECT_TRUE(WriteSetting(values_.SettingsFile, "World Cities", "City 1", "Tokyo, Japan"));
        EXPECT_TRUE(
            WriteSetting(values_.SettingsFile, "World Cities", "City 2", "Sydney, Australia"));
        auto face = std::make_unique<ClockFace>(values_, [] { return qreal(1); });
        face->SetPcZone([](std::int64_t utcMSecs) {
            return CityZone::Find(u"Europe/Berlin").OffsetSecondsAt(utcMSecs);
        });
        face->Load();
        face->TimerTick(now_, kOffset);
        return face;
    }
    void Advance(ClockFace& face, double seconds) {
        now_ += seconds * kOneSecond;
        face.TimerTick(now_, kOffset);
    }
};

TEST(MapSteps, WheelAndKeysStepAQuarterAnHourAnHourOrADay) {
    EXPECT_EQ(MapStepMinutes(false, false), 15);
    EXPECT_EQ(MapStepMinutes(true, false), 60);
    EXPECT_EQ(MapStepMinutes(false, true), 24 * 60);
    struct Case {
        int key;
        bool shift, ctrl;
        int minutes;
    } const cases[] = {
        {Qt::Key_Right, false, false, 15},   {Qt::Key_Left, false, false, -15},
        {Qt::Key_Right, true, false, 60},    {Qt::Key_Left, false, true, -1440},
        {Qt::Key_PageUp, false, false, 60},  {Qt::Key_PageDown, false, false, -60},
        {Qt::Key_PageUp, false, true, 1440}, {Qt::Key_Up, false, false, 0},
        {Qt::Key_Escape, false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapKeyStepMinutes(c.key, c.shift, c.ctrl), c.minutes) << c.key;
}

// The map shifted to a moment shows what a map drawn at that moment shows:
// the same picture (shading, Sun, labels) and the same city times.
TEST_F(MapMomentTest, AShiftedMapEqualsOneDrawnAtThatMoment) {
    auto shifted = Start();
    ASSERT_TRUE(shifted->ShiftMap(3 * 60 + 15));
    EXPECT_EQ(shifted->MapShiftMinutes(), 195);

    const TDateTime then = now_ + 195 * kOneMinute;
    ClockFace direct(values_, [] { return qreal(1); });
    direct.Load();
    direct.TimerTick(then, kOffset);

    EXPECT_EQ(shifted->WorkBitmap, direct.WorkBitmap);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shifted->CitySlots[i].TimeText, direct.CitySlots[i].TimeText);
        EXPECT_EQ(shifted->CitySlots[i].LocalTime, direct.CitySlots[i].LocalTime);
    }
    EXPECT_DOUBLE_EQ(shifted->MapMoment.utc, direct.MapMoment.utc);
    EXPECT_EQ(shifted->MomentMarker(), QStringLiteral("Fri 16:15, in 3 h 15 min"));
    // The clock panel's texts stay at now.
    EXPECT_EQ(shifted->LastTimeText, FormatLongTime(now_));
    EXPECT_EQ(shifted->CurrentTime, now_);
}

TEST_F(MapMomentTest, StaysWithinAWeekEitherWay) {
    auto face = Start();
    struct Step {
        int minutes;
        int shift;
        bool moved;
    } const steps[] = {
        {-15, -15, true},
        {6 * 24 * 60, 6 * 24 * 60 - 15, true},
        {2 * 24 * 60, kMaxMapShiftMinutes, true},
        {15, kMaxMapShiftMinutes, false},
        {INT_MIN, -kMaxMapShiftMinutes, true},
        {INT_MAX, kMaxMapShiftMinutes, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(face->ShiftMap(step.minutes), step.moved) << step.minutes;
        EXPECT_EQ(face->MapShiftMinutes(), step.shift) << step.minutes;
    }
    EXPECT_TRUE(face->PinMapAt(now_ + kOffset * kOneSecond - 30 * kOneMinute));
    EXPECT_EQ(face->MapShiftMinutes(), -30);
    EXPECT_EQ(face->MomentMarker(), QStringLiteral("Fri 12:30, 30 min ago"));
    EXPECT_TRUE(face->MapToNow());
    EXPECT_FALSE(face->MapToNow());
    EXPECT_TRUE(face->MomentMarker().isEmpty());
}

// Across a switch of the PC's zone the marker and the day are read by the
// zone's rule at that moment: Berlin's clocks go forward on 28 March 2027.
TEST_F(MapMomentTest, TheShownMomentFollowsThePcsZoneAtThatMoment) {
    now_ = EncodeDate(2027, 3, 27) + EncodeTime(12, 0, 0, 0);  // CET
    auto face = Start();
    ASSERT_TRUE(face->ShiftMap(24 * 60));
    EXPECT_NEAR(face->MapMoment.pcLocal - face->MapMoment.utc, 2 * kOneHour, kOneSecond);
    EXPECT_EQ(face->MomentMarker(), QStringLiteral("Sun 13:00, in 1 d"));
}

// A minute without a step brings the map back, on the tick.
TEST_F(MapMomentTest, AMinuteWithoutAStepReturnsToNow) {
    auto face = Start();
    ASSERT_TRUE(face->ShiftMap(60));
    Advance(*face, 59);
    EXPECT_EQ(face->MapShiftMinutes(), 60);
    ASSERT_TRUE(face->ShiftMap(15));  // a step starts the minute again
    Advance(*face, 59);
    EXPECT_EQ(face->MapShiftMinutes(), 75);
    now_ += 1 * kOneSecond;
    const TickChange change = face->TimerTick(now_, kOffset);
    EXPECT_TRUE(change.mapRedrawn);
    EXPECT_EQ(face->MapShiftMinutes(), 0);
    EXPECT_DOUBLE_EQ(face->MapMoment.pcLocal, now_);
}

// The planner's hour pinned: the map shows that instant itself while the
// minutes pass, counts down to it, and never goes back by itself; a step or
// MapToNow ends the pin. A pin past the week shows the week's edge.
TEST_F(MapMomentTest, APinnedMomentStaysPut) {
    auto face = Start();
    const TDateTime nowUtc = now_ + kOffset * kOneSecond;
    const TDateTime pin = nowUtc + 2 * kOneHour;
    ASSERT_TRUE(face->PinMapAt(pin));
    EXPECT_FALSE(face->PinMapAt(pin));
    Advance(*face, 37);
    Advance(*face, 600);
    EXPECT_TRUE(face->MapPinned());
    EXPECT_DOUBLE_EQ(face->MapMoment.utc, pin);
    EXPECT_EQ(face->MapShiftMinutes(), 109);
    EXPECT_EQ(face->MomentMarker(), QStringLiteral("Fri 15:00, in 1 h 49 min"));

    ASSERT_TRUE(face->ShiftMap(15));
    EXPECT_FALSE(face->MapPinned());
    EXPECT_EQ(face->MapShiftMinutes(), 124);
    Advance(*face, 61);
    EXPECT_EQ(face->MapShiftMinutes(), 0);

    ASSERT_TRUE(face->PinMapAt(nowUtc + 30.0));
    EXPECT_EQ(face->MapShiftMinutes(), kMaxMapShiftMinutes);
    EXPECT_TRUE(face->MapToNow());
    EXPECT_FALSE(face->MapPinned());
    EXPECT_DOUBLE_EQ(face->MapMoment.pcLocal, now_);
}

TEST(ShiftSpanText, SaysDaysHoursAndMinutes) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 min"},
        {45, "45 min"},
        {60, "1 h"},
        {195, "3 h 15 min"},
        {-195, "3 h 15 min"},
        {1440, "1 d"},
        {1505, "1 d 1 h 5 min"},
        {7 * 1440, "7 d"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(ShiftSpanText(minutes).toStdString(), text);
}

}  // namespace
}  // namespace zn
