// Finding a city by name as it is typed: over the city table's rows and the
// world atlas, by its name in any language the atlas has ("Köln", "Bombay"),
// ignoring case and accents. The table's part of the index is built on the
// first search; the atlas's, far larger, may be built ahead, on another thread
// (AtlasSearchIndex).
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "cities/atlas.h"
#include "cities/citynames.h"
#include "cities/citytable.h"
#include "cities/searchfold.h"

namespace zn {

struct CitySearchHit {
    enum class Source { Table, Atlas } source = Source::Table;
    int index = -1;  // row of the CityTable, or index into Atlas::Cities()
    QString text;    // what the list shows: the table row's label (as the user
                     // reads it, CityNames::ShownLabel); for an atlas city
                     // "Name, Country", or "Name, Region, Country" when its
                     // name repeats among the hits
};

struct CitySearchNames;
struct CitySearchIndex;

// The atlas's part of the search index: its cities' folded names, in every
// language the atlas has, and where their words start, sorted. It is the
// costly part (some 100 ms for the system's atlas), so it is built apart, on
// any thread; once built it is only read, and serves searches on any thread.
class AtlasSearchIndex {
public:
    // Builds the index at once; `atlas` must outlive it.
    explicit AtlasSearchIndex(const Atlas& atlas);
    ~AtlasSearchIndex();
    AtlasSearchIndex(const AtlasSearchIndex&) = delete;
    AtlasSearchIndex& operator=(const AtlasSearchIndex&) = delete;

    const Atlas& IndexedAtlas() const noexcept { return *atlas_; }
    std::size_t Bytes() const noexcept;

private:
    friend class CitySearch;
    const Atlas* atlas_;
    std::unique_ptr<const CitySearchNames> names_;
};

// A table row and an atlas city are the same place (twins) when the row is
// a built-in one with that city as its twin (TwinOfRow), or when one of the
// city's names is the row's name and it lies near the row's whole degrees.
// A twin found by its names is listed as its row.
class CitySearch {
public:
    // The table alone, as while the atlas is not there yet. With `names` the
    // rows are found by, and listed with, the names the user reads too.
    explicit CitySearch(const CityTable& table, const CityNames* names = nullptr);
    // The table and the atlas, indexed on the first Find. All must outlive
    // the search.
    CitySearch(const CityTable& table, const Atlas& atlas, const CityNames* names = nullptr);
    // The table and an atlas indexed already. All must outlive the search;
    // the table's part of the index is built on the first Find.
    CitySearch(const CityTable& table, const AtlasSearchIndex& atlasIndex,
               const CityNames* names = nullptr);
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
    // Bytes the index holds, the table's part and the atlas's, once built (0
    // before).
    std::size_t IndexBytes() const noexcept;

private:
    const CityTable* table_;
    const CityNames* names_;
    const Atlas* unindexedAtlas_ = nullptr;  // indexed into ownAtlasIndex_ when first needed
    mutable std::unique_ptr<AtlasSearchIndex> ownAtlasIndex_;
    mutable const AtlasSearchIndex* atlasIndex_ = nullptr;
    mutable std::unique_ptr<CitySearchIndex> index_;  // the table's part
};

}  // namespace zn
