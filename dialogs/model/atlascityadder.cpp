#include "dialogs/model/atlascityadder.h"

namespace zn {

AddedCity AtlasCityAdder::Add(const AtlasCity& city) const {
    if (!table_ || !utcNow_) return {};
    return AddAtlasCity(*table_, city, file_, utcNow_());
}

}  // namespace zn
