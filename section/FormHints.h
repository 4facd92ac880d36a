#pragma once
// What the form's controls mean, as the engineer reads it where she looks: the tip of a grid cell
// (the codes it takes, or why it is closed), of a box (its unit and range) and of Continue (what
// it writes), and the status line (the strand count, the debonded share, the cell under the
// pointer). Both windows show these texts as they are; they are computed from the form as it
// stands whenever asked.
#include "section/GridNavigation.h"

#include <optional>
#include <string>

class CTendraView;

namespace section {

// The tip of control `controlId`; empty for a control that has none (or a hidden cell).
std::string ControlTip(const CTendraView& view, int controlId);

// The status line; `pointed` is the grid cell under the pointer, if any.
std::string StatusText(const CTendraView& view, std::optional<GridCell> pointed);

} // namespace section
