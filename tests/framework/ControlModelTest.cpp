#include "framework/ControlModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

using fw::ControlKind;
using fw::ControlModel;

namespace {

// A small form: an edit, a static, a radio group with a non-radio inside, a combo.
constexpr fw::ControlTemplate kControls[] = {
    {10, ControlKind::Edit, "start", 0, 0, 10, 10, true, false, false},
    {-1, ControlKind::Static, "unnumbered", 0, 0, 10, 10, true, true, false},
    {11, ControlKind::Static, "label", 0, 0, 10, 10, false, true, false},
    {20, ControlKind::RadioButton, "a", 0, 0, 10, 10, true, true, true},
    {21, ControlKind::RadioButton, "b", 0, 0, 10, 10, true, true, false},
    {12, ControlKind::Edit, "", 0, 0, 10, 10, true, true, false},
    {22, ControlKind::RadioButton, "c", 0, 0, 10, 10, true, true, false},
    {13, ControlKind::Static, "next group", 0, 0, 10, 10, true, true, true},
    {23, ControlKind::RadioButton, "d", 0, 0, 10, 10, true, true, false},
    {30, ControlKind::ComboBox, "", 0, 0, 10, 10, false, true, false},
};
constexpr std::string_view kItems[] = {"one", "two"};
constexpr fw::DialogTemplate::ComboItems kCombo[] = {{30, kItems}};
constexpr fw::DialogTemplate kDialog{1, "", 100, 100, "MS Sans Serif", 7, kControls, kCombo};

struct Recorder : ControlModel::Observer {
    void OnControlChanged(int id) override { changed.push_back(id); }
    std::vector<int> changed;
};

struct ModelTest : ::testing::Test {
    ModelTest()
    {
        model.SetChangeHandler([this](int id) { raised.push_back(id); });
        model.SetObserver(&observer);
    }
    ControlModel model{kDialog};
    Recorder observer;
    std::vector<int> raised;
};

} // namespace

TEST_F(ModelTest, StartsFromTheTemplate)
{
    EXPECT_EQ(model.Ids(), (std::vector<int>{10, 11, 20, 21, 12, 22, 13, 23, 30}));
    EXPECT_EQ(model.GetText(10), "start");
    EXPECT_TRUE(model.IsShown(10));
    EXPECT_FALSE(model.IsEnabled(10));
    EXPECT_FALSE(model.IsShown(11));
    EXPECT_EQ(model.Get(30).items, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(model.GetCurSel(30), -1);
    EXPECT_EQ(model.GetLimitText(10), 0);
    EXPECT_THROW(model.Get(99), std::out_of_range);
}

TEST_F(ModelTest, ProgramTextChangesRaiseTheEditHandlerUnlessSuppressed)
{
    model.SetText(10, "x");
    model.SetText(10, "x");       // same text: nothing happens
    model.SetText(11, "new label");  // statics have no change handler
    EXPECT_EQ(raised, (std::vector<int>{10}));
    EXPECT_EQ(observer.changed, (std::vector<int>{10, 11}));

    {
        ControlModel::ScopedSuppression outer(model);
        {
            ControlModel::ScopedSuppression inner(model);
            model.SetText(10, "y");
        }
        model.SetText(10, "z");  // still inside the outer suppression
        model.UserEditText(12, "typed");
        EXPECT_TRUE(model.NotificationsSuppressed());
    }
    EXPECT_FALSE(model.NotificationsSuppressed());
    EXPECT_EQ(raised, (std::vector<int>{10}));
    EXPECT_EQ(model.GetText(10), "z");
}

TEST_F(ModelTest, TypingIsCutToTheInputLimitButProgramTextIsNot)
{
    model.SetLimitText(12, 1);
    EXPECT_EQ(model.GetLimitText(12), 1);
    observer.changed.clear();

    model.UserEditText(12, "SD");
    EXPECT_EQ(model.GetText(12), "S");
    EXPECT_EQ(raised, (std::vector<int>{12}));
    EXPECT_EQ(observer.changed, (std::vector<int>{12}));  // the screen learns what the box took

    model.UserEditText(12, "ST");  // cut to the text the box already holds: no change at all
    EXPECT_EQ(raised, (std::vector<int>{12}));

    model.UserEditText(12, "");
    model.UserEditText(12, "D");  // within the limit: the screen already shows it
    EXPECT_EQ(raised, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(observer.changed, (std::vector<int>{12}));

    model.SetText(12, "DD");
    EXPECT_EQ(model.GetText(12), "DD");
}

TEST_F(ModelTest, AnEditIsFinishedOnceAndOnlyAfterTheEngineerChangedTheText)
{
    std::vector<int> finished;
    model.SetFinishHandler([&](int id) {
        finished.push_back(id);
        model.UserFinishEdit(id);  // left again while the handler asks something: no new edit
    });
    model.UserFinishEdit(12);  // passed through without typing
    model.SetText(12, "program");
    model.UserFinishEdit(12);
    EXPECT_TRUE(finished.empty());

    model.UserEditText(12, "1");
    model.UserEditText(12, "12");
    {
        ControlModel::ScopedSuppression quiet(model);
        model.UserFinishEdit(12);  // the edit stays open
    }
    model.UserFinishEdit(12);
    model.UserFinishEdit(12);
    EXPECT_EQ(finished, (std::vector<int>{12}));
}

TEST_F(ModelTest, RadioGroupRunsToTheNextGroupStartAndSkipsOtherKinds)
{
    EXPECT_EQ(model.RadioGroup(20), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(model.RadioGroup(13), (std::vector<int>{23}));
    EXPECT_TRUE(model.RadioGroup(99).empty());
}

TEST_F(ModelTest, StateChangesTellTheObserverOnlyWhenSomethingChanges)
{
    model.Show(10, true);
    model.Enable(10, false);
    model.SetCheck(20, false);
    model.SetCurSel(30, -1);
    EXPECT_TRUE(observer.changed.empty());

    model.SetCurSel(30, 1);
    EXPECT_EQ(model.GetCurSel(30), 1);
    model.SetCurSel(30, 2);  // past the last item: no selection
    EXPECT_EQ(model.GetCurSel(30), -1);
    model.SetCheck(21, true);
    model.Enable(12, false);
    model.Show(11, true);
    EXPECT_EQ(observer.changed, (std::vector<int>{30, 30, 21, 12, 11}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(ModelTest, ANumberShownAgainAfterAnyOtherTextIsFormattedAgain)
{
    model.SetNumber(10, 76.0);
    EXPECT_EQ(model.GetText(10), "76");
    model.UserEditText(10, "76.0");
    model.SetNumber(10, 76.0);
    EXPECT_EQ(model.GetText(10), "76");
    model.SetText(10, "x");
    model.SetNumber(10, 76.0);
    EXPECT_EQ(model.GetText(10), "76");
    model.SetNumber(10, -0.0);
    EXPECT_EQ(model.GetText(10), "-0");
    EXPECT_EQ(raised, (std::vector<int>{10, 10, 10, 10, 10, 10}));
}

TEST(ControlModelIdentifiers, FarApartAndRepeatedIdentifiersAreFound)
{
    // Identifiers too far apart for a table by identifier; 5 appears twice (the first counts).
    constexpr fw::ControlTemplate kFar[] = {
        {5, ControlKind::RadioButton, "first", 0, 0, 10, 10, true, true, true},
        {100000, ControlKind::RadioButton, "far", 0, 0, 10, 10, true, true, false},
        {-7, ControlKind::Static, "unnumbered", 0, 0, 10, 10, true, true, false},
        {5, ControlKind::Edit, "again", 0, 0, 10, 10, true, true, false},
        {7, ControlKind::Edit, "near", 0, 0, 10, 10, true, true, true},
    };
    const fw::DialogTemplate dialog{1, "", 100, 100, "MS Sans Serif", 7, kFar, {}};
    const ControlModel model(dialog);
    EXPECT_EQ(model.Ids(), (std::vector<int>{5, 100000, 5, 7}));
    EXPECT_EQ(model.GetText(5), "first");
    EXPECT_EQ(model.GetText(100000), "far");
    EXPECT_EQ(model.GetText(7), "near");
    EXPECT_FALSE(model.Has(6));
    EXPECT_FALSE(model.Has(-7));
    EXPECT_THROW(model.Get(99999), std::out_of_range);
    EXPECT_EQ(model.RadioGroup(5), (std::vector<int>{5, 100000, 5}));
}
