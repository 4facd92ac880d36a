#include "form/TendraView.h"

#include "form/UndoStepNames.h"
#include "framework/Errors.h"
#include "resources/ControlIds.h"

void CTendraView::OnControlChange(int id)
{
    int row = 0;
    int column = 0;
    const bool cell = ids::FindGridCell(id, row, column);
    // One undo step per edit; the keystrokes that follow one another in a box make one step.
    form::UndoStep step(*this, form::EditStepName(id, Controls().GetText(id)), cell ? 0 : id);
    // Every box counts: a number typed into a box shows beside the form before the form reads it.
    form::ChangeNotice::Batch batch(m_changes);
    m_changes.Raise();
    // An edit of a box changes the layout the engineer would save, and its number is taken at
    // once; a cell is marked by its rule, and only when the rule accepts the code.
    if (!cell) {
        ReadTypedBox(id);
        GetDocument().SetModifiedFlag(true);
    }
    // A grid size is applied when its box is finished (OnControlFinish), not at every key.
    if (cell && column < kRuleColumns)
        OnGridCellChange(row, column);
    else if (cell)
        ReadTypedCell(row, column);
}

void CTendraView::OnControlFinish(int id)
{
    if (id != ids::kRows && id != ids::kColumns)
        return;
    // The size laid out joins the keystrokes that typed it: one undo step.
    form::UndoStep step(*this, form::EditStepName(id, Controls().GetText(id)), id);
    OnGridSizeFinish(id);
}

bool CTendraView::OnCommand(int id)
{
    // Undo and redo restore what the history holds; they are no steps of their own.
    if (id == ids::kEditUndo || id == ids::kEditRedo) {
        if (id == ids::kEditUndo)
            m_history.Undo();
        else
            m_history.Redo();
        return true;
    }
    using Handler = void (CTendraView::*)();
    struct Command {
        int id;
        Handler handler;
        bool saves;  // a document not modified afterwards holds the form's layout in its file
    };
    static constexpr Command kCommands[] = {
        {ids::kFileNew, &CTendraView::OnFileNew, false},       {ids::kFileSave, &CTendraView::OnFileSave, true},
        {ids::kFileSaveAs, &CTendraView::OnFileSaveAs, true}, {ids::kAppExit, &CTendraView::OnAppExit, false},
        {ids::kContinue, &CTendraView::RunContinue, true},    {ids::kEnableAllStrands, &CTendraView::OnEnableAllStrands, false},
    };
    for (const Command& command : kCommands) {
        if (command.id != id)
            continue;
        form::UndoStep step(*this, form::CommandStepName(id));
        // Each of them reads the form or resets the layout: one notice when it is done.
        form::ChangeNotice::Batch batch(m_changes);
        m_changes.Raise();
        try {
            (this->*command.handler)();
        } catch (const fw::FrameworkError& error) {
            GetUi().ShowMessage(error.what());
        }
        if (command.saves && !GetDocument().IsModified())
            m_history.NoteSaved();
        return true;
    }
    return false;
}
