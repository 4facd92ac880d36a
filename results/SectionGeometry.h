#pragma once
// The geometry behind the section files and the outline form of the drawing data, as pure
// functions: the kind of strand a cell holds, the row group counts, the area of one strand, the
// depth of every row group at every location, and the normalisation of the section outline.
// The writers and the section picture share them, so the picture shows what the files say.
#include "document/TendraDoc.h"
#include "results/ResultText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace results {

// Grid rows 0 to 8 carry strands.
inline constexpr int kStrandRows = CTendraDoc::kFormRows;

// Kind of strand a cell holds (debond group 0 to 9, straight, draped), or nothing.
inline std::optional<int> StrandKind(const std::string& cell)
{
    if (IsDigitCode(cell))
        return cell[0] - '0';
    if (IsLetterCode(cell, 'S'))
        return CTendraDoc::kStraightKind;
    if (IsLetterCode(cell, 'D'))
        return CTendraDoc::kDrapedKind;
    return std::nullopt;
}

using GroupCounts = std::array<std::array<int, CTendraDoc::kStrandKinds>, CTendraDoc::kFormRows>;

// Strands per grid row and kind, over the whole width of the grid.
inline GroupCounts CountRowGroups(const CTendraDoc::Grid& grid)
{
    GroupCounts counts{};
    for (int column = 0; column < CTendraDoc::kGridColumns; ++column)
        for (int row = 0; row < kStrandRows; ++row)
            if (const auto kind = StrandKind(grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]))
                ++counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(*kind)];
    return counts;
}

// Area of one strand by strand type index: square inches or square millimetres; 0 for an index
// outside 0 to 7 (no strand type chosen).
inline double StrandArea(int strandType, bool usUnits)
{
    struct Area { double us; double metric; };
    constexpr std::array<Area, 8> kAreas{{
        {0.153, 98.71}, {0.167, 107.74}, {0.153, 98.71}, {0.192, 123.87},
        {0.2, 129.03}, {0.192, 123.87}, {0.217, 140.0}, {0.217, 140.0},
    }};
    if (strandType < 0 || strandType >= static_cast<int>(kAreas.size()))
        return 0.0;
    const Area& area = kAreas[static_cast<std::size_t>(strandType)];
    return usUnits ? area.us : area.metric;
}

// What the depths along the beam are built from, in the document's units: lengths along the beam
// and the beam height in feet or metres, section dimensions in inches or millimetres.
struct DepthInputs {
    bool usUnits = true;
    double beamHeight = 0.0;
    double bottomCover = 0.0;
    double vertSpacing = 0.0;
    double drapeEndDepth = 0.0;    // top of beam to the lowest draped row at the end (ft, m)
    double drapeEndSpacing = 0.0;  // in, mm
    double holdDownDistance = 0.0;
    double beamLength = 0.0;
};

// Depth of grid row `row` below the top of the beam (ft, m).
inline double RowDepth(const DepthInputs& in, int row)
{
    const double perLength = SectionUnitsPerLength(in.usUnits);
    return in.beamHeight - (in.bottomCover / perLength + row * in.vertSpacing / perLength);
}

// Depth at the beam end of the draped row group that is `drapedIndex`-th from the bottom.
inline double DrapedEndDepth(const DepthInputs& in, int drapedIndex)
{
    return in.drapeEndDepth - drapedIndex * in.drapeEndSpacing / SectionUnitsPerLength(in.usUnits);
}

// One line of distance.dat: a row group with strands and its depth at every location.
struct RowGroupDepths {
    int row = 0;
    int kind = 0;  // debond group 0 to 9, CTendraDoc::kStraightKind, CTendraDoc::kDrapedKind
    int count = 0;
    std::vector<double> depths;
};

// Distance from the nearer end that a station past the far hold-down point is measured by:
// the entry at the mirrored place in the list when it is the mirror of `x` (within 1e-9 of the
// beam length, so a symmetric list keeps its own stations to the last bit), else L - x. Taking
// the mirrored entry blindly put a draped row inches off wherever the list was not symmetric.
inline double FarEndDistance(std::span<const double> locations, std::size_t index, double beamLength)
{
    const double mirrored = locations[locations.size() - 1 - index];
    const double fromFarEnd = beamLength - locations[index];
    const double tolerance = 1e-9 * std::max(std::abs(beamLength), 1.0);
    return std::abs(mirrored - fromFarEnd) <= tolerance ? mirrored : fromFarEnd;
}

// Every row group with strands, row by row from the bottom and within a row in the order debond
// group 0 to 9, straight, draped, with its depth at each location. A draped row group runs
// straight from its end depth down to the hold-down point, level in between, and back up towards
// the far end.
inline std::vector<RowGroupDepths> RowGroupDepthLines(const GroupCounts& counts, const DepthInputs& in,
                                                      std::span<const double> locations)
{
    std::vector<RowGroupDepths> lines;
    const int locationCount = static_cast<int>(locations.size());
    const double halfSpan = in.beamLength - in.holdDownDistance;
    int drapedRow = 0;  // draped row groups so far, counted from the bottom
    for (int row = 0; row < kStrandRows; ++row) {
        const double middle = RowDepth(in, row);
        for (int kind = 0; kind < CTendraDoc::kStrandKinds; ++kind) {
            const int count = counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)];
            if (count <= 0)
                continue;
            RowGroupDepths line{row, kind, count, {}};
            line.depths.reserve(locations.size());
            if (kind != CTendraDoc::kDrapedKind) {
                line.depths.assign(locations.size(), middle);
            } else {
                const double end = DrapedEndDepth(in, drapedRow);
                const double slope = std::tan(std::atan((middle - end) / in.holdDownDistance));
                for (int i = 0; i < locationCount; ++i) {
                    const double x = locations[static_cast<std::size_t>(i)];
                    if (x < in.holdDownDistance)
                        line.depths.push_back(end + slope * x);
                    else if (x <= halfSpan)
                        line.depths.push_back(middle);
                    else
                        line.depths.push_back(
                            end + slope * FarEndDistance(locations, static_cast<std::size_t>(i), in.beamLength));
                }
                ++drapedRow;
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

struct OutlinePlacement {
    double lowestY = 0.0;     // min(0, smallest y)
    double lowerLeftX = 0.0;  // x of the leftmost point at the lowest level
};

// Puts the outline into the order the drawing program expects: closed, starting from its
// lower-left corner and running to the right along the bottom. Reads only the points it holds.
inline OutlinePlacement NormaliseOutline(std::vector<OutlinePoint>& points)
{
    OutlinePlacement placement;
    for (const OutlinePoint& point : points)
        placement.lowestY = std::min(placement.lowestY, point.y);
    if (points.empty())
        return placement;

    // The first point at the lowest level, or the first point of all when none lies that low
    // (an outline wholly above y = 0); then the leftmost point at exactly that level.
    const auto first = std::find_if(points.begin(), points.end(),
                                    [&](const OutlinePoint& p) { return p.y <= placement.lowestY; });
    placement.lowerLeftX = first != points.end() ? first->x : points.front().x;
    std::size_t start = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].y == placement.lowestY && points[i].x < placement.lowerLeftX) {
            placement.lowerLeftX = points[i].x;
            start = i;
        }
    }

    // Begin at the corner: the old closing point goes, and the new list closes on its new start.
    if (start != 0) {
        const std::size_t n = points.size();
        std::vector<OutlinePoint> rotated;
        rotated.reserve(n);
        rotated.insert(rotated.end(), points.begin() + static_cast<std::ptrdiff_t>(start), points.end() - 1);
        rotated.insert(rotated.end(), points.begin(), points.begin() + static_cast<std::ptrdiff_t>(start));
        rotated.push_back(points[start]);
        points = std::move(rotated);
    }

    // Run to the right along the bottom edge.
    if (points.size() >= 2 && points[0].x > points[1].x && points[0].y == points[1].y)
        std::reverse(points.begin(), points.end());
    return placement;
}

// The x the strand grid of the outline form starts from (before the side cover): the outline's
// lower-left corner in both unit systems. (US units once took the first point of the list, which
// put every strand off by the overhang when the list began at a wider top flange.)
inline double StrandOriginX(const OutlinePlacement& placement) { return placement.lowerLeftX; }

// How far the outline form lifts the outline so that its lowest point sits at 0 (ft, m).
inline double OutlineShift(const OutlinePlacement& placement) { return placement.lowestY < 0.0 ? -placement.lowestY : 0.0; }

// Where the outline form puts a strand of the grid (ft, m): from the strand origin by the
// spacings (in, mm), a column to the right and a row up at a time.
struct StrandGrid {
    double originX = 0.0;      // the left strand column: side cover and outline origin
    double bottomCover = 0.0;  // in, mm
    double horzSpacing = 0.0;  // in, mm
    double vertSpacing = 0.0;  // in, mm
    double perLength = 12.0;   // in per ft or mm per m

    double X(int column) const { return originX + column * horzSpacing / perLength; }
    double Y(int row) const { return bottomCover / perLength + row * vertSpacing / perLength; }
};

} // namespace results
