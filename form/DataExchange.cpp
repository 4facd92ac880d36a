// The form's members and its controls: the whole-form exchange, the box read as it is typed, and
// the display of what an edit changed.
#include "form/TendraView.h"

#include "framework/DataExchange.h"
#include "resources/ControlIds.h"

bool CTendraView::UpdateData(bool save)
{
    // Text changes made here are the program's own: they must not run a change handler, and a
    // handler that calls UpdateData must not be re-entered through it.
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), save);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CTendraView::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(ids::kBeamTypeCombo);

    // The grid cells in member order: column 0 rows 1 to 9, then column 1, ... to column 20.
    for (int k = 0; k < kCells; ++k)
        dx.Text(ids::GridCellId(k % 9 + 1, k / 9), FormCell(k), 1);
    for (const form::BoundBox& box : form::BoundBoxes())
        form::ExchangeBox(dx, box, State());
}

void CTendraView::ReadTypedBox(int id)
{
    // The grid size is taken when its box is finished (OnGridSizeFinish): a size typed half way
    // is no size of the layout.
    const form::BoundBox* box = form::FindBoundBox(id);
    if (!box || id == ids::kRows || id == ids::kColumns)
        return;
    // A text that is no number (yet) leaves the member as it was; the box keeps the text, and a
    // read of the whole form tells the engineer.
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), true);
    dx.SetQuiet();
    form::ExchangeBox(dx, *box, State());
}

void CTendraView::ReadTypedCell(int row, int column)
{
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), true);
    dx.SetQuiet();
    dx.Text(ids::GridCellId(row, column), Cell(row, column), 1);
    m_history.NoteCellsWritten({form::GridIndex(column, row - 1)});
}

bool CTendraView::ReadBox(int id)
{
    const form::BoundBox* box = form::FindBoundBox(id);
    if (!box)
        return true;
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), true);
    form::ExchangeBox(dx, *box, State());
    return !dx.Failed();
}

void CTendraView::ShowBox(int id)
{
    const form::BoundBox* box = form::FindBoundBox(id);
    if (!box)
        return;
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), false);
    form::ExchangeBox(dx, *box, State());
}

void CTendraView::ShowChanges(const FormValues& before, const std::vector<int>* cells)
{
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), false);
    const auto showCell = [&](int row, int column) {
        const int id = ids::GridCellId(row, column);
        std::string& code = Cell(row, column);
        if (m_controls.GetText(id) != code)
            dx.Text(id, code, 1);
    };
    if (cells) {
        for (int index : *cells) {
            const int column = index / kGridRows;
            const int row = index % kGridRows + 1;
            if (column < kFormColumns && row <= kFormRows)
                showCell(row, column);
        }
    } else {
        for (int column = 0; column < kFormColumns; ++column)
            for (int row = 1; row <= kFormRows; ++row)
                showCell(row, column);
    }
    FormValues was = before;
    for (const form::BoundBox& box : form::BoundBoxes())
        if (box.Differs(State(), State(), was.layout, was.settings))
            form::ExchangeBox(dx, box, State());
}
