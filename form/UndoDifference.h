#pragma once
// What one undo step changed, for the undo history (internal to it): each changed grid cell and
// control before and after, the document's names when they changed, and the form's values
// besides the grid as the step left them (they are small; the values before are those of the
// state before). Differences compose: a step that grows by the next keystroke appends it, and a
// change of the state a step starts from is prepended.
#include "form/FormState.h"
#include "framework/ControlModel.h"

#include <cstddef>
#include <string>
#include <vector>

class CTendraDoc;

namespace form {

struct UndoControlState {
    std::string text;
    int selection = -1;
    bool shown = false;
    bool enabled = false;
    bool checked = false;
    bool operator==(const UndoControlState&) const = default;
};

UndoControlState ControlStateOf(const fw::ControlModel::Control& control);
// The program's own change of a control: the caller suppresses the change handlers.
void PutControlState(fw::ControlModel& model, int id, const UndoControlState& kept);

struct DocumentNames {
    std::string pathName;
    std::string title;
    bool operator==(const DocumentNames&) const = default;
};

DocumentNames DocumentNamesOf(const CTendraDoc& doc);

// A cell of the grid by its GridIndex number.
std::string& GridCell(FormState& form, int index);
const std::string& GridCell(const FormState& form, int index);

struct UndoDifference {
    struct Cell {
        int index;  // GridIndex
        std::string before;
        std::string after;
    };
    struct Control {
        int index;  // into the history's list of controls
        UndoControlState before;
        UndoControlState after;
    };
    bool valuesChanged = false;
    FormValues valuesAfter;
    bool namesChanged = false;  // the names below are kept only then
    DocumentNames namesBefore;
    DocumentNames namesAfter;
    std::vector<Cell> cells;
    std::vector<Control> controls;

    bool Empty() const { return cells.empty() && controls.empty() && !namesChanged && !valuesChanged; }
    const Cell* FindCell(int index) const;
    const Control* FindControl(int index) const;

    // This difference followed by `next` (which starts where this one ends).
    void Append(UndoDifference&& next);
    // `earlier` (a change that touched no control) followed by this difference.
    void Prepend(const UndoDifference& earlier);
    // The heap memory it holds beyond its own size.
    std::size_t Bytes() const;
};

// The heap memory of a text (none while it fits the string itself).
inline std::size_t HeapBytes(const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; }

} // namespace form
