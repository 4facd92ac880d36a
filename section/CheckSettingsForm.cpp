#include "section/CheckSettingsForm.h"

#include "framework/Numbers.h"
#include "section/SectionChecks.h"

#include <cmath>

namespace section {
namespace {

const char* const kEditionItems[] = {EditionName(DebondEdition::Ninth2020), EditionName(DebondEdition::Eighth2017)};
const char* const kEditionStored[] = {"9th", "8th"};
const char* const kSpanItems[] = {"Beam length (the last station)", "Between bearings"};
const char* const kSpanStored[] = {"Beam", "Bearings"};

const ChoiceSetting kChoices[] = {
    {"Edition", "Debonding rules", kEditionItems, kEditionStored,
     [](const CheckSettings& s) { return s.edition == DebondEdition::Eighth2017 ? 1 : 0; },
     [](CheckSettings& s, int index) { s.edition = index == 1 ? DebondEdition::Eighth2017 : DebondEdition::Ninth2020; }},
    {"Span", "Span", kSpanItems, kSpanStored,
     [](const CheckSettings& s) { return s.span == SpanBasis::BetweenBearings ? 1 : 0; },
     [](CheckSettings& s, int index) { s.span = index == 1 ? SpanBasis::BetweenBearings : SpanBasis::BeamLength; }},
};

const NumberSetting kNumbers[] = {
    {"BearingDistance", "Beam end to bearing", SettingUnit::Length, 100.0,
     [](CheckSettings& s) -> double& { return s.bearingDistance; }},
    {"Fps", "fps for ld", SettingUnit::Stress, 400.0, [](CheckSettings& s) -> double& { return s.fps; }},
    {"Fpe", "fpe for ld", SettingUnit::Stress, 400.0, [](CheckSettings& s) -> double& { return s.fpe; }},
    {"MinClearCover", "Minimum clear cover", SettingUnit::Section, 10.0,
     [](CheckSettings& s) -> double& { return s.minClearCover; }},
    {"MinSpacingHalfInch", "Minimum centre spacing, 1/2 in strands", SettingUnit::Section, 10.0,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[0]; }},
    {"MinSpacingNineSixteenths", "Minimum centre spacing, 9/16 in strands", SettingUnit::Section, 10.0,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[1]; }},
    {"MinSpacingPointSix", "Minimum centre spacing, 0.6 in strands", SettingUnit::Section, 10.0,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[2]; }},
};

} // namespace

ShownUnit UnitShown(SettingUnit unit, bool usUnits)
{
    switch (unit) {
    case SettingUnit::Length:
        return usUnits ? ShownUnit{" ft", 1.0, 3} : ShownUnit{" m", kMetresPerFoot, 3};
    case SettingUnit::Section:
        return usUnits ? ShownUnit{" in", 1.0, 3} : ShownUnit{" mm", kMillimetresPerInch, 1};
    case SettingUnit::Stress:
        break;
    }
    return usUnits ? ShownUnit{" ksi", 1.0, 1} : ShownUnit{" MPa", kMegapascalsPerKsi, 0};
}

std::span<const ChoiceSetting> ChoiceSettings() { return kChoices; }
std::span<const NumberSetting> NumberSettings() { return kNumbers; }

double ShownValue(double kept, const ShownUnit& unit)
{
    const double scale = std::pow(10.0, unit.decimals);
    return std::round(kept * unit.perUs * scale) / scale;
}

std::string ShownText(double shown, const ShownUnit& unit) { return fw::FormatFixed(shown, 0, unit.decimals); }

std::string NumberLabel(const NumberSetting& setting, bool usUnits)
{
    const ShownUnit unit = UnitShown(setting.unit, usUnits);
    CheckSettings defaults;
    return std::string(setting.label) + " (default " + ShownText(ShownValue(setting.field(defaults), unit), unit) +
           unit.suffix + "):";
}

double KeptValue(double shownNow, double shownBefore, double keptBefore, const ShownUnit& unit)
{
    return shownNow == shownBefore ? keptBefore : shownNow / unit.perUs;
}

CheckSettings LoadCheckSettings(const ReadSetting& read)
{
    CheckSettings s;
    for (const ChoiceSetting& choice : kChoices)
        if (const std::optional<std::string> value = read(choice.key))
            for (std::size_t i = 0; i < choice.stored.size(); ++i)
                if (*value == choice.stored[i])
                    choice.set(s, static_cast<int>(i));
    for (const NumberSetting& number : kNumbers)
        if (const std::optional<std::string> value = read(number.key)) {
            if (const std::optional<double> parsed = fw::ParseFormDouble(*value); parsed && *parsed >= 0.0 && std::isfinite(*parsed))
                number.field(s) = *parsed;
        }
    return s;
}

void StoreCheckSettings(const CheckSettings& settings, const WriteSetting& write)
{
    CheckSettings s = settings;
    for (const ChoiceSetting& choice : kChoices)
        write(choice.key, choice.stored[static_cast<std::size_t>(choice.get(s))]);
    for (const NumberSetting& number : kNumbers)
        write(number.key, fw::FormatShortest(number.field(s)));
}

} // namespace section
