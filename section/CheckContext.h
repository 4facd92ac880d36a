#pragma once
// What every advisory check reads, worked out once per run: the layout with its geometry, the
// strands one by one, the span and the lengths the rules are measured with. Internal to the checks.
#include "document/BeamTypes.h"
#include "section/CheckSettings.h"
#include "section/OutlineSlices.h"
#include "section/SectionModel.h"

#include <optional>
#include <string>
#include <vector>

namespace section {

// The development length of a debonded strand takes kappa = 2.0.
inline constexpr double kDebondedKappa = 2.0;

struct CheckStrand {
    int column = 0;  // full-grid column, 0 at the left
    int row = 0;     // grid row, 0 at the bottom
    int kind = 0;    // debond group 0 to 9, CTendraDoc::kStraightKind or kDrapedKind
    Point at;        // at midspan (ft, m)
    Point atEnd;     // at the beam end: draped strands at their end depth (ft, m)
    bool debonded = false;  // of a debond group whose length is more than 0
    bool Debonded() const { return debonded; }
};

struct CheckContext {
    const SectionInput& input;
    const CheckSettings& settings;
    SectionGeometry geometry;
    std::vector<CheckStrand> strands;  // column by column, bottom row first
    int debonded = 0;                  // strands of a debond group of length more than 0
    double perLength = 12.0;           // in per ft, mm per m
    double diameter = 0.0;             // in, mm; 0 without a strand type
    double span = 0.0;                 // ft, m
    std::string spanText;              // what the span is, for the table
    double developmentLength = 0.0;    // ft, m; 0 without a strand type
    std::optional<WebLimits> web;      // with an outline that has a single narrowest slice
    std::optional<BottomFlange> bottomFlange;  // with an outline whose bottom is one piece
    std::vector<SlicePart> webs;       // the webs or stems of the outline, left to right
    std::vector<int> zeroLengthGroups; // debond groups in use whose length is 0 (bonded)

    CheckContext(const SectionInput& input, const CheckSettings& settings);

    // Whether a strand of `kind` is debonded: it belongs to a debond group whose length is more
    // than 0 (a group of length 0 debonds nothing).
    bool DebondsAs(int kind) const;

    std::string Length(double value) const;   // ft or m, "12.50 ft"
    std::string Section(double value) const;  // in or mm, "1.25 in"
    double InSectionUnits(double inches) const { return input.usUnits ? inches : inches * kMillimetresPerInch; }
};

// "Row 2, column 5", counted from the bottom and from the left, as the engineer sees them.
std::string Where(const CheckStrand& strand);

} // namespace section
