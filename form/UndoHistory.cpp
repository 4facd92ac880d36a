#include "form/UndoHistory.h"

#include "form/TendraView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace form {
namespace {

struct ControlState {
    std::string text;
    int selection = -1;
    bool shown = false;
    bool enabled = false;
    bool checked = false;
};

bool Same(const fw::ControlModel::Control& control, const ControlState& state)
{
    return control.text == state.text && control.shown == state.shown && control.enabled == state.enabled &&
           control.checked == state.checked && control.selection == state.selection;
}

} // namespace

struct UndoHistory::State {
    std::uint64_t id = 0;
    std::string label;             // the step that led here; empty for the first state
    bool changesDocument = false;  // that step showed another document (New, Open)

    FormState form;
    std::vector<ControlState> controls;  // by m_ids

    // The document's name: restored only across a step that changed the document.
    std::string pathName;
    std::string title;
};

namespace {

// Whether the form's controls are as the state has them: an edit shows on some control.
bool SameControls(const CTendraView& view, const std::vector<int>& ids, const std::vector<ControlState>& controls)
{
    const fw::ControlModel& model = view.Controls();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!Same(model.Get(ids[i]), controls[i]))
            return false;
    return true;
}

template <class State>
bool SameRest(const CTendraView& view, const State& state)
{
    const CTendraDoc& doc = view.GetDocument();
    return view.Form() == state.form && doc.GetPathName() == state.pathName &&
           doc.GetTitle() == state.title;
}

// Assigns only where the texts differ: most of them are the same from one state to the next, and
// comparing is cheaper than copying.
void Keep(const std::string& from, std::string& to)
{
    if (to != from)
        to = from;
}

template <class State>
void Capture(const CTendraView& view, const std::vector<int>& ids, State& state)
{
    state.form = view.Form();
    state.controls.resize(ids.size());
    const fw::ControlModel& model = view.Controls();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const fw::ControlModel::Control& control = model.Get(ids[i]);
        ControlState& kept = state.controls[i];
        Keep(control.text, kept.text);
        kept.selection = control.selection;
        kept.shown = control.shown;
        kept.enabled = control.enabled;
        kept.checked = control.checked;
    }
    state.pathName = view.GetDocument().GetPathName();
    state.title = view.GetDocument().GetTitle();
}

} // namespace

UndoHistory::UndoHistory(CTendraView& view) : m_view(view)
{
    for (int id : view.Controls().Ids())
        if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end())
            m_ids.push_back(id);
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::CanUndo() const { return !InStep() && m_position > 0; }

bool UndoHistory::CanRedo() const { return !InStep() && m_position + 1 < m_states.size(); }

std::string UndoHistory::UndoText() const
{
    return CanUndo() ? "Undo " + m_states[m_position]->label : "Undo";
}

std::string UndoHistory::RedoText() const
{
    return CanRedo() ? "Redo " + m_states[m_position + 1]->label : "Redo";
}

bool UndoHistory::Undo()
{
    if (!CanUndo())
        return false;
    Restore(m_position - 1);
    return true;
}

bool UndoHistory::Redo()
{
    if (!CanRedo())
        return false;
    Restore(m_position + 1);
    return true;
}

void UndoHistory::Restore(std::size_t position)
{
    ChangeNotice::Batch batch(m_view.Changes());
    m_view.Changes().Raise();  // heard once, when the form is back
    m_restoring = true;
    try {
        Apply(position);
    } catch (const std::bad_alloc&) {
        // Part of the form came back: no state in the history describes it any more.
        m_restoring = false;
        Forget();
        throw;
    }
    m_restoring = false;
}

void UndoHistory::Apply(std::size_t position)
{
    // The step between the two states: the later one of them records it.
    const State& crossed = *m_states[std::max(position, m_position)];
    State& target = *m_states[position];
    CTendraDoc& doc = m_view.GetDocument();
    if (!crossed.changesDocument) {
        // The same document: it keeps the name it has now (a Save As since is no edit).
        target.pathName = doc.GetPathName();
        target.title = doc.GetTitle();
    }

    {
        // The program's own changes: no rule runs.
        fw::ControlModel& model = m_view.Controls();
        fw::ControlModel::ScopedSuppression quiet(model);
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            const int id = m_ids[i];
            const ControlState& kept = target.controls[i];
            if (model.GetText(id) != kept.text)
                model.SetText(id, kept.text);
            model.Show(id, kept.shown);
            model.Enable(id, kept.enabled);
            model.SetCheck(id, kept.checked);
            model.SetCurSel(id, kept.selection);
        }
    }
    m_view.State() = target.form;
    if (crossed.changesDocument) {
        doc.SetPathName(target.pathName);
        doc.SetTitle(target.title);
    }
    m_position = position;
    m_mergeKey = 0;
    doc.SetModifiedFlag(target.id != m_savedId);
}

void UndoHistory::Forget() noexcept
{
    m_states.clear();
    m_spare.reset();
    m_position = 0;
    m_mergeKey = 0;
}

std::unique_ptr<UndoHistory::State> UndoHistory::NewState()
{
    // Not value-initialised: the capture sets every member, and zeroing 40 KB first would cost as
    // much as the capture itself.
    std::unique_ptr<State> state = m_spare ? std::move(m_spare) : std::make_unique_for_overwrite<State>();
    Capture(m_view, m_ids, *state);
    state->id = ++m_lastId;
    return state;
}

void UndoHistory::Reset()
{
    m_states.clear();
    m_position = 0;
    m_mergeKey = 0;
    m_states.push_back(NewState());
    m_savedId = m_view.GetDocument().IsModified() ? 0 : m_states.back()->id;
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

void UndoHistory::Begin(std::string&& label, int mergeKey)
{
    if (m_openSteps++ > 0 || m_restoring)
        return;
    m_stepLabel = std::move(label);
    m_stepMergeKey = mergeKey;
    m_stepRefreshed = false;
    m_stepSaved = false;
}

void UndoHistory::End() noexcept
{
    if (--m_openSteps > 0 || m_restoring)
        return;
    try {
        Record();
    } catch (const std::bad_alloc&) {
        // No room for another state: the history starts again at the next step rather than hold
        // a step it cannot undo exactly.
        Forget();
    }
}

void UndoHistory::Record()
{
    if (m_states.empty()) {
        Reset();
        return;
    }
    State& current = *m_states[m_position];
    const bool edit = !SameControls(m_view, m_ids, current.controls);
    if (edit && m_stepMergeKey != 0 && m_stepMergeKey == m_mergeKey && m_position > 0 &&
        m_position + 1 == m_states.size()) {
        // The next keystroke in the same box: the step grows.
        Capture(m_view, m_ids, current);
        current.id = ++m_lastId;
    } else if (edit) {
        if (m_position + 1 < m_states.size()) {
            m_spare = std::move(m_states.back());
            m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(m_position) + 1, m_states.end());
        }
        std::unique_ptr<State> state = NewState();
        state->label = std::move(m_stepLabel);
        state->changesDocument = m_stepRefreshed;
        m_states.push_back(std::move(state));
        if (m_states.size() > kDepth + 1) {
            m_spare = std::move(m_states.front());
            m_states.erase(m_states.begin());
        }
        m_position = m_states.size() - 1;
    } else if (!SameRest(m_view, current)) {
        // The members caught up with their boxes, or the document took a new name: no edit.
        Capture(m_view, m_ids, current);
    }
    m_mergeKey = edit ? m_stepMergeKey : 0;

    if ((m_stepRefreshed || m_stepSaved) && !m_view.GetDocument().IsModified()) {
        m_savedId = m_states[m_position]->id;
        if (m_stepSaved && !m_stepRefreshed)
            DropDocumentChanges();
    }
}

void UndoHistory::DropDocumentChanges()
{
    for (std::size_t i = m_position; i > 0; --i) {
        if (m_states[i]->changesDocument) {
            m_states.erase(m_states.begin(), m_states.begin() + static_cast<std::ptrdiff_t>(i));
            m_position -= i;
            break;
        }
    }
    for (std::size_t i = m_position + 1; i < m_states.size(); ++i) {
        if (m_states[i]->changesDocument) {
            m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(i), m_states.end());
            break;
        }
    }
}

UndoStep::UndoStep(CTendraView& view, std::string label, int mergeKey)
    : m_notice(view.Changes()), m_history(view.History())
{
    m_history.Begin(std::move(label), mergeKey);
}

UndoStep::~UndoStep() { m_history.End(); }

} // namespace form
