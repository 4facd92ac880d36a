#include "form/TendraView.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "resources/ControlIds.h"

int CTendraView::CustomSizeBox(int rows, int columns)
{
    if (columns < 1 || columns > kMaxCustomColumns)
        return ids::kColumns;
    if (rows < 1 || rows > kMaxCustomRows)
        return ids::kRows;
    return 0;
}

void CTendraView::EnableDebondBoxesOfGrid()
{
    // The part of the working grid a layout file stores: 39 columns by 19 rows.
    const Grid& grid = m_grid;
    for (int column = 0; column < CTendraDoc::kGridColumns - 1; ++column) {
        for (int row = 0; row < CTendraDoc::kGridRows - 1; ++row) {
            const std::string& code = grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (IsDigitCode(code))
                m_controls.Enable(ids::kDebondLengthBoxes[static_cast<std::size_t>(code[0] - '0')], true);
        }
    }
}

void CTendraView::LayOutCustomGrid(int rows, int columns)
{
    // A debond digit anywhere in the pattern gives its group's length box back; none is taken away.
    EnableDebondBoxesOfGrid();

    for (int column = 0; column < kRuleColumns; ++column)
        for (int row = 1; row <= 9; ++row)
            m_controls.Show(ids::GridCellId(row, column), false);

    if (CustomSizeBox(rows, columns) != 0)
        return;

    // The pattern is mirrored about the centre line, so only the left half (with the centre
    // column of an odd width) is offered: column c while c + 1 <= centre line.
    m_centreLine = columns * 0.5 + 0.5;
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < kRuleColumns; ++column)
            if (m_centreLine >= column + 1) {
                const int id = ids::GridCellId(row, column);
                m_controls.Show(id, true);
                m_controls.Enable(id, true);
            }
}

void CTendraView::OnRowsChange()
{
    const int previous = m_rows;
    UpdateData(true);  // a failed read shows its message; a size out of range is still taken
    if (m_rows != previous) {
        ResetGrid();
        LayOutCustomGrid(m_rows, m_columns);
    }
}

void CTendraView::OnColumnsChange()
{
    const int previous = m_columns;
    UpdateData(true);
    if (m_columns != previous) {
        ResetGrid();
        LayOutCustomGrid(m_rows, m_columns);
    }
}

void CTendraView::OnFileNew()
{
    if (!SaveModified())
        return;
    // Tested before the reset, on the form's own beam type.
    const bool custom = m_beamType == kCustomGridType;
    GetDocument().ResetLayout();
    if (custom) {
        ResetGrid();
        LayOutCustomGrid(m_rows, m_columns);
    }
}
