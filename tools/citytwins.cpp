// Finds the world atlas's twin of each built-in city row and prints the table
// of cities/builtintwins.cpp: the row's label and whole-degree position, the
// twin's number in the atlas and the catalogue key that names the row's
// country or region. It is run by hand with the system's atlas installed
// (libgeonames); its output is reviewed and committed, so that the program
// names its built-in cities without reading the atlas at start-up:
//   build/tools/citytwins > /tmp/twins.txt
//
// A twin has the row's name (accents and case aside, or one of the renamings
// below) and lies within 1.5 degrees of the row's whole degrees, or failing
// that is in the row's country or region; the most populous such city wins.
// Rows without a twin are listed on standard error.
#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <cstdio>
#include <map>

#include "cities/atlas.h"
#include "cities/atlasnames.h"
#include "cities/citysearch.h"
#include "cities/citytable.h"

using namespace zn;

namespace {

// Built-in names the atlas spells otherwise.
const std::map<QString, QString> kRenamed = {
    {QStringLiteral("kiev"), QStringLiteral("kyiv")},
    {QStringLiteral("talinn"), QStringLiteral("tallinn")},
    {QStringLiteral("saint louis"), QStringLiteral("st louis")},
    {QStringLiteral("st. petersburg"), QStringLiteral("saint petersburg")},
};

constexpr double kNearDegrees = 1.5;

double LongitudeDifference(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

bool HasName(const AtlasCity& city, const QString& folded) {
    return FoldForSearch(city.name) == folded || FoldForSearch(city.englishName) == folded;
}

// The catalogue key of the city's region ("US.IL"), found by its name; ""
// when the English catalogue does not name it.
QString RegionKey(const NameCatalog& english, const AtlasCity& city) {
    const QByteArray prefix = city.countryCode.toUtf8() + '.';
    for (int i = 0; i < english.Count(); ++i)
        if (english.Key(i).startsWith(prefix) && QString::fromUtf8(english.Text(i)) == city.region)
            return QString::fromUtf8(english.Key(i));
    return {};
}

const AtlasCity* Twin(const Atlas& atlas, const QString& row) {
    QString name = FoldForSearch(RowName(row).trimmed());
    if (const auto renamed = kRenamed.find(name); renamed != kRenamed.end()) name = renamed->second;
    const QString part = FoldForSearch(RowLabel(row).toString().section(u',', 1).trimmed());
    const AtlasCity* near = nullptr;
    const AtlasCity* sameCountry = nullptr;
    for (const AtlasCity& city : atlas.Cities()) {
        if (!HasName(city, name)) continue;
        const bool isNear =
            std::fabs(city.latitude - RowLatitude(row)) <= kNearDegrees &&
            LongitudeDifference(city.longitude, RowLongitudeEast(row)) <= kNearDegrees;
        const auto better = [&city](const AtlasCity* best) {
            return !best || city.population > best->population;
        };
        if (isNear && better(near)) near = &city;
        if ((FoldForSearch(city.country) == part || FoldForSearch(city.region) == part) &&
            better(sameCountry))
            sameCountry = &city;
    }
    return near ? near : sameCountry;
}

// The row's part after its comma names the twin's country when it is the
// country's name, else its region when it is the region's name or its first
// words ("Newfoundland"), else the country.
QString PartKey(const NameCatalog& english, const AtlasCity& city, const QString& row) {
    const QString part = FoldForSearch(RowLabel(row).toString().section(u',', 1).trimmed());
    const QString region = FoldForSearch(city.region);
    if (!part.isEmpty() && part != FoldForSearch(city.country) &&
        (region == part || region.startsWith(part + u' ')))
        if (const QString key = RegionKey(english, city); !key.isEmpty()) return key;
    return city.countryCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString folder = SystemAtlasNameFolder();
    const Atlas atlas = Atlas::LoadLibrary(kAtlasLibraryName, {folder, {QStringLiteral("en")}});
    if (!atlas.IsAvailable()) {
        std::fprintf(stderr, "no atlas: %s\n", qPrintable(atlas.Problem()));
        return 1;
    }
    const NameCatalog english = NameCatalog::Read(AtlasCatalogPath(folder, QStringLiteral("en")));
    std::map<QString, QString> lines;  // by label, in the order the program looks them up
    const CityTable table = LoadBuiltInCities();
    for (const QString& row : table.Rows()) {
        const QString label = RowLabel(row).toString();
        const AtlasCity* twin = Twin(atlas, row);
        if (!twin) {
            std::fprintf(stderr, "no twin: %s\n", qPrintable(label));
            continue;
        }
        lines[label] = QStringLiteral("    {u\"%1\", %2, %3, %4, \"%5\"},  // %6")
                           .arg(QString(label).replace(u'"', QStringLiteral("\\\"")))
                           .arg(RowLatitude(row))
                           .arg(RowLongitudeEast(row))
                           .arg(twin->id)
                           .arg(PartKey(english, *twin, row), twin->name);
    }
    for (const auto& [label, line] : lines) std::printf("%s\n", qPrintable(line));
    return 0;
}
