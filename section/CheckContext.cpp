// The shared ground of the advisory checks: strands, span, development length and the web.
#include "section/CheckContext.h"

#include "section/OutlineSlices.h"

#include "framework/Numbers.h"
#include "results/SectionGeometry.h"

#include <algorithm>
#include <cmath>

namespace section {

std::string Where(const CheckStrand& strand)
{
    return "Row " + std::to_string(strand.row + 1) + ", column " + std::to_string(strand.column + 1);
}

CheckContext::CheckContext(const SectionInput& in, const CheckSettings& set)
    : input(in), settings(set), geometry(BuildGeometry(in))
{
    perLength = results::SectionUnitsPerLength(input.usUnits);
    diameter = StrandDiameter(input.strandType, input.usUnits);

    const results::DepthInputs depths{input.usUnits, input.beamHeight, input.bottomCover, input.vertSpacing,
                                      input.drapeEndDepth, input.drapeEndSpacing, input.holdDownDistance,
                                      input.beamLength};
    // The draped row groups from the bottom take the end depths one after the other.
    std::array<int, results::kStrandRows> drapedIndex{};
    int draped = 0;
    const results::GroupCounts counts = results::CountRowGroups(input.grid);
    for (int row = 0; row < results::kStrandRows; ++row)
        drapedIndex[static_cast<std::size_t>(row)] =
            counts[static_cast<std::size_t>(row)][CTendraDoc::kDrapedKind] > 0 ? draped++ : -1;

    for (const StrandMark& mark : geometry.strands) {
        CheckStrand strand;
        strand.column = mark.column;
        strand.row = mark.row;
        strand.kind = results::StrandKind(mark.code).value_or(CTendraDoc::kStraightKind);
        strand.at = mark.at;
        strand.atEnd = mark.at;
        if (strand.kind == CTendraDoc::kDrapedKind)
            strand.atEnd.y = input.beamHeight
                             - results::DrapedEndDepth(depths, drapedIndex[static_cast<std::size_t>(mark.row)]);
        // A group of length 0 debonds nothing: its strands are bonded for every rule, the summary
        // and shield.dat alike.
        if (strand.kind < CTendraDoc::kStraightKind) {
            strand.debonded = DebondsAs(strand.kind);
            if (!strand.debonded && std::find(zeroLengthGroups.begin(), zeroLengthGroups.end(), strand.kind)
                                        == zeroLengthGroups.end())
                zeroLengthGroups.push_back(strand.kind);
        }
        if (strand.Debonded())
            ++debonded;
        strands.push_back(strand);
    }

    std::sort(zeroLengthGroups.begin(), zeroLengthGroups.end());

    const bool bearings = settings.span == SpanBasis::BetweenBearings;
    span = bearings ? input.beamLength - 2.0 * input.bearingDistance : input.beamLength;
    spanText = bearings ? "between bearings (" + Length(input.bearingDistance) + " in from each end, the form's bearing distance)"
                        : "the beam length";

    if (diameter > 0.0) {
        const double inches = kDebondedKappa * (settings.fps - 2.0 / 3.0 * settings.fpe)
                              * StrandDiameter(input.strandType, true);
        developmentLength = input.usUnits ? inches / 12.0 : inches * kMillimetresPerInch / 1000.0;
    }
    if (!geometry.schematic) {
        // Worked out once per outline, with its profile.
        const SliceFacts& facts = geometry.profile->Facts();
        web = facts.web;
        bottomFlange = facts.bottomFlange;
        webs = facts.webs;
    }
}

bool CheckContext::DebondsAs(int kind) const
{
    return kind >= 0 && kind < CTendraDoc::kStraightKind && input.debondLength[static_cast<std::size_t>(kind)] > 0.0;
}

std::string CheckContext::Length(double value) const
{
    return fw::FormatFixed(value, 0, input.usUnits ? 2 : 3) + (input.usUnits ? " ft" : " m");
}

std::string CheckContext::Section(double value) const
{
    return fw::FormatFixed(value, 0, input.usUnits ? 2 : 1) + (input.usUnits ? " in" : " mm");
}

} // namespace section
