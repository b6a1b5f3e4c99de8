/*
 * Reduces text to a plain lower-case form, so that different spellings of a name fold to the same
 * string; pure ASCII takes a short path, while other text is decomposed, stripped of marks,
 * case-folded and passed through a letter table, in that order.
 */
#include "cities/searchfold.h"

#include <algorithm>

namespace zn {

namespace {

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
            // Empty means no replacement: the caller keeps the character itself.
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

}  // namespace

QString FoldForSearch(QStringView text) {
    // Most names are plain ASCII, which folds to its lower case.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString lower(text.size(), Qt::Uninitialized);
        std::transform(text.begin(), text.end(), lower.begin(), [](QChar c) {
            return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
        });
        return lower;
    }
    // Splits accented letters into base and marks, so that dropping the marks turns ó into o.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString unmarked;
    unmarked.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (!IsMark(c)) unmarked.append(c);
    // Must come before the table, which lists small letters only: Ł becomes ł here and l below.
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

}  // namespace zn
