#include "settings/appsettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"
#include "core/timeservers.h"
#include "settings/settingsfile.h"

namespace zn {

int IntSetting(std::string_view text, int def) {
    return ParseInteger(text).value_or(def);
}

bool ExactOneSetting(std::string_view text) {
    return text == "1";
}

bool ShowShadowSetting(std::string_view text) {
    const std::optional<int> value = ParseInteger(text);
    return !value || *value == 1;
}

bool LabelsApartSetting(std::string_view text) {
    const std::optional<int> value = ParseInteger(text);
    return !value || *value != 0;
}

FontStyle ParseFontStyle(std::string_view text) {
    return {text.find('B') != std::string_view::npos, text.find('I') != std::string_view::npos,
            text.find('U') != std::string_view::npos};
}

std::string FormatFontStyle(FontStyle style) {
    std::string out;
    if (style.bold) out += 'B';
    if (style.italic) out += 'I';
    if (style.underline) out += 'U';
    return out;
}

std::string FormatLastUpdate(double t) {
    if (t == 0 || !std::isfinite(t)) return "0";
    // 15 significant digits as d.dddddddddddddde±x, then laid out anew.
    char buf[48];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(t), std::chars_format::scientific, 14);
    const std::string text(buf, end);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = t < 0 ? "-" : "";
    const int whole = exponent + 1;  // digits before the point
    if (exponent >= -5 && whole <= 15) {
        if (whole <= 0) {
            out += "0." + std::string(-whole, '0') + digits;
        } else if (digits.size() <= static_cast<std::size_t>(whole)) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}

PlannerSettings ParsePlannerSettings(std::string_view workStart, std::string_view workEnd) {
    const PlannerSettings defaults;
    const auto hour = [](std::string_view text, int def) {
        const std::optional<int> value = ParseInteger(text);
        return value && *value >= 0 && *value <= 24 ? *value : def;
    };
    const PlannerSettings read{hour(workStart, defaults.workStart),
                               hour(workEnd, defaults.workEnd)};
    return read.workEnd > read.workStart ? read : defaults;
}

WindowPosition ReadWindowPosition(const std::string& file) {
    // Beyond the window system's range the window would stand somewhere else
    // than the toolkit believes, and every click on it would miss.
    const auto coordinate = [&file](const char* key) {
        return std::clamp(IntSetting(ReadSetting(file, kMainWinSection, key, "0"), 0),
                          kMinWindowCoordinate, kMaxWindowCoordinate);
    };
    WindowPosition pos;
    pos.top = coordinate("Top");
    pos.left = coordinate("Left");
    return pos;
}

DisplaySettings ReadDisplaySettings(const std::string& file) {
    DisplaySettings d;
    d.mapView = IntSetting(ReadSetting(file, kDisplaySection, "Map view", "0"), 0);
    d.labelFontName = ReadSetting(file, kDisplaySection, "Font face", "Small Fonts");
    d.labelFontSize = IntSetting(ReadSetting(file, kDisplaySection, "Font size", "7"), 7);
    d.labelFontStyle = ParseFontStyle(ReadSetting(file, kDisplaySection, "Font style", ""));
    d.showShadow = ShowShadowSetting(ReadSetting(file, kDisplaySection, "Show shadow", "1"));
    d.labelsApart = LabelsApartSetting(ReadSetting(file, kDisplaySection, "Label layout", "1"));
    return d;
}

ClockSettings ReadClockSettings(const std::string& file) {
    ClockSettings c;
    c.timeServer = ReadSetting(file, kClockSection, "Time server", kDefaultTimeServer);
    // Text that is no number counts as "never updated", so the schedule can
    // run again; the program itself only ever writes numbers here.
    c.lastUpdate = ParseDecimal(ReadSetting(file, kClockSection, "Last update", "0")).value_or(0.0);
    c.updateType = IntSetting(ReadSetting(file, kClockSection, "Update type", "1"), 1);
    c.updateInterval = IntSetting(ReadSetting(file, kClockSection, "Update interval", "6"), 6);
    return c;
}

PlannerSettings ReadPlannerSettings(const std::string& file) {
    return ParsePlannerSettings(ReadSetting(file, kPlannerSection, "Work start", "9"),
                                ReadSetting(file, kPlannerSection, "Work end", "17"));
}

bool WritePlannerSettings(const std::string& file, const PlannerSettings& hours,
                          ini::WriteFailure* failure) {
    SettingsBatch batch(file);
    batch.Write(kPlannerSection, "Work start", std::to_string(hours.workStart));
    batch.Write(kPlannerSection, "Work end", std::to_string(hours.workEnd));
    const bool stored = batch.Commit();
    if (!stored && failure && batch.Failure()) *failure = *batch.Failure();
    return stored;
}

}  // namespace zn
