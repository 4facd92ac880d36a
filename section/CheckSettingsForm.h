#pragma once
// View > Check Settings... beyond its fields (CheckSettingChoices, CheckSettingNumbers): how a
// number is shown in the layout's units and labelled with its default, which value is kept after
// an edit, and the settings kept per user as texts under "Checks". Every window's dialog and
// store go through these, so both show, convert, round and keep them the same way.
//
// A value the engineer leaves as it was shown is kept as it was, so a metric layout's rounding
// never creeps into the settings.
#include "section/CheckSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace section {

inline constexpr const char* kCheckSettingsTitle = "Check Settings";
inline constexpr const char* kCheckSettingsGroup = "Checks";

// How a kept value is shown: its unit's suffix (with its leading space), shown units per kept
// unit, and decimals.
struct ShownUnit {
    const char* suffix;
    double perUs;
    int decimals;
};
ShownUnit UnitShown(SettingUnit unit, bool usUnits);

// "fps for ld (...) (default 270.0 ksi):"
std::string NumberLabel(const CheckSettingNumber& field, bool usUnits);
// A kept value as shown, rounded to the unit's decimals, and its text.
double ShownValue(double kept, const ShownUnit& unit);
std::string ShownText(double shown, const ShownUnit& unit);
// The value to keep for what the box holds: the kept value itself when the box still shows what
// it showed at first.
double KeptValue(double shownNow, double shownBefore, double keptBefore, const ShownUnit& unit);

// The settings read from the user's store (a missing or unreadable value keeps its default) and
// written back, one text per key.
using ReadSetting = std::function<std::optional<std::string>(std::string_view key)>;
using WriteSetting = std::function<void(std::string_view key, const std::string& value)>;
CheckSettings LoadCheckSettings(const ReadSetting& read);
void StoreCheckSettings(const CheckSettings& settings, const WriteSetting& write);

} // namespace section
