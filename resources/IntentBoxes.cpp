#include "resources/IntentBoxes.h"

#include <array>

namespace res {
namespace {

using fw::ControlKind;

constexpr std::array<fw::ControlTemplate, 6> kBoxes{{
    {-1, ControlKind::Static, "Fill: strands\n(N or N:draped)", 424, 36, 46, 17, true, true, false},
    {kFillCountBox, ControlKind::Edit, "", 424, 54, 44, 12, true, true, true},
    {kFillButton, ControlKind::PushButton, "Fill", 424, 68, 44, 13, true, true, false},
    {-1, ControlKind::Static, "Debond: count@length\n(4@6,4@12)", 424, 88, 46, 17, true, true, true},
    {kDebondRequestBox, ControlKind::Edit, "", 424, 106, 44, 12, true, true, true},
    {kDebondButton, ControlKind::PushButton, "Find Debonding", 424, 120, 44, 13, true, true, false},
}};

constexpr IntentBox kPairs[] = {
    {kEditFillByCount, kFillCountBox, kFillButton},
    {kEditFindDebonding, kDebondRequestBox, kDebondButton},
};

} // namespace

std::span<const fw::ControlTemplate> IntentBoxes() { return kBoxes; }
std::span<const IntentBox> IntentBoxPairs() { return kPairs; }

} // namespace res
