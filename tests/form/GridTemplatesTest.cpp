#include "document/TendraDoc.h"
#include "form/GridTemplates.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;  // (row, column)

// Parses a template written as the form's documentation lists it: bands of rows, each
// "rows:entry/mirror", e.g. "1-2:0-3/4-6 3:1-3/4-5 5-6:3/".
std::pair<Cells, Cells> ParseTemplate(const std::string& text)
{
    const auto range = [](const std::string& part) {
        const std::size_t dash = part.find('-');
        return dash == std::string::npos ? std::make_pair(std::stoi(part), std::stoi(part))
                                         : std::make_pair(std::stoi(part.substr(0, dash)), std::stoi(part.substr(dash + 1)));
    };
    Cells entry;
    Cells mirror;
    std::istringstream bands(text);
    std::string band;
    while (bands >> band) {
        const std::size_t colon = band.find(':');
        const std::size_t slash = band.find('/');
        const auto [firstRow, lastRow] = range(band.substr(0, colon));
        const auto [firstEntry, lastEntry] = range(band.substr(colon + 1, slash - colon - 1));
        const std::string mirrorPart = band.substr(slash + 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstEntry; column <= lastEntry; ++column)
                entry.emplace(row, column);
            if (!mirrorPart.empty()) {
                const auto [firstMirror, lastMirror] = range(mirrorPart);
                for (int column = firstMirror; column <= lastMirror; ++column)
                    mirror.emplace(row, column);
            }
        }
    }
    return {entry, mirror};
}

struct Expected {
    std::string name;
    std::string grid;
    double us;
    double metric;
    std::optional<form::GridSize> size;
};

constexpr double kDocumentHeight = 7.25;

std::optional<Expected> ExpectedFor(int code)
{
    const std::string typeII = "1-2:0-3/4-6 3:1-3/4-5 4:2-3/4 5-6:3/";
    const std::string typeIII = "1-2:0-4/5-8 3:1-4/5-7 4:2-4/5-6 5:3-4/5 6-7:4/";
    const std::string typeIV = "1-3:0-5/6-10 4:1-5/6-9 5:2-5/6-8 6:3-5/6-7 7:4-5/6 8:5/";
    const std::string typeVandVI = "1-3:0-5/6-11 4:1-5/6-10 5:2-5/6-9 6:3-5/6-8 7:4-5/6-7 8:5/6";
    const std::string bulbT = "1-2:0-6/7-12 3:1-6/7-11 4:4-6/7-8 5:6/";
    const std::string bulbT78 = "1-3:0-5/6-10 4:1-5/6-9 5:2-5/6-8 6:3-5/6-7 7:4-5/6 8-9:5/";
    const std::string kib = "1-2:0-8/9-16 3:3-8/9-13 4:4-8/9-12 5:5-8/9-11 6:6-8/9-10 7:7-8/9 8:8/";
    const double doc = kDocumentHeight;
    switch (code) {
    case 0: return Expected{"TypeII", typeII, 3.0, 0.915, std::nullopt};
    case 1: return Expected{"TypeIII", typeIII, 3.75, 1.143, std::nullopt};
    case 2: return Expected{"TypeIV", typeIV, 4.5, 1.372, std::nullopt};
    case 3: return Expected{"TypeV", typeVandVI, 5.25, 1.6, std::nullopt};
    case 4: return Expected{"TypeVI", typeVandVI, 6.0, 1.83, std::nullopt};
    case 5: return Expected{"Bulb-T 54", bulbT, 4.5, 1.372, std::nullopt};
    case 6: return Expected{"Bulb-T 63", bulbT, 5.25, 1.6, std::nullopt};
    case 7: return Expected{"Bulb-T 72", bulbT, 6.0, 1.83, std::nullopt};
    case 8: return Expected{"Bulb-T 78", bulbT78, 6.5, 1.98, std::nullopt};
    case 10: return Expected{"KIB 36", kib, 3.0, 0.914, std::nullopt};
    case 11: return Expected{"KIB 45", kib, 3.75, 1.143, std::nullopt};
    case 12: return Expected{"KIB 54", kib, 4.5, 1.372, std::nullopt};
    case 13: return Expected{"KIB 63", kib, 5.25, 1.6, std::nullopt};
    case 14: return Expected{"KIB 72", kib, 6.0, 1.83, std::nullopt};
    case 15: return Expected{"KIB 78", kib, 6.5, 1.98, std::nullopt};
    case 16: return Expected{"KIB 84", kib, 7.0, 2.134, std::nullopt};
    case 17: return Expected{"KIB 96", kib, 8.0, 2.438, std::nullopt};
    case 18: return Expected{"KIB 120", kib, 10.0, 3.048, std::nullopt};
    case 30: return Expected{"Ke. U-Beam", "1-3:0-12/ 4-9:0/", doc, doc, form::GridSize{9, 27, 13.5}};
    case 50: return Expected{"DblT 18", "1-6:0-1/", doc, doc, form::GridSize{7, 27, 13.5}};
    case 51: return Expected{"DblT 24", "1-7:0-1/", doc, doc, form::GridSize{8, 27, 13.5}};
    case 52: return Expected{"DblT 30", "1-9:0-1/", doc, doc, form::GridSize{9, 27, 13.5}};
    default: break;
    }
    if (code < 60 || code > 98)
        return std::nullopt;
    const int width = (code - 60) / 3 + 48;
    const int depth = 12 + 3 * ((code - 60) % 3);
    const double height = code == 62 ? 1.6 : depth / 12.0;
    const char* grid = width == 48 ? "1-2:0-7/8-14" : width <= 52 ? "1-2:0-8/9-16" : width <= 56 ? "1-2:0-9/10-18" : "1-2:0-10/11-20";
    const int columns = width == 48 ? 15 : width <= 52 ? 17 : width <= 56 ? 19 : 21;
    return Expected{"KSB " + std::to_string(depth) + "x" + std::to_string(width), grid, height, height,
                    form::GridSize{2, columns, columns / 2.0}};
}

} // namespace

TEST(GridTemplates, EveryBeamCodeGetsItsCellsNameHeightAndSize)
{
    for (int code = -1; code <= 100; ++code) {
        const std::optional<Expected> expected = ExpectedFor(code);
        const auto [entry, mirror] = expected ? ParseTemplate(expected->grid) : std::pair<Cells, Cells>{};
        for (bool metric : {false, true}) {
            SCOPED_TRACE("code " + std::to_string(code) + (metric ? " metric" : " US"));
            BareForm form;
            CTendraView& v = *form.view;
            form.doc->m_beamHeight = kDocumentHeight;
            FormProbe::Of(v).m_metric = metric;
            FormProbe::Of(v).m_beamTypeName = "before";
            FormProbe::Of(v).m_beamHeight = 42.0;
            FormProbe::Of(v).m_rows = 5;
            FormProbe::Of(v).m_columns = 11;
            FormProbe::Of(v).m_centreLine = 99.5;

            v.ApplyGridTemplate(code);

            for (int row = 1; row <= 9; ++row)
                for (int column = 0; column <= 20; ++column) {
                    const bool isEntry = entry.count({row, column}) != 0;
                    const bool isMirror = mirror.count({row, column}) != 0;
                    EXPECT_EQ(form.Shown(row, column), isEntry || isMirror) << row << "," << column;
                    EXPECT_EQ(form.Enabled(row, column), !isMirror) << row << "," << column;
                    EXPECT_EQ(form::IsEntryCell(code, row, column), isEntry) << row << "," << column;
                    EXPECT_EQ(form::IsMirrorCell(code, row, column), isMirror) << row << "," << column;
                }
            if (!expected) {
                EXPECT_FALSE(form::FindBeamType(code).has_value());
                EXPECT_EQ(v.Form().m_beamTypeName, "before");
                EXPECT_EQ(v.Form().m_beamHeight, 42.0);
                EXPECT_EQ(std::make_tuple(v.Form().m_rows, v.Form().m_columns, v.Form().m_centreLine), std::make_tuple(5, 11, 99.5));
                continue;
            }
            EXPECT_EQ(v.Form().m_beamTypeName, expected->name);
            EXPECT_DOUBLE_EQ(v.Form().m_beamHeight, metric ? expected->metric : expected->us);
            const form::GridSize size = expected->size.value_or(form::GridSize{5, 11, 99.5});
            EXPECT_EQ(std::make_tuple(v.Form().m_rows, v.Form().m_columns, v.Form().m_centreLine),
                      std::make_tuple(size.rows, size.columns, size.centreLine));
        }
    }
}

TEST(GridTemplates, TypeIIOpensItsEntryAndMirrorCells)
{
    BareForm form;
    form.view->ApplyGridTemplate(0);
    int entry = 0;
    int mirror = 0;
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column <= 20; ++column) {
            entry += form.Shown(row, column) && form.Enabled(row, column);
            mirror += form.Shown(row, column) && !form.Enabled(row, column);
        }
    // Rows 1-2 columns 0-3, row 3 columns 1-3, row 4 columns 2-3, rows 5-6 column 3: 15 cells.
    EXPECT_EQ(entry, 15);
    EXPECT_EQ(mirror, 9);
    EXPECT_EQ(form.view->Form().m_beamTypeName, "TypeII");
    EXPECT_EQ(form.view->Form().m_beamHeight, 3.0);
    EXPECT_TRUE(form.Shown(6, 3));
    EXPECT_FALSE(form.Shown(7, 3));
    EXPECT_FALSE(form.Shown(5, 4));  // the top rows have only the centre column
}

TEST(GridTemplates, TypeVAndTypeVIShareTheirCells)
{
    BareForm typeV;
    BareForm typeVI;
    typeV.view->ApplyGridTemplate(3);
    typeVI.view->ApplyGridTemplate(4);
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column <= 20; ++column) {
            EXPECT_EQ(typeV.Shown(row, column), typeVI.Shown(row, column)) << row << "," << column;
            EXPECT_EQ(typeV.Enabled(row, column), typeVI.Enabled(row, column)) << row << "," << column;
        }
    // Twelve columns, no centre column: row 8 is one entry cell and its mirror.
    EXPECT_TRUE(typeV.Shown(8, 5) && typeV.Enabled(8, 5));
    EXPECT_TRUE(typeV.Shown(8, 6) && !typeV.Enabled(8, 6));
    EXPECT_NE(typeV.view->Form().m_beamTypeName, typeVI.view->Form().m_beamTypeName);
    EXPECT_NE(typeV.view->Form().m_beamHeight, typeVI.view->Form().m_beamHeight);
}

TEST(GridTemplates, WideSlabMirrorColumnsStayShownUnderTheNextLayoutButLoseTheirCodes)
{
    BareForm form;
    CTendraView& v = *form.view;
    v.ApplyGridTemplate(87);  // KSB 12x57: 21 columns
    FormProbe::Of(v).Cell(1, 19) = "S";
    v.ApplyGridTemplate(0);   // Type II resets columns 0 to 17 only
    for (int row = 1; row <= 2; ++row) {
        for (int column = 18; column <= 20; ++column) {
            EXPECT_TRUE(form.Shown(row, column)) << row << "," << column;
            EXPECT_FALSE(form.Enabled(row, column)) << row << "," << column;
        }
        for (int column = 7; column <= 17; ++column) {
            EXPECT_FALSE(form.Shown(row, column)) << row << "," << column;
            EXPECT_TRUE(form.Enabled(row, column)) << row << "," << column;
        }
    }
    EXPECT_EQ(v.Form().Cell(1, 19), "");  // no strand of the old layout stays behind
    EXPECT_EQ(v.Form().m_centreLine, 10.5);  // a girder leaves the slab's centre line
}

TEST(GridTemplates, DoubleTeeAndUBeamAddToWhatWasShownWithoutClearing)
{
    for (int code : {30, 50, 51, 52}) {
        SCOPED_TRACE(code);
        BareForm form;
        CTendraView& v = *form.view;
        v.ApplyGridTemplate(2);  // Type IV
        form.view->Controls().Enable(ids::GridCellId(1, 0), false);  // e.g. a blocked position
        FormProbe::Of(v).Cell(2, 1) = "S";
        FormProbe::Of(v).m_grid[30][4] = "S";

        v.ApplyGridTemplate(code);
        EXPECT_TRUE(form.Shown(1, 10));     // Type IV mirror cell, still shown and disabled
        EXPECT_FALSE(form.Enabled(1, 10));
        EXPECT_TRUE(form.Shown(8, 5));      // Type IV entry cell
        for (int row = 1; row <= 9; ++row)  // the new entry cells
            for (int column = 0; column <= 20; ++column)
                if (form::IsEntryCell(code, row, column)) {
                    EXPECT_TRUE(form.Shown(row, column)) << row << "," << column;
                }
        EXPECT_TRUE(form.Shown(6, 0));
        EXPECT_FALSE(form.Enabled(1, 0));   // nothing is enabled
        EXPECT_EQ(v.Form().Cell(2, 1), "S");
        EXPECT_EQ(v.Form().m_grid[30][4], "S");
    }
}

TEST(GridTemplates, ResetGridEmptiesTheWholeLayoutButKeepsGroupCounts)
{
    BareForm form;
    CTendraView& v = *form.view;
    v.ApplyGridTemplate(98);  // KSB 18x60
    for (int column = 0; column <= 20; ++column)
        FormProbe::Of(v).Cell(1, column) = "3";
    FormProbe::Of(v).m_grid[39][19] = "D";
    FormProbe::Of(v).m_debondLength.fill(4.5);
    FormProbe::Of(v).m_debondGroupCount[3] = 21;
    FormProbe::Of(v).m_filledCount = 21;
    FormProbe::Of(v).m_drapedCount = 2;
    v.SetDrapeEnabled(true);
    FormProbe::Of(v).m_drapeEndDepth = 30.0;
    FormProbe::Of(v).m_drapeEndSpacing = 2.0;
    FormProbe::Of(v).m_holdDownDistance = 40.0;
    v.RefreshDebondBoxes();
    form.view->Controls().Show(ids::kUBeamNote, true);
    v.UpdateData(false);

    v.ResetGrid();

    EXPECT_EQ(v.Form().m_grid[39][19], "");
    EXPECT_EQ(v.Form().m_debondLength[3], 0.0);
    EXPECT_FALSE(form.view->Controls().IsShown(ids::kUBeamNote));
    for (int box : ids::kDebondLengthBoxes)
        EXPECT_FALSE(form.view->Controls().IsEnabled(box)) << box;
    for (int box : {ids::kDrapeEndDepth, ids::kDrapeEndSpacing, ids::kHoldDownDistance}) {
        EXPECT_FALSE(form.view->Controls().IsEnabled(box)) << box;
        EXPECT_EQ(form.view->Controls().GetText(box), "0") << box;
    }
    EXPECT_EQ(std::make_tuple(v.Form().m_drapeEndDepth, v.Form().m_drapeEndSpacing, v.Form().m_holdDownDistance), std::make_tuple(0.0, 0.0, 0.0));
    EXPECT_FALSE(v.Form().m_drapeEnabled);
    EXPECT_EQ(std::make_pair(v.Form().m_filledCount, v.Form().m_drapedCount), std::make_pair(0, 0));
    EXPECT_EQ(v.Form().m_debondGroupCount[3], 21);
    for (int column = 0; column <= 17; ++column) {
        EXPECT_EQ(v.Form().Cell(1, column), "") << column;
        EXPECT_EQ(form.view->Controls().GetText(ids::GridCellId(1, column)), "") << column;
        EXPECT_FALSE(form.Shown(1, column)) << column;
        EXPECT_TRUE(form.Enabled(1, column)) << column;
    }
    // The wide slabs' mirror cells too: no strand of the old layout stays behind.
    for (int column = 18; column <= 20; ++column) {
        EXPECT_EQ(v.Form().Cell(1, column), "") << column;
        EXPECT_TRUE(form.Shown(1, column)) << column;
        EXPECT_FALSE(form.Enabled(1, column)) << column;
    }

    // The group still counted gets its box back at the next refresh of the boxes; its length stays 0.
    v.RefreshDebondBoxes();
    EXPECT_TRUE(form.view->Controls().IsEnabled(1048));
    EXPECT_FALSE(form.view->Controls().IsEnabled(1039));
    EXPECT_EQ(v.Form().m_debondLength[3], 0.0);
}

TEST(GridTemplates, EnableAllStrandsGivesBlockedPositionsBack)
{
    BareForm form;
    CTendraView& v = *form.view;
    v.ApplyGridTemplate(87);
    FormProbe::Of(v).Cell(1, 0) = "X";
    FormProbe::Of(v).Cell(2, 3) = "x";
    FormProbe::Of(v).Cell(1, 1) = "S";
    FormProbe::Of(v).Cell(1, 19) = "X";  // a mirror column: the whole grid is given back
    FormProbe::Of(v).m_grid[39][19] = "x";
    FormProbe::Of(v).m_grid[5][5] = "D";
    FormProbe::Of(v).m_grid[6][6] = "XX";
    v.UpdateData(false);

    v.EnableAllStrands();

    EXPECT_EQ(v.Form().Cell(1, 0), "");
    EXPECT_EQ(v.Form().Cell(2, 3), "");
    EXPECT_EQ(v.Form().Cell(1, 1), "S");
    EXPECT_EQ(v.Form().Cell(1, 19), "");
    EXPECT_EQ(form.view->Controls().GetText(ids::GridCellId(1, 0)), "");
    EXPECT_EQ(v.Form().m_grid[39][19], "");
    EXPECT_EQ(v.Form().m_grid[5][5], "D");
    EXPECT_EQ(v.Form().m_grid[6][6], "XX");
    for (int row = 1; row <= 9; ++row) {
        for (int column = 0; column <= 17; ++column) {
            EXPECT_TRUE(form.Enabled(row, column)) << row << "," << column;
            EXPECT_EQ(form.Shown(row, column), row <= 2) << row << "," << column;  // shows nothing new
        }
    }
    EXPECT_FALSE(form.Enabled(1, 18));
}

TEST(GridTemplates, DrapeAndDebondBoxesFollowTheirSwitches)
{
    BareForm form;
    CTendraView& v = *form.view;
    const fw::ControlModel& c = form.view->Controls();
    FormProbe::Of(v).m_drapeEndDepth = 24.0;
    v.SetDrapeEnabled(true);
    EXPECT_TRUE(v.Form().m_drapeEnabled);
    EXPECT_TRUE(c.IsEnabled(1007) && c.IsEnabled(1009) && c.IsEnabled(1011));
    EXPECT_EQ(v.Form().m_drapeEndDepth, 24.0);

    v.UpdateData(false);
    v.SetDrapeEnabled(false);
    EXPECT_FALSE(v.Form().m_drapeEnabled);
    EXPECT_FALSE(c.IsEnabled(1007) || c.IsEnabled(1009) || c.IsEnabled(1011));
    EXPECT_EQ(v.Form().m_drapeEndDepth, 0.0);
    EXPECT_EQ(c.GetText(1009), "0");

    FormProbe::Of(v).m_debondLength.fill(6.0);
    FormProbe::Of(v).m_debondGroupCount[9] = -1;  // zero or below counts as unused
    v.RefreshDebondBoxes();
    EXPECT_FALSE(c.IsEnabled(1037));
    EXPECT_EQ(v.Form().m_debondLength[9], 0.0);
    EXPECT_EQ(v.Form().m_debondLength[7], 0.0);
}
