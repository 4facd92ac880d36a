#pragma once
// View > Check Settings... as data, and the settings kept per user: every window builds its
// dialog from these fields and stores the settings through these keys (the "Checks" group of the
// user's settings), so both windows show, convert, round and keep them the same way.
//
// Values are kept in US customary units (CheckSettings) and shown in the layout's units. A value
// the engineer leaves as it was shown is kept as it was, so a metric layout's rounding never
// creeps into the settings.
#include "section/CheckSettings.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace section {

inline constexpr const char* kCheckSettingsTitle = "Check Settings";
inline constexpr const char* kCheckSettingsGroup = "Checks";

// How a kept value is shown: its unit's suffix, shown units per kept unit, and decimals.
struct ShownUnit {
    const char* suffix;
    double perUs;
    int decimals;
};
enum class SettingUnit { Length, Section, Stress };
ShownUnit UnitShown(SettingUnit unit, bool usUnits);

// A choice among texts (a drop-down list): its stored values stand beside the shown items.
struct ChoiceSetting {
    const char* key;  // in the settings, and the control's name
    const char* label;
    std::span<const char* const> items;
    std::span<const char* const> stored;
    int (*get)(const CheckSettings&);
    void (*set)(CheckSettings&, int index);
};
std::span<const ChoiceSetting> ChoiceSettings();

// A number, kept in US units, between 0 and `maximum` (kept units).
struct NumberSetting {
    const char* key;
    const char* label;
    SettingUnit unit;
    double maximum;
    double& (*field)(CheckSettings&);
};
std::span<const NumberSetting> NumberSettings();

// "fps for ld (default 270.0 ksi):"
std::string NumberLabel(const NumberSetting& setting, bool usUnits);
// A kept value as shown, rounded to the unit's decimals.
double ShownValue(double kept, const ShownUnit& unit);
// The text of a shown value, with the unit's decimals.
std::string ShownText(double shown, const ShownUnit& unit);
// The value to keep for what the box holds: the kept value itself when the box still shows it.
double KeptValue(double shownNow, double shownBefore, double keptBefore, const ShownUnit& unit);

// The settings read from the user's store (a missing or unreadable value keeps its default) and
// written back, one text per key.
using ReadSetting = std::function<std::optional<std::string>(std::string_view key)>;
using WriteSetting = std::function<void(std::string_view key, const std::string& value)>;
CheckSettings LoadCheckSettings(const ReadSetting& read);
void StoreCheckSettings(const CheckSettings& settings, const WriteSetting& write);

} // namespace section
