#include "desktop/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

namespace zn {

FontDatabaseWarmUp::FontDatabaseWarmUp() : reader_([] { QFontDatabase::families(); }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() = default;

}  // namespace zn
