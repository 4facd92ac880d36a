#pragma once
// The grid cell rules as a function: the working layout and one edit of a cell of form columns 0
// to 13 go in; the layout after the edit and what the screen must then do come out. The rules
// never touch the screen or the form's controls. The form applies the effects after a typed code
// (CTendraView::OnGridCellChange); a paste runs the rules over many cells and collects them.
//
// Invariants of every result:
// - the layout's counters agree with its grid: debond group counts, draped strands, filled cells
//   and the strand count;
// - a refused code empties its cell and leaves nothing behind (no mirror copy, grid entry,
//   counted debond group or draped strand);
// - a debond group whose count falls to zero has its length zeroed, and drape switched off
//   zeroes the three drape values; the boxes of both are switched off in the effects;
// - messages are listed in the order the engineer is to read them.
#include "document/Layout.h"

namespace fw {
class ControlModel;
}

#include <optional>
#include <string>
#include <vector>

namespace form {

inline constexpr int kRuleColumns = 14;  // form columns 0 to 13 have cell rules

struct CellEdit {
    int row = 1;       // 1..9, from the bottom
    int column = 0;    // 0..13, from the left
    std::string code;  // the cell's new text; a single blank reads as empty
};

struct RuleMessage {
    enum class Kind { Refusal, Warning };
    Kind kind = Kind::Refusal;
    std::string text;
};

struct BoxSwitch {
    int id = 0;  // a control of the form
    bool enabled = false;
};

struct CellRuleEffects {
    std::vector<RuleMessage> messages;  // to show, in order
    std::vector<BoxSwitch> boxes;       // to apply in order: a later switch of a box wins
    std::optional<bool> drapeEnabled;   // drape switched on or off (its boxes are in `boxes`)
    int focus = 0;                      // the control that takes the focus afterwards; 0: none
    bool modified = false;              // the layout took a code (or gave one up)
    // The grid cells the rules wrote (perhaps with the code they held), as GridIndex gives them.
    std::vector<int> writtenCells;

    bool Refused() const
    {
        return !messages.empty() && messages.front().kind == RuleMessage::Kind::Refusal;
    }
};

// --- what the rules decide that the picture, the custom grid and the paste read as well ---

// The column mirrored about `centreLine` (form columns counted from 1): columns c and
// 2 * centreLine - c - 2 stand alike on both sides of it. It may lie outside the grid.
constexpr int MirrorColumn(double centreLine, int column) { return static_cast<int>(2.0 * centreLine) - column - 2; }
// The full-grid column the free rule copies a code of form column 0 to 13 into: its mirror image,
// for a column left of the axis whose image lies inside the grid; -1 for none.
int FreeRuleMirror(double centreLine, int column);
// The strands one draped code stands for: one on the mirror axis, else two (with its image).
constexpr int DrapedWeight(double centreLine, int column) { return column + 1 == centreLine ? 1 : 2; }
// The mirror axis of a grid `columns` wide that is mirrored about its middle (the custom grid).
constexpr double CentreLineOf(int columns) { return columns * 0.5 + 0.5; }
// Whether the engineer can type a code into the cell now: it is shown and enabled.
bool TakesCode(const fw::ControlModel& controls, int row, int column);

// The counters taken afresh from the grid, as the rules keep them one edit at a time: the debond
// groups and the draped strands of the entry cells (grid rows 0 to rows - 1, columns 0 to
// entryColumns - 1), each draped strand by its weight about `centreLine`; then the strand count.
void CountGrid(Layout& layout, double centreLine, int rows, int entryColumns);

// The strand count the form shows, and the filled cells it was counted from, after the grid changed.
void RecountStrands(Layout& layout);

// A cell of the working grid as one number: column * Layout::kGridRows + row (rows from 0).
constexpr int GridIndex(int column, int row) { return column * Layout::kGridRows + row; }

// Runs the rules of the edited cell on `layout` in place. `centreLine` is the mirror axis of the
// free rule in form columns counted from 1 (half the custom grid's width plus a half, or the
// beam type's fixed axis); a cell in that column counts once, any other draped strand twice.
// An edit outside columns 0 to 13 or rows 1 to 9 changes nothing.
CellRuleEffects ApplyCellEdit(Layout& layout, double centreLine, const CellEdit& edit);

// The number of strands the form shows: every filled form cell where the form holds the whole
// section, otherwise every filled cell of the grid but blocked ones.
int CountStrands(const Layout& layout);

} // namespace form
