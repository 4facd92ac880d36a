#pragma once
// What the advisory checks are measured against, as the engineer set it: the edition of the
// debonding rules, the span, the stresses of the development length, the clear cover and the
// strand spacing. Values are kept in US customary units whatever the layout's units (inches, feet,
// ksi), so one setting serves both; the checks convert them for a metric layout.
#include <array>

namespace section {

enum class DebondEdition { Ninth2020, Eighth2017 };

// Which length the span-based limits use: the beam length (the last station), or the span
// between bearings, the beam length less a bearing distance at each end.
enum class SpanBasis { BeamLength, BetweenBearings };

// Nominal strand sizes of the strand type index (1/2 in, 9/16 in, 0.6 in).
inline constexpr int kStrandSizes = 3;

struct CheckSettings {
    DebondEdition edition = DebondEdition::Ninth2020;
    SpanBasis span = SpanBasis::BeamLength;
    double bearingDistance = 0.0;  // ft, from each beam end to its bearing
    // Strand stresses of the development length: at nominal resistance and after losses (ksi).
    // Grade 270 strand at its tensile strength and a low effective stress: both lengthen ld.
    double fps = 270.0;
    double fpe = 150.0;
    double minClearCover = 1.0;  // in, from the outline to the strand's surface
    // Minimum centre-to-centre spacing per strand size, 1/2 in, 9/16 in, 0.6 in (in).
    std::array<double, kStrandSizes> minCentreSpacing{2.0, 2.25, 2.0};

    bool operator==(const CheckSettings&) const = default;
};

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
