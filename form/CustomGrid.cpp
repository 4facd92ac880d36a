#include "form/TendraView.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr const char* kRemovesStrandsQuestion =
    "The new grid size removes strands from the layout.\nChange the grid size anyway?";

// A custom grid of `rows` rows and `columns` columns across the whole section. The form offers its
// left half, the entry columns (with the centre column of an odd width); each entry column has
// its mirror image in the right half.
struct CustomSize {
    int rows = 0;
    int columns = 0;

    bool Valid() const { return CTendraView::CustomSizeBox(rows, columns) == 0; }
    // A size out of range lays out no cell at all.
    int EntryRows() const { return Valid() ? rows : 0; }
    int EntryColumns() const { return Valid() ? (columns + 1) / 2 : 0; }
    double CentreLine() const { return form::CentreLineOf(columns); }
    int Mirror(int column) const { return form::MirrorColumn(CentreLine(), column); }
};

const std::string& At(const Layout::Grid& grid, int column, int row)
{
    return grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

bool IsStrand(const std::string& code) { return !IsEmptyCell(code) && !IsLetterCode(code, 'X'); }

// The grid laid out for `to`: each entry cell that both sizes offer keeps its code, with its mirror
// image about the new centre; every other cell is empty.
Layout::Grid ResizedGrid(const Layout::Grid& grid, CustomSize from, CustomSize to)
{
    Layout::Grid resized;
    const int rows = std::min(from.EntryRows(), to.EntryRows());
    const int columns = std::min(from.EntryColumns(), to.EntryColumns());
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            resized[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = At(grid, column, row);
            resized[static_cast<std::size_t>(to.Mirror(column))][static_cast<std::size_t>(row)] = At(grid, column, row);
        }
    return resized;
}

// Whether laying out `to` takes a strand out of the section: a strand outside the entry cells the
// two sizes share and their mirror images, a mirror image that is no copy of its entry cell, or
// the mirror image of an entry column that becomes the centre column. Blocked positions are no
// strands; a mirror image that moves with its entry cell is none taken away.
bool RemovesStrands(const Layout::Grid& grid, CustomSize from, CustomSize to)
{
    for (int column = 0; column < Layout::kGridColumns; ++column)
        for (int row = 0; row < Layout::kGridRows; ++row) {
            const std::string& code = At(grid, column, row);
            if (!IsStrand(code))
                continue;
            const bool entry = column < from.EntryColumns();
            const int entryColumn = entry ? column : from.Mirror(column);
            if (row >= from.EntryRows() || entryColumn < 0 || entryColumn >= from.EntryColumns())
                return true;  // outside the laid-out grid
            if (row >= to.EntryRows() || entryColumn >= to.EntryColumns())
                return true;  // outside the new size
            if (!entry && (At(grid, entryColumn, row) != code || to.Mirror(entryColumn) == entryColumn))
                return true;
        }
    return false;
}

} // namespace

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
    m_laidOutRows = rows;
    m_laidOutColumns = columns;
    // A debond digit anywhere in the pattern gives its group's length box back; none is taken away.
    EnableDebondBoxesOfGrid();

    for (int column = 0; column < kRuleColumns; ++column)
        for (int row = 1; row <= 9; ++row)
            m_controls.Show(ids::GridCellId(row, column), false);

    if (CustomSizeBox(rows, columns) != 0)
        return;

    // The pattern is mirrored about the centre line, so only the left half (with the centre
    // column of an odd width) is offered: column c while c + 1 <= centre line.
    m_centreLine = form::CentreLineOf(columns);
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < kRuleColumns; ++column)
            if (m_centreLine >= column + 1) {
                const int id = ids::GridCellId(row, column);
                m_controls.Show(id, true);
                m_controls.Enable(id, true);
            }
}

void CTendraView::OnGridSizeFinish(int box)
{
    if (m_beamType != kCustomGridType)
        return;
    form::ChangeNotice::Batch batch(m_changes);
    m_changes.Raise();
    if (!ReadBox(box)) {
        // The read has shown why and put the focus on the box, which keeps the text typed; the
        // grid keeps the size it is laid out for.
        m_rows = m_laidOutRows;
        m_columns = m_laidOutColumns;
        return;
    }
    ApplyGridSize();
}

void CTendraView::ApplyGridSize()
{
    if (m_beamType != kCustomGridType)
        return;
    const CustomSize from{m_laidOutRows, m_laidOutColumns};
    const CustomSize to{m_rows, m_columns};
    if (to.rows == from.rows && to.columns == from.columns)
        return;
    if (!to.Valid() || (RemovesStrands(m_grid, from, to) && !GetUi().AskYesNo(kRemovesStrandsQuestion))) {
        m_rows = from.rows;
        m_columns = from.columns;
        ShowBox(ids::kRows);
        ShowBox(ids::kColumns);
        return;
    }
    // Only what the new size changed is shown: a box the engineer typed into keeps its text.
    const FormValues before = ValuesOf(Form());

    m_grid = ResizedGrid(m_grid, from, to);
    form::CountGrid(WorkingLayout(), to.CentreLine(), to.rows, to.EntryColumns());
    RefreshDebondBoxes();
    SetDrapeEnabled(m_drapedCount > 0);
    LayOutCustomGrid(to.rows, to.columns);
    // Blocked positions that stay keep their cells closed.
    for (int column = 0; column < to.EntryColumns(); ++column)
        for (int row = 1; row <= to.rows; ++row)
            if (IsLetterCode(Cell(row, column), 'X'))
                m_controls.Enable(ids::GridCellId(row, column), false);
    GetDocument().SetModifiedFlag(true);
    ShowChanges(before);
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
