#include "desktop/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace zn {

FontDatabaseWarmUp::FontDatabaseWarmUp() {
    try {
        reader_ = std::jthread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to be had: the database is read when first asked.
    }
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() = default;

}  // namespace zn
