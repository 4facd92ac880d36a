// The input check before Continue: every limit at and just past its bound, with its message and
// focus, the order of the checks, the draped-strand checks and when they apply, and the
// draped-order warning of the custom-style and slab grids.
#include "support/FormFixture.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum class Group { GirderUs, GirderMetric, CustomUs, CustomMetric, SlabUs, SlabMetric };

struct Setup {
    int beamType;
    bool metric;
};

Setup SetupOf(Group group)
{
    switch (group) {
    case Group::GirderUs: return {2, false};
    case Group::GirderMetric: return {2, true};
    case Group::CustomUs: return {99, false};
    case Group::CustomMetric: return {99, true};
    case Group::SlabUs: return {60, false};
    case Group::SlabMetric: return {60, true};
    }
    return {};
}

// Values that pass every check of the group; the draped-strand checks are off.
void SetValid(CTendraView& v, Group group)
{
    FormState& form = FormProbe::Of(v);
    const Setup setup = SetupOf(group);
    form.m_beamType = setup.beamType;
    form.m_metric = setup.metric;
    form.m_centreLine = 0.0;
    if (setup.metric) {
        form.m_beamHeight = 1.0;
        form.m_bottomCover = 50.0;
        form.m_sideCover = 50.0;
        form.m_vertSpacing = 50.0;
        form.m_horzSpacing = group == Group::GirderMetric ? 0.0 : 50.0;  // a metric girder has no limit
        form.m_drapeEndDepth = 0.5;
        form.m_drapeEndSpacing = 50.0;
    } else {
        form.m_beamHeight = group == Group::GirderUs ? 6.0 : 1.0;
        form.m_bottomCover = 2.0;
        form.m_sideCover = 2.0;
        form.m_vertSpacing = 2.0;
        form.m_horzSpacing = 2.0;
        form.m_drapeEndDepth = 6.0;
        form.m_drapeEndSpacing = 4.0;
    }
    form.m_holdDownDistance = 10.0;
    form.m_beamLength = 100.0;
    form.m_debondLength.fill(0.0);
    form.m_drapeEnabled = false;
    form.m_drapedCount = 0;
}

struct Case {
    const char* name;
    Group group;
    std::function<void(CTendraView&)> change;
    const char* message;  // nullptr: passes
    int focus;
};

void RunCases(const std::vector<Case>& cases)
{
    FormFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetValid(*f.view, c.group);
        c.change(*f.view);
        f.ui.Clear();
        const bool passed = f.view->ValidateInputs();
        if (c.message == nullptr) {
            EXPECT_TRUE(passed);
            EXPECT_TRUE(f.ui.messages.empty());
            EXPECT_TRUE(f.ui.focus.empty());
        } else {
            EXPECT_FALSE(passed);
            EXPECT_EQ(f.ui.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(f.ui.focus, std::vector<int>{c.focus});
        }
    }
}

using Member = double FormState::*;

std::function<void(CTendraView&)> Set(Member member, double value)
{
    return [member, value](CTendraView& v) { FormProbe::Of(v).*member = value; };
}

std::function<void(CTendraView&)> SetDraped(Member member, double value)
{
    return [member, value](CTendraView& v) {
        FormProbe::Of(v).m_drapeEnabled = true;
        FormProbe::Of(v).*member = value;
    };
}

const char* const kPass = nullptr;

} // namespace

TEST(Validation, MetricGirderSectionLimits)
{
    const Group g = Group::GirderMetric;
    const char* height = "Beam Height must be between .075m and 6.0m";
    const char* bottom = "Bottom Cover must be between 10mm and 200m";
    const char* side = "Side Cover must be between 10mm and 200mm";
    const char* vert = "Vertical Strand Spacing must be between 25mm and 800mm";
    RunCases({
        {"height 0.075", g, Set(&FormState::m_beamHeight, 0.075), kPass, 0},
        {"height 6.0", g, Set(&FormState::m_beamHeight, 6.0), kPass, 0},
        {"height 0.07", g, Set(&FormState::m_beamHeight, 0.07), height, 1064},
        {"height 6.1", g, Set(&FormState::m_beamHeight, 6.1), height, 1064},
        {"bottom 10", g, Set(&FormState::m_bottomCover, 10), kPass, 0},
        {"bottom 200", g, Set(&FormState::m_bottomCover, 200), kPass, 0},
        {"bottom 9.9", g, Set(&FormState::m_bottomCover, 9.9), bottom, 1062},
        {"bottom 201", g, Set(&FormState::m_bottomCover, 201), bottom, 1062},
        {"side 10", g, Set(&FormState::m_sideCover, 10), kPass, 0},
        {"side 200", g, Set(&FormState::m_sideCover, 200), kPass, 0},
        {"side 9.9", g, Set(&FormState::m_sideCover, 9.9), side, 1056},
        {"side 201", g, Set(&FormState::m_sideCover, 201), side, 1056},
        {"vert 25", g, Set(&FormState::m_vertSpacing, 25), kPass, 0},
        {"vert 800", g, Set(&FormState::m_vertSpacing, 800), kPass, 0},
        {"vert 24.9", g, Set(&FormState::m_vertSpacing, 24.9), vert, 1060},
        {"vert 801", g, Set(&FormState::m_vertSpacing, 801), vert, 1060},
        {"horz unlimited", g, Set(&FormState::m_horzSpacing, -5), kPass, 0},
        // The first failure ends the check.
        {"height and side", g, [](CTendraView& v) { FormProbe::Of(v).m_beamHeight = 9; FormProbe::Of(v).m_sideCover = 0; }, height, 1064},
    });
}

TEST(Validation, UsGirderSectionLimits)
{
    const Group g = Group::GirderUs;
    const char* height = "Beam Height must be between 2.5ft and 18.0ft";
    const char* bottom = "Bottom Cover must be between .5in and 8in";
    const char* side = "Side Cover must be between .5in and 8in";
    const char* vert = "Vertical Strand Spacing must be between 1in and 31in";
    const char* horz = "Horizontal Strand Spacing must be between 1in and 31in";
    RunCases({
        {"height 2.5", g, Set(&FormState::m_beamHeight, 2.5), kPass, 0},
        {"height 18", g, Set(&FormState::m_beamHeight, 18), kPass, 0},
        {"height 2.4", g, Set(&FormState::m_beamHeight, 2.4), height, 1064},
        {"height 18.1", g, Set(&FormState::m_beamHeight, 18.1), height, 1064},
        {"height 1.0", g, Set(&FormState::m_beamHeight, 1.0), height, 1064},
        {"bottom 0.5", g, Set(&FormState::m_bottomCover, 0.5), kPass, 0},
        {"bottom 8", g, Set(&FormState::m_bottomCover, 8), kPass, 0},
        {"bottom 0.4", g, Set(&FormState::m_bottomCover, 0.4), bottom, 1062},
        {"bottom 8.1", g, Set(&FormState::m_bottomCover, 8.1), bottom, 1062},
        {"side 0.5", g, Set(&FormState::m_sideCover, 0.5), kPass, 0},
        {"side 8", g, Set(&FormState::m_sideCover, 8), kPass, 0},
        {"side 0.49", g, Set(&FormState::m_sideCover, 0.49), side, 1056},
        {"side 8.01", g, Set(&FormState::m_sideCover, 8.01), side, 1056},
        {"vert 1", g, Set(&FormState::m_vertSpacing, 1), kPass, 0},
        {"vert 31", g, Set(&FormState::m_vertSpacing, 31), kPass, 0},
        {"vert 0.99", g, Set(&FormState::m_vertSpacing, 0.99), vert, 1060},
        {"vert 31.01", g, Set(&FormState::m_vertSpacing, 31.01), vert, 1060},
        {"horz 1", g, Set(&FormState::m_horzSpacing, 1), kPass, 0},
        {"horz 31", g, Set(&FormState::m_horzSpacing, 31), kPass, 0},
        {"horz 0.5", g, Set(&FormState::m_horzSpacing, 0.5), horz, 1370},
        {"horz 31.5", g, Set(&FormState::m_horzSpacing, 31.5), horz, 1370},
    });
}

TEST(Validation, CustomStyleAndSlabBeamsOnlyNeedPositiveDimensions)
{
    struct Dimension { Member member; const char* message; int focus; };
    const Dimension dimensions[] = {
        {&FormState::m_beamHeight, "Beam Height must be greater than 0", 1064},
        {&FormState::m_bottomCover, "Bottom Cover must be greater than 0", 1062},
        {&FormState::m_sideCover, "Side Cover must be greater than 0", 1056},
        {&FormState::m_vertSpacing, "Vertical Strand Spacing must be greater than 0", 1060},
        {&FormState::m_horzSpacing, "Horizontal Strand Spacing must be greater than 0", 1370},
    };
    std::vector<Case> cases;
    for (Group g : {Group::CustomUs, Group::CustomMetric, Group::SlabUs, Group::SlabMetric}) {
        for (const Dimension& d : dimensions) {
            cases.push_back({"0", g, Set(d.member, 0.0), d.message, d.focus});
            cases.push_back({"negative", g, Set(d.member, -1.0), d.message, d.focus});
            cases.push_back({"small", g, Set(d.member, 0.001), kPass, 0});
            cases.push_back({"large", g, Set(d.member, 5000.0), kPass, 0});
        }
    }
    // The U-beam and the double tees belong to the same group.
    for (int code : {30, 50, 51, 52, 98}) {
        cases.push_back({"other code", Group::CustomMetric, [code](CTendraView& v) {
                             FormProbe::Of(v).m_beamType = code;
                             FormProbe::Of(v).m_horzSpacing = 0;
                         },
                         "Horizontal Strand Spacing must be greater than 0", 1370});
    }
    RunCases(cases);
}

// A custom grid size out of range lays out no grid, so the check stops at its box however the
// size got into the form; the box's read has shown the range, the check adds no message.
TEST(Validation, ACustomGridSizeOutOfRangeStopsAtItsBox)
{
    struct Size { int rows; int columns; int focus; };  // focus 0: passes
    const Size sizes[] = {{1, 1, 0}, {9, 28, 0}, {0, 5, 1030}, {10, 5, 1030}, {3, 0, 1032}, {3, 29, 1032}};
    FormFixture f;
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.rows) + " rows, " + std::to_string(size.columns) + " columns");
        SetValid(*f.view, Group::CustomMetric);
        FormProbe::Of(*f.view).m_rows = size.rows;
        FormProbe::Of(*f.view).m_columns = size.columns;
        f.ui.Clear();
        EXPECT_EQ(f.view->ValidateInputs(), size.focus == 0);
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.focus, size.focus == 0 ? std::vector<int>{} : std::vector<int>{size.focus});
    }
}

TEST(Validation, DebondLengthsAtMostFourTenthsOfTheBeamLength)
{
    const char* message = "Debonding Length can be no longer than .4 x Beam Length";
    std::vector<Case> cases;
    for (int group = 0; group < 10; ++group) {
        auto length = [group](double value) {
            return [group, value](CTendraView& v) { FormProbe::Of(v).m_debondLength[static_cast<std::size_t>(group)] = value; };
        };
        cases.push_back({"40", Group::GirderUs, length(40.0), kPass, 0});
        cases.push_back({"40.5", Group::GirderUs, length(40.5), message, kDebondBox[group]});
        cases.push_back({"negative", Group::CustomMetric, length(-0.1), message, kDebondBox[group]});
    }
    cases.push_back({"first failing group", Group::SlabUs, [](CTendraView& v) {
                         FormProbe::Of(v).m_debondLength[7] = 41;
                         FormProbe::Of(v).m_debondLength[3] = 41;
                     },
                     message, 1048});
    cases.push_back({"section before lengths", Group::GirderMetric, [](CTendraView& v) {
                         FormProbe::Of(v).m_debondLength[0] = 41;
                         FormProbe::Of(v).m_vertSpacing = 1;
                     },
                     "Vertical Strand Spacing must be between 25mm and 800mm", 1060});
    RunCases(cases);
}

TEST(Validation, UsDrapedStrandLimits)
{
    // Beam height 6 ft, bottom cover 2 in: at most 70 in; beam length 100 ft.
    const Group g = Group::GirderUs;
    const char* depth = "Bottom Draped Strand must be between 4in and Beam Height - Bottom Cover";
    const char* spacing = "Vertical Spacing between Draped Strands must be between 4in and Beam Height - Bottom Cover";
    const char* holdDown = "Hold Down distance must be between 4in and Beam Length/2";
    RunCases({
        {"depth 70", g, SetDraped(&FormState::m_drapeEndDepth, 70), kPass, 0},
        {"depth 4", g, SetDraped(&FormState::m_drapeEndDepth, 4), kPass, 0},
        {"depth 70.5", g, SetDraped(&FormState::m_drapeEndDepth, 70.5), depth, 1009},
        {"depth 3.9", g, SetDraped(&FormState::m_drapeEndDepth, 3.9), depth, 1009},
        {"spacing 4", g, SetDraped(&FormState::m_drapeEndSpacing, 4), kPass, 0},
        {"spacing 70", g, SetDraped(&FormState::m_drapeEndSpacing, 70), kPass, 0},
        {"spacing 3.9", g, SetDraped(&FormState::m_drapeEndSpacing, 3.9), spacing, 1011},
        {"spacing 70.5", g, SetDraped(&FormState::m_drapeEndSpacing, 70.5), spacing, 1011},
        {"hold-down 0.33", g, SetDraped(&FormState::m_holdDownDistance, 0.33), kPass, 0},
        {"hold-down 50", g, SetDraped(&FormState::m_holdDownDistance, 50), kPass, 0},
        {"hold-down 0.32", g, SetDraped(&FormState::m_holdDownDistance, 0.32), holdDown, 1007},
        {"hold-down 50.1", g, SetDraped(&FormState::m_holdDownDistance, 50.1), holdDown, 1007},
        {"lengths before drape", g, [](CTendraView& v) {
             FormProbe::Of(v).m_drapeEnabled = true;
             FormProbe::Of(v).m_drapeEndDepth = 0;
             FormProbe::Of(v).m_debondLength[9] = 50;
         },
         "Debonding Length can be no longer than .4 x Beam Length", 1037},
    });
}

TEST(Validation, MetricDrapedStrandLimits)
{
    // Beam height 1 m, bottom cover 50 mm, beam length 100 m.
    const Group g = Group::GirderMetric;
    const char* depth = "Bottom Draped Strand must be between .01m and Beam Height - Bottom Cover";
    const char* spacing = "Vertical Spacing between Draped Strands must be between 10mm and Beam Height - Bottom Cover";
    const char* holdDown = "Hold Down distance must be between .01m and Beam Length/2";
    RunCases({
        {"depth 0.01", g, SetDraped(&FormState::m_drapeEndDepth, 0.01), kPass, 0},
        {"depth 0.95", g, SetDraped(&FormState::m_drapeEndDepth, 0.95), kPass, 0},
        {"depth 0.009", g, SetDraped(&FormState::m_drapeEndDepth, 0.009), depth, 1009},
        {"depth 0.96", g, SetDraped(&FormState::m_drapeEndDepth, 0.96), depth, 1009},
        {"spacing 10", g, SetDraped(&FormState::m_drapeEndSpacing, 10), kPass, 0},
        {"spacing 950", g, SetDraped(&FormState::m_drapeEndSpacing, 950), kPass, 0},
        {"spacing 9", g, SetDraped(&FormState::m_drapeEndSpacing, 9), spacing, 1011},
        {"spacing 951", g, SetDraped(&FormState::m_drapeEndSpacing, 951), spacing, 1011},
        {"hold-down 0.01", g, SetDraped(&FormState::m_holdDownDistance, 0.01), kPass, 0},
        {"hold-down 50", g, SetDraped(&FormState::m_holdDownDistance, 50), kPass, 0},
        {"hold-down 0.009", g, SetDraped(&FormState::m_holdDownDistance, 0.009), holdDown, 1007},
        {"hold-down 50.5", g, SetDraped(&FormState::m_holdDownDistance, 50.5), holdDown, 1007},
    });
}

TEST(Validation, DrapedStrandChecksRunOnlyWhileTheDrapeBoxesAreOn)
{
    const char* depth = "Bottom Draped Strand must be between .01m and Beam Height - Bottom Cover";
    auto badDepth = [](bool enabled, int drapedCount) {
        return [enabled, drapedCount](CTendraView& v) {
            FormProbe::Of(v).m_drapeEnabled = enabled;
            FormProbe::Of(v).m_drapedCount = drapedCount;
            FormProbe::Of(v).m_drapeEndDepth = 99;
            FormProbe::Of(v).m_drapeEndSpacing = -1;
            FormProbe::Of(v).m_holdDownDistance = -1;
        };
    };
    RunCases({
        {"girder, boxes off", Group::GirderMetric, badDepth(false, 0), kPass, 0},
        {"custom, no draped strands", Group::CustomMetric, badDepth(true, 0), kPass, 0},
        {"custom, draped strands", Group::CustomMetric, badDepth(true, 2), depth, 1009},
        // Slab beams are not custom-style: their boxes decide alone.
        {"slab, boxes on", Group::SlabMetric, badDepth(true, 0), depth, 1009},
    });

    // A custom-style grid without draped strands leaves with its drape flag off.
    FormFixture f;
    SetValid(*f.view, Group::CustomUs);
    FormProbe::Of(*f.view).m_beamType = 30;
    FormProbe::Of(*f.view).m_drapeEnabled = true;
    EXPECT_TRUE(f.view->ValidateInputs());
    EXPECT_FALSE(f.view->Form().m_drapeEnabled);
}

TEST(Validation, NonDrapedStrandAboveADrapedOneInTheCentreColumnOnlyWarns)
{
    const std::string warning = "Warning: Non-Draped Strand placed above Drape Strands";
    struct Column { const char* name; std::vector<std::string> cells; bool warns; };
    const std::vector<Column> columns = {
        {"D, empty, S", {"D", "", "S"}, true},
        {"d, d, 3", {"d", "d", "3"}, true},
        {"empty, D, x", {"", "D", "x"}, true},
        {"S below D", {"S", "D", "D"}, false},
        {"no draped strand", {"S", "4", ""}, false},
        {"only draped", {"D", "", "D"}, false},
    };
    FormFixture f;
    for (Group group : {Group::CustomMetric, Group::SlabUs}) {
        for (const Column& column : columns) {
            SCOPED_TRACE(column.name);
            SetValid(*f.view, group);
            FormProbe::Of(*f.view).m_centreLine = 3.5;  // column int(2.5) = 2
            for (auto& cell : FormProbe::Of(*f.view).m_grid[2])
                cell.clear();
            for (std::size_t row = 0; row < column.cells.size(); ++row)
                FormProbe::Of(*f.view).m_grid[2][row] = column.cells[row];
            f.ui.Clear();
            EXPECT_TRUE(f.view->ValidateInputs());
            EXPECT_EQ(f.ui.messages, column.warns ? std::vector<std::string>{warning} : std::vector<std::string>{});
        }
    }

    // The warning does not stop the checks; a girder never warns.
    SetValid(*f.view, Group::CustomUs);
    FormProbe::Of(*f.view).m_centreLine = 3.0;
    FormProbe::Of(*f.view).m_grid[2] = {};
    FormProbe::Of(*f.view).m_grid[2][0] = "D";
    FormProbe::Of(*f.view).m_grid[2][8] = "S";
    FormProbe::Of(*f.view).m_sideCover = 0;
    f.ui.Clear();
    EXPECT_FALSE(f.view->ValidateInputs());
    EXPECT_EQ(f.ui.messages, (std::vector<std::string>{warning, "Side Cover must be greater than 0"}));

    SetValid(*f.view, Group::GirderUs);
    FormProbe::Of(*f.view).m_centreLine = 3.0;
    f.ui.Clear();
    EXPECT_TRUE(f.view->ValidateInputs());
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(Validation, MirrorAxisOutsideTheGridGivesNoWarning)
{
    FormFixture f;
    // A column of every grid column that could be read by mistake holds the pattern that warns.
    for (auto& column : FormProbe::Of(*f.view).m_grid) {
        column = {};
        column[0] = "D";
        column[1] = "S";
    }
    for (double axis : {0.0, -3.0, 41.0, 1.0e12}) {
        SCOPED_TRACE(axis);
        SetValid(*f.view, Group::CustomMetric);
        FormProbe::Of(*f.view).m_centreLine = axis;
        f.ui.Clear();
        EXPECT_TRUE(f.view->ValidateInputs());
        EXPECT_TRUE(f.ui.messages.empty());
    }
    // The last column of the grid is still read.
    SetValid(*f.view, Group::CustomMetric);
    FormProbe::Of(*f.view).m_centreLine = 40.0;
    f.ui.Clear();
    EXPECT_TRUE(f.view->ValidateInputs());
    EXPECT_EQ(f.ui.messages.size(), 1u);
}
