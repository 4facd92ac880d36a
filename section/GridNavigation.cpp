#include "section/GridNavigation.h"

#include "document/TendraDoc.h"
#include "form/CellRules.h"
#include "resources/ControlIds.h"

namespace section {

std::optional<GridCell> GridCellOf(int controlId)
{
    GridCell cell;
    if (!ids::FindGridCell(controlId, cell.row, cell.column))
        return std::nullopt;
    return cell;
}

std::optional<GridCell> NextGridCell(const fw::ControlModel& controls, GridCell from, GridStep step)
{
    const int rowStep = step == GridStep::Up ? 1 : step == GridStep::Down ? -1 : 0;
    const int columnStep = step == GridStep::Right ? 1 : step == GridStep::Left ? -1 : 0;
    GridCell cell = from;
    while (true) {
        cell.row += rowStep;
        cell.column += columnStep;
        if (cell.row < 1 || cell.row > CTendraDoc::kFormRows || cell.column < 0 || cell.column >= CTendraDoc::kFormColumns)
            return std::nullopt;
        if (form::TakesCode(controls, cell.row, cell.column))
            return cell;
    }
}

} // namespace section
