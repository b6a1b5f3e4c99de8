#include "cities/dstrules.h"

namespace zn {

namespace {

constexpr DayRule Last(int weekday, int month, int shift = 0) {
    return {DayRule::kLast, month, weekday, 0, shift};
}
constexpr DayRule OnOrAfter(int weekday, int day, int month) {
    return {DayRule::kOnOrAfter, month, weekday, day};
}
constexpr DayRule First(int weekday, int month) {
    return OnOrAfter(weekday, 1, month);
}
constexpr DayRule Fixed(int day, int month) {
    return {DayRule::kFixed, month, 0, day};
}

constexpr int kMar = 3, kApr = 4, kSep = 9, kOct = 10, kNov = 11, kFeb = 2;

// A code whose days never changed.
constexpr DstRule Steady(bool southern, DayRule start, DayRule end) {
    return {southern, {{{INT_MIN, start, end}, {kNoLaterLaw, start, end}}}};
}
// A code whose days changed by law in `fromYear`.
constexpr DstRule Changed(bool southern, DayRule start, DayRule end, int fromYear, DayRule newStart,
                          DayRule newEnd) {
    return {southern, {{{INT_MIN, start, end}, {fromYear, newStart, newEnd}}}};
}

constexpr bool kNorthern = false;
constexpr bool kSouthern = true;

// Indexed by code; codes 0 and 3 keep standard time (their entries are unused).
constexpr std::array<DstRule, 13> kRules = {{
    /* 0 */ Steady(kNorthern, Fixed(1, 1), Fixed(1, 1)),
    /* 1 */ Steady(kNorthern, Last(kSunday, kMar), Last(kSunday, kOct)),
    /* 2 */
    Changed(kNorthern, First(kSunday, kApr), Last(kSunday, kOct),  //
            2007, OnOrAfter(kSunday, 8, kMar), First(kSunday, kNov)),
    /* 3 */ Steady(kNorthern, Fixed(1, 1), Fixed(1, 1)),
    /* 4 */
    Changed(kNorthern, First(kFriday, kApr), First(kFriday, kSep),  //
            2013, Last(kSunday, kMar, -2), Last(kSunday, kOct)),
    /* 5 */
    Changed(kNorthern, Last(kFriday, kApr), Last(kThursday, kSep),  //
            2023, Last(kFriday, kApr), Last(kThursday, kOct, +1)),
    /* 6 */ Steady(kNorthern, Fixed(1, kApr), Fixed(1, kOct)),
    /* 7 */
    Changed(kSouthern, First(kSunday, kOct), OnOrAfter(kSunday, 5, kMar),  //
            2007, Last(kSunday, kSep), First(kSunday, kApr)),
    /* 8 */ Steady(kSouthern, First(kSunday, kOct), Last(kSunday, kFeb)),
    /* 9 */
    Changed(kSouthern, Last(kSunday, kOct), Last(kSunday, kMar),  //
            2008, First(kSunday, kOct), First(kSunday, kApr)),
    /* 10 */
    Changed(kSouthern, OnOrAfter(kSunday, 9, kOct), OnOrAfter(kSunday, 9, kMar),  //
            2023, OnOrAfter(kSunday, 2, kSep), OnOrAfter(kSunday, 2, kApr)),
    /* 11 */ Steady(kSouthern, OnOrAfter(kSunday, 8, kSep), OnOrAfter(kSunday, 6, kApr)),
    /* 12 */ Steady(kSouthern, First(kSunday, kSep), First(kSunday, kApr)),
}};

}  // namespace

std::int64_t SwitchDay(const DayRule& rule, int year) noexcept {
    std::int64_t day = 0;
    switch (rule.kind) {
        case DayRule::kLast: {
            const std::int64_t last =
                DaysFromCivil(year, rule.month, DaysInMonth(year, rule.month));
            day = last - (WeekdayFromDays(last) - rule.weekday + 7) % 7;  // back [0, 6] days
            break;
        }
        case DayRule::kOnOrAfter: {
            const std::int64_t first = DaysFromCivil(year, rule.month, rule.day);
            day = first + (rule.weekday - WeekdayFromDays(first) + 7) % 7;  // on [0, 6] days
            break;
        }
        case DayRule::kFixed:
            day = DaysFromCivil(year, rule.month, rule.day);
            break;
    }
    return day + rule.shift;
}

const DstRule* FindDstRule(int code) noexcept {
    if (code < 1 || code > 12 || code == 3) return nullptr;
    return &kRules[static_cast<std::size_t>(code)];
}

const DstLaw& LawInForce(const DstRule& rule, int year) noexcept {
    return year >= rule.laws[1].fromYear ? rule.laws[1] : rule.laws[0];
}

std::optional<DstSwitchDays> DstSwitchDaysIn(int code, int year) noexcept {
    const DstRule* rule = FindDstRule(code);
    if (!rule) return std::nullopt;
    const DstLaw& law = LawInForce(*rule, year);
    return DstSwitchDays{SwitchDay(law.start, year), SwitchDay(law.end, year), rule->southern};
}

std::optional<DstSwitches> DstSwitchesIn(int code, int year) noexcept {
    const auto days = DstSwitchDaysIn(code, year);
    if (!days) return std::nullopt;
    const auto instant = [](std::int64_t day) {
        return static_cast<TDateTime>(day + kUnixEpochDays) + 2.0 / kHoursPerDay;
    };
    return DstSwitches{instant(days->start), instant(days->end), days->southern};
}

}  // namespace zn
