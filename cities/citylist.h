// The display lists' resolution into the main window's city slots: each entry
// (a city label, at most 31 of them) matched against the city table. Where
// the entries come from is the caller's (settings/displaylist.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cities/citydata.h"
#include "cities/citynames.h"
#include "cities/citytable.h"

namespace zn {

// Index of the row nearest the end of the table whose label (columns 1-32,
// trimmed) equals `label` exactly, letter case included; -1 when none does.
int FindCityRow(const CityTable& table, QStringView label) noexcept;

// The text of a display-list entry, bytes of the settings file, as it is
// matched against `table`: decoded as the table's text was; for a table read
// as Latin-1, an entry that matches no row so and is valid UTF-8 (as this
// program writes labels) is read as UTF-8. Whatever shows or compares entries
// reads them through this, so that it sees what the resolver sees.
QString DecodeListEntry(const CityTable& table, const std::string& entry);

// Index of the row matching a display-list entry (decoded as above), -1 when
// none does.
int FindListEntryRow(const CityTable& table, const std::string& entry);

// Value of entry n of the display list (the key "City n"), "" when missing.
using CityListReader = std::function<std::string(int n)>;

// Clears all slots, then fills them in list order from the rows matching the
// entries 1, 2, ... up to the first empty entry. An entry that matches no row
// is skipped and takes no slot, so the cities after it still show. Only the
// first 31 entries are read, so the last slot always stays empty and ends every
// walk over the slots. With `names`, each slot's Name is the one the user
// reads (CityNames::ShownName), which every view of the slots shows.
void ResolveCityList(const CityTable& table, const CityListReader& readEntry, TCitySlots& citySlots,
                     const CityNames* names = nullptr);

}  // namespace zn
