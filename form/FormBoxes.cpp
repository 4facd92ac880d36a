#include "form/FormBoxes.h"

#include "framework/DataExchange.h"
#include "resources/ControlIds.h"

#include <array>
#include <cmath>

namespace form {
namespace {

using Kind = BoundBox::Kind;
using L = LayoutValues;
using S = FormSettings;

template <std::size_t Group>
double* DebondLength(L& layout, S&) { return &layout.m_debondLength[Group]; }

template <std::size_t Group>
constexpr BoundBox DebondBox()
{
    BoundBox box{ids::kDebondLengthBoxes[Group], Kind::Number, &DebondLength<Group>};
    box.label = ids::kLblDebondLength;
    box.groupLabel = ids::kDebondLabels[Group];
    return box;
}

constexpr BoundBox Number(int id, double* (*member)(L&, S&), int label = 0)
{
    BoundBox box{id, Kind::Number, member};
    box.label = label;
    return box;
}

constexpr BoundBox Integer(int id, int* (*member)(L&, S&), int min = 0, int max = 0)
{
    BoundBox box{id, Kind::Integer, nullptr, member};
    box.min = min;
    box.max = max;
    return box;
}

// In the form's reading order: a read stops at the first box that fails.
constexpr std::array kBoxes{
    Number(ids::kBottomCover, [](L& l, S&) { return &l.m_bottomCover; }, ids::kLblBottomCover),
    Number(ids::kSideCover, [](L& l, S&) { return &l.m_sideCover; }, ids::kLblSideCover),
    Number(ids::kVertSpacing, [](L& l, S&) { return &l.m_vertSpacing; }, ids::kLblVertSpacing),
    Integer(ids::kStrandCount, [](L& l, S&) { return &l.m_strandCount; }),
    Number(ids::kHoldDownDistance, [](L& l, S&) { return &l.m_holdDownDistance; }, ids::kLblHoldDown),
    Number(ids::kDrapeEndDepth, [](L& l, S&) { return &l.m_drapeEndDepth; }, ids::kLblDrapeEndDepth),
    Number(ids::kDrapeEndSpacing, [](L& l, S&) { return &l.m_drapeEndSpacing; }, ids::kLblDrapeEndSpacing),
    DebondBox<0>(), DebondBox<1>(), DebondBox<2>(), DebondBox<3>(), DebondBox<4>(),
    DebondBox<5>(), DebondBox<6>(), DebondBox<7>(), DebondBox<8>(), DebondBox<9>(),
    Number(ids::kBeamLength, [](L&, S& s) { return &s.m_beamLength; }),
    Number(ids::kBearingDistance, [](L&, S& s) { return &s.m_bearingDistance; }),
    BoundBox{ids::kStrandTypeRadios[0], Kind::Radio, nullptr, [](L& l, S&) { return &l.m_strandType; }},
    BoundBox{ids::kBeamTypeName, Kind::Text, nullptr, nullptr, [](L& l, S&) { return &l.m_beamTypeName; }},
    Number(ids::kBeamHeight, [](L& l, S&) { return &l.m_beamHeight; }, ids::kLblBeamHeight),
    Integer(ids::kColumns, [](L& l, S&) { return &l.m_columns; }, 1, kMaxCustomColumns),
    Integer(ids::kRows, [](L& l, S&) { return &l.m_rows; }, 1, kMaxCustomRows),
    Number(ids::kHorzSpacing, [](L& l, S&) { return &l.m_horzSpacing; }, ids::kLblHorzSpacing),
};

} // namespace

bool BoundBox::Differs(LayoutValues& a, FormSettings& as, LayoutValues& b, FormSettings& bs) const
{
    switch (kind) {
    case Kind::Number: {
        // Bit for bit: a zero that became a negative zero shows differently.
        const double x = *number(a, as);
        const double y = *number(b, bs);
        return !(x == y) || std::signbit(x) != std::signbit(y);
    }
    case Kind::Integer:
    case Kind::Radio:
        return *integer(a, as) != *integer(b, bs);
    case Kind::Text:
        return *text(a, as) != *text(b, bs);
    }
    return false;
}

std::span<const BoundBox> BoundBoxes() { return kBoxes; }

const BoundBox* FindBoundBox(int id)
{
    for (const BoundBox& box : kBoxes)
        if (box.id == id)
            return &box;
    return nullptr;
}

void ExchangeBox(fw::DataExchange& dx, const BoundBox& box, FormState& state)
{
    LayoutValues& layout = state;
    FormSettings& settings = state;
    switch (box.kind) {
    case Kind::Number:
        dx.Double(box.id, *box.number(layout, settings));
        break;
    case Kind::Integer:
        if (box.max > 0)
            dx.Int(box.id, *box.integer(layout, settings), box.min, box.max);
        else
            dx.Int(box.id, *box.integer(layout, settings));
        break;
    case Kind::Radio:
        dx.Radio(box.id, *box.integer(layout, settings));
        break;
    case Kind::Text:
        dx.Text(box.id, *box.text(layout, settings));
        break;
    }
}

} // namespace form
