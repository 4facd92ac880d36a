// The form's side of the cell rules: it reads the typed code, lets the rules change the working
// layout, and shows what they asked for.
#include "form/TendraView.h"

#include "form/PasteCells.h"
#include "form/UndoHistory.h"
#include "framework/DataExchange.h"
#include "resources/ControlIds.h"

void CTendraView::OnGridCellChange(int row, int column)
{
    if (row < 1 || row > kFormRows || column < 0 || column >= kRuleColumns)
        return;
    // Only the edited cell is read: the rules start from the layout as it was before the
    // engineer typed, and a cell that cannot be read (more than one character) keeps its code.
    form::CellEdit edit{row, column, Cell(row, column)};
    {
        fw::ControlModel::ScopedSuppression quiet(m_controls);
        fw::DataExchange dx(m_controls, GetUi(), true);
        dx.Text(ids::GridCellId(row, column), edit.code, 1);
    }
    const FormValues before = ValuesOf(Form());
    const form::CellRuleEffects effects = form::ApplyCellEdit(WorkingLayout(), m_centreLine, edit);
    m_history.NoteCellsWritten(effects.writtenCells);
    ApplyRuleEffects(effects, before);
}

void CTendraView::ApplyRuleEffects(const form::CellRuleEffects& effects, const FormValues& before)
{
    for (const form::BoxSwitch& box : effects.boxes)
        m_controls.Enable(box.id, box.enabled);
    if (effects.drapeEnabled)
        m_drapeEnabled = *effects.drapeEnabled;
    if (effects.modified)
        GetDocument().SetModifiedFlag(true);
    // The form shows the emptied cell and the zeroed boxes behind the first message.
    ShowChanges(before, &effects.writtenCells);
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
    const FormValues before = ValuesOf(Form());
    form::PasteResult result = edit([this](int row, int column) { return CellTakesCode(row, column); });
    const std::string report = form::PasteReport(result.notes);
    if (!report.empty())
        result.effects.messages.push_back({form::RuleMessage::Kind::Refusal, report});
    m_history.NoteCellsWritten(result.effects.writtenCells);
    ApplyRuleEffects(result.effects, before);
    m_changes.Raise();
}

bool CTendraView::CellTakesCode(int row, int column) const { return form::TakesCode(m_controls, row, column); }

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
        return form::PasteCellBlock(WorkingLayout(), m_centreLine, block, topRow, leftColumn, takesCode);
    });
}

void CTendraView::ClearCells(const form::CellRange& range, bool cut)
{
    ApplyBlockEdit(cut ? "Cut" : "Delete", [&](const form::CellTakesCode& takesCode) {
        return form::ClearCellRange(WorkingLayout(), m_centreLine, range, takesCode);
    });
}

bool CTendraView::FillByCount(form::FillCount count)
{
    bool filled = false;
    ApplyBlockEdit("Fill", [&](const form::CellTakesCode& takesCode) {
        form::FillResult result = form::FillByCount(WorkingLayout(), m_centreLine, count, takesCode);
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
        return form::ApplyDebondCodes(WorkingLayout(), m_centreLine, codes, takesCode);
    });
}
