#include "form/UndoDifference.h"

#include "document/TendraDoc.h"

namespace form {
namespace {

// An entry per cell or control: found by its index.
template <class Entry>
Entry* Find(std::vector<Entry>& entries, int index)
{
    for (Entry& entry : entries)
        if (entry.index == index)
            return &entry;
    return nullptr;
}

} // namespace

UndoControlState ControlStateOf(const fw::ControlModel::Control& control)
{
    return {control.text, control.selection, control.shown, control.enabled, control.checked};
}

void PutControlState(fw::ControlModel& model, int id, const UndoControlState& kept)
{
    if (model.GetText(id) != kept.text)
        model.SetText(id, kept.text);
    model.Show(id, kept.shown);
    model.Enable(id, kept.enabled);
    model.SetCheck(id, kept.checked);
    model.SetCurSel(id, kept.selection);
}

DocumentNames DocumentNamesOf(const CTendraDoc& doc) { return {doc.GetPathName(), doc.GetTitle()}; }

std::string& GridCell(FormState& form, int index)
{
    return form.m_grid[static_cast<std::size_t>(index / Layout::kGridRows)][static_cast<std::size_t>(index % Layout::kGridRows)];
}

const std::string& GridCell(const FormState& form, int index)
{
    return form.m_grid[static_cast<std::size_t>(index / Layout::kGridRows)][static_cast<std::size_t>(index % Layout::kGridRows)];
}

const UndoDifference::Cell* UndoDifference::FindCell(int index) const
{
    for (const Cell& cell : cells)
        if (cell.index == index)
            return &cell;
    return nullptr;
}

const UndoDifference::Control* UndoDifference::FindControl(int index) const
{
    for (const Control& control : controls)
        if (control.index == index)
            return &control;
    return nullptr;
}

void UndoDifference::Append(UndoDifference&& next)
{
    valuesAfter = std::move(next.valuesAfter);
    valuesChanged = valuesChanged || next.valuesChanged;
    if (next.namesChanged) {
        if (!namesChanged)
            namesBefore = std::move(next.namesBefore);
        namesAfter = std::move(next.namesAfter);
        namesChanged = true;
    }
    for (Cell& cell : next.cells) {
        if (Cell* kept = Find(cells, cell.index))
            kept->after = std::move(cell.after);
        else
            cells.push_back(std::move(cell));
    }
    for (Control& control : next.controls) {
        if (Control* kept = Find(controls, control.index))
            kept->after = std::move(control.after);
        else
            controls.push_back(std::move(control));
    }
}

void UndoDifference::Prepend(const UndoDifference& earlier)
{
    if (earlier.namesChanged) {
        if (!namesChanged)
            namesAfter = earlier.namesBefore;
        namesBefore = earlier.namesAfter;
        namesChanged = true;
    }
    for (const Cell& cell : earlier.cells) {
        if (Cell* kept = Find(cells, cell.index))
            kept->before = cell.after;
        else
            cells.push_back({cell.index, cell.after, cell.before});
    }
}


std::size_t UndoDifference::Bytes() const
{
    std::size_t bytes = HeapBytes(valuesAfter.layout.m_beamTypeName) +
                        HeapBytes(namesBefore.pathName) + HeapBytes(namesBefore.title) +
                        HeapBytes(namesAfter.pathName) + HeapBytes(namesAfter.title);
    bytes += cells.capacity() * sizeof(Cell) + controls.capacity() * sizeof(Control);
    for (const Cell& cell : cells)
        bytes += HeapBytes(cell.before) + HeapBytes(cell.after);
    for (const Control& control : controls)
        bytes += HeapBytes(control.before.text) + HeapBytes(control.after.text);
    return bytes;
}

} // namespace form
