#pragma once
// A debonding taken into the layout: the codes of the cells it changes, typed through the cell
// rules as a paste, and the debonded length of every group it uses, as typed into the group's box.
#include "form/PasteCells.h"

#include <array>
#include <optional>
#include <vector>

namespace form {

struct DebondCodes {
    std::vector<CellEdit> cells;                    // entry cells and their new codes
    std::array<std::optional<double>, 10> lengths;  // ft, m; by debond group: the groups it uses
};

// Types `codes` into `layout` (one paste), then the lengths into their groups' boxes.
PasteResult ApplyDebondCodes(Layout& layout, double centreLine, const DebondCodes& codes, const CellTakesCode& takesCode);

} // namespace form
