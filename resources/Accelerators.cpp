#include "resources/Accelerators.h"

#include "resources/ControlIds.h"

namespace res {
namespace {

constexpr Accelerator kEntries[] = {
    {kCtrl, "N", ids::kFileNew},
    {kCtrl, "O", ids::kFileOpen},
    {kCtrl, "S", ids::kFileSave},
    {kCtrl, "Z", ids::kEditUndo},
    {kCtrl, "Y", ids::kEditRedo},
    {kCtrl | kShift, "Z", ids::kEditRedo},
    {kCtrl, "X", ids::kEditCut},
    {kCtrl, "C", ids::kEditCopy},
    {kCtrl, "V", ids::kEditPaste},
    {kAlt, "Backspace", ids::kEditUndo},
    {kShift, "Delete", ids::kEditCut},
    {kCtrl, "Insert", ids::kEditCopy},
    {kShift, "Insert", ids::kEditPaste},
    {kNoModifier, "F6", ids::kNextPane},
    {kShift, "F6", ids::kPrevPane},
};

} // namespace

const AcceleratorTable kAccelerators{ids::kMainResource, kEntries};

} // namespace res
