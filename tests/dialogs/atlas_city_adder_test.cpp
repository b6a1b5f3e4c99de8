// Adding an atlas city through the dialogs' model: the row's offset is the
// zone's standard offset at the instant of the clock it is given, never the
// machine's own; without a clock or a table nothing is written.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "cities/citytable.h"
#include "dialogs/model/atlascityadder.h"

namespace zn {
namespace {

AtlasCity Kathmandu() {
    AtlasCity c;
    c.name = QStringLiteral("Kathmandu");
    c.country = QStringLiteral("Nepal");
    c.countryCode = QStringLiteral("NP");
    c.zoneId = QStringLiteral("Asia/Kathmandu");
    c.latitude = 27.70169;
    c.longitude = 85.3206;
    c.population = 1442271;
    return c;
}

qint64 UtcMSecs(int year) {
    return QDateTime(QDate(year, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
}

struct AddCase {
    const char* what;
    bool withTable;
    bool withClock;
    int year;       // of the clock's instant
    QString label;  // "" when nothing is added
    double offset;  // of the row written
};

TEST(AtlasCityAdder, TakesTheOffsetAtTheGivenClockAndWritesTheRowFirst) {
    const AddCase cases[] = {
        {"Nepal before its 1986 change", true, true, 1980, "Kathmandu, Nepal", 5.5},
        {"Nepal now", true, true, 2026, "Kathmandu, Nepal", 5.75},
        {"no clock: nothing is added", true, false, 2026, "", 0},
        {"no table: nothing is added", false, true, 2026, "", 0},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath("added-cities.dat");
        CityTable table(QStringList{QStringLiteral("Oslo, Norway")});
        int reads = 0;
        AtlasCityAdder::UtcClock clock;
        if (c.withClock)
            clock = [&reads, year = c.year] {
                ++reads;
                return UtcMSecs(year);
            };
        const AtlasCityAdder adder(c.withTable ? &table : nullptr, file.toStdString(), clock);
        const AddedCity added = adder.Add(Kathmandu());
        EXPECT_EQ(added.label, c.label);
        EXPECT_EQ(added.written, !c.label.isEmpty());
        EXPECT_EQ(QFile::exists(file), !c.label.isEmpty());
        if (c.label.isEmpty()) continue;
        EXPECT_EQ(reads, 1);
        ASSERT_EQ(table.Count(), 2);
        EXPECT_DOUBLE_EQ(RowOffsetHours(table.Row(1)), c.offset);
        // Asked again, the row that now is the city answers; nothing more is written.
        const AddedCity again = adder.Add(Kathmandu());
        EXPECT_EQ(again.label, c.label);
        EXPECT_FALSE(again.written);
        EXPECT_EQ(table.Count(), 2);
    }
}

}  // namespace
}  // namespace zn
