#include "form/ShownLayout.h"

#include "form/FormBoxes.h"
#include "form/TendraView.h"
#include "framework/Numbers.h"

namespace form {

std::string UnreadBoxesNote(const ShownLayout& shown)
{
    if (shown.unreadBoxes.empty())
        return {};
    std::string note = "Not a number, drawn with its last number: ";
    for (std::size_t i = 0; i < shown.unreadBoxes.size(); ++i)
        note += (i == 0 ? "" : "; ") + shown.unreadBoxes[i];
    return note;
}

ShownLayout ShownNumbers::Read(const CTendraView& view)
{
    const fw::ControlModel& controls = view.Controls();
    ShownLayout shown{view.Working(), {}};
    for (const BoundBox& box : BoundBoxes()) {
        if (box.label == 0 || fw::ParseFormDouble(controls.GetText(box.id)))
            continue;
        std::string name = controls.GetText(box.label);
        if (box.groupLabel != 0)
            name += ", " + controls.GetText(box.groupLabel);
        shown.unreadBoxes.push_back(std::move(name));
    }
    return shown;
}

} // namespace form
