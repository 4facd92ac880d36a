#include "resources/AboutDialog.h"

#include "resources/ControlIds.h"

namespace res {
namespace {

using fw::ControlKind;

constexpr fw::ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "128", 11, 17, 20, 20, true, true, false},
    {-1, ControlKind::Static, "Tendra Pattern Generator Version 1.0", 40, 10, 150, 8, true, true, false},
    {-1, ControlKind::Static, "Strand layouts for precast, prestressed beams", 40, 25, 150, 8, true, true, false},
    {ids::kOk, ControlKind::PushButton, "OK", 198, 7, 50, 14, true, true, true},
};

} // namespace

const fw::DialogTemplate kAboutDialog{ids::kAboutDialog, "About tendra", 255, 55, "MS Sans Serif", 8, kControls, {}};

} // namespace res
