// Finding a city by name as it is typed: over the city table's rows and the
// world atlas, ignoring case and accents. The index is built on the first
// search, so opening the dialog costs nothing until the user types.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "cities/atlas.h"
#include "cities/citytable.h"

namespace zn {

struct CitySearchHit {
    enum class Source { Table, Atlas } source = Source::Table;
    int index = -1;  // row of the CityTable, or index into Atlas::Cities()
    QString text;    // what the list shows: the table row's label; for an atlas
                     // city its name, or "Name, Region, Country" when names
                     // repeat among the hits
};

// Accent- and case-folded text for matching: NFKD, marks removed, casefold, and
// a few letters that do not decompose (ß->ss, ø->o, ł->l, æ->ae, œ->oe, đ->d,
// ı->i ...).
QString FoldForSearch(QStringView text);

struct CitySearchIndex;

class CitySearch {
public:
    // Both must outlive the search. Building the index is done lazily on the
    // first Find.
    CitySearch(const CityTable& table, const Atlas& atlas);
    ~CitySearch();
    CitySearch(CitySearch&&) noexcept;
    CitySearch& operator=(CitySearch&&) noexcept;

    // Best first: the table's matches, then the atlas's; in each, exact name,
    // then prefix, then word prefix (a word of the name starts with the text);
    // more populous first within a rank (table rows have no population: keep
    // table order). Empty, blank or control-only text gives no hits; text is
    // trimmed and folded; a 10,000-character text is fine.
    std::vector<CitySearchHit> Find(QStringView text, int limit = 100) const;

    // Builds the index now (it is otherwise built by the first Find).
    void BuildIndex() const;
    // Bytes the index holds, once built (0 before).
    std::size_t IndexBytes() const noexcept;

private:
    const CityTable* table_;
    const Atlas* atlas_;
    mutable std::unique_ptr<CitySearchIndex> index_;
};

}  // namespace zn
