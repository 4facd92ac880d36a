#include "section/CheckSettingsForm.h"

#include "framework/Numbers.h"

#include <cmath>

namespace section {

ShownUnit UnitShown(SettingUnit unit, bool usUnits)
{
    if (unit == SettingUnit::Stress)
        return usUnits ? ShownUnit{" ksi", 1.0, 1} : ShownUnit{" MPa", kMegapascalsPerKsi, 0};
    return usUnits ? ShownUnit{" in", 1.0, 3} : ShownUnit{" mm", kMillimetresPerInch, 1};
}

double ShownValue(double kept, const ShownUnit& unit)
{
    const double scale = std::pow(10.0, unit.decimals);
    return std::round(kept * unit.perUs * scale) / scale;
}

std::string ShownText(double shown, const ShownUnit& unit) { return fw::FormatFixed(shown, 0, unit.decimals); }

std::string NumberLabel(const CheckSettingNumber& field, bool usUnits)
{
    const ShownUnit unit = UnitShown(field.unit, usUnits);
    CheckSettings defaults;
    return std::string(field.label) + " (default " + ShownText(ShownValue(field.value(defaults), unit), unit) + unit.suffix +
           "):";
}

double KeptValue(double shownNow, double shownBefore, double keptBefore, const ShownUnit& unit)
{
    return shownNow == shownBefore ? keptBefore : shownNow / unit.perUs;
}

CheckSettings LoadCheckSettings(const ReadSetting& read)
{
    CheckSettings s;
    for (const CheckSettingChoice& choice : CheckSettingChoices())
        if (const std::optional<std::string> value = read(choice.key))
            for (int i = 0; i < 2; ++i)
                if (*value == choice.stored[static_cast<std::size_t>(i)])
                    choice.set(s, i);
    for (const CheckSettingNumber& field : CheckSettingNumbers())
        if (const std::optional<std::string> value = read(field.key))
            if (const std::optional<double> parsed = fw::ParseFormDouble(*value); parsed && *parsed >= 0.0 && std::isfinite(*parsed))
                field.value(s) = *parsed;
    return s;
}

void StoreCheckSettings(const CheckSettings& settings, const WriteSetting& write)
{
    CheckSettings s = settings;
    for (const CheckSettingChoice& choice : CheckSettingChoices())
        write(choice.key, choice.stored[static_cast<std::size_t>(choice.get(s))]);
    for (const CheckSettingNumber& field : CheckSettingNumbers())
        write(field.key, fw::FormatShortest(field.value(s)));
}

} // namespace section
