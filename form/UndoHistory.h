#pragma once
// UndoHistory: undo and redo of every change the engineer makes to the working layout, as
// differences between whole states of the form, never by running a cell rule backwards.
//
// A state is everything the form holds: its FormState (the working layout with its cells,
// counters, lengths a released debond group zeroed, drape values the rules zeroed, and the
// form's settings) and every control's text, shown, enabled, check and selection, so that a box
// holding a number still being typed comes back as it was. The history keeps the state at its
// position whole (the shadow) and each step as the difference it made: the cells and controls it
// changed, each before and after, and the form's values besides the grid (FormValues) as it left
// them. A typed code costs about a kilobyte, not a copy of the form.
//
// State 0 is where the history begins (the form as the start-up refresh left it, or else as the
// first step left it), state i the form after step i; the steps after the position are the ones
// Redo brings back. A step is what one UndoStep scope saw change (see below). The view opens one
// per cell or box edit and per command; the refresh opens one for New and Open. Each step is
// named for the menu ("typing S in row 2, column 3"; rows are counted from the bottom as the form
// labels them, columns from 1 on the left).
//
// Invariants:
// - position <= number of steps <= kDepth (the oldest go first);
// - the form equals the shadow whenever no step is open, except that the form's values may have
//   caught up with their boxes (a read of the form is no edit: it amends the steps on either side
//   of the position), and the document's name may have changed (Save As);
// - a step's differences are exact: a cell edit names the cells its rules wrote, every other step
//   compares the whole grid; the controls compared are those the control model's journal names;
// - a restore runs no rule and raises no control's change handler; it is never recorded itself;
// - the saved state: a save (or New, or Open) marks the state at the position; undo and redo set
//   the document's modified flag to whether they land anywhere else;
// - New and Open can be undone until the next save: the document's path name and title go back
//   with the layout, so that a save after such an undo writes to the file the layout came from.
//   A save drops every step that crosses a New or an Open, with all steps beyond it.
#include "form/ChangeNotice.h"
#include "form/FormState.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CTendraView;

namespace form {

struct UndoDifference;

class UndoHistory {
public:
    static constexpr std::size_t kDepth = 100;

    explicit UndoHistory(CTendraView& view);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    bool CanUndo() const;
    bool CanRedo() const;
    // The menu texts: "Undo typing S in row 2, column 3", "Redo New"; "Undo" and "Redo" when there
    // is nothing to undo or redo.
    std::string UndoText() const;
    std::string RedoText() const;
    // Puts the form back as it was before the last step (after the next one) and raises the change
    // notice once. False, changing nothing, when there is no such step or a step is open.
    bool Undo();
    bool Redo();

    // Forgets every step: the form as it stands is where the history begins (the start-up).
    void Reset();
    // The open step showed the document's layout on the form (New, Open).
    void NoteRefresh();
    // The open step wrote the form's layout to its file; it counts once the document is not
    // modified at the end of the step.
    void NoteSaved();
    bool InStep() const { return m_openSteps > 0; }
    // The open step changed no grid cell but these (GridIndex numbers, repeats allowed): it
    // compares only them. Only an outermost step narrows its comparison so.
    void NoteCellsWritten(const std::vector<int>& cells);

    // The memory the history holds, in bytes (its steps and its shadow of the form).
    std::size_t MemoryBytes() const;

private:
    friend class UndoStep;
    struct Shadow;
    struct Step;

    void Begin(std::string&& label, int mergeKey);
    void End() noexcept;
    void Record();
    void Restore(bool back);
    // Drops every step (no memory for one more): the next step starts the history again.
    void Forget() noexcept;
    void DropDocumentChanges();
    UndoDifference Compare() const;
    void TakeIntoShadow(const UndoDifference& difference);
    std::uint64_t IdAt(std::size_t position) const;
    const FormValues& ValuesAt(std::size_t position) const;
    // Drops the first `count` steps: the state after them is where the history begins.
    void DropFirstSteps(std::size_t count);

    CTendraView& m_view;
    std::vector<int> m_ids;  // every control once, in template order
    std::vector<std::pair<int, int>> m_slots;  // (identifier, index into m_ids), by identifier
    std::unique_ptr<Shadow> m_shadow;          // the form at the position; none before Reset
    std::deque<Step> m_steps;                  // a deque: the oldest step goes at no cost
    std::size_t m_position = 0;                // steps applied
    std::uint64_t m_baseId = 0;                // the id of state 0
    FormValues m_baseValues;                   // the values of state 0 (each step keeps its own)
    std::uint64_t m_lastId = 0;
    std::uint64_t m_savedId = 0;     // the state the document's file holds; 0 for none kept
    int m_mergeKey = 0;              // the box whose keystrokes the last step holds; 0 for none
    bool m_restoring = false;

    // The step open now (its outermost scope).
    int m_openSteps = 0;
    std::string m_stepLabel;
    int m_stepMergeKey = 0;
    bool m_stepRefreshed = false;
    bool m_stepSaved = false;
    bool m_stepCellsNoted = false;  // m_stepCells lists every cell the step may have changed
    bool m_stepCellsAll = false;    // something else may have changed cells: compare them all
    std::vector<int> m_stepCells;
};

// Makes everything that changes the form while it lives one undo step named `label` (as the Edit
// menu shows it after "Undo "/"Redo "). Nested scopes fold into the outermost, whose label counts;
// a scope that changed nothing records nothing. The change notice is held until the step is
// recorded, so that listeners already find it in the history. Consecutive outermost steps with the
// same non-zero `mergeKey` (keystrokes in one box) make one step, unless a save, an undo or any
// other step came between. A paste:
//
//     form::UndoStep step(view, "Paste");
//     ... run each code through the cell rules ...
class UndoStep {
public:
    UndoStep(CTendraView& view, std::string label, int mergeKey = 0);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    ChangeNotice::Batch m_notice;  // first, so released last: after the step is recorded
    UndoHistory& m_history;
};

} // namespace form
