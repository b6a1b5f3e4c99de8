#include "cities/citysearch.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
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

// "Name, Country"; with `region` "Name, Region, Country", the region left
// out where it is the city's own name.
QString AtlasText(const AtlasCity& city, bool region) {
    QStringList parts{city.name};
    if (region && !city.region.isEmpty() && city.region != city.name) parts << city.region;
    if (!city.country.isEmpty()) parts << city.country;
    return parts.join(u", ");
}

}  // namespace

// The searchable names of the cities of one part of the index (the table's or
// the atlas's), folded, and a sorted list of the places where a word starts
// in them, so that the names holding a word that starts with the typed text
// are one range of that list.
struct CitySearchNames {
    struct City {
        Source source;
        int index;           // table row or atlas index
        quint32 population;  // 0 for table rows
        qint32 shown = -1;   // the name the list shows, folded: its index in names
    };
    // A folded name: `length` characters of `text` from `offset`.
    struct Name {
        quint32 offset;
        quint32 length;
        int city;
    };
    struct WordStart {
        quint32 name;
        quint32 offset;
    };

    std::vector<City> cities;
    QString text;  // every name, one after the other: one block for a part's 100,000
    std::vector<Name> names;
    std::vector<WordStart> wordStarts;  // sorted by the text from the word start
    qsizetype longestName = 0;
    QHash<quint32, int> atlasById;  // the atlas's part: a city's number -> its index

    QStringView NameText(std::size_t name) const {
        const Name& n = names[name];
        return QStringView(text).sliced(n.offset, n.length);
    }
    QStringView TextFrom(const WordStart& start) const {
        return NameText(start.name).sliced(start.offset);
    }
    QStringView Shown(const City& city) const {
        return city.shown < 0 ? QStringView() : NameText(static_cast<std::size_t>(city.shown));
    }

    // A city's folded names, each once, the one the list shows first. A city
    // has a few names, the largest some hundred, so the check is a plain walk.
    void AddNames(const std::vector<QString>& folded, int city) {
        for (std::size_t i = 0; i < folded.size(); ++i) {
            if (folded[i].isEmpty() ||
                std::find(folded.begin(), folded.begin() + static_cast<std::ptrdiff_t>(i),
                          folded[i]) != folded.begin() + static_cast<std::ptrdiff_t>(i))
                continue;
            if (i == 0) cities[static_cast<std::size_t>(city)].shown = qint32(names.size());
            AddName(folded[i], city);
        }
    }

    void AddName(QStringView folded, int city) {
        const auto nameIndex = static_cast<quint32>(names.size());
        for (qsizetype i = 0; i < folded.size(); ++i)
            if (IsWordCharacter(folded[i]) && (i == 0 || !IsWordCharacter(folded[i - 1])))
                wordStarts.push_back({nameIndex, static_cast<quint32>(i)});
            else if (i == 0)
                wordStarts.push_back({nameIndex, 0});  // a name starting with a sign
        longestName = std::max(longestName, folded.size());
        names.push_back(
            {static_cast<quint32>(text.size()), static_cast<quint32>(folded.size()), city});
        text += folded;
    }

    // Once every name is in: the word starts sorted, the spare room given back.
    void Finish() {
        SortWordStarts();
        text.squeeze();
        names.shrink_to_fit();
        wordStarts.shrink_to_fit();
        cities.shrink_to_fit();
    }

    void SortWordStarts() {
        // Sorted by their first four characters at once, and only where those
        // are the same by the whole text: most comparisons end at the first.
        std::vector<std::pair<quint64, WordStart>> keyed;
        keyed.reserve(wordStarts.size());
        for (const WordStart& start : wordStarts)
            keyed.emplace_back(SortKey(TextFrom(start)), start);
        std::sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            const QStringView x = TextFrom(a.second), y = TextFrom(b.second);
            return std::u16string_view(x.utf16(), static_cast<std::size_t>(x.size())) <
                   std::u16string_view(y.utf16(), static_cast<std::size_t>(y.size()));
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) wordStarts[i] = keyed[i].second;
    }

    // The first four UTF-16 code units, the first highest: ordered as the
    // texts are, a shorter text before the longer ones it starts.
    static quint64 SortKey(QStringView text) noexcept {
        quint64 key = 0;
        for (qsizetype i = 0; i < 4; ++i)
            key = key << 16 | (i < text.size() ? text[i].unicode() : 0u);
        return key;
    }

    // The first word start whose text is not before `text`.
    std::vector<WordStart>::const_iterator LowerBound(QStringView text) const {
        return std::lower_bound(
            wordStarts.begin(), wordStarts.end(), text,
            [this](const WordStart& a, QStringView t) { return TextFrom(a) < t; });
    }

    std::size_t Bytes() const {
        return sizeof(CitySearchNames) + cities.capacity() * sizeof(City) +
               static_cast<std::size_t>(text.capacity()) * sizeof(QChar) +
               names.capacity() * sizeof(Name) + wordStarts.capacity() * sizeof(WordStart) +
               static_cast<std::size_t>(atlasById.capacity()) * 2 * sizeof(int);
    }
};

// The table's part of the index, and the atlas cities that are the same
// places as its rows.
struct CitySearchIndex {
    CitySearchNames names;
    QHash<int, int> tableTwins;  // atlas index -> its row's index in names.cities

    std::size_t Bytes() const {
        return sizeof(CitySearchIndex) - sizeof(CitySearchNames) + names.Bytes() +
               static_cast<std::size_t>(tableTwins.capacity()) * 2 * sizeof(int);
    }
};

namespace {

using Names = CitySearchNames;

// The table rows of each folded row name, to find an atlas city's twin.
using RowsByName = QHash<QString, std::vector<int>>;

// Each row's index in Names::cities, -1 for a row without a label.
using CityOfRow = std::vector<int>;

void AddTableRows(Names& names, const CityTable& table, const CityNames* shown,
                  RowsByName& rowsByName, CityOfRow& cityOfRow) {
    cityOfRow.assign(static_cast<std::size_t>(table.Count()), -1);
    for (int row = 0; row < table.Count(); ++row) {
        const QString& text = table.Row(row);
        const QString label = RowLabel(text).toString();
        if (label.isEmpty()) continue;
        const QString foldedName = FoldForSearch(TableRowName(text));
        const int city = static_cast<int>(names.cities.size());
        cityOfRow[static_cast<std::size_t>(row)] = city;
        std::vector<QString> folded{foldedName, FoldForSearch(label)};
        if (shown && TwinOfRow(text)) {  // the others are shown as they are
            folded.insert(folded.begin(), FoldForSearch(shown->ShownName(text).trimmed()));
            folded.push_back(FoldForSearch(shown->ShownLabel(text, label)));
        }
        names.cities.push_back({Source::Table, row, 0});
        names.AddNames(folded, city);
        rowsByName[foldedName].push_back(row);
    }
}

void AddAtlasCities(Names& names, const Atlas& atlas) {
    const std::vector<AtlasCity>& cities = atlas.Cities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const AtlasCity& city = cities[i];
        const int cityIndex = static_cast<int>(names.cities.size());
        std::vector<QString> folded{FoldForSearch(city.name), FoldForSearch(city.englishName)};
        for (const QStringView other : OtherNames(city)) folded.push_back(FoldForSearch(other));
        names.cities.push_back({Source::Atlas, static_cast<int>(i), city.population});
        names.AddNames(folded, cityIndex);
        if (city.id != 0) names.atlasById.insert(city.id, static_cast<int>(i));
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

// The twins: the built-in rows' own, then among the atlas cities one of
// whose names is a row's name.
QHash<int, int> TableTwins(const CityTable& table, const RowsByName& rowsByName,
                           const CityOfRow& cityOfRow, const AtlasSearchIndex& atlasIndex,
                           const Names& atlasNames) {
    const std::vector<AtlasCity>& cities = atlasIndex.IndexedAtlas().Cities();
    QHash<int, int> twins;
    for (int row = 0; row < table.Count(); ++row) {
        const BuiltInTwin* twin = TwinOfRow(table.Row(row));
        const int atlasCity = twin ? atlasNames.atlasById.value(twin->id, -1) : -1;
        const int city = cityOfRow[static_cast<std::size_t>(row)];
        if (atlasCity >= 0 && city >= 0) twins.insert(atlasCity, city);
    }
    QSet<int> seen;
    for (auto rows = rowsByName.cbegin(); rows != rowsByName.cend(); ++rows) {
        const QString& name = rows.key();
        for (auto start = atlasNames.LowerBound(name);
             start != atlasNames.wordStarts.end() && atlasNames.TextFrom(*start) == name; ++start) {
            if (start->offset != 0) continue;
            const Names::City& atlasCity =
                atlasNames.cities[static_cast<std::size_t>(atlasNames.names[start->name].city)];
            if (seen.contains(atlasCity.index) || twins.contains(atlasCity.index)) continue;
            seen.insert(atlasCity.index);
            const AtlasCity& city = cities[static_cast<std::size_t>(atlasCity.index)];
            const int twin =
                TableTwin(table, rowsByName, city, atlasNames.Shown(atlasCity).toString(),
                          FoldForSearch(city.englishName));
            if (twin >= 0) twins.insert(atlasCity.index, cityOfRow[static_cast<std::size_t>(twin)]);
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

// Matched cities; an atlas city with a twin in the table counts as a match
// of its row, at the better of the two ranks.
std::vector<Match> Matches(const CitySearchIndex& table, std::vector<Rank> tableRanks,
                           const Names* atlas, const std::vector<Rank>& atlasRanks) {
    tableRanks.resize(table.names.cities.size(), Rank::None);
    std::vector<Match> matches;
    for (std::size_t i = 0; i < atlasRanks.size(); ++i) {
        if (atlasRanks[i] == Rank::None) continue;
        const int twin = table.tableTwins.value(atlas->cities[i].index, -1);
        if (twin >= 0) {
            Rank& rank = tableRanks[static_cast<std::size_t>(twin)];
            rank = std::min(rank, atlasRanks[i]);
            continue;
        }
        matches.push_back({atlas, static_cast<int>(i), atlasRanks[i]});
    }
    for (std::size_t i = 0; i < tableRanks.size(); ++i)
        if (tableRanks[i] != Rank::None)
            matches.push_back({&table.names, static_cast<int>(i), tableRanks[i]});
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
                                const CityNames* names, const Atlas* atlas) {
    QHash<QStringView, int> shownCount;
    for (const Match& match : matches) ++shownCount[match.part->Shown(match.City())];
    std::vector<CitySearchHit> hits;
    hits.reserve(matches.size());
    for (const Match& match : matches) {
        const Names::City& city = match.City();
        QString text;
        if (city.source == Source::Table) {
            const QString& row = table.Row(city.index);
            text = RowLabel(row).toString();
            if (names) text = names->ShownLabel(row, text);
        } else {
            const AtlasCity& atlasCity = atlas->Cities()[static_cast<std::size_t>(city.index)];
            text = AtlasText(atlasCity, shownCount.value(match.part->Shown(city)) > 1);
        }
        hits.push_back({city.source, city.index, std::move(text)});
    }
    return hits;
}

}  // namespace

AtlasSearchIndex::AtlasSearchIndex(const Atlas& atlas) : atlas_(&atlas) {
    auto names = std::make_unique<Names>();
    AddAtlasCities(*names, atlas);
    names->Finish();
    names_ = std::move(names);
}

AtlasSearchIndex::~AtlasSearchIndex() = default;

std::size_t AtlasSearchIndex::Bytes() const noexcept {
    return sizeof(AtlasSearchIndex) + names_->Bytes();
}

CitySearch::CitySearch(const CityTable& table, const CityNames* names)
    : table_(&table), names_(names) {}
CitySearch::CitySearch(const CityTable& table, const Atlas& atlas, const CityNames* names)
    : table_(&table), names_(names), unindexedAtlas_(&atlas) {}
CitySearch::CitySearch(const CityTable& table, const AtlasSearchIndex& atlasIndex,
                       const CityNames* names)
    : table_(&table), names_(names), atlasIndex_(&atlasIndex) {}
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
    CityOfRow cityOfRow;
    AddTableRows(index->names, *table_, names_, rowsByName, cityOfRow);
    index->names.Finish();
    if (atlasIndex_)
        index->tableTwins =
            TableTwins(*table_, rowsByName, cityOfRow, *atlasIndex_, *atlasIndex_->names_);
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
    return Hits(matches, *table_, names_, atlasIndex_ ? &atlasIndex_->IndexedAtlas() : nullptr);
}

}  // namespace zn
