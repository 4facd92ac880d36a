#pragma once
// Menu 128, the main window's menu bar, as data. Texts carry "&" before the mnemonic letter and
// "\t" before the accelerator text shown at the right of an item.
#include <span>
#include <string_view>

namespace res {

struct MenuItem {
    int id;                 // command identifier; 0 for a separator
    std::string_view text;
    bool grayed = false;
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

} // namespace res
