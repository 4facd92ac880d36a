#pragma once
// The grid's input on Windows handed to the core's grid controller (section::GridKeys): keys in a
// cell, the Edit menu's block commands, the focus arriving, and the mouse pressed, dragged and
// released over cells. It does what the controller replies (focus, select a code, shade the block,
// fill the clipboard) and decides nothing itself.
#include "section/GridKeys.h"
#include "winapp/FormDialog.h"

#include <windows.h>

#include <optional>
#include <string>

namespace winapp {

class GridInput {
public:
    GridInput(FormDialog& form, CTendraView& view, HWND clipboardOwner);
    ~GridInput();
    GridInput(const GridInput&) = delete;
    GridInput& operator=(const GridInput&) = delete;

    // A key going to a form control; true when the grid took it (nothing else may see it).
    bool OnKeyDown(const MSG& message);
    // Whether a key's command is the focused box's own (the block commands over a box), so that
    // the box, not the window's accelerators, gets it.
    bool LeaveKeyToBox(const MSG& message) const;
    // An Edit menu block command: the grid's, or the focused box's own.
    void Command(int id);
    bool Applies(int id) const;
    // Tab or Shift+Tab is moving the focus (a block is let go when it arrives).
    void SetTabbing(bool tabbing) { m_tabbing = tabbing; }
    // The program changed the layout or the form: typing still replaces the focused cell's code.
    void OnChanged();
    // Whether a cell is in the selected block, drawn shaded.
    bool Shaded(int controlId) const;

private:
    static LRESULT CALLBACK CellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);
    LRESULT OnCellMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<section::GridCell> FocusedCell() const;
    std::optional<section::GridCell> CellAt(HWND from, LPARAM point) const;
    std::string Clipboard() const;
    void Show(const section::GridReply& reply);

    FormDialog& m_form;
    section::GridKeys m_keys;
    HWND m_clipboardOwner;
    bool m_tabbing = false;
    bool m_shading = false;
};

} // namespace winapp
