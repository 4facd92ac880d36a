#include "resources/Accelerators.h"

#include "resources/ControlIds.h"

#include <algorithm>

namespace res {
namespace {

constexpr Accelerator kEntries[] = {
    {kCtrl, "N", ids::kFileNew},
    {kCtrl, "O", ids::kFileOpen},
    {kCtrl, "S", ids::kFileSave},
    {kCtrl | kShift, "S", ids::kFileSaveAs},
    {kCtrl, "Z", ids::kEditUndo},
    {kCtrl, "Y", ids::kEditRedo},
    {kCtrl | kShift, "Z", ids::kEditRedo},
    {kCtrl, "X", ids::kEditCut},
    {kCtrl, "C", ids::kEditCopy},
    {kCtrl, "V", ids::kEditPaste},
    {kNoModifier, "Delete", ids::kEditClear},
    {kCtrl, "A", ids::kEditSelectAll},
    {kAlt, "Backspace", ids::kEditUndo},
    {kShift, "Delete", ids::kEditCut},
    {kCtrl, "Insert", ids::kEditCopy},
    {kShift, "Insert", ids::kEditPaste},
    {kNoModifier, "F11", ids::kViewLargerPicture},
    {kNoModifier, "F6", ids::kNextPane},
    {kShift, "F6", ids::kPrevPane},
};

constexpr int kCommandsOverBoxes[] = {ids::kEditUndo, ids::kEditRedo};

} // namespace

const AcceleratorTable kAccelerators{ids::kMainResource, kEntries};

int CommandOfKey(const KeyPress& key)
{
    for (const Accelerator& entry : kEntries)
        if (entry.modifiers == key.modifiers && entry.key == key.key)
            return entry.command;
    return 0;
}

bool KeyOverridesBox(const KeyPress& key)
{
    const int command = CommandOfKey(key);
    return command != 0 && std::ranges::find(kCommandsOverBoxes, command) != std::end(kCommandsOverBoxes);
}

} // namespace res
