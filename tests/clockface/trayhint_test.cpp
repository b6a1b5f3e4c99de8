// The tray icon's tool tip: the first line, one line per displayed city with
// its local time and difference, the count of the cities past twelve, the
// names cut; and its city lines built again only when the minute, the PC's
// offset or the display list changes. The cities keep fixed offsets, so no
// time-zone database is read.
#include "clockface/trayhint.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "desktop/traysicon.h"

namespace zn {
namespace {

const QString kFirst = QStringLiteral("09:30:15  Wednesday, 16 December 2026");
const QString kMinus = QString(QChar(0x2212));

TCityData City(const QString& name, double offsetHours) {
    TCityData city;
    city.Name = name;
    city.UtcOffset = offsetHours / 24;
    return city;
}

TCitySlots SlotsOf(const std::vector<TCityData>& cities) {
    TCitySlots citySlots{};
    for (size_t i = 0; i < cities.size(); ++i) citySlots[i] = cities[i];
    return citySlots;
}

// n cities named "City 1", "City 2"... on UTC.
std::vector<TCityData> Numbered(int n) {
    std::vector<TCityData> cities;
    for (int i = 1; i <= n; ++i) cities.push_back(City(QStringLiteral("City %1").arg(i), 0));
    return cities;
}

// The PC on UTC+1 at 2026-12-16 13:00 UTC (14:00 there), plus `seconds`.
Moment At(double seconds = 0, int pcOffsetHours = 1) {
    const TDateTime utc = EncodeDate(2026, 12, 16) + EncodeTime(13, 0, 0, 0) + seconds * kOneSecond;
    return {utc, utc + pcOffsetHours * kOneHour};
}

QStringList Lines(const QString& hint) {
    return hint.split(QLatin1Char('\n'));
}
// Lines as one text, which a failure prints.
std::string Joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(TrayHintText, FirstLineThenTheCitiesInTheirOrder) {
    const std::vector<TCityData> four = {City("Tokyo", 9), City("Kolkata", 5.5),
                                         City("New York", -5), City("Paris", 1)};
    QStringList twelve = {kFirst};
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("City %1 13:00 ").arg(i) + kMinus + "1 h";
    QStringList thirteen = twelve;
    thirteen << "and 1 more";
    QStringList thirtyOne = twelve;
    thirtyOne << "and 19 more";
    struct Case {
        const char* name;
        std::vector<TCityData> cities;
        QStringList lines;
    };
    const Case cases[] = {
        {"no city", {}, {kFirst}},
        {"ahead, by half an hour, behind, the same",
         four,
         {kFirst, "Tokyo 22:00 +8 h", "Kolkata 18:30 +4 h 30 min",
          "New York 08:00 " + kMinus + "6 h", "Paris 14:00 same time as here"}},
        {"exactly twelve", Numbered(12), twelve},
        {"thirteen", Numbered(13), thirteen},
        {"thirty-one, every slot", Numbered(31), thirtyOne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrayHintText(kFirst, SlotsOf(c.cities), At()).toStdString(), Joined(c.lines));
    }
}

TEST(TrayHintText, TheListEndsAtTheFirstEmptySlot) {
    TCitySlots citySlots = SlotsOf({City("Tokyo", 9)});
    citySlots[2] = City("Behind the end", 0);
    EXPECT_EQ(TrayHintText(kFirst, citySlots, At()).toStdString(),
              Joined({kFirst, "Tokyo 22:00 +8 h"}));
}

TEST(TrayHintText, NamesFromFilesAreCutAndKeptAsTheyAre) {
    // "%2" in a name stays; a line break cannot start a line of its own.
    const TCitySlots tricky = SlotsOf({City("Odd %2 %1 name", 0), City("Two\nlines", 0)});
    EXPECT_EQ(TrayHintText(kFirst, tricky, At()).toStdString(),
              Joined({kFirst, "Odd %2 %1 name 13:00 " + kMinus + "1 h",
                      "Two lines 13:00 " + kMinus + "1 h"}));

    // A name is cut after 32 characters, never inside a surrogate pair.
    const QString clef = QString::fromUtf8("\U0001D11E");  // two UTF-16 units
    const QString pair = QString(31, 'x') + clef + "tail";
    const QString cutPair = Lines(TrayHintText(kFirst, SlotsOf({City(pair, 0)}), At()))[1];
    EXPECT_EQ(cutPair.toStdString(),
              (QString(31, 'x') + QChar(0x2026) + " 13:00 " + kMinus + "1 h").toStdString());

    // Thirty-one names of 1000 characters, and a long first line, still fit
    // the tool tip whole.
    std::vector<TCityData> hostile;
    for (int i = 0; i < 31; ++i) hostile.push_back(City(QString(1000, QChar('A' + i % 26)), -10.5));
    const QString hint = TrayHintText(QString(80, 'f'), SlotsOf(hostile), At(0, 14));
    const QStringList lines = Lines(hint);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(
        lines[1].toStdString(),
        (QString(32, 'A') + QChar(0x2026) + " 02:30 " + kMinus + "24 h 30 min").toStdString());
    EXPECT_EQ(lines[13].toStdString(), "and 19 more");
    EXPECT_LE(hint.size(), TCoolTrayIcon::kMaxHintLength);
}

TEST(TrayHintCache, CityLinesFollowTheMinuteTheOffsetAndTheList) {
    TrayHintCache cache;
    TCitySlots citySlots = SlotsOf({City("Tokyo", 9)});
    const auto cityLines = [](const QString& hint) { return Joined(Lines(hint).mid(1)); };

    // Every tick's first line; the city lines of the minute.
    EXPECT_EQ(cache.Text("first", citySlots, At(5)).toStdString(), "first\nTokyo 22:00 +8 h");
    // Within the minute the lines stay as built: a list changed behind the
    // cache's back is not seen.
    citySlots[0].Name = QStringLiteral("Osaka");
    EXPECT_EQ(cache.Text("second", citySlots, At(59.999)).toStdString(),
              "second\nTokyo 22:00 +8 h");
    // The next minute, whatever the rounding of the tick's time.
    EXPECT_EQ(cityLines(cache.Text("x", citySlots, At(60 - 1e-7))), "Osaka 22:01 +8 h");
    // The list changed and said so.
    citySlots[0] = City("Seoul", 9);
    cache.Forget();
    EXPECT_EQ(cityLines(cache.Text("x", citySlots, At(61))), "Seoul 22:01 +8 h");
    // The PC's offset changed (daylight time, or the zone): the difference.
    EXPECT_EQ(cityLines(cache.Text("x", citySlots, {At(62).utc - kOneHour, At(62).pcLocal})),
              "Seoul 21:01 +7 h");
}

}  // namespace
}  // namespace zn
