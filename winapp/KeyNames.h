#pragma once
// A Windows key as the core names it (res::KeyPress): the virtual key of a WM_KEYDOWN and the
// modifiers held while it came. The keypad's digits are the digits; a key the core has no name
// for gets an empty name.
#include "resources/Accelerators.h"

#include <windows.h>

namespace winapp {

res::KeyPress KeyPressOf(WPARAM virtualKey);

} // namespace winapp
