// The world atlas: the cities of the system's geonames library (about 24,000
// places of 15,000 people or more, with their zones and names in the user's
// language). Only the settings dialog's search reads it, so the library is
// opened at run time, when asked, and a missing or broken one leaves the atlas
// empty with a reason instead of stopping the program.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <stop_token>
#include <vector>

namespace zn {

// One city of the world atlas.
struct AtlasCity {
    QString name;    // in the user's language where the atlas has it
    QString region;  // state or province; may be empty
    QString country;
    QString countryCode;   // ISO 3166 alpha-2
    QString zoneId;        // as the atlas gives it (may be an old link name)
    double latitude = 0;   // north positive
    double longitude = 0;  // east positive
    quint32 population = 0;
    QString englishName;  // the atlas's own (English) name when it differs from
                          // `name`; "" otherwise
    quint32 id = 0;       // the atlas's number for the city; 0 where unknown
    // Its names in the atlas's other languages, for the search: each
    // followed by a line break, none equal to `name` or `englishName`.
    QString otherNames;
};

// The names in an atlas's other languages, one by one (OtherNames).
QList<QStringView> OtherNames(const AtlasCity& city);

// Where a load takes the cities' names: the catalogues of `folder`
// (cities/atlasnames.h), the user's `languages` first. An empty folder
// leaves the names as the library gives them, in no other language.
struct AtlasNameSource {
    QString folder;
    QStringList languages;
};

// The system's catalogues, the languages of the default locale.
AtlasNameSource SystemAtlasNameSource();

class Atlas {
public:
    Atlas() = default;  // empty
    // For tests.
    explicit Atlas(std::vector<AtlasCity> cities);

    // The cities of libgeonames, opened with dlopen, named from
    // SystemAtlasNameSource; empty with Problem() when it cannot be opened or
    // holds no cities. Any thread may load. A load that `stop` asks to stop
    // ends soon, empty.
    static Atlas LoadSystem(std::stop_token stop = {});
    // The same from the library file `libraryName` (a name dlopen searches for,
    // or a path), so that tests can give a missing or wrong one, with the
    // names of `names`.
    static Atlas LoadLibrary(const char* libraryName, const AtlasNameSource& names = {},
                             std::stop_token stop = {});

    bool IsAvailable() const noexcept;  // has cities
    // "" or a short plain reason, e.g. "the world atlas library is not installed".
    QString Problem() const;
    const std::vector<AtlasCity>& Cities() const noexcept;

private:
    static Atlas Empty(QString problem);

    std::vector<AtlasCity> cities_;
    QString problem_;
};

// The library file LoadSystem opens.
inline constexpr const char* kAtlasLibraryName = "libgeonames.so.0";

}  // namespace zn
