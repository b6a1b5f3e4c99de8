// Text as the city search compares it: accents and letter case aside.
#pragma once

#include <QString>
#include <QStringView>

namespace zn {

// Accent- and case-folded text for matching: NFKD, marks removed, casefold, and
// a few letters that do not decompose (ß->ss, ø->o, ł->l, æ->ae, œ->oe, đ->d,
// ı->i ...).
QString FoldForSearch(QStringView text);

}  // namespace zn
