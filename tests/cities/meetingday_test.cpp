/*
 * Checks how a PC's calendar day is laid out against the local times of several cities.
 * PlanMeetingDay takes a date, a function giving the PC's UTC offset at an instant, the city slots
 * and the work hours, and returns columns (instants in UTC milliseconds) and rows whose cells line
 * up with those columns. Small helpers build these inputs from real zones or from a made-up
 * switch, and others turn the result into strings that are easy to compare. The later tests pass
 * the finished day to the functions that find a column or write its texts. Each test plans its own
 * days and shares no state, but the named zones must exist in the system's database.
 */
#include "cities/meetingday.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zn {
namespace {

// The dates lie in 2026, whose rules every tzdata release since 2023 holds.
constexpr std::int64_t kHourMs = 3600000;
// Offsets are counted in seconds while instants are in milliseconds, so this constant goes with
// the PcOffsetFn values and kHourMs with the UTC ones. Mixing them would be wrong by a factor of
// 1000.
constexpr int kHour = 3600;

// Expected instants are written in UTC, not in the PC's time. Kolkata's 15 January, for example,
// begins at UtcMs(2026, 1, 14, 18, 30), because 18:30 plus 5:30 is midnight.
std::int64_t UtcMs(int y, int m, int d, int h, int mi = 0) {
    return (DaysFromCivil(y, m, d) * 24 + h) * kHourMs + mi * 60000;
}

// The PC in the zone `id` of the system's database.
PcOffsetFn ZoneOffset(const char* id) {
    const CityZone zone = CityZone::Find(QString::fromLatin1(id));
    // An unknown id is reported by name but does not stop the test, so the mismatches that follow
    // can be traced back to this line.
    EXPECT_TRUE(zone.IsValid()) << id;
    // The zone is captured by value because the returned function is called long after this local
    // variable is gone.
    return [zone](std::int64_t utcMSecs) { return zone.OffsetSecondsAt(utcMSecs); };
}

// A PC zone of two offsets, `before` until the instant `switchMs`, `after` from it.
PcOffsetFn SwitchingOffset(int before, std::int64_t switchMs, int after) {
    // The switch instant itself already has the new offset. In the half-hour case 15:30 UTC is
    // 02:00 at the old +10:30 and reads 02:30 at the new +11:00, so no clock ever shows 02:00 that
    // day.
    return [=](std::int64_t utcMSecs) { return utcMSecs < switchMs ? before : after; };
}

// The offset and rule code keep their defaults here, so the city's expected times rest wholly on
// the zone being found.
TCityData ZoneCity(const char* name, const char* zone) {
    TCityData city;
    city.Name = QString::fromLatin1(name);
    city.Zone = CityZone::Find(QString::fromLatin1(zone));
    EXPECT_TRUE(city.Zone.IsValid()) << zone;
    return city;
}

// A row without a zone: its standard offset (hours) and rule code.
TCityData RuleCity(const char* name, double offsetHours, int rule) {
    TCityData city;
    city.Name = QString::fromLatin1(name);
    // UtcOffset is a fraction of a day, as TDateTime is: -5 hours becomes -5/24.
    city.UtcOffset = offsetHours / 24;
    city.DstRule = rule;
    return city;
}

// Fills the slots from the front in the order given and leaves the rest with empty names, which is
// what ends the display list. The list must not be longer than TCitySlots.
TCitySlots Slots(std::initializer_list<TCityData> cities) {
    TCitySlots shown{};
    std::size_t i = 0;
    for (const TCityData& city : cities) shown[i++] = city;
    return shown;
}

// Minutes are written only when they are not zero, so a column that wrongly began at 02:30 would
// show as "2:30" and fail against the bare hours expected.
std::string Hours(const MeetingDay& day) {
    std::string out;
    for (const MeetingColumn& c : day.columns) {
        if (!out.empty()) out += ' ';
        out += std::to_string(c.pcHour);
        if (c.pcMinute != 0) out += ':' + std::to_string(c.pcMinute);
    }
    return out;
}

// Writes the same format as Hours, both ends included: HoursFrom(2, 4) is "2 3 4". Joining two
// pieces expresses a day with a skipped or repeated hour.
std::string HoursFrom(int first, int last) {
    std::string out;
    for (int h = first; h <= last; ++h) out += (h == first ? "" : " ") + std::to_string(h);
    return out;
}

// The reference points into `day`, which must outlive it. A missing name records a failure and
// yields the first row, so the caller can go on; the day must therefore have at least one row.
const MeetingRow& RowNamed(const MeetingDay& day, const char* name) {
    for (const MeetingRow& row : day.rows)
        if (row.name == QLatin1String(name)) return row;
    ADD_FAILURE() << "no row " << name;
    return day.rows.front();
}

TEST(MeetingDayColumns, EveryWholeHourOfThePcsDay) {
    struct Case {
        const char* name;
        PcOffsetFn pc;
        CivilDate date;
        std::string hours;
        std::int64_t firstUtc;
    };
    // London's short day lacks hour 1, as 01:00 jumps to 02:00. Its long day begins at 23:00 UTC
    // the evening before, since summer time still holds at midnight, and shows hour 1 twice.
    const Case cases[] = {
        {"London in winter",
         ZoneOffset("Europe/London"),
         {2026, 1, 15},
         HoursFrom(0, 23),
         UtcMs(2026, 1, 15, 0)},
        {"London's 23-hour day",
         ZoneOffset("Europe/London"),
         {2026, 3, 29},
         "0 " + HoursFrom(2, 23),
         UtcMs(2026, 3, 29, 0)},
        {"London's 25-hour day",
         ZoneOffset("Europe/London"),
         {2026, 10, 25},
         "0 1 " + HoursFrom(1, 23),
         UtcMs(2026, 10, 24, 23)},
        {"Kolkata",
         ZoneOffset("Asia/Kolkata"),
         {2026, 1, 15},
         HoursFrom(0, 23),
         UtcMs(2026, 1, 14, 18, 30)},
        {"Kathmandu",
         ZoneOffset("Asia/Kathmandu"),
         {2026, 1, 15},
         HoursFrom(0, 23),
         UtcMs(2026, 1, 14, 18, 15)},
        // Chatham's clocks go back from 03:45 to 02:45 and forward from 02:45
        // to 03:45: the hour 03 twice, then none.
        {"Chatham's 25-hour day",
         ZoneOffset("Pacific/Chatham"),
         {2026, 4, 5},
         "0 1 2 3 " + HoursFrom(3, 23),
         UtcMs(2026, 4, 4, 10, 15)},
        {"Chatham's 23-hour day",
         ZoneOffset("Pacific/Chatham"),
         {2026, 9, 27},
         "0 1 2 " + HoursFrom(4, 23),
         UtcMs(2026, 9, 26, 11, 15)},
        {"Kiritimati",
         ZoneOffset("Pacific/Kiritimati"),
         {2026, 1, 15},
         HoursFrom(0, 23),
         UtcMs(2026, 1, 14, 10)},
        {"Pago Pago",
         ZoneOffset("Pacific/Pago_Pago"),
         {2026, 1, 15},
         HoursFrom(0, 23),
         UtcMs(2026, 1, 15, 11)},
        // A switch by half an hour, 02:00 to 02:30: the next whole hour is 03:00.
        {"half an hour forward",
         SwitchingOffset(10 * kHour + 1800, UtcMs(2026, 1, 14, 15, 30), 11 * kHour),
         {2026, 1, 15},
         "0 1 " + HoursFrom(3, 23),
         UtcMs(2026, 1, 14, 13, 30)},
        // Clocks that skip midnight: the day begins at the switch, 01:00.
        {"midnight skipped",
         SwitchingOffset(-4 * kHour, UtcMs(2026, 9, 6, 4), -3 * kHour),
         {2026, 9, 6},
         HoursFrom(1, 23),
         UtcMs(2026, 9, 6, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeetingDay day = PlanMeetingDay(c.date, c.pc, TCitySlots{}, {});
        EXPECT_EQ(Hours(day), c.hours);
        ASSERT_FALSE(day.columns.empty());
        EXPECT_EQ(day.columns.front().utcMSecs, c.firstUtc);
        // The next day's first instant follows the last column by an hour.
        const MeetingDay next =
            PlanMeetingDay(CivilFromDays(DaysFromCivil(c.date.year, c.date.month, c.date.day) + 1),
                           c.pc, TCitySlots{}, {});
        // Catches a column lost or added at the end of the day. London's last column on 25 October
        // is 23:00 UTC, and the 26th begins at 00:00 UTC, one hour later.
        EXPECT_EQ(next.columns.front().utcMSecs - day.columns.back().utcMSecs, kHourMs);
        // With no cities only the PC's own row remains. The check is an ASSERT because the lines
        // below index that row.
        ASSERT_EQ(day.rows.size(), 1u);
        EXPECT_TRUE(day.rows[0].here);
        for (std::size_t i = 0; i < day.columns.size(); ++i) {
            // The PC's row must repeat the column hours, also across a switch, and can never be on
            // another date than itself.
            EXPECT_EQ(day.rows[0].cells[i].hour, day.columns[i].pcHour);
            EXPECT_EQ(day.rows[0].cells[i].dayDifference, 0);
        }
    }
}

// The cities east first by their offset at the PC's noon; equal offsets in
// the display list's order; nothing after the first empty name.
TEST(MeetingDayRows, OrderedByTheOffsetAtNoon) {
    TCitySlots shown = Slots({
        ZoneCity("New York", "America/New_York"),
        ZoneCity("Tokyo", "Asia/Tokyo"),
        ZoneCity("Pago Pago", "Pacific/Pago_Pago"),
        RuleCity("Santo Domingo", -4, 0),
        ZoneCity("Kolkata", "Asia/Kolkata"),
        ZoneCity("Seoul", "Asia/Seoul"),
        ZoneCity("Kathmandu", "Asia/Kathmandu"),
        ZoneCity("Kiritimati", "Pacific/Kiritimati"),
        ZoneCity("Chatham", "Pacific/Chatham"),
        TCityData{},
        ZoneCity("Paris", "Europe/Paris"),
    });
    // On 2026-03-08 New York goes from UTC-5 to UTC-4 at 07:00 UTC: by
    // London's noon it shares Santo Domingo's offset and stays before it.
    const MeetingDay day = PlanMeetingDay({2026, 3, 8}, ZoneOffset("Europe/London"), shown, {});
    // RowTitle is used instead of the name so that the PC's row appears in the list as "Here".
    QStringList order;
    for (const MeetingRow& row : day.rows) order << RowTitle(row);
    EXPECT_EQ(order.join(", ").toStdString(),
              "Here, Kiritimati, Chatham, Tokyo, Seoul, Kathmandu, Kolkata, New York, "
              "Santo Domingo, Pago Pago");
    EXPECT_EQ(RowNamed(day, "Chatham").noonOffsetSeconds, 13 * kHour + 45 * 60);
    // An offset taken at the start of the day would still be UTC-5 and would put New York after
    // Santo Domingo.
    EXPECT_EQ(RowNamed(day, "New York").noonOffsetSeconds, -4 * kHour);
    // The PC's row stays on top and is not sorted among the cities; by its offset of 0 it would
    // stand between Kolkata and New York.
    EXPECT_EQ(day.rows[0].noonOffsetSeconds, 0);
}

TEST(MeetingDayCells, LocalTimeClassAndDate) {
    const TCitySlots shown = Slots({
        ZoneCity("New York", "America/New_York"), ZoneCity("Tokyo", "Asia/Tokyo"),
        ZoneCity("Kolkata", "Asia/Kolkata"), ZoneCity("Kathmandu", "Asia/Kathmandu"),
        ZoneCity("Chatham", "Pacific/Chatham"), ZoneCity("Kiritimati", "Pacific/Kiritimati"),
        ZoneCity("Pago Pago", "Pacific/Pago_Pago"),
        RuleCity("Rule city", -5, 2),  // the North American rule: 2026-03-08 07:00 UTC
    });
    // `column` is an index, not an hour; the two part on days with a switch. On 2026-03-29 column
    // 1 is London's 02:00, which is 01:00 UTC, when New York shows 21:00 of the day before. `day`
    // counts calendar dates from the PC's date to the city's.
    struct Case {
        const char* pc;
        CivilDate date;
        int column;
        const char* city;
        int hour, minute;
        HourClass kind;
        int day;
    };
    // The class follows the city's own hour, under the default work hours: Kolkata at 08:30 is
    // still waking and at 09:30 is at work, while 16:00 is work and 17:00 no longer is.
    const Case cases[] = {
        {"Europe/London", {2026, 1, 15}, 15, "New York", 10, 0, HourClass::Work, 0},
        {"Europe/London", {2026, 1, 15}, 15, "Tokyo", 0, 0, HourClass::Night, 1},
        {"Europe/London", {2026, 1, 15}, 14, "Tokyo", 23, 0, HourClass::Night, 0},
        {"Europe/London", {2026, 1, 15}, 15, "Kolkata", 20, 30, HourClass::Waking, 0},
        {"Europe/London", {2026, 1, 15}, 3, "Kolkata", 8, 30, HourClass::Waking, 0},
        {"Europe/London", {2026, 1, 15}, 4, "Kolkata", 9, 30, HourClass::Work, 0},
        {"Europe/London", {2026, 1, 15}, 15, "Kathmandu", 20, 45, HourClass::Waking, 0},
        {"Europe/London", {2026, 1, 15}, 15, "Chatham", 4, 45, HourClass::Night, 1},
        {"Europe/London", {2026, 1, 15}, 9, "Chatham", 22, 45, HourClass::Night, 0},
        {"Europe/London", {2026, 1, 15}, 15, "Kiritimati", 5, 0, HourClass::Night, 1},
        {"Europe/London", {2026, 1, 15}, 0, "Pago Pago", 13, 0, HourClass::Work, -1},
        {"Europe/London", {2026, 1, 15}, 11, "Pago Pago", 0, 0, HourClass::Night, 0},
        {"Europe/London", {2026, 1, 15}, 22, "Rule city", 17, 0, HourClass::Waking, 0},
        {"Europe/London", {2026, 1, 15}, 21, "Rule city", 16, 0, HourClass::Work, 0},
        // The rule city's switch: 01:00 standard time at 06:00 UTC, 03:00 at 07:00.
        {"Europe/London", {2026, 3, 8}, 6, "Rule city", 1, 0, HourClass::Night, 0},
        {"Europe/London", {2026, 3, 8}, 7, "Rule city", 3, 0, HourClass::Night, 0},
        {"Europe/London", {2026, 3, 8}, 12, "Rule city", 8, 0, HourClass::Waking, 0},
        // The columns after London's spring switch are an hour later in UTC.
        {"Europe/London", {2026, 3, 29}, 1, "New York", 21, 0, HourClass::Waking, -1},
        {"Europe/London", {2026, 3, 29}, 3, "New York", 23, 0, HourClass::Night, -1},
        {"Europe/London", {2026, 3, 29}, 4, "New York", 0, 0, HourClass::Night, 0},
        // Both 01:00 columns of London's 25-hour day.
        {"Europe/London", {2026, 10, 25}, 1, "Tokyo", 9, 0, HourClass::Work, 0},
        {"Europe/London", {2026, 10, 25}, 2, "Tokyo", 10, 0, HourClass::Work, 0},
        // Seen from Pago Pago, Kiritimati is 25 hours ahead: two days on at 23:00.
        {"Pacific/Pago_Pago", {2026, 1, 15}, 23, "Kiritimati", 0, 0, HourClass::Night, 2},
        {"Pacific/Pago_Pago", {2026, 1, 15}, 22, "Kiritimati", 23, 0, HourClass::Night, 1},
        {"Pacific/Kiritimati", {2026, 1, 15}, 0, "Pago Pago", 23, 0, HourClass::Night, -2},
        {"Asia/Kathmandu", {2026, 1, 15}, 0, "Kolkata", 23, 45, HourClass::Night, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pc) + " " + std::to_string(c.date.month) + "/" +
                     std::to_string(c.date.day) + " column " + std::to_string(c.column) + " " +
                     c.city);
        const MeetingDay day = PlanMeetingDay(c.date, ZoneOffset(c.pc), shown, {});
        // at() throws on a column the day does not have, where plain indexing would read past the
        // end.
        const MeetingCell& cell = RowNamed(day, c.city).cells.at(c.column);
        EXPECT_EQ(cell.hour, c.hour);
        EXPECT_EQ(cell.minute, c.minute);
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.dayDifference, c.day);
        const ClockTime shown = DecodeTime(cell.local);
        // The cell holds its local time twice, as hour and minute and as a TDateTime; this checks
        // that the second agrees. Both are compared as minutes of the day, so 20:45 is 1245.
        EXPECT_EQ(shown.hour * 60 + shown.minute, c.hour * 60 + c.minute);
    }
}

TEST(MeetingDayCells, ClassesAtTheirBoundaries) {
    struct Case {
        WorkHours hours;
        int hour;
        HourClass kind;
    };
    // The start hour counts as work and the end hour does not, so an end of 24 takes in hour 23.
    // Waking hours run from 7 up to but not including 22, and work takes precedence over both
    // other classes.
    const Case cases[] = {
        {{9, 17}, 0, HourClass::Night},
        {{9, 17}, 6, HourClass::Night},
        {{9, 17}, 7, HourClass::Waking},
        {{9, 17}, 8, HourClass::Waking},
        {{9, 17}, 9, HourClass::Work},
        {{9, 17}, 16, HourClass::Work},
        {{9, 17}, 17, HourClass::Waking},
        {{9, 17}, 21, HourClass::Waking},
        {{9, 17}, 22, HourClass::Night},
        {{9, 17}, 23, HourClass::Night},
        // Work hours outside the waking ones stay work.
        {{5, 23}, 5, HourClass::Work},
        {{5, 23}, 4, HourClass::Night},
        {{5, 23}, 22, HourClass::Work},
        {{5, 23}, 23, HourClass::Night},
        {{0, 24}, 0, HourClass::Work},
        {{0, 24}, 23, HourClass::Work},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassOfHour(c.hour, c.hours), c.kind)
            << c.hours.start << "-" << c.hours.end << " at " << c.hour;
    // The work hours given reach the cells.
    const MeetingDay day =
        PlanMeetingDay({2026, 1, 15}, ZoneOffset("Europe/London"), TCitySlots{}, {8, 12});
    // Hours 8 and 12 are chosen because the default work hours would class them the other way
    // round, so ignoring the argument fails both checks. No switch falls on this day, so the index
    // equals the hour.
    EXPECT_EQ(day.rows[0].cells[8].kind, HourClass::Work);
    EXPECT_EQ(day.rows[0].cells[12].kind, HourClass::Waking);
}

TEST(MeetingDayColumns, ColumnAtAnInstant) {
    const MeetingDay day =
        PlanMeetingDay({2026, 10, 25}, ZoneOffset("Europe/London"), TCitySlots{}, {});
    // The day starts at 23:00 UTC on the 24th, and the column is the number of whole hours since
    // then: 00:59 UTC is 1 h 59 min in, column 1, and 01:00 UTC is 2 h in, column 2.
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 24, 23)), 0);
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 25, 0, 59)), 1);
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 25, 1, 0)), 2);  // the second 01:00
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 25, 23, 59)), 24);
    // Instants outside the day are held to the nearest end, so a result of 0 or 24 alone does not
    // prove that the instant lies within it.
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 20, 12)), 0);   // before the day
    EXPECT_EQ(ColumnAt(day, UtcMs(2026, 10, 28, 12)), 24);  // after it
}

// The texts in the C locale of the tests: 24-hour times, English names.
TEST(MeetingDayTexts, CellsLineAndSpokenNames) {
    const TCitySlots shown = Slots(
        {ZoneCity("New York", "America/New_York"), ZoneCity("Tokyo", "Asia/Tokyo"),
         ZoneCity("Kathmandu", "Asia/Kathmandu"), ZoneCity("Pago Pago", "Pacific/Pago_Pago")});
    const MeetingDay day = PlanMeetingDay({2026, 1, 2}, ZoneOffset("Europe/London"), shown, {});
    // The cities follow in row order, and a weekday is named only where the date differs from the
    // PC's: Tokyo is already on Saturday, the others still on Friday.
    EXPECT_EQ(MeetingLine(day, 15).toStdString(),
              "Fri 2 Jan 15:00 here = Sat 00:00 Tokyo = 20:45 Kathmandu = 10:00 New York = "
              "04:00 Pago Pago");
    EXPECT_EQ(MeetingLine(day, 0).toStdString(),
              "Fri 2 Jan 00:00 here = 09:00 Tokyo = 05:45 Kathmandu = Thu 19:00 New York = "
              "Thu 13:00 Pago Pago");
    // The day has columns 0 to 23. Unlike ColumnAt, MeetingLine does not hold an index to the
    // range but returns an empty text.
    EXPECT_TRUE(MeetingLine(day, 24).isEmpty());
    EXPECT_TRUE(MeetingLine(day, -1).isEmpty());

    const MeetingRow& here = day.rows[0];
    const MeetingRow& tokyo = RowNamed(day, "Tokyo");
    const MeetingRow& kathmandu = RowNamed(day, "Kathmandu");
    // The spoken text names the weekday even when it is the PC's own, as each cell is heard by
    // itself.
    EXPECT_EQ(CellSpokenText(tokyo, tokyo.cells[15]).toStdString(),
              "Tokyo, 00:00, Saturday, night");
    EXPECT_EQ(CellSpokenText(here, here.cells[15]).toStdString(),
              "Here, 15:00, Friday, work hours");
    EXPECT_EQ(CellSpokenText(kathmandu, kathmandu.cells[15]).toStdString(),
              "Kathmandu, 20:45, Friday, waking hours");
    // A whole hour is shortened to its two digits; minutes appear only when there are some, as in
    // Kathmandu's 20:45.
    EXPECT_EQ(CellTimeText(tokyo.cells[14]).toStdString(), "23");
    EXPECT_EQ(CellTimeText(kathmandu.cells[15]).toStdString(), "20:45");
    EXPECT_EQ(ColumnTimeText(day.columns[9]).toStdString(), "09");
    EXPECT_EQ(DayMarkText(tokyo.cells[15].dayDifference).toStdString(), "+1");
    // No difference gives an empty mark. The negative mark uses the true minus sign U+2212, not a
    // hyphen; the escape takes exactly four digits, so the final 1 is the number itself.
    const std::pair<int, const char*> marks[] = {{0, ""}, {1, "+1"}, {-1, "\u22121"}, {2, "+2"}};
    for (const auto& [difference, text] : marks)
        EXPECT_EQ(DayMarkText(difference).toStdString(), text);
}

}  // namespace
}  // namespace zn
