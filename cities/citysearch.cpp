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

// Every searchable name of every city, folded, and a sorted list of the places
// where a word starts in them, so that the names holding a word that starts
// with the typed text are one range of that list.
struct CitySearchIndex {
    struct City {
        Source source;
        int index;            // table row or atlas index
        quint32 population;   // 0 for table rows
        int tableTwin = -1;   // for an atlas city: the table row of the same place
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

    std::size_t Bytes() const {
        std::size_t bytes = sizeof(CitySearchIndex) + cities.capacity() * sizeof(City) +
                            names.capacity() * sizeof(Name) +
                            wordStarts.capacity() * sizeof(WordStart);
        for (const City& city : cities)
            bytes += static_cast<std::size_t>(city.foldedShown.capacity()) * sizeof(QChar);
        for (const Name& name : names)
            bytes += static_cast<std::size_t>(name.folded.capacity()) * sizeof(QChar);
        return bytes;
    }
};

namespace {

using Index = CitySearchIndex;

// The table rows of each folded row name, to find an atlas city's twin.
using RowsByName = QHash<QString, std::vector<int>>;

void AddTableRows(Index& index, const CityTable& table, RowsByName& rowsByName) {
    for (int row = 0; row < table.Count(); ++row) {
        const QString label = RowLabel(table.Row(row)).toString();
        if (label.isEmpty()) continue;
        const QString foldedName = FoldForSearch(TableRowName(table.Row(row)));
        const int city = static_cast<int>(index.cities.size());
        index.cities.push_back({Source::Table, row, 0, -1, foldedName});
        index.AddName(foldedName, city);
        index.AddName(FoldForSearch(label), city);
        rowsByName[foldedName].push_back(row);
    }
}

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

void AddAtlasCities(Index& index, const CityTable& table, const Atlas& atlas,
                    const RowsByName& rowsByName) {
    const std::vector<AtlasCity>& cities = atlas.Cities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const AtlasCity& city = cities[i];
        QString foldedName = FoldForSearch(city.name);
        QString foldedEnglishName = FoldForSearch(city.englishName);
        const int twin = TableTwin(table, rowsByName, city, foldedName, foldedEnglishName);
        const int cityIndex = static_cast<int>(index.cities.size());
        index.cities.push_back(
            {Source::Atlas, static_cast<int>(i), city.population, twin, foldedName});
        index.AddName(std::move(foldedName), cityIndex);
        index.AddName(std::move(foldedEnglishName), cityIndex);
    }
}

void SortWordStarts(Index& index) {
    std::sort(index.wordStarts.begin(), index.wordStarts.end(),
              [&index](const Index::WordStart& a, const Index::WordStart& b) {
                  return index.TextFrom(a) < index.TextFrom(b);
              });
}

// The best rank of each city one of whose names has a word starting with
// `query`, indexed like Index::cities.
std::vector<Rank> RankCities(const Index& index, QStringView query) {
    std::vector<Rank> ranks(index.cities.size(), Rank::None);
    auto start = std::lower_bound(
        index.wordStarts.begin(), index.wordStarts.end(), query,
        [&index](const Index::WordStart& a, QStringView text) { return index.TextFrom(a) < text; });
    for (; start != index.wordStarts.end(); ++start) {
        const QStringView text = index.TextFrom(*start);
        if (!text.startsWith(query)) break;
        const Rank rank = start->offset != 0            ? Rank::WordPrefix
                          : text.size() == query.size() ? Rank::Exact
                                                        : Rank::Prefix;
        Rank& best = ranks[static_cast<std::size_t>(index.names[start->name].city)];
        best = std::min(best, rank);
    }
    return ranks;
}

struct Match {
    int city;
    Rank rank;
};

// Matched cities, atlas cities whose table twin is matched too left out.
std::vector<Match> Matches(const Index& index, const std::vector<Rank>& ranks) {
    QSet<int> matchedRows;
    std::vector<Match> matches;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] == Rank::None) continue;
        const Index::City& city = index.cities[i];
        if (city.source == Source::Table) matchedRows.insert(city.index);
        matches.push_back({static_cast<int>(i), ranks[i]});
    }
    std::erase_if(matches, [&](const Match& match) {
        const Index::City& city = index.cities[static_cast<std::size_t>(match.city)];
        return city.source == Source::Atlas && city.tableTwin >= 0 &&
               matchedRows.contains(city.tableTwin);
    });
    return matches;
}

// Table before atlas, better rank first, then more populous, then in order.
bool IsBetter(const Index& index, const Match& a, const Match& b) {
    const Index::City& x = index.cities[static_cast<std::size_t>(a.city)];
    const Index::City& y = index.cities[static_cast<std::size_t>(b.city)];
    if (x.source != y.source) return x.source == Source::Table;
    if (a.rank != b.rank) return a.rank < b.rank;
    if (x.population != y.population) return x.population > y.population;
    return x.index < y.index;
}

std::vector<CitySearchHit> Hits(const Index& index, const std::vector<Match>& matches,
                                const CityTable& table, const Atlas& atlas) {
    QHash<QString, int> shownCount;
    for (const Match& match : matches)
        ++shownCount[index.cities[static_cast<std::size_t>(match.city)].foldedShown];
    std::vector<CitySearchHit> hits;
    hits.reserve(matches.size());
    for (const Match& match : matches) {
        const Index::City& city = index.cities[static_cast<std::size_t>(match.city)];
        QString text;
        if (city.source == Source::Table) {
            text = RowLabel(table.Row(city.index)).toString();
        } else {
            const AtlasCity& atlasCity = atlas.Cities()[static_cast<std::size_t>(city.index)];
            text =
                shownCount.value(city.foldedShown) > 1 ? LongAtlasText(atlasCity) : atlasCity.name;
        }
        hits.push_back({city.source, city.index, std::move(text)});
    }
    return hits;
}

}  // namespace

CitySearch::CitySearch(const CityTable& table, const Atlas& atlas)
    : table_(&table), atlas_(&atlas) {}
CitySearch::~CitySearch() = default;
CitySearch::CitySearch(CitySearch&&) noexcept = default;
CitySearch& CitySearch::operator=(CitySearch&&) noexcept = default;

void CitySearch::BuildIndex() const {
    if (index_) return;
    auto index = std::make_unique<CitySearchIndex>();
    RowsByName rowsByName;
    AddTableRows(*index, *table_, rowsByName);
    AddAtlasCities(*index, *table_, *atlas_, rowsByName);
    SortWordStarts(*index);
    index_ = std::move(index);
}

std::size_t CitySearch::IndexBytes() const noexcept {
    return index_ ? index_->Bytes() : 0;
}

std::vector<CitySearchHit> CitySearch::Find(QStringView text, int limit) const {
    if (limit <= 0) return {};
    const QString query = FoldQuery(text);
    if (query.isEmpty()) return {};
    BuildIndex();
    if (query.size() > index_->longestName) return {};
    std::vector<Match> matches = Matches(*index_, RankCities(*index_, query));
    const auto kept = std::min(matches.size(), static_cast<std::size_t>(limit));
    const auto better = [this](const Match& a, const Match& b) { return IsBetter(*index_, a, b); };
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end(), better);
    matches.resize(kept);
    return Hits(*index_, matches, *table_, *atlas_);
}

}  // namespace zn
