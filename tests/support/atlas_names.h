// A folder of the world atlas's name catalogues for tests, written as msgfmt
// writes them ("<folder>/<language>/LC_MESSAGES/geonames.mo"), so that no
// test depends on the atlas data installed. StarterNames() holds the names
// of the world view's starter cities as the atlas has them in German,
// Japanese and English, pinned here.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cities/atlasnames.h"

namespace zn::test {

// Key -> text.
using CatalogEntries = std::map<std::string, std::string>;

// The bytes of a catalogue of `entries` (sorted by key, as std::map keeps
// them), with a hash table as msgfmt writes one unless `hashed` is false;
// little-endian unless `bigEndian`.
inline QByteArray CatalogBytes(const CatalogEntries& entries, bool bigEndian = false,
                               bool hashed = true) {
    const auto word = [bigEndian](QByteArray& out, quint32 value) {
        char bytes[4];
        if (bigEndian)
            qToBigEndian(value, bytes);
        else
            qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    const quint32 count = static_cast<quint32>(entries.size());
    const quint32 hashSize = hashed ? 2 * count + 3 : 0;
    // The table in gettext's open addressing: an entry's index plus one.
    std::vector<quint32> hashTable(hashSize, 0);
    quint32 index = 0;
    for (const auto& entry : entries) {
        if (!hashed) break;
        const quint32 hash = CatalogKeyHash(QByteArrayView(entry.first.data(), entry.first.size()));
        quint32 at = hash % hashSize;
        const quint32 step = 1 + hash % (hashSize - 2);
        while (hashTable[at] != 0) at = at >= hashSize - step ? at - (hashSize - step) : at + step;
        hashTable[at] = ++index;
    }
    const quint32 keys = 28, texts = keys + 8 * count, hash = texts + 8 * count;
    quint32 at = hash + 4 * hashSize;
    QByteArray head, strings;
    word(head, 0x950412de);
    word(head, 0);
    word(head, count);
    word(head, keys);
    word(head, texts);
    word(head, hashSize);
    word(head, hash);
    QByteArray keyTable, textTable, hashBytes;
    for (const bool key : {true, false})
        for (const auto& [k, t] : entries) {
            const std::string& s = key ? k : t;
            word(key ? keyTable : textTable, static_cast<quint32>(s.size()));
            word(key ? keyTable : textTable, at);
            strings.append(s.data(), static_cast<qsizetype>(s.size()));
            strings.append('\0');
            at += static_cast<quint32>(s.size()) + 1;
        }
    for (const quint32 entry : hashTable) word(hashBytes, entry);
    return head + keyTable + textTable + hashBytes + strings;
}

// Writes the catalogue of `language` in `folder`; false when it could not.
inline bool WriteCatalog(const QString& folder, const QString& language, const QByteArray& bytes) {
    const QString dir = folder + u'/' + language + QStringLiteral("/LC_MESSAGES");
    QFile file(dir + QStringLiteral("/geonames.mo"));
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The atlas's names of the world view's starter cities (and a few more),
// their countries and regions, by language.
inline const std::map<std::string, CatalogEntries>& StarterNames() {
    static const std::map<std::string, CatalogEntries> names = {
        {"de",
         {{"5856195", "Honolulu"},
          {"5368361", "Los Angeles"},
          {"5128581", "New York City"},
          {"3451190", "Rio de Janeiro"},
          {"2643743", "London"},
          {"360630", "Kairo"},
          {"524901", "Moskau"},
          {"993800", "Johannesburg"},
          {"1261481", "Neu-Delhi"},
          {"1850147", "Tokio"},
          {"2147714", "Sydney"},
          {"4407066", "St. Louis"},
          {"US.HI", "Hawaii"},
          {"US.CA", "Kalifornien"},
          {"US.NY", "New York"},
          {"BR", "Brasilien"},
          {"GB.ENG", "England"},
          {"EG", "Ägypten"},
          {"RU", "Russland"},
          {"ZA", "Republik Südafrika"},
          {"IN", "Indien"},
          {"JP", "Japan"},
          {"AU", "Australien"},
          {"PY", "Paraguay"}}},
        {"ja",
         {{"5856195", "ホノルル"},
          {"5368361", "ロサンゼルス"},
          {"5128581", "ニューヨーク"},
          {"3451190", "リオデジャネイロ"},
          {"2643743", "ロンドン"},
          {"360630", "カイロ"},
          {"524901", "モスクワ"},
          {"993800", "ヨハネスブルグ"},
          {"1261481", "ニューデリー"},
          {"1850147", "東京都"},
          {"2147714", "シドニー"},
          {"3439389", "アスンシオン"},
          {"US.HI", "ハワイ州"},
          {"US.CA", "カリフォルニア州"},
          {"US.NY", "ニューヨーク州"},
          {"BR", "ブラジル連邦共和国"},
          {"GB.ENG", "イングランド"},
          {"EG", "エジプト・アラブ共和国"},
          {"RU", "ロシア"},
          {"ZA", "南アフリカ"},
          {"IN", "インド"},
          {"JP", "日本"},
          {"AU", "オーストラリア"},
          {"PY", "パラグアイ共和国"}}},
        {"en",
         {{"5856195", "Honolulu"},
          {"5128581", "New York"},
          {"360630", "Cairo"},
          {"524901", "Moscow"},
          {"1850147", "Tokyo"},
          {"4407066", "St Louis"},
          {"3439389", "Asunción"},
          {"RU", "Russia"},
          {"EG", "Egypt"},
          {"PY", "Paraguay"},
          {"US.MO", "Missouri"}}},
    };
    return names;
}

// Writes StarterNames() into `folder`; false when it could not.
inline bool WriteStarterNames(const QString& folder) {
    return std::all_of(StarterNames().begin(), StarterNames().end(), [&folder](const auto& l) {
        return WriteCatalog(folder, QString::fromStdString(l.first), CatalogBytes(l.second));
    });
}

}  // namespace zn::test
