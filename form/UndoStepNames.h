#pragma once
// The names undo steps go by in the Edit menu ("Undo typing S in row 2, column 3"): an edit of a
// grid cell names its code and place (rows from the bottom, as the form labels them; columns from
// 1 on the left), an edit of a box names the box, a command its menu or button text.
#include <string>

namespace form {

inline constexpr const char* kOpenStepName = "Open";

// The step of the engineer's edit of control `id`, which now holds `text`.
std::string EditStepName(int id, const std::string& text);
// The step of a command or button.
std::string CommandStepName(int id);

} // namespace form
