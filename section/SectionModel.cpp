// The section picture's input from the form, and the geometry of outline, strands and positions.
#include "section/SectionModel.h"

#include "document/BeamTypes.h"
#include "form/GridTemplates.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"
#include "results/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace section {
namespace {

constexpr int kFormRows = CTendraDoc::kFormRows;
constexpr int kFormColumns = CTendraDoc::kFormColumns;
constexpr int kRuleColumns = CTendraView::kRuleColumns;

// Beam types whose cells follow the free rule: their mirror images exist only in the full grid.
bool UsesFreeRule(int beamType) { return !FormHoldsSection(beamType); }

// Columns of a template that shows both halves of the section (0 when it has no mirror cells).
int TemplateColumns(int beamType)
{
    const std::optional<form::BeamTypeInfo> type = form::FindBeamType(beamType);
    if (!type)
        return 0;
    int columns = 0;
    for (int row = 1; row <= kFormRows; ++row) {
        const form::ColumnSpan mirror = type->grid->MirrorColumns(row);
        if (!mirror.Empty())
            columns = std::max(columns, mirror.last + 1);
    }
    return columns;
}

void AddPermitted(std::vector<PermittedPosition>& permitted, PermittedPosition position)
{
    const auto same = [&](const PermittedPosition& p) { return p.column == position.column && p.row == position.row; };
    if (std::none_of(permitted.begin(), permitted.end(), same))
        permitted.push_back(position);
}

std::vector<PermittedPosition> OfferedPositions(const CTendraView& view)
{
    std::vector<PermittedPosition> permitted;
    const fw::ControlModel& controls = view.Controls();
    const bool freeRule = UsesFreeRule(view.Form().m_beamType);
    const int templateColumns = TemplateColumns(view.Form().m_beamType);
    for (int row = 1; row <= kFormRows; ++row) {
        for (int column = 0; column < kFormColumns; ++column) {
            const int id = ids::GridCellId(row, column);
            if (!controls.IsShown(id))
                continue;
            if (freeRule) {
                AddPermitted(permitted, {column, row - 1, row, column});
                // The mirror image the free rule writes into the document's full grid.
                if (const int mirror = column < kRuleColumns ? form::FreeRuleMirror(view.Form().m_centreLine, column) : -1;
                    mirror >= 0)
                    AddPermitted(permitted, {mirror, row - 1, row, column});
            } else if (form::IsMirrorCell(view.Form().m_beamType, row, column) && !controls.IsEnabled(id)
                       && templateColumns > column) {
                // A read-only mirror cell: its entry cell sets it.
                AddPermitted(permitted, {column, row - 1, row, templateColumns - 1 - column});
            } else {
                AddPermitted(permitted, {column, row - 1, row, column});
            }
        }
    }
    return permitted;
}

} // namespace

SectionInput SectionInputFromForm(const CTendraView& view) { return SectionInputFromForm(view, view.Working()); }

SectionInput SectionInputFromForm(const CTendraView& view, const Layout& shown)
{
    const CTendraDoc& doc = view.GetDocument();
    return SectionInputFromForm(view, shown, doc.m_hasOutline ? SharedOutline(doc.m_outline) : SharedOutline());
}

SectionInput SectionInputFromForm(const CTendraView& view, const Layout& shown, const SharedOutline& outline)
{
    const CTendraDoc& doc = view.GetDocument();
    SectionInput input;
    input.usUnits = doc.IsUsUnits();
    input.beamType = shown.m_beamType;
    input.strandType = shown.m_strandType;
    input.beamHeight = shown.m_beamHeight;
    input.bottomCover = shown.m_bottomCover;
    input.sideCover = shown.m_sideCover;
    input.vertSpacing = shown.m_vertSpacing;
    input.horzSpacing = shown.m_horzSpacing;
    input.drapeEndDepth = StoredDrapeEndDepth(shown.m_drapeEndDepth, input.usUnits);
    input.drapeEndSpacing = shown.m_drapeEndSpacing;
    input.holdDownDistance = shown.m_holdDownDistance;
    input.beamLength = doc.m_beamLength;
    // The form shows the bearing distance in inches for US units, like the drape end depth.
    input.bearingDistance = input.usUnits ? view.Form().m_bearingDistance / 12.0 : view.Form().m_bearingDistance;
    input.debondLength = shown.m_debondLength;

    const std::span<const double> locations = doc.Locations();
    input.locations.assign(locations.begin(), locations.end());

    // The working grid: what storing the form would leave in the document.
    input.grid = shown.m_grid;

    input.outline = outline;
    input.permitted = OfferedPositions(view);
    return input;
}

Point StrandPosition(const SectionInput& input, double originX, int column, int row)
{
    const results::StrandGrid strands{originX, input.bottomCover, input.horzSpacing, input.vertSpacing,
                                      results::SectionUnitsPerLength(input.usUnits)};
    return {strands.X(column), strands.Y(row)};
}

SectionGeometry BuildGeometry(const SectionInput& input)
{
    SectionGeometry geometry;
    const double perLength = results::SectionUnitsPerLength(input.usUnits);
    geometry.unitsPerLength = perLength;

    // The outline as the drawing data writes it, and the strand origin that goes with it.
    if (!input.outline.empty()) {
        geometry.profile = input.outline.Drawn();
        geometry.schematic = false;
        geometry.originX = input.sideCover / perLength + input.outline.StrandOriginX();
    } else {
        geometry.originX = input.sideCover / perLength;
    }

    int lastColumn = -1;
    int lastRow = -1;
    const auto note = [&](int column, int row) {
        lastColumn = std::max(lastColumn, column);
        lastRow = std::max(lastRow, row);
    };
    for (int column = 0; column < CTendraDoc::kGridColumns; ++column) {
        for (int row = 0; row < results::kStrandRows; ++row) {
            const std::string& cell = input.grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const Point at = StrandPosition(input, geometry.originX, column, row);
            if (const auto kind = results::StrandKind(cell)) {
                StrandMark mark{column, row, at, StrandKind::Straight, -1, cell};
                if (*kind == CTendraDoc::kDrapedKind) {
                    mark.kind = StrandKind::Draped;
                } else if (*kind < CTendraDoc::kStraightKind) {
                    mark.kind = StrandKind::Debonded;
                    mark.group = *kind;
                }
                geometry.strands.push_back(mark);
                note(column, row);
            } else if (results::IsLetterCode(cell, 'X')) {
                geometry.blockedPositions.push_back({column, row, at});
                note(column, row);
            }
        }
    }
    for (const PermittedPosition& p : input.permitted) {
        if (p.column < 0 || p.column >= CTendraDoc::kGridColumns || p.row < 0 || p.row >= results::kStrandRows)
            continue;
        note(p.column, p.row);
        const std::string& cell = input.grid[static_cast<std::size_t>(p.column)][static_cast<std::size_t>(p.row)];
        if (!results::StrandKind(cell) && !results::IsLetterCode(cell, 'X'))
            geometry.emptyPositions.push_back({p.column, p.row, StrandPosition(input, geometry.originX, p.column, p.row)});
    }

    if (geometry.schematic) {
        // A box from the left side of the beam to the mirrored side cover, bottom to top.
        const double width = 2.0 * input.sideCover / perLength + std::max(lastColumn, 0) * input.horzSpacing / perLength;
        double height = input.beamHeight;
        if (height <= 0.0)
            height = 2.0 * input.bottomCover / perLength + std::max(lastRow, 0) * input.vertSpacing / perLength;
        geometry.profile = std::make_shared<const OutlineProfile>(
            std::vector<Point>{{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}, {0.0, 0.0}});
    }
    geometry.outline = geometry.profile->Points();

    // The outline's extent, then everything drawn over it.
    Bounds& b = geometry.bounds;
    b = geometry.profile->Extent();
    const auto extend = [&](Point p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    };
    for (const StrandMark& s : geometry.strands)
        extend(s.at);
    for (const PositionMark& p : geometry.emptyPositions)
        extend(p.at);
    for (const PositionMark& p : geometry.blockedPositions)
        extend(p.at);
    if (b.left > b.right) {
        b = {};
    }
    return geometry;
}

std::optional<PermittedPosition> PositionAt(const SectionGeometry& geometry, const SectionInput& input, Point at)
{
    const double perLength = geometry.unitsPerLength;
    double reach = std::numeric_limits<double>::infinity();
    for (double spacing : {input.horzSpacing, input.vertSpacing})
        if (spacing > 0.0)
            reach = std::min(reach, 0.5 * spacing / perLength);
    if (!std::isfinite(reach))
        reach = 1.0 / perLength;  // an inch or a millimetre

    std::optional<PermittedPosition> nearest;
    double nearestDistance = reach;
    for (const PermittedPosition& p : input.permitted) {
        const Point centre = StrandPosition(input, geometry.originX, p.column, p.row);
        const double distance = std::hypot(centre.x - at.x, centre.y - at.y);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = p;
        }
    }
    return nearest;
}

} // namespace section
