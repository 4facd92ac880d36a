#pragma once
// CellSelection: the rectangle of form cells the engineer has selected, as an anchor (where the
// selection began) and a current cell (where it ends, and where the focus is). Rows count 1..9
// from the bottom, columns 0..20 from the left, as everywhere on the form.
//
// Invariant: both corners always lie on the form; moving or extending past an edge stops there.
#include "document/Layout.h"

#include <algorithm>
#include <string>

namespace form {

// "row 2, column 3", as the engineer names a cell: rows counted from the bottom as the form labels
// them, columns from 1 on the left.
inline std::string CellName(int row, int column)
{
    return "row " + std::to_string(row) + ", column " + std::to_string(column + 1);
}

struct CellRange {
    int bottomRow = 1, topRow = 1;        // bottomRow <= topRow
    int leftColumn = 0, rightColumn = 0;  // leftColumn <= rightColumn

    bool Contains(int row, int column) const
    {
        return row >= bottomRow && row <= topRow && column >= leftColumn && column <= rightColumn;
    }
    int Rows() const { return topRow - bottomRow + 1; }
    int Columns() const { return rightColumn - leftColumn + 1; }
    bool operator==(const CellRange&) const = default;
};

class CellSelection {
public:
    // Moves to one cell: the selection is that cell alone.
    void Select(int row, int column)
    {
        ExtendTo(row, column);
        m_anchorRow = m_row;
        m_anchorColumn = m_column;
    }
    // Extends to a cell from the anchor (a mouse drag, a click with Shift).
    void ExtendTo(int row, int column)
    {
        m_row = std::clamp(row, 1, Layout::kFormRows);
        m_column = std::clamp(column, 0, Layout::kFormColumns - 1);
    }
    // Shift+arrow: the current corner moves by a step (up is +1 row).
    void ExtendBy(int rows, int columns) { ExtendTo(m_row + rows, m_column + columns); }

    int Row() const { return m_row; }
    int Column() const { return m_column; }
    bool IsSingleCell() const { return m_row == m_anchorRow && m_column == m_anchorColumn; }
    CellRange Range() const
    {
        return {std::min(m_row, m_anchorRow), std::max(m_row, m_anchorRow), std::min(m_column, m_anchorColumn),
                std::max(m_column, m_anchorColumn)};
    }

private:
    int m_anchorRow = 1, m_anchorColumn = 0;
    int m_row = 1, m_column = 0;
};

} // namespace form
