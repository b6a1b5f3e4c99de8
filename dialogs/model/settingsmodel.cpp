#include "dialogs/model/settingsmodel.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

#include "cities/citydata.h"
#include "cities/citylist.h"
#include "core/timeservers.h"
#include "dialogs/model/starterlists.h"
#include "timesync/clockupdate.h"

namespace zn {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace

// The time-service entry as the user reads it, in the user's language; the
// stored name never changes.
QString TimeServiceShownName() {
    return QCoreApplication::translate("zn::TimeServers", "System time service");
}

QStringList TimeServerList(bool hasTimeService) {
    QStringList list;
    for (std::string_view server : kTimeServers) list << Latin1(server);
    if (hasTimeService) list << TimeServiceShownName();
    return list;
}

QString ShownTimeServer(const std::string& stored) {
    if (stored == kTimeServiceEntry) return TimeServiceShownName();
    return QString::fromStdString(stored);
}

std::string StoredTimeServer(const QString& shown) {
    // The English name counts too: a text typed, or kept from before a
    // change of language.
    if (shown == TimeServiceShownName() || shown == Latin1(kTimeServiceShownName))
        return std::string(kTimeServiceEntry);
    return shown.toStdString();
}

int IntervalFromText(const QString& text) {
    bool ok = false;
    const qlonglong hours = text.trimmed().toLongLong(&ok);
    if (!ok) return kMinUpdateIntervalHours;
    return int(std::clamp<qlonglong>(hours, kMinUpdateIntervalHours, kMaxUpdateIntervalHours));
}

QPoint CentredOverOwner(const QRect& owner, const QSize& size, const QRect& area) {
    const QRect& over = owner.isEmpty() ? area : owner;
    QPoint at(over.x() + (over.width() - size.width()) / 2,
              over.y() + (over.height() - size.height()) / 2);
    // Within the area; its left and top edges win on a screen too small.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

bool CityNameLess(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList OfferedCityLabels(const CityTable& table) {
    QStringList labels;
    labels.reserve(table.Count());
    for (const QString& row : table.Rows())
        if (const QStringView label = RowLabel(row); !label.isEmpty()) labels << label.toString();
    return labels;
}

std::vector<ListedCity> OfferedCities(const CityTable& table, const CityNames* names) {
    std::vector<ListedCity> cities;
    cities.reserve(static_cast<std::size_t>(table.Count()));
    for (const QString& row : table.Rows()) {
        QString label = RowLabel(row).toString();
        if (label.isEmpty()) continue;
        QString shown = names ? names->ShownLabel(row, label) : label;
        cities.push_back({std::move(label), std::move(shown)});
    }
    return cities;
}

QStringList ShownListEntries(const CityTable* table, const CityNames* names,
                             const QStringList& entries) {
    // Only a built-in label can show otherwise; their rows are found in one
    // pass from the table's end, as the resolver takes them, a city file's
    // thousands of rows among them.
    QHash<QStringView, int> rowOf;
    for (const QString& entry : entries)
        if (table && names && TwinOfLabel(entry)) rowOf.insert(entry, -1);
    for (int row = rowOf.isEmpty() ? -1 : table->Count() - 1; row >= 0; --row)
        if (const auto found = rowOf.find(RowLabel(table->Row(row)));
            found != rowOf.end() && *found < 0)
            *found = row;
    QStringList shown;
    shown.reserve(entries.size());
    for (const QString& entry : entries) {
        const int row = rowOf.value(entry, -1);
        shown << (row >= 0 ? names->ShownLabel(table->Row(row), entry) : entry);
    }
    return shown;
}

DisplayListEdits::List& DisplayListEdits::Load(const std::string& section) {
    auto it = lists_.find(section);
    if (it == lists_.end()) {
        static const CityTable kNoCities;
        const CityTable& table = cityData_ ? *cityData_ : kNoCities;
        List list;
        for (std::string& stored : DisplayListOrStarter(settingsFile_, section)) {
            QString text = DecodeListEntry(table, stored);
            list.entries.push_back({std::move(stored), std::move(text)});
        }
        it = lists_.emplace(section, std::move(list)).first;
    }
    return it->second;
}

const std::vector<DisplayListEdits::Entry>& DisplayListEdits::Entries(const std::string& section) {
    return Load(section).entries;
}

bool DisplayListEdits::Add(const std::string& section, const QString& label) {
    List& list = Load(section);
    if (label.isEmpty() || int(list.entries.size()) >= kMaxDisplayedCities) return false;
    for (const Entry& e : list.entries)
        if (QString::compare(e.text, label, Qt::CaseInsensitive) == 0) return false;
    list.entries.push_back({label.toStdString(), label});
    MarkEdited(list);
    return true;
}

bool DisplayListEdits::Remove(const std::string& section, const QString& text) {
    List& list = Load(section);
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [&](const Entry& e) { return e.text == text; });
    if (it == list.entries.end()) return false;
    list.entries.erase(it);
    MarkEdited(list);
    return true;
}

void DisplayListEdits::MarkEdited(List& list) {
    // An edited list is in the list box's order.
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [](const Entry& a, const Entry& b) { return CityNameLess(a.text, b.text); });
    list.edited = true;
}

std::vector<std::pair<std::string, std::vector<std::string>>> DisplayListEdits::ListsToWrite(
    const std::string& current) {
    const auto stored = [](const List& list) {
        std::vector<std::string> out;
        for (const Entry& e : list.entries) out.push_back(e.stored);
        return out;
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [section, list] : lists_)
        if (list.edited && section != current) out.emplace_back(section, stored(list));
    out.emplace_back(current, stored(Load(current)));
    return out;
}

void ApplySettings(const SettingsChoice& choice, SettingsValues& values, int notedMapView,
                   bool notedTrayMode, const ApplyActions& actions) {
    const auto write = [&](std::string_view section, std::string_view key,
                           const std::string& value) { actions.writeSetting(section, key, value); };

    values.TrayMode = choice.trayMode;
    write(kDisplaySection, "TrayIcon", values.TrayMode ? "1" : "0");
    if (values.TrayMode != notedTrayMode) actions.setTrayMode(values.TrayMode);

    if (choice.updateType) values.UpdateType = *choice.updateType;
    write(kClockSection, "Update type", std::to_string(values.UpdateType));

    values.UpdateInterval = ClampUpdateInterval(choice.updateInterval);
    write(kClockSection, "Update interval", std::to_string(values.UpdateInterval));

    if (choice.mapView) values.MapView = *choice.mapView;
    values.CityListSection = zn::CityListSection(values.MapView);
    write(kDisplaySection, "Map view", std::to_string(values.MapView));

    values.LabelFontName = choice.fontName;
    write(kDisplaySection, "Font face", values.LabelFontName);
    values.LabelFontSize = choice.fontSize;
    write(kDisplaySection, "Font size", std::to_string(values.LabelFontSize));
    values.LabelFontStyle = choice.fontStyle;
    write(kDisplaySection, "Font style", FormatFontStyle(values.LabelFontStyle));

    values.ShowShadow = choice.showShadow;
    write(kDisplaySection, "Show shadow", values.ShowShadow ? "1" : "0");

    values.LabelsApart = choice.labelsApart;
    write(kDisplaySection, "Label layout", values.LabelsApart ? "1" : "0");

    // A blank box names no server: the stored one stays.
    if (!QString::fromStdString(choice.timeServer).trimmed().isEmpty())
        values.TimeServer = choice.timeServer;
    write(kClockSection, "Time server", values.TimeServer);

    for (const auto& [section, entries] : choice.displayLists)
        actions.writeDisplayList(section, entries);

    if (actions.storeWrites) actions.storeWrites();
    if (values.MapView != notedMapView) actions.prepareBaseMap();
    actions.resolveCityList();
    actions.redrawMap();
}

}  // namespace zn
