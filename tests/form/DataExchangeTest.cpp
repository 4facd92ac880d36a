#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One bound control, in exchange order, with the member it fills (as text).
enum class Kind { Cell, Double, Integer, Text, Radio };
struct Bound {
    int id;
    Kind kind;
    std::function<std::string(const CTendraView&)> member;
};

// The order in which the form exchanges its members.
std::vector<Bound> ExchangeOrder()
{
    std::vector<Bound> order;
    for (int k = 0; k < CTendraView::kCells; ++k)
        order.push_back({ids::GridCellId(k % 9 + 1, k / 9), Kind::Cell, [k](const CTendraView& v) { return v.Form().FormCell(k); }});
    const auto number = [&order](int id, double FormState::*m) {
        order.push_back({id, Kind::Double, [m](const CTendraView& v) { return fw::FormatShortest(v.Form().*m); }});
    };
    const auto integer = [&order](int id, int FormState::*m) {
        order.push_back({id, Kind::Integer, [m](const CTendraView& v) { return std::to_string(v.Form().*m); }});
    };
    const auto text = [&order](int id, std::string FormState::*m) {
        order.push_back({id, Kind::Text, [m](const CTendraView& v) { return v.Form().*m; }});
    };
    number(1062, &FormState::m_bottomCover);
    number(1056, &FormState::m_sideCover);
    number(1060, &FormState::m_vertSpacing);
    integer(1058, &FormState::m_strandCount);
    number(1007, &FormState::m_holdDownDistance);
    number(1009, &FormState::m_drapeEndDepth);
    number(1011, &FormState::m_drapeEndSpacing);
    for (int g = 0; g < 10; ++g)
        order.push_back({kDebondBox[g], Kind::Double,
                         [g](const CTendraView& v) { return fw::FormatShortest(v.Form().m_debondLength[g]); }});
    number(1013, &FormState::m_beamLength);
    number(1026, &FormState::m_bearingDistance);
    order.push_back({1118, Kind::Radio, [](const CTendraView& v) { return std::to_string(v.Form().m_strandType); }});
    text(1028, &FormState::m_beamTypeName);
    number(1064, &FormState::m_beamHeight);
    integer(1032, &FormState::m_columns);
    integer(1030, &FormState::m_rows);
    number(1370, &FormState::m_horzSpacing);
    return order;
}

// Two valid texts per kind: what the members hold first, and what the engineer then enters.
std::string OldText(Kind kind)
{
    switch (kind) {
    case Kind::Cell: return "D";
    case Kind::Double: return "1.5";
    case Kind::Integer: return "3";
    case Kind::Text: return "old";
    case Kind::Radio: return "1";
    }
    return {};
}
std::string NewText(Kind kind)
{
    switch (kind) {
    case Kind::Cell: return "S";
    case Kind::Double: return "2.25";
    case Kind::Integer: return "4";
    case Kind::Text: return "new";
    case Kind::Radio: return "5";
    }
    return {};
}

// Puts a text into a control as the engineer would leave it (a radio: checks that position).
void Put(BareForm& form, const Bound& bound, const std::string& text)
{
    fw::ControlModel::ScopedSuppression quiet(form.Controls());
    if (bound.kind == Kind::Radio) {
        const std::vector<int> group = form.Controls().RadioGroup(bound.id);
        for (std::size_t i = 0; i < group.size(); ++i)
            form.Controls().SetCheck(group[i], std::to_string(i) == text);
        return;
    }
    form.Controls().SetText(bound.id, text);
}

} // namespace

TEST(DataExchange, ReadingFillsEveryMemberInOrder)
{
    BareForm form;
    const std::vector<Bound> order = ExchangeOrder();
    for (const Bound& bound : order)
        Put(form, bound, NewText(bound.kind));
    ASSERT_TRUE(form.view->UpdateData(true));
    for (const Bound& bound : order)
        EXPECT_EQ(bound.member(*form.view), NewText(bound.kind)) << bound.id;
    EXPECT_TRUE(form.ui.messages.empty());

    // Blanks around numbers are allowed; no checked radio reads as -1.
    Put(form, order[CTendraView::kCells], " 7.5\t");
    form.Controls().SetCheck(1129, false);
    ASSERT_TRUE(form.view->UpdateData(true));
    EXPECT_EQ(form.view->Form().m_bottomCover, 7.5);
    EXPECT_EQ(form.view->Form().m_strandType, -1);
}

TEST(DataExchange, FirstFailureStopsTheReadWithItsMessageAndFocus)
{
    struct Case { int id; std::string text; std::string message; std::string memberAfter; };
    const Case cases[] = {
        {ids::GridCellId(1, 0), "SD", "Enter no more than 1 characters.", "D"},
        {ids::GridCellId(9, 20), "XX", "Enter no more than 1 characters.", "D"},
        {1062, "abc", "Enter a number.", "1.5"},
        {1058, "4.5", "Enter an integer.", "3"},
        {1058, "99999999999", "Enter an integer.", "3"},
        {1037, "", "Enter a number.", "1.5"},
        {1064, "1,5", "Enter a number.", "1.5"},
        {1032, "29", "Enter an integer between 1 and 28.", "29"},
        {1032, "0", "Enter an integer between 1 and 28.", "0"},
        {1030, "10", "Enter an integer between 1 and 9.", "10"},
        {1030, "-1", "Enter an integer between 1 and 9.", "-1"},
        {1030, "", "Enter an integer.", "3"},
        {1370, "2.5.", "Enter a number.", "1.5"},
    };
    const std::vector<Bound> order = ExchangeOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        BareForm form;
        for (const Bound& bound : order)
            Put(form, bound, OldText(bound.kind));
        ASSERT_TRUE(form.view->UpdateData(true));
        for (const Bound& bound : order)
            Put(form, bound, bound.id == c.id ? c.text : NewText(bound.kind));

        EXPECT_FALSE(form.view->UpdateData(true));
        EXPECT_EQ(form.ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(form.ui.focus, std::vector<int>{c.id});
        // Read before the failing control, its own member as stated, unread after it.
        bool before = true;
        for (const Bound& bound : order) {
            if (bound.id == c.id) {
                EXPECT_EQ(bound.member(*form.view), c.memberAfter);
                before = false;
            } else {
                EXPECT_EQ(bound.member(*form.view), before ? NewText(bound.kind) : OldText(bound.kind)) << bound.id;
            }
        }
    }
}

TEST(DataExchange, ShowingWritesEveryMemberWithoutRunningHandlers)
{
    BareForm form;
    std::vector<int> handled;
    form.Controls().SetChangeHandler([&handled](int id) { handled.push_back(id); });
    CTendraView& v = *form.view;
    FormProbe::Of(v).Cell(1, 0) = "S";
    FormProbe::Of(v).Cell(9, 20) = "x";
    FormProbe::Of(v).m_bottomCover = 76.0;
    FormProbe::Of(v).m_sideCover = 1.25;
    FormProbe::Of(v).m_vertSpacing = 0.1 + 0.2;
    FormProbe::Of(v).m_debondLength[7] = 12.5;
    FormProbe::Of(v).m_strandCount = -3;
    FormProbe::Of(v).m_strandType = 7;
    FormProbe::Of(v).m_beamTypeName = "Custom 1";
    FormProbe::Of(v).m_rows = 0;       // out of range: shown without complaint
    FormProbe::Of(v).m_columns = 29;

    ASSERT_TRUE(v.UpdateData(false));
    const fw::ControlModel& c = form.Controls();
    EXPECT_EQ(c.GetText(1034), "S");
    EXPECT_EQ(c.GetText(1379), "x");
    EXPECT_EQ(c.GetText(1092), "");
    EXPECT_EQ(c.GetLimitText(1034), 1);
    EXPECT_EQ(c.GetLimitText(1379), 1);
    EXPECT_EQ(c.GetText(1062), "76");
    EXPECT_EQ(c.GetText(1056), "1.25");
    EXPECT_EQ(c.GetText(1060), "0.3");
    EXPECT_EQ(c.GetText(1035), "12.5");
    EXPECT_EQ(c.GetText(1058), "-3");
    EXPECT_EQ(c.GetText(1028), "Custom 1");
    EXPECT_EQ(c.GetText(1030), "0");
    EXPECT_EQ(c.GetText(1032), "29");
    for (int radio : ids::kStrandTypeRadios)
        EXPECT_EQ(c.IsChecked(radio), radio == 1133) << radio;
    EXPECT_TRUE(form.ui.messages.empty());
    EXPECT_TRUE(handled.empty());

    FormProbe::Of(v).m_strandType = -1;
    v.UpdateData(false);
    for (int radio : ids::kStrandTypeRadios)
        EXPECT_FALSE(c.IsChecked(radio)) << radio;

    // The engineer's typing still reaches the handler, limited to one character in a grid cell.
    form.Controls().UserEditText(1092, "DS");
    EXPECT_EQ(c.GetText(1092), "D");
    EXPECT_EQ(handled, std::vector<int>{1092});
}

TEST(DataExchange, AHandlerThatReadsTheFormIsNotReenteredByIt)
{
    BareForm form;
    int runs = 0;
    form.Controls().SetChangeHandler([&](int) {
        ++runs;
        FormProbe::Of(*form.view).m_beamTypeName = "shown by the handler";
        form.view->UpdateData(false);  // changes edit texts, which must not call back
        form.view->UpdateData(true);
    });
    form.Controls().UserEditText(1028, "typed");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(form.Controls().GetText(1028), "shown by the handler");
}
