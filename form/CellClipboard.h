#pragma once
// The clipboard text of a block of cells, as spreadsheets exchange it: one line per row, top row
// first as the form shows it, fields separated by tabs, an empty cell as an empty field.
#include "form/CellSelection.h"

#include <string>
#include <string_view>
#include <vector>

namespace form {

// Rows top to bottom, columns left to right; lines end in "\n" (the last one too).
using CellBlock = std::vector<std::vector<std::string>>;

// The codes of `range` in `layout`; `shown(row, column)` says whether the form shows a cell (a
// cell it hides copies as an empty field).
template <typename Shown>
std::string CopyCellText(const Layout& layout, const CellRange& range, Shown shown)
{
    std::string text;
    for (int row = range.topRow; row >= range.bottomRow; --row) {
        for (int column = range.leftColumn; column <= range.rightColumn; ++column) {
            if (column > range.leftColumn)
                text += '\t';
            if (shown(row, column))
                text += layout.Cell(row, column);
        }
        text += '\n';
    }
    return text;
}

// Reads clipboard text into a block: lines end in "\r\n", "\n" or "\r", a last empty line is
// dropped, and blanks around each field are trimmed. A spreadsheet quotes nothing in a field of
// one letter, so no quoting is undone.
CellBlock ParseCellText(std::string_view text);

// True when clipboard text is a block of more than one cell (a tab or a line break).
bool IsCellBlockText(std::string_view text);

// What a paste over `selection` puts into the grid, from the selection's top left cell: a block as
// it stands, or one code in every cell of a selection of several cells. Empty for one code into
// one cell, which the cell's box takes as typing, and for an empty clipboard.
CellBlock BlockToPaste(std::string_view text, const CellRange& selection);

} // namespace form
