#pragma once
// Menu 128, the main window's menu bar, as data: every window builds its menus from it and
// decides nothing about them itself. Texts carry "&" before the mnemonic letter and "\t" before
// the keys shown at the right of an item; those keys are the item's entries in accelerators 128.
#include <span>
#include <string>
#include <string_view>

namespace res {

struct MenuItem {
    int id;                 // command identifier; 0 for a separator
    std::string_view text;
    bool grayed = false;
    bool toggle = false;    // an item with a check mark, switched by choosing it
    bool checked = false;   // ... and whether the mark shows at start
    bool IsSeparator() const { return id == 0; }
};

struct MenuPopup {
    std::string_view text;
    std::span<const MenuItem> items;
};

struct Menu {
    int id;
    std::span<const MenuPopup> popups;
};

// "Recent File" (57616) stands in for the recent-file entries, which replace it at run time.
extern const Menu kMainMenu;

// The item of command `id`, or null.
const MenuItem* FindMenuItem(int id);

// The text of an item renamed at run time (Undo and Redo name the step they act on): `name` with
// its mnemonic on the first letter ("&" in it shown as itself) and the item's keys kept at the right.
std::string MenuItemTextNamed(int id, std::string_view name);

} // namespace res
