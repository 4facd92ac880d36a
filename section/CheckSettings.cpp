// The check settings as fields: what the dialogs show and the stores keep.
#include "section/CheckSettings.h"

namespace section {
namespace {

constexpr std::array<CheckSettingChoice, 3> kChoices{{
    {"Edition", "Debonding rules", {"9th", "8th"},
     {"AASHTO LRFD 9th Edition (2020)", "AASHTO LRFD 8th Edition (2017)"},
     [](const CheckSettings& s) { return s.edition == DebondEdition::Eighth2017 ? 1 : 0; },
     [](CheckSettings& s, int i) { s.edition = i == 1 ? DebondEdition::Eighth2017 : DebondEdition::Ninth2020; }},
    {"Span", "Span", {"Bearings", "Beam"},
     {"Between bearings (the form's bearing distance at each end)", "Beam length (the last station)"},
     [](const CheckSettings& s) { return s.span == SpanBasis::BeamLength ? 1 : 0; },
     [](CheckSettings& s, int i) { s.span = i == 1 ? SpanBasis::BeamLength : SpanBasis::BetweenBearings; }},
    {"Support", "Girder", {"Simple", "Continuous"},
     {"Simple span", "Simple span made continuous"},
     [](const CheckSettings& s) { return s.support == Support::MadeContinuous ? 1 : 0; },
     [](CheckSettings& s, int i) { s.support = i == 1 ? Support::MadeContinuous : Support::SimpleSpan; }},
}};

constexpr std::array<CheckSettingNumber, 6> kNumbers{{
    {"Fps", "fps for ld (placeholder: set the design's value)", SettingUnit::Stress, 400.0, true,
     [](CheckSettings& s) -> double& { return s.fps; }},
    {"Fpe", "fpe for ld (placeholder: set the design's value)", SettingUnit::Stress, 400.0, true,
     [](CheckSettings& s) -> double& { return s.fpe; }},
    {"MinClearCover", "Minimum clear cover (office value)", SettingUnit::SectionLength, 10.0, false,
     [](CheckSettings& s) -> double& { return s.minClearCover; }},
    {"MinSpacingHalfInch", "Minimum centre spacing, 1/2 in strands", SettingUnit::SectionLength, 10.0, false,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[0]; }},
    {"MinSpacingNineSixteenths", "Minimum centre spacing, 9/16 in strands", SettingUnit::SectionLength, 10.0, false,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[1]; }},
    {"MinSpacingPointSix", "Minimum centre spacing, 0.6 in strands", SettingUnit::SectionLength, 10.0, false,
     [](CheckSettings& s) -> double& { return s.minCentreSpacing[2]; }},
}};

} // namespace

std::span<const CheckSettingChoice> CheckSettingChoices() { return kChoices; }
std::span<const CheckSettingNumber> CheckSettingNumbers() { return kNumbers; }

} // namespace section
