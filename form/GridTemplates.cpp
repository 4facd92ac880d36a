#include "form/GridTemplates.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

namespace form {
namespace {

constexpr int kFirstSlab = 60;
constexpr int kSlabDepths[] = {12, 15, 18};
// Height (ft, and the same number in metres) by depth index; the 18 x 48 slab is the exception.
constexpr double kSlabHeights[] = {1.0, 1.25, 1.5};
constexpr int kSlab18x48 = 62;
constexpr double kSlab18x48Height = 1.6;

// The grid control of row 1..9 and column 0..20.
int CellId(int row, int column) { return ids::GridCellId(row, column); }

constexpr int kGridRows = 9;
constexpr int kResetColumns = 18;  // columns 0 to 17; 18 to 20 are only ever mirror cells

} // namespace

std::optional<BeamTypeInfo> FindBeamType(int code)
{
    const BeamKind& kind = FindBeamKind(code);
    if (!kind.shape)
        return std::nullopt;
    BeamTypeInfo type{std::string(kind.name), kind.shape, kind.heightFromDocument, kind.usHeight, kind.metricHeight,
                      kind.size.rows > 0 ? std::optional<GridSize>(kind.size) : std::nullopt};
    if (kind.family == BeamFamily::Slab) {
        const int depthIndex = (code - kFirstSlab) % 3;
        type.name = "KSB " + std::to_string(kSlabDepths[depthIndex]) + "x" + std::to_string(SlabWidth(code));
        type.usHeight = type.metricHeight = code == kSlab18x48 ? kSlab18x48Height : kSlabHeights[depthIndex];
    }
    return type;
}

bool IsEntryCell(int beamType, int row, int column)
{
    const BeamShape* shape = FindBeamKind(beamType).shape;
    return shape && shape->EntryColumns(row).Contains(column);
}

bool IsMirrorCell(int beamType, int row, int column)
{
    const BeamShape* shape = FindBeamKind(beamType).shape;
    return shape && shape->MirrorColumns(row).Contains(column);
}

} // namespace form

bool CTendraView::ApplyGridTemplate(int beamType)
{
    const std::optional<form::BeamTypeInfo> type = form::FindBeamType(beamType);
    if (!type)
        return false;
    const form::GridTemplate& grid = *type->grid;
    if (grid.resetsGrid)
        ResetGrid();

    for (int row = 1; row <= form::kGridRows; ++row) {
        const form::ColumnSpan entry = grid.EntryColumns(row);
        const form::ColumnSpan mirror = grid.MirrorColumns(row);
        for (int column = entry.first; column <= entry.last; ++column)
            m_controls.Show(form::CellId(row, column), true);
        for (int column = mirror.first; column <= mirror.last; ++column)
            m_controls.Show(form::CellId(row, column), true);
    }
    for (int row = 1; row <= form::kGridRows; ++row) {
        const form::ColumnSpan mirror = grid.MirrorColumns(row);
        for (int column = mirror.first; column <= mirror.last; ++column)
            m_controls.Enable(form::CellId(row, column), false);
    }

    m_beamTypeName = type->name;
    if (type->heightFromDocument)
        m_beamHeight = GetDocument().m_beamHeight;
    else
        m_beamHeight = m_metric ? type->metricHeight : type->usHeight;
    if (type->size) {
        m_rows = type->size->rows;
        m_columns = type->size->columns;
        m_centreLine = type->size->centreLine;
    }
    return grid.resetsGrid;
}

void CTendraView::ResetGrid()
{
    for (auto& column : m_grid)
        for (std::string& cell : column)
            cell.clear();
    m_debondLength.fill(0.0);
    m_controls.Show(ids::kUBeamNote, false);
    for (int box : ids::kDebondLengthBoxes)
        m_controls.Enable(box, false);
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_holdDownDistance = 0.0;
    m_controls.Enable(ids::kDrapeEndDepth, false);
    m_controls.Enable(ids::kDrapeEndSpacing, false);
    m_controls.Enable(ids::kHoldDownDistance, false);
    for (int column = 0; column < form::kResetColumns; ++column)
        for (int row = 1; row <= form::kGridRows; ++row)
            m_controls.Show(form::CellId(row, column), false);
    EnableAllStrands();
    // The debond group counts are kept: a group still counted gets its box back at the next
    // RefreshDebondBoxes.
    m_drapedCount = 0;
    m_filledCount = 0;
    SetDrapeEnabled(false);
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_holdDownDistance = 0.0;
    UpdateData(false);
}

void CTendraView::EnableAllStrands()
{
    for (int column = 0; column < form::kResetColumns; ++column)
        for (int row = 1; row <= form::kGridRows; ++row)
            m_controls.Enable(form::CellId(row, column), true);
    for (auto& column : m_grid)
        for (std::string& cell : column)
            if (IsLetterCode(cell, 'X'))
                cell.clear();
    UpdateData(false);
}

void CTendraView::SetDrapeEnabled(bool enable)
{
    m_controls.Enable(ids::kHoldDownDistance, enable);
    m_controls.Enable(ids::kDrapeEndDepth, enable);
    m_controls.Enable(ids::kDrapeEndSpacing, enable);
    if (enable) {
        m_drapeEnabled = true;
        return;
    }
    m_holdDownDistance = 0.0;
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_drapeEnabled = false;
    for (int id : {ids::kHoldDownDistance, ids::kDrapeEndDepth, ids::kDrapeEndSpacing})
        ShowBox(id);
}

void CTendraView::RefreshDebondBoxes()
{
    for (int group = 0; group < 10; ++group) {
        const bool used = m_debondGroupCount[group] > 0;
        m_controls.Enable(ids::kDebondLengthBoxes[group], used);
        if (!used)
            m_debondLength[group] = 0.0;
    }
}
