#pragma once
// GridKeys: the form's grid edited like a spreadsheet, whatever the window. The window hands it
// the grid's input as plain events (a key in a cell, a menu command, the focus arriving, the
// mouse) and does what the reply says; every decision about what a key or a click means to the
// grid is made here, once for both windows.
//
// - A cell that takes the focus selects its code, so a typed code replaces it (type-over); so does
//   a cell whose code the program changed while it had the focus (an undo, a rule).
// - The plain arrows move to the nearest shown, enabled cell that way (up is the next row); past
//   the edge they are left to the cell. Shift+arrows, a drag or a Shift+click select a block.
// - Over a block, Copy, Cut, Paste and Delete (and Backspace) act on the block; a paste takes a
//   block from the clipboard into one cell too, and one code fills a selected block. Select All
//   selects every cell the form shows. Otherwise the focused box's own command applies.
// - A code that closes its cell (a blocked position) pushes the focus elsewhere; the next arrow
//   still moves from the closed cell, in its row.
//
// It keeps only the selection and the state of a drag; the codes, the rules and the messages are
// the form view's.
#include "form/CellSelection.h"
#include "resources/Accelerators.h"
#include "section/GridNavigation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class CTendraView;

namespace section {

// The Edit menu's commands that act on the grid's block or on the focused box (Command, Applies).
bool IsBlockCommand(int id);
// Those commands, which a window enables as the grid or the focused box can carry them out.
std::span<const int> BlockCommands();

// What the window does after the grid took an input.
struct GridReply {
    bool taken = false;                    // the grid's: neither the box nor the window's keys see it
    std::optional<GridCell> focus;         // give this cell the keyboard focus
    bool selectCode = false;               // select the focused cell's whole code
    bool shade = false;                    // the selected block changed: shade Selection().Range()
    std::optional<std::string> clipboard;  // put this text (Latin-1) on the clipboard
};

// The focused control as the Edit menu needs it, when it is not a grid cell.
struct FocusedBox {
    bool editable = false;      // an edit box that takes the keyboard
    bool empty = true;          // ... holding no text
    bool textSelected = false;  // ... with some of its text selected
};

class GridKeys {
public:
    explicit GridKeys(CTendraView& view);

    const form::CellSelection& Selection() const { return m_selection; }

    // A key pressed in cell `at`; `clipboard` is the clipboard's text (Latin-1), read by a paste.
    GridReply Key(GridCell at, const res::KeyPress& key, std::string_view clipboard);
    // Whether Key would take the key, asked before the window's own keys see it; changes nothing.
    bool Claims(GridCell at, const res::KeyPress& key, std::string_view clipboard) const;
    // An Edit menu command; `focused` is the cell with the focus, empty when the focus is elsewhere
    // (the grid then takes nothing, and the focused box's own command applies).
    GridReply Command(int id, std::optional<GridCell> focused, std::string_view clipboard);
    // Whether an Edit menu command can be chosen now.
    bool Applies(int id, std::optional<GridCell> focused, const FocusedBox& box, std::string_view clipboard) const;

    // The focus arrived in a cell; `tabbed` when Tab (or Shift+Tab) brought it, which lets go of a block.
    GridReply FocusIn(GridCell at, bool tabbed);
    // The program changed the working layout or what the form shows while `focused` had the focus.
    GridReply Changed(GridCell focused) const;

    // The left mouse button pressed on a cell (with Shift: the block extends to it), moved over a
    // cell while held, and released.
    GridReply Press(GridCell at, bool shift);
    GridReply DragOver(GridCell at);
    GridReply Release();

private:
    enum class Action { None, Move, Extend, Copy, Cut, Paste, Clear, SelectAll };
    struct Plan {
        Action action = Action::None;
        GridStep step = GridStep::Up;
    };
    Plan Decide(const res::KeyPress& key, std::string_view clipboard) const;
    Plan DecideCommand(int command, std::string_view clipboard) const;
    GridReply Carry(const Plan& plan, GridCell at, std::string_view clipboard);
    form::CellRange ShownCells() const;

    CTendraView& m_view;
    form::CellSelection m_selection;
    bool m_dragging = false;
    std::optional<GridCell> m_closedCell;  // the cell a code closed under the focus, until the next input
};

} // namespace section
