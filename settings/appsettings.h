// The settings file's sections, keys and defaults, and the reading rule of
// each key. Start-up reads the values once; every change is written back at
// once through WriteSetting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/inifile.h"
#include "settings/displaylist.h"

namespace zn {

inline constexpr std::string_view kMainWinSection = "MainWin";
inline constexpr std::string_view kDisplaySection = "Display";
inline constexpr std::string_view kClockSection = "Clock";
inline constexpr std::string_view kPlannerSection = "Planner";

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// The whole text as a decimal integer, or `def`.
int IntSetting(std::string_view text, int def);

// Flags where only the exact text "1" counts.
bool ExactOneSetting(std::string_view text);

// "Show shadow": on for the integer 1 and for any text that is no integer.
bool ShowShadowSetting(std::string_view text);

// "Label layout": labels kept apart (1, the default) unless the text is the
// integer 0, which centres each under its mark wherever that puts it.
bool LabelsApartSetting(std::string_view text);

// "Font style": each of the capitals B, I, U found anywhere turns its style on.
FontStyle ParseFontStyle(std::string_view text);
std::string FormatFontStyle(FontStyle style);

// A date-time as "Last update" holds it: the general number format with at
// most 15 significant digits, trailing zeros and point dropped; fixed notation
// from 0.00001 up to 15 digits before the point, exponent notation otherwise.
std::string FormatLastUpdate(double value);

// The range of a window position the window system can place: X11 keeps a
// window's position in 16 signed bits. A saved position beyond it is clamped
// to its edge; the main window then brings one that is off every screen
// onto a screen (desktop/screenplace.h).
inline constexpr int kMinWindowCoordinate = -32768;
inline constexpr int kMaxWindowCoordinate = 32767;

struct WindowPosition {
    int left = 0;
    int top = 0;
};

struct DisplaySettings {
    int mapView = 0;
    std::string labelFontName = "Small Fonts";
    int labelFontSize = 7;
    FontStyle labelFontStyle;
    bool showShadow = true;
    bool labelsApart = true;
};

struct ClockSettings {
    std::string timeServer;
    double lastUpdate = 0.0;
    int updateType = 1;
    int updateInterval = 6;
};

// The main window's settings that the dialog shows and the apply step sets.
struct SettingsValues {
    bool TrayMode = false;
    std::string SkinFile;
    int UpdateType = 1;
    int UpdateInterval = 6;
    std::string TimeServer;
    bool ShowShadow = true;
    bool LabelsApart = true;
    int MapView = 0;
    std::string LabelFontName = "Small Fonts";
    int LabelFontSize = 7;
    FontStyle LabelFontStyle;
    std::string CityListSection = std::string(kWorldCitiesSection);
};

// The meeting planner's working day, in whole local hours: from workStart
// (inclusive) to workEnd (exclusive).
struct PlannerSettings {
    int workStart = 9;
    int workEnd = 17;
    friend bool operator==(const PlannerSettings&, const PlannerSettings&) = default;
};

// "Work start" and "Work end": each a whole hour from 0 to 24, else its
// default; a day that ends at or before its start takes both defaults.
PlannerSettings ParsePlannerSettings(std::string_view workStart, std::string_view workEnd);

WindowPosition ReadWindowPosition(const std::string& settingsFile);
DisplaySettings ReadDisplaySettings(const std::string& settingsFile);
ClockSettings ReadClockSettings(const std::string& settingsFile);
PlannerSettings ReadPlannerSettings(const std::string& settingsFile);
// Both hours in one store; false when it failed, and then `failure`, when
// given, says why.
bool WritePlannerSettings(const std::string& settingsFile, const PlannerSettings& hours,
                          ini::WriteFailure* failure = nullptr);

}  // namespace zn
