#include "form/ShownLayout.h"

#include "form/TendraView.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"

#include <array>

namespace form {
namespace {

struct NumberBox {
    int id;
    double Layout::*member;
    int label;
};
constexpr std::array<NumberBox, 8> kNumberBoxes{{
    {ids::kBeamHeight, &Layout::m_beamHeight, ids::kLblBeamHeight},
    {ids::kBottomCover, &Layout::m_bottomCover, ids::kLblBottomCover},
    {ids::kSideCover, &Layout::m_sideCover, ids::kLblSideCover},
    {ids::kVertSpacing, &Layout::m_vertSpacing, ids::kLblVertSpacing},
    {ids::kHorzSpacing, &Layout::m_horzSpacing, ids::kLblHorzSpacing},
    {ids::kHoldDownDistance, &Layout::m_holdDownDistance, ids::kLblHoldDown},
    {ids::kDrapeEndDepth, &Layout::m_drapeEndDepth, ids::kLblDrapeEndDepth},
    {ids::kDrapeEndSpacing, &Layout::m_drapeEndSpacing, ids::kLblDrapeEndSpacing},
}};

} // namespace

ShownLayout ShownNumbers::Read(const CTendraView& view)
{
    const fw::ControlModel& controls = view.Controls();
    ShownLayout shown{view.Working(), {}};
    // The box's number as it stands, else the last one it held, else the member's.
    const auto take = [&](int id, double& value, const std::string& name) {
        if (const std::optional<double> number = fw::ParseFormDouble(controls.GetText(id))) {
            m_lastShown[id] = *number;
            value = *number;
            return;
        }
        if (const auto last = m_lastShown.find(id); last != m_lastShown.end())
            value = last->second;
        shown.unreadBoxes.push_back(name);
    };
    for (const NumberBox& box : kNumberBoxes)
        take(box.id, shown.layout.*box.member, controls.GetText(box.label));
    for (std::size_t group = 0; group < ids::kDebondLengthBoxes.size(); ++group)
        take(ids::kDebondLengthBoxes[group], shown.layout.m_debondLength[group],
             controls.GetText(ids::kLblDebondLength) + ", " + controls.GetText(ids::kDebondLabels[group]));
    return shown;
}

} // namespace form
