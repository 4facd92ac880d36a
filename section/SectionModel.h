#pragma once
// The section picture as data: what the form's working copy says about the beam section (the
// input), and where the outline, the strands and the free and blocked strand positions lie (the
// geometry). Coordinates are those of the drawing data: feet or metres, x to the right, y up from
// the bottom of the beam; strands sit where the result files put them.
#include "document/TendraDoc.h"
#include "section/OutlineProfile.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CTendraView;

namespace section {

// A strand position the engineer may fill, with the entry cell on the form that sets it.
struct PermittedPosition {
    int column = 0;       // full-grid column, 0 at the left edge of the section
    int row = 0;          // grid row, 0 at the bottom
    int entryRow = 1;     // form row 1..9 of the entry cell
    int entryColumn = 0;  // form column 0..20 of the entry cell
};

// Everything the picture, the summary, the elevation and the checks read, in the document's units:
// lengths along the beam and the beam height in feet or metres, section dimensions in inches or
// millimetres.
struct SectionInput {
    bool usUnits = true;
    int beamType = 0;
    int strandType = 0;
    double beamHeight = 0.0;
    double bottomCover = 0.0;
    double sideCover = 0.0;
    double vertSpacing = 0.0;
    double horzSpacing = 0.0;
    double drapeEndDepth = 0.0;  // ft or m (the form shows inches in US units)
    double drapeEndSpacing = 0.0;
    double holdDownDistance = 0.0;
    double beamLength = 0.0;
    double bearingDistance = 0.0;  // ft or m, from each beam end to its bearing (the form's box)
    std::array<double, 10> debondLength{};
    std::vector<double> locations;
    // The cells as the result files would read them if the form were stored now.
    CTendraDoc::Grid grid;
    SharedOutline outline;  // as read from coord.dat; empty when none
    std::vector<PermittedPosition> permitted;
    // Strands ringed for the engineer (full-grid column and row): those a proposed debonding,
    // not yet taken, would debond. Empty for the layout as it stands.
    std::vector<std::pair<int, int>> marked;
};

// The form's working copy: its members and cells, the document's full grid where the cell rules
// write straight into it, the stations and the outline of the document, and the positions the form
// shows for entry (with their mirror images).
SectionInput SectionInputFromForm(const CTendraView& view);
// The same with the numbers and cells of `shown` (the working layout with the boxes as they stand).
SectionInput SectionInputFromForm(const CTendraView& view, const Layout& shown);
// The same with the document's outline as `outline` holds it (made once: see OutlineCache).
SectionInput SectionInputFromForm(const CTendraView& view, const Layout& shown, const SharedOutline& outline);

enum class StrandKind { Straight, Draped, Debonded };

struct StrandMark {
    int column = 0;
    int row = 0;
    Point at;
    StrandKind kind = StrandKind::Straight;
    int group = -1;  // debond group 0 to 9 of a debonded strand
    std::string code;
};

struct PositionMark {
    int column = 0;
    int row = 0;
    Point at;
};

struct SectionGeometry {
    // The outline as the drawing data holds it (normalised and raised to y >= 0), closed; or, when
    // no outline was read, the schematic box of the grid's extent. `outline` is its points.
    std::shared_ptr<const OutlineProfile> profile;
    std::span<const Point> outline;
    bool schematic = true;
    std::vector<StrandMark> strands;
    std::vector<PositionMark> emptyPositions;    // offered by the form, holding no strand
    std::vector<PositionMark> blockedPositions;  // code X
    Bounds bounds;                               // everything above, with nothing cut off
    double originX = 0.0;                        // x of grid column 0 (ft, m)
    double unitsPerLength = 12.0;                // inches or millimetres per foot or metre
};

// Centre of the strand in grid cell (column, row), where the drawing data puts it.
Point StrandPosition(const SectionInput& input, double originX, int column, int row);

SectionGeometry BuildGeometry(const SectionInput& input);

// The offered position whose strand would cover `at` (within half the smaller spacing).
std::optional<PermittedPosition> PositionAt(const SectionGeometry& geometry, const SectionInput& input, Point at);

} // namespace section
