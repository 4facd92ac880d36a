#pragma once
// A dialog template of resources/ as the in-memory template Windows builds a dialog from: every
// control a real window at its place in dialog units, in the template's order (which is the Tab
// order), with its initial text, visibility, enabled state and group start.
#include "framework/DialogTemplate.h"

#include <windows.h>

#include <vector>

namespace winapp {

// `childForm`: the dialog is a pane of another window (a child that tabs with its parent);
// otherwise a modal box with a caption and a frame. The words stay valid while the vector lives.
std::vector<WORD> BuildDialogTemplate(const fw::DialogTemplate& dialog, bool childForm);

} // namespace winapp
