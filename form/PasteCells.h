#pragma once
// Pasting a block of codes, and clearing a block, through the cell rules. Each cell goes through
// the rules exactly as though the engineer had typed its code, in typing order: rows bottom to
// top, and in a row columns left to right. That order lets a draped strand be pasted above a
// straight one in the web column in one go, as typing it upwards would. What the rules refuse or
// warn about is collected into notes for one message, not one message per cell.
//
// Invariants: the layout after a paste is the layout after typing the same codes in typing order,
// except that a code the rules refuse leaves its cell (and everything else) as it was, where
// typing it would empty the cell; a cell whose code would not change is left alone (no rule runs,
// as when the same text is typed again); a cell the engineer could not type into takes nothing.
#include "form/CellClipboard.h"
#include "form/CellRules.h"

#include <functional>
#include <string>
#include <vector>

namespace form {

// One cell the paste refused, or took with a warning.
struct PasteNote {
    int row = 1;
    int column = 0;
    std::string code;
    std::string reason;  // the rules' message, or why the cell takes no code
    bool refused = true;
};

struct PasteResult {
    CellRuleEffects effects;  // of every cell, merged (its messages are in `notes` instead)
    std::vector<PasteNote> notes;  // in typing order
};

// Whether the engineer could type into a form cell now (shown and enabled). Cells the rules
// switch off during the paste (a blocked code) are known to the paste itself.
using CellTakesCode = std::function<bool(int row, int column)>;

// Pastes `block` (rows top to bottom) with its top-left field at (topRow, leftColumn).
PasteResult PasteCellBlock(Layout& layout, double centreLine, const CellBlock& block, int topRow, int leftColumn,
                           const CellTakesCode& takesCode);
// Types the codes of chosen cells, in typing order whatever their order in `codes`; every other
// cell is left to the rules (a mirror image follows its entry cell).
PasteResult PasteCellCodes(Layout& layout, double centreLine, std::vector<CellEdit> codes, const CellTakesCode& takesCode);
// Clears every cell of `range` the engineer could type into; cells that take no code are skipped.
PasteResult ClearCellRange(Layout& layout, double centreLine, const CellRange& range, const CellTakesCode& takesCode);

// The one message of a paste: refused cells grouped by reason, then cells taken with a warning,
// each with its code (Latin-1, quoted in UTF-8 as every message is); empty when there is nothing
// to say.
std::string PasteReport(const std::vector<PasteNote>& notes);

inline constexpr const char* kNoCodeHereReason = "This cell does not take a code.";
inline constexpr const char* kOneCharacterReason = "A strand code is one character.";

} // namespace form
