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
    // Every box counts: a number typed into a box shows beside the form before the form reads it.
    form::ChangeNotice::Batch batch(m_changes);
    m_changes.Raise();
    // An edit of a box changes the layout the engineer would save; a cell is marked by its rule,
    // and only when the rule accepts the code.
    int row = 0;
    int column = 0;
    if (!ids::FindGridCell(id, row, column))
        GetDocument().SetModifiedFlag(true);
    // A grid size is applied when its box is finished (OnControlFinish), not at every key.
    if (FindRuleCell(id, row, column))
        OnGridCellChange(row, column);
}

void CTendraView::OnControlFinish(int id)
{
    if (id == ids::kRows || id == ids::kColumns)
        OnGridSizeFinish();
}

bool CTendraView::OnCommand(int id)
{
    using Handler = void (CTendraView::*)();
    struct Command {
        int id;
        Handler handler;
    };
    static constexpr Command kCommands[] = {
        {ids::kFileNew, &CTendraView::OnFileNew},       {ids::kFileSave, &CTendraView::OnFileSave},
        {ids::kFileSaveAs, &CTendraView::OnFileSaveAs}, {ids::kAppExit, &CTendraView::OnAppExit},
        {ids::kContinue, &CTendraView::RunContinue},    {ids::kEnableAllStrands, &CTendraView::OnEnableAllStrands},
    };
    for (const Command& command : kCommands) {
        if (command.id != id)
            continue;
        // Each of them reads the form or resets the layout: one notice when it is done.
        form::ChangeNotice::Batch batch(m_changes);
        m_changes.Raise();
        try {
            (this->*command.handler)();
        } catch (const fw::FrameworkError& error) {
            GetUi().ShowMessage(error.what());
        }
        return true;
    }
    return false;
}
