#pragma once
// Windows keys by the core's names (res::KeyPress), both ways: the virtual key of a WM_KEYDOWN
// and the modifiers held while it came, and the virtual key an accelerator names. The keypad's
// digits are the digits; a key the core has no name for gets an empty name.
#include "resources/Accelerators.h"

#include <windows.h>

#include <string_view>

namespace winapp {

res::KeyPress KeyPressOf(WPARAM virtualKey);
// The virtual key of a key the core names; 0 for a name it does not know.
WORD VirtualKeyOf(std::string_view name);

} // namespace winapp
