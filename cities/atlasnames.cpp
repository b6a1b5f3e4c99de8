#include "cities/atlasnames.h"

#include <fcntl.h>
#include <libintl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <string_view>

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
    // Opened as the bounded reader opens a file: never blocking on a pipe,
    // and checked on the descriptor.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    auto file = std::make_shared<Mapping>();
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kHeaderBytes &&
        st.st_size <= kMaxNameCatalogBytes) {
        file->length = static_cast<std::size_t>(st.st_size);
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
    return catalog;
}

QByteArrayView NameCatalog::Find(QByteArrayView key) const noexcept {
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

AtlasNames::AtlasNames(const QString& folder, const QStringList& languages) {
    QStringList tried = languages;
    tried << QStringLiteral("en");
    tried.removeDuplicates();
    for (const QString& language : tried) {
        NameCatalog catalog = NameCatalog::Read(AtlasCatalogPath(folder, language));
        if (catalog.IsEmpty()) continue;
        const bool english = language == u"en" || language.startsWith(u"en_");
        catalogs_.push_back({std::make_shared<const NameCatalog>(std::move(catalog)), english});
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
