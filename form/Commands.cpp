#include "form/TendraView.h"

#include "framework/Errors.h"
#include "resources/ControlIds.h"

namespace {

// Row (1..9) and column of the grid cell with this identifier among the columns that have rules.
bool FindRuleCell(int id, int& row, int& column)
{
    return ids::FindGridCell(id, row, column) && column < CTendraView::kRuleColumns;
}

} // namespace

void CTendraView::OnControlChange(int id)
{
    if (id == ids::kRows) {
        OnRowsChange();
        return;
    }
    if (id == ids::kColumns) {
        OnColumnsChange();
        return;
    }
    int row = 0;
    int column = 0;
    if (FindRuleCell(id, row, column))
        OnGridCellChange(row, column);
}

bool CTendraView::OnCommand(int id)
{
    try {
        switch (id) {
        case ids::kFileNew: OnFileNew(); return true;
        case ids::kFileSave: OnFileSave(); return true;
        case ids::kFileSaveAs: OnFileSaveAs(); return true;
        case ids::kAppExit: GetUi().CloseMainWindow(); return true;
        case ids::kContinue: OnContinue(); return true;
        case ids::kEnableAllStrands: OnEnableAllStrands(); return true;
        default: return false;
        }
    } catch (const fw::FrameworkError& error) {
        GetUi().ShowMessage(error.what());
        return true;
    }
}
