#include "cities/cityzone.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace zn {

namespace {

constexpr std::int64_t kNoEarlierTransition = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNoLaterTransition = std::numeric_limits<std::int64_t>::max();

bool IsAsciiLetter(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsZoneIdCharacter(char16_t c) noexcept {
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'+';
}

// The system's zone database, where QTimeZone reads it.
constexpr const char* kZoneFolder = "/usr/share/zoneinfo";
// Links that name links in turn are followed this far.
constexpr int kMaxLinkSteps = 4;

// The links of the database's compiled source, "L target link" lines: old zone
// names (such as "Europe/Kiev") to the zones they stand for.
QHash<QByteArray, QByteArray> ReadZoneLinks(const QString& sourcePath) {
    QHash<QByteArray, QByteArray> links;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return links;
    while (!source.atEnd()) {
        const QByteArray line = source.readLine();
        if (!line.startsWith("L ")) continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3) links.insert(fields[2], fields[1]);
    }
    return links;
}

// The zone a link file of the zone folder points to, "" when `id` is no
// symbolic link or points outside the folder.
QByteArray SymlinkTarget(const QByteArray& id) {
    const QDir folder(QString::fromLatin1(kZoneFolder));
    const QFileInfo link(folder.filePath(QString::fromLatin1(id)));
    if (!link.isSymLink()) return {};
    const QString target = link.canonicalFilePath();
    const QString root = folder.canonicalPath() + u'/';
    if (target.isEmpty() || !target.startsWith(root)) return {};
    const QString targetId = target.sliced(root.size());
    return IsZoneIdForm(targetId) ? targetId.toLatin1() : QByteArray();
}

// The database's links, read when an old name first asks: most names are
// the database's own, and the source is long.
const QHash<QByteArray, QByteArray>& ZoneLinks() {
    static const QHash<QByteArray, QByteArray> links =
        ReadZoneLinks(QString::fromLatin1(kZoneFolder) + QStringLiteral("/tzdata.zi"));
    return links;
}

// The database's own zone that `id` names, through its links; "" when none.
QByteArray CanonicalZoneId(const QByteArray& id) {
    QByteArray current = id;
    for (int step = 0; step <= kMaxLinkSteps; ++step) {
        if (QTimeZone::isTimeZoneIdAvailable(current)) return current;
        QByteArray next = ZoneLinks().value(current);
        if (next.isEmpty()) next = SymlinkTarget(current);
        if (next.isEmpty() || !IsZoneIdForm(QString::fromLatin1(next))) return {};
        current = next;
    }
    return {};
}

// CanonicalZoneId, each name worked out once.
QByteArray CachedCanonicalZoneId(const QByteArray& id) {
    static QMutex mutex;
    static QHash<QByteArray, QByteArray> cache;
    const QMutexLocker lock(&mutex);
    const auto found = cache.constFind(id);
    if (found != cache.cend()) return *found;
    return *cache.insert(id, CanonicalZoneId(id));
}

}  // namespace

bool IsZoneIdForm(QStringView id) noexcept {
    if (id.isEmpty() || id.size() > kMaxZoneIdLength || !IsAsciiLetter(id.front().unicode()))
        return false;
    int components = 1;
    qsizetype componentLength = 0;
    for (const QChar c : id) {
        if (c == u'/') {
            if (componentLength == 0) return false;  // "//"
            ++components;
            componentLength = 0;
        } else if (IsZoneIdCharacter(c.unicode())) {
            ++componentLength;
        } else {
            return false;
        }
    }
    return components >= 2 && componentLength > 0;
}

CityZone CityZone::Find(QStringView id) {
    if (!IsZoneIdForm(id)) return {};
    // The availability list holds the database's own zone names only, so no
    // other file of the zone folder is ever opened as a zone; an old name that
    // is a link of the database opens the zone it links to.
    const QByteArray ianaId = CachedCanonicalZoneId(id.toLatin1());
    if (ianaId.isEmpty()) return {};
    QTimeZone zone(ianaId);
    if (!zone.isValid()) return {};
    return CityZone(std::move(zone));
}

int CityZone::OffsetSecondsAt(std::int64_t utcMSecs) const {
    if (utcMSecs < period_.fromMSecs || utcMSecs >= period_.untilMSecs) LoadPeriod(utcMSecs);
    return period_.offsetSeconds;
}

QString CityZone::AbbreviationAt(std::int64_t utcMSecs) const {
    return zone_.abbreviation(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC));
}

void CityZone::LoadPeriod(std::int64_t utcMSecs) const {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC);
    period_.offsetSeconds = zone_.offsetFromUtc(at);
    // The latest transition at or before the instant, and the first after it.
    const QTimeZone::OffsetData previous = zone_.previousTransition(at.addMSecs(1));
    const QTimeZone::OffsetData next = zone_.nextTransition(at);
    period_.fromMSecs =
        previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : kNoEarlierTransition;
    period_.untilMSecs = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : kNoLaterTransition;
    // A period that does not hold the instant (a database without transitions
    // where one was expected) is used for this call only.
    if (period_.fromMSecs > utcMSecs || period_.untilMSecs <= utcMSecs)
        period_.fromMSecs = period_.untilMSecs = utcMSecs;
}

}  // namespace zn
