// The fill order by beam family, as data: where a family's cells come from, and how they are
// walked. Every family walks its rows from the bottom and each row from the centre outward (the
// entry cells are the left half, so the centre is the last entry column of a row); the web is the
// innermost entry column of the top row, walked from the top down. For the girders that is the
// web column; for the U-beam the two webs, for the double tees the stems.
#include "form/FillOrder.h"

#include "document/BeamTypes.h"
#include "form/CellRules.h"
#include "form/GridTemplates.h"

#include <algorithm>
#include <array>

namespace form {
namespace {

enum class CellSource {
    Template,  // the entry cells of the beam type's grid template
    Offered,   // the cells the form offers (a grid laid out by its size)
    None,      // no fill
};

struct FamilyFill {
    BeamFamily family;
    CellSource cells;
};

constexpr std::array<FamilyFill, 6> kFamilyFills{{
    {BeamFamily::Girder, CellSource::Template},
    {BeamFamily::Slab, CellSource::Template},
    {BeamFamily::UBeam, CellSource::Template},
    {BeamFamily::DoubleTee, CellSource::Template},
    {BeamFamily::Custom, CellSource::Offered},
    {BeamFamily::Unknown, CellSource::None},
}};

CellSource SourceOf(int beamType)
{
    const BeamFamily family = FamilyOf(beamType);
    for (const FamilyFill& fill : kFamilyFills)
        if (fill.family == family)
            return fill.cells;
    return CellSource::None;
}

} // namespace

FillOrder FillOrderOf(int beamType, const CellTakesCode& offered)
{
    FillOrder order;
    const CellSource source = SourceOf(beamType);
    if (source == CellSource::None)
        return order;
    const bool fromTemplate = source == CellSource::Template;
    // Every entry cell, blocked ones too: the web is where the template puts it.
    std::vector<std::vector<FillCell>> rows;
    for (int row = 1; row <= Layout::kFormRows; ++row) {
        std::vector<FillCell> cells;
        for (int column = kRuleColumns - 1; column >= 0; --column) {
            const bool entry = fromTemplate ? IsEntryCell(beamType, row, column) : offered(row, column);
            if (entry)
                cells.push_back({row, column});
        }
        if (!cells.empty())
            rows.push_back(std::move(cells));
    }
    if (rows.empty())
        return order;
    const int webColumn = rows.back().front().column;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (std::any_of(row->begin(), row->end(), [&](const FillCell& cell) { return cell.column == webColumn; }))
            order.web.push_back({row->front().row, webColumn});

    const auto blocked = [&](const FillCell& cell) { return !offered(cell.row, cell.column); };
    for (std::vector<FillCell>& cells : rows) {
        std::erase_if(cells, blocked);
        if (!cells.empty())
            order.rows.push_back(std::move(cells));
    }
    std::erase_if(order.web, blocked);
    return order;
}

} // namespace form
