#include "cities/atlas.h"

#include <dlfcn.h>
#include <geonames/geonames.h>

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <cstring>
#include <string_view>
#include <utility>

#include "cities/atlasnames.h"

namespace zn {

namespace {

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
    // A city is a GVariant of glib, which the library brings.
    decltype(&g_variant_get_type_string) typeString = nullptr;
    decltype(&g_variant_get) get = nullptr;
};

// The form of a city's GVariant whose fields are read directly: number,
// name, region code, region, country code, country, zone, population,
// latitude, longitude, the names being the atlas's own.
constexpr const char* kCityForm = "(sssssssudd)";
constexpr const char* kCityFields = "(&s&s&s&s&s&s&sudd)";

template <typename Function>
bool Resolve(void* library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    return function != nullptr;
}

bool ResolveAll(void* library, GeonamesApi& api) {
    // glib's, where found: without them the getters serve.
    Resolve(library, "g_variant_get_type_string", api.typeString);
    Resolve(library, "g_variant_get", api.get);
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

// A city read through the library's getters, in the language its gettext
// gives, without its number: for a library whose cities have another form.
AtlasCity ReadCityByGetters(const GeonamesApi& api, GeonamesCity* city) {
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

// A city read from its fields, named in the user's language by `names`
// where they have the name, else by the atlas's own (English) names.
AtlasCity ReadCityFields(const GeonamesApi& api, GeonamesCity* city, const AtlasNames& names) {
    const char *number = nullptr, *name = nullptr, *regionCode = nullptr, *region = nullptr,
               *countryCode = nullptr, *country = nullptr, *zone = nullptr;
    guint32 population = 0;
    double latitude = 0, longitude = 0;
    api.get(city, kCityFields, &number, &name, &regionCode, &region, &countryCode, &country, &zone,
            &population, &latitude, &longitude);
    AtlasCity result;
    const QString english = Text(name);
    bool numbered = false;
    result.id = QByteArrayView(number ? number : "").toUInt(&numbered);
    if (!numbered) result.id = 0;
    result.name = names.City(result.id);
    if (result.name.isEmpty()) result.name = english;
    if (result.name != english) result.englishName = english;
    result.countryCode = Text(countryCode);
    result.region = names.Region(result.countryCode, Text(regionCode));
    if (result.region.isEmpty()) result.region = Text(region);
    result.country = names.Country(result.countryCode);
    if (result.country.isEmpty()) result.country = Text(country);
    result.zoneId = Text(zone);
    result.latitude = latitude;
    result.longitude = longitude;
    result.population = population;
    return result;
}

std::vector<AtlasCity> ReadCities(const GeonamesApi& api, const AtlasNames& names,
                                  std::stop_token stop) {
    const int count = api.getCount();
    if (count <= 0) return {};
    std::vector<AtlasCity> cities;
    cities.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (stop.stop_requested()) return {};
        GeonamesCity* city = api.getCity(i);
        if (!city) continue;
        const bool fields =
            api.typeString && api.get && std::strcmp(api.typeString(city), kCityForm) == 0;
        AtlasCity read = fields ? ReadCityFields(api, city, names) : ReadCityByGetters(api, city);
        api.freeCity(city);
        if (!read.name.isEmpty()) cities.push_back(std::move(read));
    }
    return cities;
}

// Each city's names in the other languages of `folder`'s catalogues, in the
// order of the languages. The catalogues are held until the end, so that a
// name many languages share is compared as bytes and read as text once.
void AddOtherNames(std::vector<AtlasCity>& cities, const QString& folder, std::stop_token stop) {
    QHash<quint32, std::size_t> byId;
    byId.reserve(static_cast<qsizetype>(cities.size()));
    for (std::size_t i = 0; i < cities.size(); ++i)
        if (cities[i].id != 0) byId.insert(cities[i].id, i);
    if (byId.isEmpty()) return;
    std::vector<NameCatalog> catalogs;
    std::vector<std::vector<std::string_view>> others(cities.size());
    for (const QString& language : AtlasCatalogLanguages(folder)) {
        if (stop.stop_requested()) return;
        const NameCatalog& catalog =
            catalogs.emplace_back(NameCatalog::Read(AtlasCatalogPath(folder, language)));
        for (int i = 0; i < catalog.Count(); ++i) {
            bool numbered = false;
            const quint32 id = catalog.Key(i).toUInt(&numbered);  // regions and countries are not
            if (!numbered) continue;
            const auto city = byId.constFind(id);
            if (city == byId.cend()) continue;
            const QByteArrayView text = catalog.Text(i);
            const std::string_view name(text.data(), static_cast<std::size_t>(text.size()));
            std::vector<std::string_view>& names = others[*city];
            if (!name.empty() && name.find('\n') == std::string_view::npos &&
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    for (std::size_t i = 0; i < cities.size(); ++i) {
        AtlasCity& city = cities[i];
        for (const std::string_view bytes : others[i]) {
            const QString name = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            if (name == city.name || name == city.englishName) continue;
            city.otherNames += name;
            city.otherNames += u'\n';
        }
        city.otherNames.squeeze();  // 100,000 names in all
    }
}

}  // namespace

QList<QStringView> OtherNames(const AtlasCity& city) {
    QList<QStringView> names;
    for (const QStringView name : QStringView(city.otherNames).tokenize(u'\n', Qt::SkipEmptyParts))
        names << name;
    return names;
}

AtlasNameSource SystemAtlasNameSource() {
    return {SystemAtlasNameFolder(), AtlasLanguagesFor(QLocale())};
}

Atlas::Atlas(std::vector<AtlasCity> cities) : cities_(std::move(cities)) {}

Atlas Atlas::LoadSystem(std::stop_token stop) {
    return LoadLibrary(kAtlasLibraryName, SystemAtlasNameSource(), std::move(stop));
}

Atlas Atlas::LoadLibrary(const char* libraryName, const AtlasNameSource& names,
                         std::stop_token stop) {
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
    const AtlasNames userNames =
        names.folder.isEmpty() ? AtlasNames() : AtlasNames(names.folder, names.languages);
    std::vector<AtlasCity> cities = ReadCities(api, userNames, stop);
    if (!names.folder.isEmpty()) AddOtherNames(cities, names.folder, stop);
    if (stop.stop_requested()) return Atlas();
    Atlas atlas(std::move(cities));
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
