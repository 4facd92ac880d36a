#pragma once
// Accelerator table 128: key combinations that send a command identifier. Every window reads its
// keys from here and describes a key the same way, by the names below.
#include <span>
#include <string_view>

namespace res {

enum Modifier : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

// A key as the core names it: a letter "A" to "Z", a digit "0" to "9", "Backspace", "Delete",
// "Insert", "Tab", "Up", "Down", "Left", "Right", "Home", "Plus", "Minus", "Equal", or "F1" to
// "F12"; empty for any other key.
struct KeyPress {
    unsigned modifiers = kNoModifier;  // Modifier flags
    std::string_view key;
};

struct Accelerator {
    unsigned modifiers;    // Modifier flags
    std::string_view key;  // as KeyPress names it
    int command;
};

struct AcceleratorTable {
    int id;
    std::span<const Accelerator> entries;
};

extern const AcceleratorTable kAccelerators;

// The command a key sends, or 0.
int CommandOfKey(const KeyPress& key);

// Whether a key's command is the window's even while a box has the focus, which would otherwise
// take the key for its own text (Undo and Redo act on the layout, never on one box's text).
bool KeyOverridesBox(const KeyPress& key);

} // namespace res
