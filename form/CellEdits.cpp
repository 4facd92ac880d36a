// The form's side of the cell rules: it reads the typed code, lets the rules change the working
// layout, and shows what they asked for.
#include "form/TendraView.h"

#include "form/PasteCells.h"
#include "form/UndoHistory.h"
#include "resources/ControlIds.h"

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

template <typename Edit>
void CTendraView::ApplyBlockEdit(const char* stepName, Edit edit)
{
    // The whole block is one undo step, and one change (the step holds the notice until it ends).
    form::UndoStep step(*this, stepName);
    // As before a typed code: what the boxes hold now is the layout the block goes into.
    UpdateData(true);
    form::PasteResult result = edit([this](int row, int column) { return CellTakesCode(row, column); });
    const std::string report = form::PasteReport(result.notes);
    if (!report.empty())
        result.effects.messages.push_back({form::RuleMessage::Kind::Refusal, report});
    ApplyRuleEffects(result.effects);
    m_changes.Raise();
}

bool CTendraView::CellTakesCode(int row, int column) const
{
    const int id = ids::GridCellId(row, column);
    return m_controls.IsShown(id) && m_controls.IsEnabled(id);
}

std::string CTendraView::CopyCells(const form::CellRange& range) const
{
    return form::CopyCellText(Working(), range,
                              [this](int row, int column) { return m_controls.IsShown(ids::GridCellId(row, column)); });
}

void CTendraView::PasteCells(const std::string& text, int topRow, int leftColumn)
{
    PasteBlock(form::ParseCellText(text), topRow, leftColumn);
}

bool CTendraView::PasteIntoSelection(const std::string& text, const form::CellRange& selection)
{
    const form::CellBlock block = form::BlockToPaste(text, selection);
    if (block.empty())
        return false;
    PasteBlock(block, selection.topRow, selection.leftColumn);
    return true;
}

void CTendraView::PasteBlock(const form::CellBlock& block, int topRow, int leftColumn)
{
    ApplyBlockEdit("Paste", [&](const form::CellTakesCode& takesCode) {
        return form::PasteCellBlock(Working(), m_centreLine, block, topRow, leftColumn, takesCode);
    });
}

void CTendraView::ClearCells(const form::CellRange& range, bool cut)
{
    ApplyBlockEdit(cut ? "Cut" : "Delete", [&](const form::CellTakesCode& takesCode) {
        return form::ClearCellRange(Working(), m_centreLine, range, takesCode);
    });
}

bool CTendraView::FillByCount(form::FillCount count)
{
    bool filled = false;
    ApplyBlockEdit("Fill", [&](const form::CellTakesCode& takesCode) {
        form::FillResult result = form::FillByCount(Working(), m_centreLine, count, takesCode);
        filled = result.filled;
        if (!filled)
            result.paste.effects.messages.push_back({form::RuleMessage::Kind::Refusal, result.refusal});
        return std::move(result.paste);
    });
    return filled;
}

void CTendraView::TakeDebonding(const form::DebondCodes& codes)
{
    ApplyBlockEdit("Debonding", [&](const form::CellTakesCode& takesCode) {
        return form::ApplyDebondCodes(Working(), m_centreLine, codes, takesCode);
    });
}
