#include "cities/atlasnames.h"

#include <libintl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>

#include "core/boundedfile.h"

namespace zn {

namespace {

constexpr quint32 kCatalogMagic = 0x950412de;
constexpr const char* kAtlasDomain = "geonames";
constexpr qsizetype kHeaderBytes = 28;  // magic, revision, count, two tables, hash table
constexpr qsizetype kEntryBytes = 8;    // length, offset

std::string_view View(QByteArrayView bytes) noexcept {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// ---------------------------------------------------------------------------
// One catalogue

// A file mapped read-only, unmapped when the last copy of its catalogue goes.
struct NameCatalog::Mapping {
    void* address = MAP_FAILED;
    std::size_t length = 0;
    ~Mapping() {
        if (address != MAP_FAILED) ::munmap(address, length);
    }
};

quint32 NameCatalog::Word(qsizetype at) const noexcept {
    const quint32 word = qFromLittleEndian<quint32>(bytes_ + at);
    return swapped_ ? qbswap(word) : word;
}

QByteArrayView NameCatalog::At(quint32 table, int i) const noexcept {
    const qsizetype entry = table + qsizetype(i) * kEntryBytes;
    const quint32 length = Word(entry);
    const quint32 offset = Word(entry + 4);
    // The string and the NUL after it lie within the file.
    if (offset >= size_ || length >= size_ - offset) return {};
    return QByteArrayView(bytes_ + offset, length);
}

QByteArrayView NameCatalog::Key(int i) const noexcept {
    return At(keys_, i);
}

QByteArrayView NameCatalog::Text(int i) const noexcept {
    return At(texts_, i);
}

NameCatalog NameCatalog::Read(const QString& path) {
    BoundedFile checked;
    const int fd = OpenBoundedFile(QFile::encodeName(path).toStdString(),
                                   static_cast<std::size_t>(kMaxNameCatalogBytes), checked);
    if (fd < 0) return {};
    auto file = std::make_shared<Mapping>();
    if (checked.st.st_size >= kHeaderBytes) {
        file->length = static_cast<std::size_t>(checked.st.st_size);
        file->address = ::mmap(nullptr, file->length, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (file->address == MAP_FAILED) return {};
    NameCatalog catalog;
    catalog.bytes_ = static_cast<const char*>(file->address);
    catalog.size_ = static_cast<qsizetype>(file->length);
    catalog.file_ = std::move(file);
    const quint32 magic = catalog.Word(0);
    if (magic != kCatalogMagic) {
        if (qbswap(magic) != kCatalogMagic) return {};
        catalog.swapped_ = true;
    }
    const qsizetype size = catalog.size_;
    const quint32 count = catalog.Word(8);
    const quint32 keys = catalog.Word(12);
    const quint32 texts = catalog.Word(16);
    const qsizetype tableBytes = qsizetype(count) * kEntryBytes;
    if (count > quint32(size / (2 * kEntryBytes)) || keys > size - tableBytes ||
        texts > size - tableBytes)
        return {};
    catalog.keys_ = keys;
    catalog.texts_ = texts;
    catalog.count_ = static_cast<int>(count);
    // A hash table that does not fit the file is passed over.
    const quint32 hashSize = catalog.Word(20);
    const quint32 hash = catalog.Word(24);
    if (hashSize > 2 && hashSize <= quint32(size / 4) && hash <= size - qsizetype(hashSize) * 4) {
        catalog.hashSize_ = hashSize;
        catalog.hash_ = hash;
    }
    return catalog;
}

quint32 CatalogKeyHash(QByteArrayView key) noexcept {
    quint32 hash = 0;
    for (const char c : key) {
        hash = (hash << 4) + static_cast<unsigned char>(c);
        if (const quint32 high = hash & 0xf0000000u; high != 0) hash ^= high >> 24 ^ high;
    }
    return hash;
}

QByteArrayView NameCatalog::Find(QByteArrayView key) const noexcept {
    return hashSize_ != 0 ? FindHashed(key) : FindSorted(key);
}

QByteArrayView NameCatalog::FindHashed(QByteArrayView key) const noexcept {
    // Open addressing with a second hash for the step; a slot holds its
    // entry's index plus one, 0 when empty. A table without an empty slot
    // ends after one round.
    const quint32 hash = CatalogKeyHash(key);
    quint32 slot = hash % hashSize_;
    const quint32 step = 1 + hash % (hashSize_ - 2);
    for (quint32 tried = 0; tried < hashSize_; ++tried) {
        const quint32 entry = Word(hash_ + qsizetype(slot) * 4);
        if (entry == 0) return {};
        if (entry <= quint32(count_) && Key(int(entry - 1)) == key) return Text(int(entry - 1));
        slot = slot >= hashSize_ - step ? slot - (hashSize_ - step) : slot + step;
    }
    return {};
}

QByteArrayView NameCatalog::FindSorted(QByteArrayView key) const noexcept {
    int low = 0, high = count_;  // the key, if there, is in [low, high)
    const std::string_view wanted = View(key);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int order = View(Key(middle)).compare(wanted);
        if (order == 0) return Text(middle);
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Where the catalogues are

QString SystemAtlasNameFolder() {
    // Asking with no folder changes nothing and gives the one in use.
    const char* folder = bindtextdomain(kAtlasDomain, nullptr);
    return folder ? QString::fromLocal8Bit(folder) : QStringLiteral("/usr/share/locale");
}

QString AtlasCatalogPath(const QString& folder, const QString& language) {
    return folder + u'/' + language + QStringLiteral("/LC_MESSAGES/geonames.mo");
}

QStringList AtlasCatalogLanguages(const QString& folder) {
    QStringList languages;
    const QStringList entries =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& language : entries)
        if (QFileInfo(AtlasCatalogPath(folder, language)).isFile()) languages << language;
    return languages;
}

QStringList AtlasLanguagesFor(const QLocale& locale) {
    // Qt's list has the forms of a language from the most particular one,
    // "de-Latn-DE", "de-DE", "de"; a bare language only after every form.
    QStringList languages;
    for (QString name : locale.uiLanguages()) languages << name.replace(u'-', u'_');
    for (const QString& name : QStringList(languages)) languages << name.section(u'_', 0, 0);
    languages.removeAll(QString());
    languages.removeDuplicates();
    return languages;
}

// ---------------------------------------------------------------------------
// The user's names

namespace {

// The catalogues the user's names come from, each mapped once for the life
// of the process: every start of a window, resolution and atlas load asks
// for the same few, and they stay as they are. One that cannot be read is
// kept as empty.
std::shared_ptr<const NameCatalog> KeptCatalog(const QString& path) {
    static std::mutex mutex;  // the atlas loads on a thread of its own
    static std::map<QString, std::shared_ptr<const NameCatalog>> kept;
    const std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<const NameCatalog>& catalog = kept[path];
    if (!catalog) catalog = std::make_shared<const NameCatalog>(NameCatalog::Read(path));
    return catalog;
}

}  // namespace

AtlasNames::AtlasNames(const QString& folder, const QStringList& languages) {
    QStringList tried = languages;
    tried << QStringLiteral("en");
    tried.removeDuplicates();
    for (const QString& language : tried) {
        std::shared_ptr<const NameCatalog> catalog =
            KeptCatalog(AtlasCatalogPath(folder, language));
        if (catalog->IsEmpty()) continue;
        const bool english = language == u"en" || language.startsWith(u"en_");
        catalogs_.push_back({std::move(catalog), english});
    }
}

AtlasNames AtlasNames::ForLocale(const QLocale& locale) {
    return AtlasNames(SystemAtlasNameFolder(), AtlasLanguagesFor(locale));
}

QString AtlasNames::Find(QByteArrayView key, bool englishToo) const {
    for (const Catalog& catalog : catalogs_) {
        if (catalog.english && !englishToo) continue;
        const QByteArrayView text = catalog.names->Find(key);
        if (!text.isEmpty()) return QString::fromUtf8(text);
    }
    return {};
}

QString AtlasNames::City(quint32 id) const {
    if (id == 0) return {};
    return Find(QByteArray::number(id), true);
}

QString AtlasNames::Region(QStringView countryCode, QStringView regionCode) const {
    if (countryCode.isEmpty() || regionCode.isEmpty()) return {};
    return InUserLanguage((countryCode.toString() + u'.' + regionCode.toString()).toUtf8());
}

QString AtlasNames::Country(QStringView countryCode) const {
    if (countryCode.isEmpty()) return {};
    return InUserLanguage(countryCode.toUtf8());
}

QString AtlasNames::InUserLanguage(QByteArrayView key) const {
    return Find(key, false);
}

}  // namespace zn
