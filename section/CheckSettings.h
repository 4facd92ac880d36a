#pragma once
// What the advisory checks are measured against, as the engineer set it: the edition of the
// debonding rules, the span and how the girder is supported, the stresses of the development
// length, the clear cover and the strand spacing. Values are kept in US customary units whatever
// the layout's units (inches, ksi), so one setting serves both; the checks convert them for a
// metric layout. The bearing distance is no setting: it is the form's, from location.dat.
//
// The settings as fields with their labels and stored keys (CheckSettingChoices,
// CheckSettingNumbers) are what every window's settings dialog shows and every store keeps.
#include <array>
#include <span>

namespace section {

enum class DebondEdition { Ninth2020, Eighth2017 };

// Which length the span-based limits use: the span between bearings (the beam length less the
// form's bearing distance at each end), or the whole beam length.
enum class SpanBasis { BetweenBearings, BeamLength };

// A simple span, or simple-span girders made continuous for later loads: the debonded length
// limit holds for simple spans; continuity adds restraint moments the checks cannot judge.
enum class Support { SimpleSpan, MadeContinuous };

// Nominal strand sizes of the strand type index (1/2 in, 9/16 in, 0.6 in).
inline constexpr int kStrandSizes = 3;

struct CheckSettings {
    DebondEdition edition = DebondEdition::Ninth2020;
    SpanBasis span = SpanBasis::BetweenBearings;
    Support support = Support::SimpleSpan;
    // Strand stresses of the development length: at nominal resistance and after losses (ksi).
    // Placeholders until the engineer sets the design's values: Grade 270 strand at its tensile
    // strength and a low effective stress, both of which lengthen ld.
    double fps = 270.0;
    double fpe = 150.0;
    // From the outline to the strand's surface (in): an office value, common state practice.
    double minClearCover = 1.5;
    // Minimum centre-to-centre spacing per strand size, 1/2 in, 9/16 in, 0.6 in (in), after the
    // AASHTO LRFD table of pretensioning strand spacing.
    std::array<double, kStrandSizes> minCentreSpacing{1.75, 2.0, 2.0};

    bool operator==(const CheckSettings&) const = default;
};

// What a number setting measures: it is kept in the first unit and shown in the layout's.
enum class SettingUnit { SectionLength, Stress };  // in / mm, ksi / MPa

struct CheckSettingNumber {
    const char* key;    // the store's name for it
    const char* label;  // the dialog's, without the default
    SettingUnit unit;
    double maximum;     // in the kept unit
    bool placeholder;   // a value the engineer must set: the default stands for nothing
    double& (*value)(CheckSettings&);
};

// A setting of two choices; index 0 is the first of `options`.
struct CheckSettingChoice {
    const char* key;
    const char* label;
    std::array<const char*, 2> stored;   // the store's words for the two choices
    std::array<const char*, 2> options;  // the dialog's
    int (*get)(const CheckSettings&);
    void (*set)(CheckSettings&, int);
};

std::span<const CheckSettingChoice> CheckSettingChoices();
std::span<const CheckSettingNumber> CheckSettingNumbers();

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMegapascalsPerKsi = 6.894757;

// Size index 0 to 2 of a strand type, or -1 when no strand type is chosen.
inline int StrandSize(int strandType) { return strandType >= 0 && strandType <= 7 ? strandType / 3 : -1; }

// Nominal diameter of a strand type (in or mm); 0 when no strand type is chosen.
inline double StrandDiameter(int strandType, bool usUnits)
{
    constexpr std::array<double, kStrandSizes> kInches{0.5, 0.5625, 0.6};
    const int size = StrandSize(strandType);
    if (size < 0)
        return 0.0;
    const double inches = kInches[static_cast<std::size_t>(size)];
    return usUnits ? inches : inches * kMillimetresPerInch;
}

} // namespace section
