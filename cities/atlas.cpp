#include "cities/atlas.h"

#include <dlfcn.h>
#include <geonames/geonames.h>
#include <libintl.h>

#include <QCoreApplication>
#include <mutex>
#include <utility>

namespace zn {

namespace {

constexpr const char* kAtlasTextDomain = "geonames";  // the library's gettext domain

// The library's functions, looked up by name; the header gives their types.
struct GeonamesApi {
    decltype(&geonames_get_n_cities) getCount = nullptr;
    decltype(&geonames_get_city) getCity = nullptr;
    decltype(&geonames_city_free) freeCity = nullptr;
    decltype(&geonames_city_get_name) name = nullptr;
    decltype(&geonames_city_get_state) state = nullptr;
    decltype(&geonames_city_get_country) country = nullptr;
    decltype(&geonames_city_get_country_code) countryCode = nullptr;
    decltype(&geonames_city_get_timezone) timezone = nullptr;
    decltype(&geonames_city_get_latitude) latitude = nullptr;
    decltype(&geonames_city_get_longitude) longitude = nullptr;
    decltype(&geonames_city_get_population) population = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    return function != nullptr;
}

bool ResolveAll(void* library, GeonamesApi& api) {
    return Resolve(library, "geonames_get_n_cities", api.getCount) &&
           Resolve(library, "geonames_get_city", api.getCity) &&
           Resolve(library, "geonames_city_free", api.freeCity) &&
           Resolve(library, "geonames_city_get_name", api.name) &&
           Resolve(library, "geonames_city_get_state", api.state) &&
           Resolve(library, "geonames_city_get_country", api.country) &&
           Resolve(library, "geonames_city_get_country_code", api.countryCode) &&
           Resolve(library, "geonames_city_get_timezone", api.timezone) &&
           Resolve(library, "geonames_city_get_latitude", api.latitude) &&
           Resolve(library, "geonames_city_get_longitude", api.longitude) &&
           Resolve(library, "geonames_city_get_population", api.population);
}

QString Text(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// A city's names come out of gettext in the user's language; the atlas's
// own names (English) are its message ids, which gettext gives back while the
// domain points at a folder without translations.
class UntranslatedNames {
public:
    UntranslatedNames() {
        const char* current = bindtextdomain(kAtlasTextDomain, nullptr);
        if (current) saved_ = current;
        bindtextdomain(kAtlasTextDomain, "/nonexistent");
    }
    ~UntranslatedNames() {
        if (!saved_.isEmpty()) bindtextdomain(kAtlasTextDomain, saved_.constData());
    }
    UntranslatedNames(const UntranslatedNames&) = delete;
    UntranslatedNames& operator=(const UntranslatedNames&) = delete;

private:
    QByteArray saved_;
};

std::vector<QString> ReadEnglishNames(const GeonamesApi& api, int count, std::stop_token stop) {
    const UntranslatedNames untranslated;
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count && !stop.stop_requested(); ++i) {
        GeonamesCity* city = api.getCity(i);
        names.push_back(city ? Text(api.name(city)) : QString());
        if (city) api.freeCity(city);
    }
    return names;
}

AtlasCity ReadCity(const GeonamesApi& api, GeonamesCity* city) {
    AtlasCity result;
    result.name = Text(api.name(city));
    result.region = Text(api.state(city));
    result.country = Text(api.country(city));
    result.countryCode = Text(api.countryCode(city));
    result.zoneId = Text(api.timezone(city));
    result.latitude = api.latitude(city);
    result.longitude = api.longitude(city);
    result.population = api.population(city);
    return result;
}

std::vector<AtlasCity> ReadCities(const GeonamesApi& api, std::stop_token stop) {
    const int count = api.getCount();
    if (count <= 0) return {};
    const std::vector<QString> englishNames = ReadEnglishNames(api, count, stop);
    if (stop.stop_requested()) return {};
    std::vector<AtlasCity> cities;
    cities.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (stop.stop_requested()) return {};
        GeonamesCity* city = api.getCity(i);
        if (!city) continue;
        AtlasCity read = ReadCity(api, city);
        api.freeCity(city);
        if (read.name.isEmpty()) continue;
        const QString& english = englishNames[static_cast<std::size_t>(i)];
        if (english != read.name) read.englishName = english;
        cities.push_back(std::move(read));
    }
    return cities;
}

}  // namespace

Atlas::Atlas(std::vector<AtlasCity> cities) : cities_(std::move(cities)) {}

Atlas Atlas::LoadSystem(std::stop_token stop) {
    return LoadLibrary(kAtlasLibraryName, std::move(stop));
}

Atlas Atlas::LoadLibrary(const char* libraryName, std::stop_token stop) {
    // The English names are read with the domain's folder switched for the
    // whole process: two loads at once would read each other's names.
    static std::mutex oneLoadAtATime;
    const std::lock_guard<std::mutex> lock(oneLoadAtATime);
    // The library stays loaded: its data may be read again, and glib does not
    // take kindly to being unloaded.
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return Empty(
            QCoreApplication::translate("Atlas", "the world atlas library is not installed"));
    GeonamesApi api;
    if (!ResolveAll(library, api))
        return Empty(QCoreApplication::translate(
            "Atlas", "the world atlas library is not a usable version"));
    Atlas atlas(ReadCities(api, stop));
    if (stop.stop_requested()) return Atlas();
    if (!atlas.IsAvailable())
        return Empty(QCoreApplication::translate("Atlas", "the world atlas holds no cities"));
    return atlas;
}

bool Atlas::IsAvailable() const noexcept {
    return !cities_.empty();
}

QString Atlas::Problem() const {
    return problem_;
}

const std::vector<AtlasCity>& Atlas::Cities() const noexcept {
    return cities_;
}

Atlas Atlas::Empty(QString problem) {
    Atlas atlas;
    atlas.problem_ = std::move(problem);
    return atlas;
}

}  // namespace zn
