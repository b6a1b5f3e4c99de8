// One day of a meeting planner: the PC's hours of a calendar day as columns,
// the PC and the displayed cities as rows, and in each cell the city's local
// time then, whether people there are at work, awake or asleep, and whether
// their date is another. Computed from the date, the PC's zone and the
// cities it is given; nothing here reads the clock.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "cities/citydata.h"
#include "cities/localtime.h"
#include "core/datetime.h"

namespace zn {

// The hours a working day covers, in local hours: from `start` (inclusive)
// to `end` (exclusive), 0 <= start < end <= 24.
struct WorkHours {
    int start = 9;
    int end = 17;
    friend bool operator==(const WorkHours&, const WorkHours&) = default;
};

// Outside work, people are awake from 07:00 to 22:00.
inline constexpr int kWakingFrom = 7;
inline constexpr int kWakingUntil = 22;

enum class HourClass { Work, Waking, Night };

// The class of a local hour [0, 23]: work first, so that work hours that
// begin before 07:00 or end after 22:00 stay work.
HourClass ClassOfHour(int hour, WorkHours hours) noexcept;

struct MeetingColumn {
    std::int64_t utcMSecs = 0;  // the hour's first instant
    int pcHour = 0;             // the PC's local hour then, [0, 23]
    int pcMinute = 0;           // 0 but after a switch by part of an hour
};

struct MeetingCell {
    TDateTime local = 0.0;  // the row's local date-time at the column's instant
    int hour = 0;           // [0, 23]
    int minute = 0;         // not 0 where the row is a half or quarter hour off
    HourClass kind = HourClass::Night;
    int dayDifference = 0;  // the row's date minus the PC's: -1, +1, rarely +-2
};

struct MeetingRow {
    QString name;  // the city's name; empty for the PC's own row
    bool here = false;
    int noonOffsetSeconds = 0;       // the offset from UTC at the day's noon, east positive
    std::vector<MeetingCell> cells;  // one per column
};

struct MeetingDay {
    CivilDate date{1970, 1, 1};  // the PC's calendar date shown
    std::vector<MeetingColumn> columns;
    std::vector<MeetingRow> rows;  // the PC's own first, then the cities, east first
};

// The day `date` of the PC's calendar: a column for each whole hour of the
// PC's zone from the day's first instant to the next day's (24; 23 or 25
// on a switch day), and rows for the PC and for the cities of `cities` up
// to the first empty name, ordered by their offsets at the PC's noon, east
// first; cities of equal offset keep their order.
MeetingDay PlanMeetingDay(CivilDate date, const PcOffsetFn& pcOffset, const TCitySlots& cities,
                          WorkHours hours);

// The first instant (ms since 1970 UTC) whose PC local time is at or after
// the local time localMSecs (ms since 1970 local), within a day of it.
std::int64_t FirstInstantAtLocal(std::int64_t localMSecs, const PcOffsetFn& pcOffset);
// The PC's calendar date at the instant utcMSecs.
CivilDate PcDateAt(std::int64_t utcMSecs, const PcOffsetFn& pcOffset);

// The column whose hour holds the instant utcMSecs; the nearest end when it
// lies outside the day.
int ColumnAt(const MeetingDay& day, std::int64_t utcMSecs);

// The texts, in the user's language and the system locale's formats.
// A cell's time: the hour alone on a whole hour as the locale writes it
// ("15", "3 PM"), else with its minutes.
QString CellTimeText(const MeetingCell& cell);
// The column's header: the PC's hour, as a cell's time.
QString ColumnTimeText(const MeetingColumn& column);
// "+1", "−1", "+2"; empty for the PC's own date.
QString DayMarkText(int dayDifference);
// "work hours", "waking hours", "night".
QString HourClassText(HourClass kind);
// The row's title: the city's name, "Here" for the PC's own row.
QString RowTitle(const MeetingRow& row);
// What a screen reader says of a cell: "Tokyo, 22:00, Friday, night".
QString CellSpokenText(const MeetingRow& row, const MeetingCell& cell);
// The column in words, as the planner copies it:
// "Fri 1 Jan 15:00 here = 10:00 New York = Sat 00:00 Tokyo", with the
// weekday of a city only where its date is another than the PC's.
QString MeetingLine(const MeetingDay& day, int column);

}  // namespace zn
