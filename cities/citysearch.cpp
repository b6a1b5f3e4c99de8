#include "cities/citysearch.h"

namespace zn {

struct CitySearch::Index {};

QString FoldForSearch(QStringView text) {
    return text.toString();
}

CitySearch::CitySearch(const CityTable& table, const Atlas& atlas)
    : table_(&table), atlas_(&atlas) {}
CitySearch::~CitySearch() = default;
CitySearch::CitySearch(CitySearch&&) noexcept = default;
CitySearch& CitySearch::operator=(CitySearch&&) noexcept = default;

std::vector<CitySearchHit> CitySearch::Find(QStringView, int) const {
    return {};
}
void CitySearch::BuildIndex() const {}
std::size_t CitySearch::IndexBytes() const noexcept {
    return 0;
}

}  // namespace zn
