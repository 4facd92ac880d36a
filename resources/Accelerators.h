#pragma once
// Accelerator table 128: key combinations that send a command identifier.
#include <span>
#include <string_view>

namespace res {

enum Modifier : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct Accelerator {
    unsigned modifiers;  // Modifier flags
    std::string_view key;  // a letter "A" to "Z", or "Backspace", "Delete", "Insert", "F6"
    int command;
};

struct AcceleratorTable {
    int id;
    std::span<const Accelerator> entries;
};

extern const AcceleratorTable kAccelerators;

} // namespace res
