#pragma once
// View > Check Settings... on Windows: a modal dialog of the core's fields (section/
// CheckSettingsForm), each choice a drop-down list and each number an edit box in the layout's
// units; OK gives the edited settings, Cancel nothing.
#include "section/CheckSettings.h"

#include <windows.h>

#include <optional>

namespace winapp {

std::optional<section::CheckSettings> AskCheckSettings(HWND owner, const section::CheckSettings& current, bool usUnits);

} // namespace winapp
