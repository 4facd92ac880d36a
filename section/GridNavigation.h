#pragma once
// Spreadsheet-like movement over the form's grid: from a cell to the nearest shown, enabled cell
// in one direction, skipping hidden and disabled cells; nowhere at the edge of the grid.
#include "framework/ControlModel.h"

#include <optional>

namespace section {

enum class GridStep { Left, Right, Up, Down };

struct GridCell {
    int row = 1;     // 1..9, from the bottom
    int column = 0;  // 0..20
    bool operator==(const GridCell&) const = default;
};

// The form row and column of a grid cell control, or nothing for any other control.
std::optional<GridCell> GridCellOf(int controlId);

// The next shown, enabled cell from `from` in direction `step` (Up goes to a higher row).
std::optional<GridCell> NextGridCell(const fw::ControlModel& controls, GridCell from, GridStep step);

} // namespace section
