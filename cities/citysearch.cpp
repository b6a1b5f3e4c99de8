#include "cities/citysearch.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zn {

namespace {

using Source = CitySearchHit::Source;

// How well a name matches the typed text; lower is better.
enum class Rank : std::uint8_t { Exact, Prefix, WordPrefix, None };

// A table row and an atlas city of the same folded name are the same place when
// their positions differ by at most this in latitude and in longitude. The
// table holds whole degrees, so half a degree of rounding is added to ~1 degree.
constexpr double kSamePlaceDegrees = 1.5;

// Letters that NFKD leaves whole, as they are written without their mark.
QStringView PlainLetters(char16_t c) noexcept {
    switch (c) {
        case u'ß':
            return u"ss";
        case u'ø':
            return u"o";
        case u'ł':
            return u"l";
        case u'æ':
            return u"ae";
        case u'œ':
            return u"oe";
        case u'đ':
            return u"d";
        case u'ð':
            return u"d";
        case u'ı':
            return u"i";
        case u'þ':
            return u"th";
        case u'ħ':
            return u"h";
        case u'ŧ':
            return u"t";
        case u'ŀ':
            return u"l";
        case u'ĸ':
            return u"q";
        default:
            return {};
    }
}

bool IsMark(QChar c) noexcept {
    switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return false;
    }
}

// A character that is part of a word: a letter or digit, or half of a
// character outside the basic plane (most such scripts are letters).
bool IsWordCharacter(QChar c) noexcept {
    return c.isLetterOrNumber() || c.isSurrogate();
}

// The typed text as it is compared: control characters count as blanks, blanks
// are trimmed and runs of them become one space, then it is folded.
QString FoldQuery(QStringView text) {
    QString spaced = text.toString();
    for (QChar& c : spaced)
        if (c.category() == QChar::Other_Control) c = u' ';
    return FoldForSearch(spaced.simplified());
}

QString Trimmed(QStringView text) {
    return text.trimmed().toString();
}

// The row's name before the comma, or its whole label when it has none.
QString TableRowName(QStringView row) {
    const QString name = Trimmed(RowName(row));
    return name.isEmpty() ? RowLabel(row).toString() : name;
}

double LongitudeDifference(double a, double b) noexcept {
    const double difference = std::fabs(a - b);
    return std::min(difference, 360.0 - difference);
}

QString LongAtlasText(const AtlasCity& city) {
    QStringList parts{city.name};
    if (!city.region.isEmpty() && city.region != city.name) parts << city.region;
    if (!city.country.isEmpty()) parts << city.country;
    return parts.join(u", ");
}

}  // namespace

QString FoldForSearch(QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString unmarked;
    unmarked.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (!IsMark(c)) unmarked.append(c);
    const QString folded = unmarked.toCaseFolded();
    QString result;
    result.reserve(folded.size());
    for (const QChar c : folded) {
        const QStringView plain = PlainLetters(c.unicode());
        if (plain.isEmpty())
            result.append(c);
        else
            result.append(plain);
    }
    return result;
}

// The searchable names of the cities of one part of the index (the table's or
// the atlas's), folded, and a sorted list of the places where a word starts
// in them, so that the names holding a word that starts with the typed text
// are one range of that list.
struct CitySearchNames {
    struct City {
        Source source;
        int index;            // table row or atlas index
        quint32 population;   // 0 for table rows
        QString foldedShown;  // the name the list shows, folded
    };
    struct Name {
        QString folded;
        int city;
    };
    struct WordStart {
        quint32 name;
        quint32 offset;
    };

    std::vector<City> cities;
    std::vector<Name> names;
    std::vector<WordStart> wordStarts;  // sorted by the text from the word start
    qsizetype longestName = 0;

    QStringView TextFrom(const WordStart& start) const {
        return QStringView(names[start.name].folded).sliced(start.offset);
    }

    void AddName(QString folded, int city) {
        if (folded.isEmpty()) return;
        // A city's names are added one after the other.
        for (auto name = names.rbegin(); name != names.rend() && name->city == city; ++name)
            if (name->folded == folded) return;
        const auto nameIndex = static_cast<quint32>(names.size());
        for (qsizetype i = 0; i < folded.size(); ++i)
            if (IsWordCharacter(folded[i]) && (i == 0 || !IsWordCharacter(folded[i - 1])))
                wordStarts.push_back({nameIndex, static_cast<quint32>(i)});
            else if (i == 0)
                wordStarts.push_back({nameIndex, 0});  // a name starting with a sign
        longestName = std::max(longestName, folded.size());
        names.push_back({std::move(folded), city});
    }

    void SortWordStarts() {
        std::sort(
            wordStarts.begin(), wordStarts.end(),
            [this](const WordStart& a, const WordStart& b) { return TextFrom(a) < TextFrom(b); });
    }

    // The first word start whose text is not before `text`.
    std::vector<WordStart>::const_iterator LowerBound(QStringView text) const {
        return std::lower_bound(
            wordStarts.begin(), wordStarts.end(), text,
            [this](const WordStart& a, QStringView t) { return TextFrom(a) < t; });
    }

    std::size_t Bytes() const {
        std::size_t bytes = sizeof(CitySearchNames) + cities.capacity() * sizeof(City) +
                            names.capacity() * sizeof(Name) +
                            wordStarts.capacity() * sizeof(WordStart);
        for (const City& city : cities)
            bytes += static_cast<std::size_t>(city.foldedShown.capacity()) * sizeof(QChar);
        for (const Name& name : names)
            bytes += static_cast<std::size_t>(name.folded.capacity()) * sizeof(QChar);
        return bytes;
    }
};

// The table's part of the index, and the atlas cities that are the same
// places as its rows.
struct CitySearchIndex {
    CitySearchNames names;
    QHash<int, int> tableTwins;  // atlas index -> its table row

    std::size_t Bytes() const {
        return sizeof(CitySearchIndex) - sizeof(CitySearchNames) + names.Bytes() +
               static_cast<std::size_t>(tableTwins.capacity()) * 2 * sizeof(int);
    }
};

namespace {

using Names = CitySearchNames;

// The table rows of each folded row name, to find an atlas city's twin.
using RowsByName = QHash<QString, std::vector<int>>;

void AddTableRows(Names& names, const CityTable& table, RowsByName& rowsByName) {
    for (int row = 0; row < table.Count(); ++row) {
        const QString label = RowLabel(table.Row(row)).toString();
        if (label.isEmpty()) continue;
        const QString foldedName = FoldForSearch(TableRowName(table.Row(row)));
        const int city = static_cast<int>(names.cities.size());
        names.cities.push_back({Source::Table, row, 0, foldedName});
        names.AddName(foldedName, city);
        names.AddName(FoldForSearch(label), city);
        rowsByName[foldedName].push_back(row);
    }
}

void AddAtlasCities(Names& names, const Atlas& atlas) {
    const std::vector<AtlasCity>& cities = atlas.Cities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const AtlasCity& city = cities[i];
        QString foldedName = FoldForSearch(city.name);
        const int cityIndex = static_cast<int>(names.cities.size());
        names.cities.push_back({Source::Atlas, static_cast<int>(i), city.population, foldedName});
        names.AddName(std::move(foldedName), cityIndex);
        names.AddName(FoldForSearch(city.englishName), cityIndex);
    }
}

// The first table row of the atlas city's folded name, else of its folded
// English name, that lies at the same place; -1 when none does.
int TableTwin(const CityTable& table, const RowsByName& rowsByName, const AtlasCity& city,
              const QString& foldedName, const QString& foldedEnglishName) {
    for (const QString* name : {&foldedName, &foldedEnglishName}) {
        const auto rows = rowsByName.constFind(*name);
        if (name->isEmpty() || rows == rowsByName.cend()) continue;
        for (const int row : *rows) {
            const QString& text = table.Row(row);
            if (std::fabs(RowLatitude(text) - city.latitude) <= kSamePlaceDegrees &&
                LongitudeDifference(RowLongitudeEast(text), city.longitude) <= kSamePlaceDegrees)
                return row;
        }
    }
    return -1;
}

// The twins among the atlas cities one of whose names is a row's name.
QHash<int, int> TableTwins(const CityTable& table, const RowsByName& rowsByName,
                           const AtlasSearchIndex& atlasIndex, const Names& atlasNames) {
    const std::vector<AtlasCity>& cities = atlasIndex.IndexedAtlas().Cities();
    QHash<int, int> twins;
    QSet<int> seen;
    for (auto rows = rowsByName.cbegin(); rows != rowsByName.cend(); ++rows) {
        const QString& name = rows.key();
        for (auto start = atlasNames.LowerBound(name);
             start != atlasNames.wordStarts.end() && atlasNames.TextFrom(*start) == name; ++start) {
            if (start->offset != 0) continue;
            const Names::City& atlasCity =
                atlasNames.cities[static_cast<std::size_t>(atlasNames.names[start->name].city)];
            if (seen.contains(atlasCity.index)) continue;
            seen.insert(atlasCity.index);
            const AtlasCity& city = cities[static_cast<std::size_t>(atlasCity.index)];
            const int twin = TableTwin(table, rowsByName, city, atlasCity.foldedShown,
                                       FoldForSearch(city.englishName));
            if (twin >= 0) twins.insert(atlasCity.index, twin);
        }
    }
    return twins;
}

// The best rank of each city one of whose names has a word starting with
// `query`, indexed like Names::cities; empty when none can.
std::vector<Rank> RankCities(const Names& names, QStringView query) {
    if (query.size() > names.longestName) return {};
    std::vector<Rank> ranks(names.cities.size(), Rank::None);
    for (auto start = names.LowerBound(query); start != names.wordStarts.end(); ++start) {
        const QStringView text = names.TextFrom(*start);
        if (!text.startsWith(query)) break;
        const Rank rank = start->offset != 0            ? Rank::WordPrefix
                          : text.size() == query.size() ? Rank::Exact
                                                        : Rank::Prefix;
        Rank& best = ranks[static_cast<std::size_t>(names.names[start->name].city)];
        best = std::min(best, rank);
    }
    return ranks;
}

struct Match {
    const Names* part;
    int city;
    Rank rank;

    const Names::City& City() const { return part->cities[static_cast<std::size_t>(city)]; }
};

// Matched cities, atlas cities whose table twin is matched too left out.
std::vector<Match> Matches(const CitySearchIndex& table, const std::vector<Rank>& tableRanks,
                           const Names* atlas, const std::vector<Rank>& atlasRanks) {
    QSet<int> matchedRows;
    std::vector<Match> matches;
    for (std::size_t i = 0; i < tableRanks.size(); ++i) {
        if (tableRanks[i] == Rank::None) continue;
        matchedRows.insert(table.names.cities[i].index);
        matches.push_back({&table.names, static_cast<int>(i), tableRanks[i]});
    }
    for (std::size_t i = 0; i < atlasRanks.size(); ++i) {
        if (atlasRanks[i] == Rank::None) continue;
        const int twin = table.tableTwins.value(atlas->cities[i].index, -1);
        if (twin >= 0 && matchedRows.contains(twin)) continue;
        matches.push_back({atlas, static_cast<int>(i), atlasRanks[i]});
    }
    return matches;
}

// Table before atlas, better rank first, then more populous, then in order.
bool IsBetter(const Match& a, const Match& b) {
    const Names::City& x = a.City();
    const Names::City& y = b.City();
    if (x.source != y.source) return x.source == Source::Table;
    if (a.rank != b.rank) return a.rank < b.rank;
    if (x.population != y.population) return x.population > y.population;
    return x.index < y.index;
}

std::vector<CitySearchHit> Hits(const std::vector<Match>& matches, const CityTable& table,
                                const Atlas* atlas) {
    QHash<QString, int> shownCount;
    for (const Match& match : matches) ++shownCount[match.City().foldedShown];
    std::vector<CitySearchHit> hits;
    hits.reserve(matches.size());
    for (const Match& match : matches) {
        const Names::City& city = match.City();
        QString text;
        if (city.source == Source::Table) {
            text = RowLabel(table.Row(city.index)).toString();
        } else {
            const AtlasCity& atlasCity = atlas->Cities()[static_cast<std::size_t>(city.index)];
            text =
                shownCount.value(city.foldedShown) > 1 ? LongAtlasText(atlasCity) : atlasCity.name;
        }
        hits.push_back({city.source, city.index, std::move(text)});
    }
    return hits;
}

}  // namespace

AtlasSearchIndex::AtlasSearchIndex(const Atlas& atlas) : atlas_(&atlas) {
    auto names = std::make_unique<Names>();
    AddAtlasCities(*names, atlas);
    names->SortWordStarts();
    names_ = std::move(names);
}

AtlasSearchIndex::~AtlasSearchIndex() = default;

std::size_t AtlasSearchIndex::Bytes() const noexcept {
    return sizeof(AtlasSearchIndex) + names_->Bytes();
}

CitySearch::CitySearch(const CityTable& table) : table_(&table) {}
CitySearch::CitySearch(const CityTable& table, const Atlas& atlas)
    : table_(&table), unindexedAtlas_(&atlas) {}
CitySearch::CitySearch(const CityTable& table, const AtlasSearchIndex& atlasIndex)
    : table_(&table), atlasIndex_(&atlasIndex) {}
CitySearch::~CitySearch() = default;
CitySearch::CitySearch(CitySearch&&) noexcept = default;
CitySearch& CitySearch::operator=(CitySearch&&) noexcept = default;

void CitySearch::BuildIndex() const {
    if (index_) return;
    if (unindexedAtlas_ && !atlasIndex_) {
        ownAtlasIndex_ = std::make_unique<AtlasSearchIndex>(*unindexedAtlas_);
        atlasIndex_ = ownAtlasIndex_.get();
    }
    auto index = std::make_unique<CitySearchIndex>();
    RowsByName rowsByName;
    AddTableRows(index->names, *table_, rowsByName);
    index->names.SortWordStarts();
    if (atlasIndex_)
        index->tableTwins = TableTwins(*table_, rowsByName, *atlasIndex_, *atlasIndex_->names_);
    index_ = std::move(index);
}

std::size_t CitySearch::IndexBytes() const noexcept {
    if (!index_) return 0;
    return index_->Bytes() + (atlasIndex_ ? atlasIndex_->Bytes() : 0);
}

std::vector<CitySearchHit> CitySearch::Find(QStringView text, int limit) const {
    if (limit <= 0) return {};
    const QString query = FoldQuery(text);
    if (query.isEmpty()) return {};
    BuildIndex();
    const Names* atlasNames = atlasIndex_ ? atlasIndex_->names_.get() : nullptr;
    std::vector<Match> matches =
        Matches(*index_, RankCities(index_->names, query), atlasNames,
                atlasNames ? RankCities(*atlasNames, query) : std::vector<Rank>());
    const auto kept = std::min(matches.size(), static_cast<std::size_t>(limit));
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end(), IsBetter);
    matches.resize(kept);
    return Hits(matches, *table_, atlasIndex_ ? &atlasIndex_->IndexedAtlas() : nullptr);
}

}  // namespace zn
