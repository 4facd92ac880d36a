#include "section/CheckSettingsForm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Store = std::map<std::string, std::string, std::less<>>;

section::CheckSettings Load(const Store& store)
{
    return section::LoadCheckSettings([&](std::string_view key) -> std::optional<std::string> {
        const auto it = store.find(key);
        return it == store.end() ? std::nullopt : std::optional(it->second);
    });
}

TEST(CheckSettingsForm, SettingsStoredAsTextComeBackAsTheyWere)
{
    section::CheckSettings settings;
    settings.edition = section::DebondEdition::Eighth2017;
    settings.span = section::SpanBasis::BeamLength;
    settings.support = section::Support::MadeContinuous;
    settings.minCentreSpacing[2] = 2.1;
    Store store;
    section::StoreCheckSettings(settings, [&](std::string_view key, const std::string& value) { store[std::string(key)] = value; });
    EXPECT_EQ(store.at("Edition"), "8th");
    EXPECT_EQ(store.at("Span"), "Beam");
    EXPECT_EQ(store.at("Support"), "Continuous");
    EXPECT_EQ(store.at("MinSpacingPointSix"), "2.1");
    EXPECT_EQ(Load(store), settings);
}

TEST(CheckSettingsForm, AMissingOrUnreadableValueKeepsItsDefault)
{
    const section::CheckSettings defaults;
    EXPECT_EQ(Load({}), defaults);
    const section::CheckSettings read = Load({{"Edition", "7th"}, {"Fps", "lots"}, {"Fpe", "-3"}, {"MinClearCover", "1.25"}});
    EXPECT_EQ(read.edition, defaults.edition);
    EXPECT_EQ(read.fps, defaults.fps);
    EXPECT_EQ(read.fpe, defaults.fpe);
    EXPECT_EQ(read.minClearCover, 1.25);
}

TEST(CheckSettingsForm, AMetricValueLeftAsShownKeepsTheUsValue)
{
    const section::ShownUnit mm = section::UnitShown(section::SettingUnit::SectionLength, false);
    const double kept = 2.25;  // in
    const double shown = section::ShownValue(kept, mm);
    EXPECT_EQ(section::ShownText(shown, mm), "57.2");
    EXPECT_EQ(section::KeptValue(shown, shown, kept, mm), kept);
    EXPECT_DOUBLE_EQ(section::KeptValue(50.8, shown, kept, mm), 2.0);
    EXPECT_EQ(section::NumberLabel(section::CheckSettingNumbers()[0], true),
              "fps for ld (placeholder: set the design's value) (default 270.0 ksi):");
}

} // namespace
