// The form's side of the cell rules: it reads the typed code, lets the rules change the working
// layout, and shows what they asked for.
#include "form/TendraView.h"

void CTendraView::OnGridCellChange(int row, int column)
{
    if (row < 1 || row > kFormRows || column < 0 || column >= kRuleColumns)
        return;
    const std::string previous = Cell(row, column);
    UpdateData(true);
    const form::CellEdit edit{row, column, Cell(row, column)};
    // The rules start from the layout as it was before the engineer typed.
    Cell(row, column) = previous;
    ApplyRuleEffects(form::ApplyCellEdit(Working(), m_centreLine, edit));
}

void CTendraView::ApplyRuleEffects(const form::CellRuleEffects& effects)
{
    for (const form::BoxSwitch& box : effects.boxes)
        m_controls.Enable(box.id, box.enabled);
    if (effects.drapeEnabled)
        m_drapeEnabled = *effects.drapeEnabled;
    if (effects.modified)
        GetDocument().SetModifiedFlag(true);
    // The form shows the emptied cell and the zeroed boxes behind the first message.
    UpdateData(false);
    for (const form::RuleMessage& message : effects.messages)
        GetUi().ShowMessage(message.text);
    if (effects.focus != 0)
        GetUi().FocusControl(effects.focus);
}
