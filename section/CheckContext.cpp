// The shared ground of the advisory checks: strands, span, development length and the web.
#include "section/CheckContext.h"

#include "framework/Numbers.h"
#include "results/SectionGeometry.h"

#include <algorithm>
#include <cmath>

namespace section {
namespace {

// Where a horizontal line at `y` crosses the closed outline, left to right.
std::vector<double> Crossings(const std::vector<Point>& outline, double y)
{
    std::vector<double> xs;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[i + 1];
        if ((a.y <= y) != (b.y <= y))
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The web as the narrowest slice of the outline, the flange as the widest. The width changes
// linearly between the heights of the points, so slices just above and below each suffice.
std::optional<WebLimits> WebOf(const std::vector<Point>& outline)
{
    if (outline.size() < 4)
        return std::nullopt;
    std::vector<double> heights;
    for (const Point& p : outline)
        heights.push_back(p.y);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const double bottom = heights.front();
    const double top = heights.back();
    const double step = 1e-6 * (top - bottom);
    if (!(step > 0.0))
        return std::nullopt;

    std::optional<WebLimits> web;
    double flange = 0.0;
    for (const double h : heights) {
        for (const double y : {h - step, h + step}) {
            if (y <= bottom || y >= top)
                continue;
            const std::vector<double> xs = Crossings(outline, y);
            if (xs.size() < 2 || xs.size() % 2 != 0)
                continue;
            double width = 0.0;
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                width += xs[i + 1] - xs[i];
            flange = std::max(flange, width);
            if (xs.size() == 2 && (!web || width < web->webWidth))
                web = WebLimits{xs[0], xs[1], width, 0.0};
        }
    }
    if (web)
        web->flangeWidth = flange;
    return web;
}

} // namespace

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
        if (strand.Debonded())
            ++debonded;
        strands.push_back(strand);
    }

    const bool bearings = settings.span == SpanBasis::BetweenBearings;
    const double bearing = settings.bearingDistance * (input.usUnits ? 1.0 : kMetresPerFoot);
    span = bearings ? input.beamLength - 2.0 * bearing : input.beamLength;
    spanText = bearings ? "between bearings (" + Length(bearing) + " in from each end)" : "the beam length";

    if (diameter > 0.0) {
        const double inches = kDebondedKappa * (settings.fps - 2.0 / 3.0 * settings.fpe)
                              * StrandDiameter(input.strandType, true);
        developmentLength = input.usUnits ? inches / 12.0 : inches * kMillimetresPerInch / 1000.0;
    }
    if (!geometry.schematic)
        web = WebOf(geometry.outline);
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
