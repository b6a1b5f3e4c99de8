// The world atlas's names in the languages it has. The atlas (libgeonames)
// ships them as gettext catalogues, "<folder>/<language>/LC_MESSAGES/
// geonames.mo", whose keys are a city's number ("2950159"), a region's
// country and region codes ("DE.16") and a country's code ("DE"). They are
// read here directly rather than through gettext: gettext answers in the one
// language of the C library's locale, which may not even be installed while
// the program's own texts follow Qt's, and it cannot list a catalogue, which
// the search needs for its names in every language.
#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace zn {

// One compiled catalogue (.mo), mapped into memory and only read: a start
// looks up a few names in catalogues of a megabyte, and touches only the
// pages it reads, through the catalogue's hash table, as gettext does (or,
// where it has none, its keys, sorted as msgfmt writes them). The files are
// the system's, which the package manager replaces whole, never in place.
class NameCatalog {
public:
    NameCatalog() = default;  // empty

    // The catalogue in the file at `path`; empty when the file is missing, is
    // not a regular file of at most kMaxNameCatalogBytes or has no catalogue's
    // header and tables. A string whose place lies outside the file reads as
    // empty.
    static NameCatalog Read(const QString& path);

    bool IsEmpty() const noexcept { return count_ == 0; }
    int Count() const noexcept { return count_; }
    // Entry i's key and text, i in [0, Count()).
    QByteArrayView Key(int i) const noexcept;
    QByteArrayView Text(int i) const noexcept;
    // The text of `key`; empty when the catalogue has none.
    QByteArrayView Find(QByteArrayView key) const noexcept;

private:
    struct Mapping;
    QByteArrayView At(quint32 table, int i) const noexcept;
    quint32 Word(qsizetype at) const noexcept;
    QByteArrayView FindHashed(QByteArrayView key) const noexcept;
    QByteArrayView FindSorted(QByteArrayView key) const noexcept;

    std::shared_ptr<const Mapping> file_;  // shared by copies
    const char* bytes_ = nullptr;
    qsizetype size_ = 0;
    bool swapped_ = false;  // written on a machine of the other byte order
    int count_ = 0;
    quint32 keys_ = 0;      // offset of the keys' table
    quint32 texts_ = 0;     // offset of the texts' table
    quint32 hashSize_ = 0;  // slots of the hash table; 0 for none
    quint32 hash_ = 0;      // offset of the hash table
};

// The hash of a catalogue's key, as gettext computes it (hashpjw).
quint32 CatalogKeyHash(QByteArrayView key) noexcept;

// The largest catalogue read: the English one has some 28,000 names in 1.1 MB.
inline constexpr qsizetype kMaxNameCatalogBytes = qsizetype(16) << 20;

// The folder the atlas's catalogues are in: gettext's for the domain
// "geonames", normally /usr/share/locale.
QString SystemAtlasNameFolder();

// The path of the catalogue of `language` ("de", "pt_BR") in `folder`.
QString AtlasCatalogPath(const QString& folder, const QString& language);

// The languages that have a catalogue in `folder`, in the order of their
// names.
QStringList AtlasCatalogLanguages(const QString& folder);

// The catalogue languages to try for `locale`, best first: its user-interface
// languages as Qt lists them ("pt_BR"), then their bare languages ("pt").
QStringList AtlasLanguagesFor(const QLocale& locale);

// The atlas's names in the user's language: the catalogues of a list of
// languages, asked in order, with the English one after them for a city's
// name (its spelling with every accent: "Asunción"). A country's or region's
// name is taken from the user's languages alone: the city table's rows name
// them in English already, and the English catalogue's names of them are
// the atlas's official long forms ("Republic of Korea").
class AtlasNames {
public:
    AtlasNames() = default;  // none: every name is ""

    // The catalogues of `languages` in `folder`; those missing are passed
    // over. Each is mapped on first use and kept for the process.
    AtlasNames(const QString& folder, const QStringList& languages);
    // The system's catalogues for `locale`.
    static AtlasNames ForLocale(const QLocale& locale);

    bool IsEmpty() const noexcept { return catalogs_.empty(); }

    // "" where no catalogue has the name.
    QString City(quint32 id) const;
    QString Region(QStringView countryCode, QStringView regionCode) const;
    QString Country(QStringView countryCode) const;
    // The name under `key` in the user's languages alone ("" for none).
    QString InUserLanguage(QByteArrayView key) const;

private:
    struct Catalog {
        std::shared_ptr<const NameCatalog> names;  // kept for the process
        bool english = false;
    };
    QString Find(QByteArrayView key, bool englishToo) const;

    std::vector<Catalog> catalogs_;
};

}  // namespace zn
