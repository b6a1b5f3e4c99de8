#include "cities/meetingday.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cstdlib>

#include "cities/cityglance.h"
#include "core/localefmt.h"

namespace zn {

namespace {

constexpr std::int64_t kMSecsPerHour = 3600000;
constexpr std::int64_t kMSecsPerMinute = 60000;
// Every instant that shows a local time lies within this of it: no offset
// reaches 26 hours either way.
constexpr std::int64_t kSearchReach = 26 * kMSecsPerHour;

// The texts' translations are found under "MeetingDay".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MeetingDay)
};

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    return a / b - (a % b < 0 ? 1 : 0);
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) noexcept {
    return a - FloorDiv(a, b) * b;
}

std::int64_t PcLocalMSecs(std::int64_t utcMSecs, const PcOffsetFn& pcOffset) {
    return utcMSecs + std::int64_t{pcOffset(utcMSecs)} * 1000;
}

MeetingCell CellAt(std::int64_t localMSecs, std::int64_t pcLocalMSecs, WorkHours hours) {
    MeetingCell cell;
    cell.local = FromUnixMSecs(localMSecs);
    const std::int64_t ofDay = FloorMod(localMSecs, kMSecsPerDay);
    cell.hour = static_cast<int>(ofDay / kMSecsPerHour);                      // [0, 23]
    cell.minute = static_cast<int>(ofDay % kMSecsPerHour / kMSecsPerMinute);  // [0, 59]
    cell.kind = ClassOfHour(cell.hour, hours);
    cell.dayDifference = static_cast<int>(FloorDiv(localMSecs, kMSecsPerDay) -
                                          FloorDiv(pcLocalMSecs, kMSecsPerDay));  // [-2, 2]
    return cell;
}

QLocale UserLocale() {
    return QLocale::system();
}

// Qt numbers the days from Monday = 1 to Sunday = 7, the program from Sunday = 1.
int QtDayOfWeek(TDateTime t) {
    return (DayOfWeek(t) + 5) % 7 + 1;
}

// format without its minutes field and the separator that leads up to it:
// "HH:mm" becomes "HH", "h:mm AP" becomes "h AP". Quoted literals stay.
QString WithoutMinutes(const QString& format) {
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end;
        } else if (c == u'm') {
            while (i < format.size() && format[i] == u'm') ++i;
            while (!out.isEmpty() && !out.back().isLetter() && out.back() != u'\'') out.chop(1);
        } else {
            out += c;
            ++i;
        }
    }
    return out.trimmed();
}

QString TimeText(TDateTime local, int minute) {
    if (minute != 0) return FormatShortTime(local);
    static const QString hourFormat = WithoutMinutes(ShortTimeFormat(UserLocale()));
    return UserLocale().toString(ToQDateTime(local).time(), hourFormat);
}

}  // namespace

HourClass ClassOfHour(int hour, WorkHours hours) noexcept {
    if (hour >= hours.start && hour < hours.end) return HourClass::Work;
    if (hour >= kWakingFrom && hour < kWakingUntil) return HourClass::Waking;
    return HourClass::Night;
}

CivilDate PcDateAt(std::int64_t utcMSecs, const PcOffsetFn& pcOffset) {
    return CivilFromDays(FloorDiv(PcLocalMSecs(utcMSecs, pcOffset), kMSecsPerDay));
}

std::int64_t FirstInstantAtLocal(std::int64_t localMSecs, const PcOffsetFn& pcOffset) {
    // The PC's local time grows with the instant but for the hour a clock is
    // set back; bisection finds where it first reaches localMSecs, also when
    // that local time is skipped (the first instant is then the switch).
    std::int64_t before = localMSecs - kSearchReach;     // its local time lies before
    std::int64_t atOrAfter = localMSecs + kSearchReach;  // its local time lies after
    while (atOrAfter - before > 1) {
        const std::int64_t mid = before + (atOrAfter - before) / 2;
        if (PcLocalMSecs(mid, pcOffset) >= localMSecs)
            atOrAfter = mid;
        else
            before = mid;
    }
    return atOrAfter;
}

MeetingDay PlanMeetingDay(CivilDate date, const PcOffsetFn& pcOffset, const TCitySlots& cities,
                          WorkHours hours) {
    MeetingDay day;
    day.date = date;
    const std::int64_t midnight = DaysFromCivil(date.year, date.month, date.day) * kMSecsPerDay;
    const std::int64_t end = FirstInstantAtLocal(midnight + kMSecsPerDay, pcOffset);
    for (std::int64_t t = FirstInstantAtLocal(midnight, pcOffset); t < end;) {
        const std::int64_t ofDay = FloorMod(PcLocalMSecs(t, pcOffset), kMSecsPerDay);
        day.columns.push_back({t, static_cast<int>(ofDay / kMSecsPerHour),
                               static_cast<int>(ofDay % kMSecsPerHour / kMSecsPerMinute)});
        t += kMSecsPerHour;
        // After a switch by part of an hour, the next column starts at the
        // next whole hour of the PC's clock.
        const std::int64_t past = FloorMod(PcLocalMSecs(t, pcOffset), kMSecsPerHour);
        if (past != 0) t += kMSecsPerHour - past;
    }

    const std::int64_t noon = FirstInstantAtLocal(midnight + 12 * kMSecsPerHour, pcOffset);
    MeetingRow here;
    here.here = true;
    here.noonOffsetSeconds = pcOffset(noon);
    for (const MeetingColumn& column : day.columns) {
        const std::int64_t pcLocal = PcLocalMSecs(column.utcMSecs, pcOffset);
        here.cells.push_back(CellAt(pcLocal, pcLocal, hours));
    }
    day.rows.push_back(std::move(here));

    for (const TCityData& city : cities) {
        if (city.Name.isEmpty()) break;
        MeetingRow row;
        row.name = city.Name;
        row.noonOffsetSeconds = CityOffsetSecondsAt(city, noon);
        row.cells.reserve(day.columns.size());
        for (const MeetingColumn& column : day.columns) {
            const std::int64_t local =
                column.utcMSecs + std::int64_t{CityOffsetSecondsAt(city, column.utcMSecs)} * 1000;
            row.cells.push_back(CellAt(local, PcLocalMSecs(column.utcMSecs, pcOffset), hours));
        }
        day.rows.push_back(std::move(row));
    }
    std::stable_sort(day.rows.begin() + 1, day.rows.end(),
                     [](const MeetingRow& a, const MeetingRow& b) {
                         return a.noonOffsetSeconds > b.noonOffsetSeconds;
                     });
    return day;
}

int ColumnAt(const MeetingDay& day, std::int64_t utcMSecs) {
    const auto after = std::upper_bound(
        day.columns.begin(), day.columns.end(), utcMSecs,
        [](std::int64_t t, const MeetingColumn& column) { return t < column.utcMSecs; });
    return std::max(0, static_cast<int>(after - day.columns.begin()) - 1);
}

QString CellTimeText(const MeetingCell& cell) {
    return TimeText(cell.local, cell.minute);
}

QString ColumnTimeText(const MeetingColumn& column) {
    return TimeText(EncodeTime(column.pcHour, column.pcMinute, 0, 0), column.pcMinute);
}

QString DayMarkText(int dayDifference) {
    if (dayDifference == 0) return {};
    const QString sign = dayDifference > 0 ? QStringLiteral("+") : QString(QChar(0x2212));
    return sign + QString::number(std::abs(dayDifference));
}

QString HourClassText(HourClass kind) {
    switch (kind) {
        case HourClass::Work:
            return Texts::tr("work hours");
        case HourClass::Waking:
            return Texts::tr("waking hours");
        case HourClass::Night:
            break;
    }
    return Texts::tr("night");
}

QString RowTitle(const MeetingRow& row) {
    return row.here ? Texts::tr("Here", "the PC's own row of the meeting planner") : row.name;
}

QString CellSpokenText(const MeetingRow& row, const MeetingCell& cell) {
    return Texts::tr("%1, %2, %3, %4", "a planner cell: place, local time, weekday, hour class")
        .arg(RowTitle(row), FormatShortTime(cell.local),
             UserLocale().dayName(QtDayOfWeek(cell.local), QLocale::LongFormat),
             HourClassText(cell.kind));
}

QString MeetingLine(const MeetingDay& day, int column) {
    if (column < 0 || column >= static_cast<int>(day.columns.size()) || day.rows.empty()) return {};
    const QLocale locale = UserLocale();
    const MeetingCell& pc = day.rows.front().cells[column];
    const QString dateFormat =
        Texts::tr("ddd d MMM", "the PC's date in a meeting line, as a Qt date format");
    QStringList parts;
    parts << Texts::tr("%1 %2 here", "a meeting line's first place: the PC's date, its time")
                 .arg(locale.toString(ToQDateTime(pc.local).date(), dateFormat),
                      FormatShortTime(pc.local));
    for (std::size_t r = 1; r < day.rows.size(); ++r) {
        const MeetingRow& row = day.rows[r];
        const MeetingCell& cell = row.cells[column];
        const QString time = FormatShortTime(cell.local);
        if (cell.dayDifference == 0) {
            parts << Texts::tr("%1 %2", "a city in a meeting line: its time, its name")
                         .arg(time, row.name);
        } else {
            parts << Texts::tr("%1 %2 %3",
                               "a city on another date in a meeting line: its weekday, its time, "
                               "its name")
                         .arg(locale.dayName(QtDayOfWeek(cell.local), QLocale::ShortFormat), time,
                              row.name);
        }
    }
    return parts.join(QStringLiteral(" = "));
}

}  // namespace zn
