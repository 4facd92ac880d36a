#include "form/UndoHistory.h"

#include "form/TendraView.h"
#include "form/UndoDifference.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace form {

struct UndoHistory::Shadow {
    FormState form;
    std::vector<UndoControlState> controls;  // by m_ids
    DocumentNames names;
};

struct UndoHistory::Step {
    std::uint64_t id = 0;          // the state it leads to
    std::string label;
    bool changesDocument = false;  // it showed another document (New, Open)
    UndoDifference difference;
};

UndoHistory::UndoHistory(CTendraView& view) : m_view(view)
{
    for (int id : view.Controls().Ids())
        if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end())
            m_ids.push_back(id);
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        m_slots.emplace_back(m_ids[i], static_cast<int>(i));
    std::sort(m_slots.begin(), m_slots.end());
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::CanUndo() const { return !InStep() && m_position > 0; }

bool UndoHistory::CanRedo() const { return !InStep() && m_position < m_steps.size(); }

std::string UndoHistory::UndoText() const { return CanUndo() ? "Undo " + m_steps[m_position - 1].label : "Undo"; }

std::string UndoHistory::RedoText() const { return CanRedo() ? "Redo " + m_steps[m_position].label : "Redo"; }

bool UndoHistory::Undo()
{
    if (!CanUndo())
        return false;
    Restore(true);
    return true;
}

bool UndoHistory::Redo()
{
    if (!CanRedo())
        return false;
    Restore(false);
    return true;
}

std::uint64_t UndoHistory::IdAt(std::size_t position) const
{
    return position == 0 ? m_baseId : m_steps[position - 1].id;
}

const FormValues& UndoHistory::ValuesAt(std::size_t position) const
{
    return position == 0 ? m_baseValues : m_steps[position - 1].difference.valuesAfter;
}

void UndoHistory::DropFirstSteps(std::size_t count)
{
    m_baseId = m_steps[count - 1].id;
    m_baseValues = std::move(m_steps[count - 1].difference.valuesAfter);
    m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(count));
}

UndoDifference UndoHistory::Compare() const
{
    const Shadow& shadow = *m_shadow;
    const FormState& form = m_view.Form();
    UndoDifference difference;
    difference.valuesAfter = ValuesOf(form);
    difference.valuesChanged = !(difference.valuesAfter == ValuesOf(shadow.form));
    const DocumentNames names = DocumentNamesOf(m_view.GetDocument());
    if (names != shadow.names) {
        difference.namesChanged = true;
        difference.namesBefore = shadow.names;
        difference.namesAfter = names;
    }

    const auto compareCell = [&](int index) {
        const std::string& was = GridCell(shadow.form, index);
        const std::string& now = GridCell(form, index);
        if (was != now && !difference.FindCell(index))
            difference.cells.push_back({index, was, now});
    };
    if (m_stepCellsNoted && !m_stepCellsAll && !m_restoring) {
        for (int index : m_stepCells)
            compareCell(index);
    } else {
        for (int index = 0; index < Layout::kGridColumns * Layout::kGridRows; ++index)
            compareCell(index);
    }

    const fw::ControlModel& model = m_view.Controls();
    const auto compareControl = [&](int id, int index) {
        const UndoControlState now = ControlStateOf(model.Get(id));
        const UndoControlState& was = shadow.controls[static_cast<std::size_t>(index)];
        if (!(now == was) && !difference.FindControl(index))
            difference.controls.push_back({index, was, now});
    };
    const fw::ControlModel::Journal& journal = model.ChangeJournal();
    if (journal.overflow) {
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            compareControl(m_ids[i], static_cast<int>(i));
    } else {
        for (int id : journal.ids) {
            const auto slot = std::lower_bound(m_slots.begin(), m_slots.end(), std::make_pair(id, -1));
            if (slot != m_slots.end() && slot->first == id)
                compareControl(id, slot->second);
        }
    }
    return difference;
}

void UndoHistory::TakeIntoShadow(const UndoDifference& difference)
{
    Shadow& shadow = *m_shadow;
    PutValues(shadow.form, difference.valuesAfter);
    for (const UndoDifference::Cell& cell : difference.cells)
        GridCell(shadow.form, cell.index) = cell.after;
    for (const UndoDifference::Control& control : difference.controls)
        shadow.controls[static_cast<std::size_t>(control.index)] = control.after;
    if (difference.namesChanged)
        shadow.names = difference.namesAfter;
}

void UndoHistory::Restore(bool back)
{
    ChangeNotice::Batch batch(m_view.Changes());
    m_view.Changes().Raise();  // heard once, when the form is back
    m_restoring = true;
    try {
        CTendraDoc& doc = m_view.GetDocument();
        FormState& form = m_view.State();
        fw::ControlModel& model = m_view.Controls();
        fw::ControlModel::ScopedSuppression quiet(model);  // the program's own changes: no rule runs

        // Whatever changed outside any step goes back to the state at the position first.
        const UndoDifference stray = Compare();
        for (const UndoDifference::Cell& cell : stray.cells)
            GridCell(form, cell.index) = cell.before;
        for (const UndoDifference::Control& control : stray.controls)
            PutControlState(model, m_ids[static_cast<std::size_t>(control.index)], control.before);
        PutValues(form, ValuesOf(m_shadow->form));

        const Step& step = m_steps[back ? m_position - 1 : m_position];
        const UndoDifference& difference = step.difference;
        const FormValues& values = back ? ValuesAt(m_position - 1) : difference.valuesAfter;
        PutValues(form, values);
        PutValues(m_shadow->form, values);
        for (const UndoDifference::Cell& cell : difference.cells) {
            const std::string& code = back ? cell.before : cell.after;
            GridCell(form, cell.index) = code;
            GridCell(m_shadow->form, cell.index) = code;
        }
        for (const UndoDifference::Control& control : difference.controls) {
            const UndoControlState& kept = back ? control.before : control.after;
            PutControlState(model, m_ids[static_cast<std::size_t>(control.index)], kept);
            m_shadow->controls[static_cast<std::size_t>(control.index)] = kept;
        }
        // The same document keeps the name it has now (a Save As since is no edit); a step that
        // showed another document takes the name back with the layout.
        if (step.changesDocument && difference.namesChanged) {
            const DocumentNames& names = back ? difference.namesBefore : difference.namesAfter;
            doc.SetPathName(names.pathName);
            doc.SetTitle(names.title);
        }
        m_shadow->names = DocumentNamesOf(doc);
        model.ClearChangeJournal();
        m_position = back ? m_position - 1 : m_position + 1;
        m_mergeKey = 0;
        doc.SetModifiedFlag(IdAt(m_position) != m_savedId);
    } catch (const std::bad_alloc&) {
        // Part of the form came back: no state in the history describes it any more.
        m_restoring = false;
        Forget();
        throw;
    }
    m_restoring = false;
}

void UndoHistory::Forget() noexcept
{
    m_steps.clear();
    m_shadow.reset();
    m_position = 0;
    m_mergeKey = 0;
}

void UndoHistory::Reset()
{
    Forget();
    auto shadow = std::make_unique<Shadow>();
    shadow->form = m_view.Form();
    const fw::ControlModel& model = m_view.Controls();
    shadow->controls.reserve(m_ids.size());
    for (int id : m_ids)
        shadow->controls.push_back(ControlStateOf(model.Get(id)));
    shadow->names = DocumentNamesOf(m_view.GetDocument());
    m_shadow = std::move(shadow);
    m_view.Controls().ClearChangeJournal();
    m_baseId = ++m_lastId;
    m_baseValues = ValuesOf(m_shadow->form);
    m_savedId = m_view.GetDocument().IsModified() ? 0 : m_baseId;
}

void UndoHistory::NoteRefresh()
{
    if (InStep())
        m_stepRefreshed = true;
}

void UndoHistory::NoteSaved()
{
    if (InStep())
        m_stepSaved = true;
}

void UndoHistory::NoteCellsWritten(const std::vector<int>& cells)
{
    if (!InStep())
        return;
    if (m_openSteps > 1)
        m_stepCellsAll = true;
    m_stepCellsNoted = true;
    m_stepCells.insert(m_stepCells.end(), cells.begin(), cells.end());
}

void UndoHistory::Begin(std::string&& label, int mergeKey)
{
    if (m_openSteps++ > 0) {
        // A step within a step may change cells the outer one never names.
        m_stepCellsAll = true;
        return;
    }
    if (m_restoring)
        return;
    m_stepLabel = std::move(label);
    m_stepMergeKey = mergeKey;
    m_stepRefreshed = false;
    m_stepSaved = false;
    m_stepCellsNoted = false;
    m_stepCellsAll = false;
    m_stepCells.clear();
}

void UndoHistory::End() noexcept
{
    if (--m_openSteps > 0 || m_restoring)
        return;
    try {
        Record();
    } catch (const std::bad_alloc&) {
        // No room for another step: the history starts again at the next step rather than hold
        // a step it cannot undo exactly.
        Forget();
    }
}

void UndoHistory::Record()
{
    if (!m_shadow) {
        Reset();
        return;
    }
    UndoDifference difference = Compare();
    m_view.Controls().ClearChangeJournal();
    const bool edit = !difference.controls.empty();
    if (edit && m_stepMergeKey != 0 && m_stepMergeKey == m_mergeKey && m_position > 0 &&
        m_position == m_steps.size()) {
        // The next keystroke in the same box: the step grows.
        TakeIntoShadow(difference);
        m_steps.back().difference.Append(std::move(difference));
        m_steps.back().id = ++m_lastId;
    } else if (edit) {
        m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_position), m_steps.end());
        TakeIntoShadow(difference);
        m_steps.push_back({++m_lastId, std::move(m_stepLabel), m_stepRefreshed, std::move(difference)});
        if (m_steps.size() > kDepth)
            DropFirstSteps(1);
        m_position = m_steps.size();
    } else if (!difference.Empty()) {
        // The form's values caught up with their boxes, or the document took a new name: no
        // edit. The state at the position changes in place, seen from the steps on either side.
        TakeIntoShadow(difference);
        if (m_position < m_steps.size())
            m_steps[m_position].difference.Prepend(difference);
        if (m_position > 0)
            m_steps[m_position - 1].difference.Append(std::move(difference));
        else
            m_baseValues = ValuesOf(m_shadow->form);
    }
    m_mergeKey = edit ? m_stepMergeKey : 0;

    if ((m_stepRefreshed || m_stepSaved) && !m_view.GetDocument().IsModified()) {
        m_savedId = IdAt(m_position);
        if (m_stepSaved && !m_stepRefreshed)
            DropDocumentChanges();
    }
}

void UndoHistory::DropDocumentChanges()
{
    for (std::size_t i = m_position; i > 0; --i) {
        if (m_steps[i - 1].changesDocument) {
            DropFirstSteps(i);
            m_position -= i;
            break;
        }
    }
    for (std::size_t i = m_position + 1; i <= m_steps.size(); ++i) {
        if (m_steps[i - 1].changesDocument) {
            m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(i - 1), m_steps.end());
            break;
        }
    }
}

std::size_t UndoHistory::MemoryBytes() const
{
    std::size_t bytes = m_steps.size() * sizeof(Step) + sizeof(m_baseValues) + HeapBytes(m_baseValues.layout.m_beamTypeName);
    for (const Step& step : m_steps)
        bytes += HeapBytes(step.label) + step.difference.Bytes();
    if (m_shadow) {
        bytes += sizeof(Shadow) + m_shadow->controls.capacity() * sizeof(UndoControlState);
        for (const UndoControlState& control : m_shadow->controls)
            bytes += HeapBytes(control.text);
        bytes += HeapBytes(m_shadow->names.pathName) + HeapBytes(m_shadow->names.title);
    }
    return bytes;
}

UndoStep::UndoStep(CTendraView& view, std::string label, int mergeKey)
    : m_notice(view.Changes()), m_history(view.History())
{
    m_history.Begin(std::move(label), mergeKey);
}

UndoStep::~UndoStep() { m_history.End(); }

} // namespace form
