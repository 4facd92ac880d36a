// The tables' layouts as data, with a fixed-pitch font: where each line of text goes at a few
// widths (Numbers side by side and stacked, a grid wrapping, a heading wider than the table), the
// least width, no text outside its place at any width from the least up, and where the details
// pane puts the two tables.
#include "section/TableLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using section::Anchor;
using section::Role;
using section::TableForm;
using section::TableLayouts;
using section::Tone;

// 0.6 sizes a character, lines 1.2 sizes tall: at size 10, six units a character and 12 a line.
section::TextExtent Measure(std::string_view text, double size)
{
    return {0.6 * size * static_cast<double>(text.size()), 1.2 * size};
}

TableLayouts LayoutsOf(TableForm form, const section::Table& table)
{
    TableLayouts layouts(form);
    layouts.SetMeasure(Measure, 10.0);
    layouts.SetTable(table);
    return layouts;
}

// A placed line as "x,y text", with "<" for a line anchored at its right end and "~" for muted.
std::vector<std::string> Placed(const section::TableLayout& layout)
{
    std::vector<std::string> placed;
    for (const section::Primitive& item : layout.drawing.items) {
        const auto* text = std::get_if<section::Text>(&item);
        if (!text)
            continue;
        const auto number = [](double v) { return std::to_string(static_cast<int>(v)) + (v != static_cast<int>(v) ? "+" : ""); };
        placed.push_back(number(text->at.x) + "," + number(text->at.y) + (text->anchor == Anchor::TopRight ? " <" : " ")
                         + (text->role == Role::Muted ? "~" : text->role == Role::Breach ? "!" : "") + text->text);
    }
    return placed;
}

section::Table Summary()
{
    section::Table table;
    table.rows.push_back({{{"Strands:"}}, {{"34"}}});
    table.rows.push_back({{{"Strand centroid above bottom:"}}, {{"5.76 in"}}});
    return table;
}

section::Table Checks()
{
    section::Table table{"Advisory checks", ": 1 breached", {}};
    table.rows.push_back({{{"Debonded strands in a row"}, {"AASHTO 5.9.4.3.3", Tone::Note}}, {{"OK"}}});
    table.rows.push_back({{{"Cover"}}, {{"BREACH: circumferential", Tone::Breach}}});
    return table;
}

} // namespace

TEST(TableLayout, NumbersStandSideBySideThenStackTheirValuesThenWrapTheirLabels)
{
    const TableLayouts summary = LayoutsOf(TableForm::Numbers, Summary());
    // The widest label (174), a space, the widest value (42) and the insets; at its least the
    // widest label still has a line of its own.
    EXPECT_EQ(summary.PreferredWidth(), 226);
    EXPECT_EQ(summary.LeastWidth(), 178);
    struct Case {
        double width;
        bool stacked;
        double height;
        std::vector<std::string> placed;
    };
    const Case cases[] = {
        {300, false, 29, {"2,2 Strands:", "224,2 <34", "2,16 Strand centroid above bottom:", "224,16 <5.76 in"}},
        {200, true, 57, {"2,2 Strands:", "198,16 <34", "2,30 Strand centroid above bottom:", "198,44 <5.76 in"}},
        // Narrower than its least, a label wraps rather than be cut.
        {100, true, 71, {"2,2 Strands:", "98,16 <34", "2,30 Strand centroid", "2,44 above bottom:", "98,58 <5.76 in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const section::TableLayout& layout = summary.At(c.width);
        EXPECT_EQ(layout.stacked, c.stacked);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(Placed(layout), c.placed);
    }
}

TEST(TableLayout, AGridWrapsItsCellsAndItsHeadingRatherThanCutThem)
{
    const TableLayouts checks = LayoutsOf(TableForm::Grid, Checks());
    // "circumferential" (90) in the right column's 40 %, with its padding and rules.
    EXPECT_EQ(checks.LeastWidth(), 248);
    struct Case {
        double width;
        double height;
        std::vector<std::string> placed;
    };
    const Case cases[] = {
        // Everything on one line of its own; the note goes on after the title.
        {400, 65, {"0,1 Advisory checks", "90,1 ~: 1 breached", "4,18 Debonded strands in a row", "4,30 ~AASHTO 5.9.4.3.3",
                   "244,18 OK", "4,49 Cover", "244,49 !BREACH: circumferential"}},
        // Both columns wrap; a row is as high as its taller cell.
        {250, 89, {"0,1 Advisory checks", "90,1 ~: 1 breached", "4,18 Debonded strands in a", "4,30 row", "4,42 ~AASHTO 5.9.4.3.3",
                   "154,18 OK", "4,61 Cover", "154,61 !BREACH:", "154,73 !circumferential"}},
        // Below its least width a grid still wraps every text, the heading as well, which keeps its
        // two tones across the break.
        {150, 125, {"0,1 Advisory checks", "90,1 ~: 1", "0,13 ~breached", "4,30 Debonded", "4,42 strands in a", "4,54 row",
                    "4,66 ~AASHTO", "4,78 ~5.9.4.3.3", "94,30 OK", "4,97 Cover", "94,97 !BREACH:", "94,109 !circumferential"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Placed(checks.At(c.width)), c.placed);
        EXPECT_EQ(checks.At(c.width).height, c.height);
    }
}

TEST(TableLayout, NoTextLeavesItsPlaceAtAnyWidthFromTheLeastUp)
{
    for (const TableForm form : {TableForm::Numbers, TableForm::Grid}) {
        const TableLayouts layouts = LayoutsOf(form, form == TableForm::Numbers ? Summary() : Checks());
        for (double width = layouts.LeastWidth(); width < 700; width += 7) {
            SCOPED_TRACE(std::to_string(static_cast<int>(form)) + " at " + std::to_string(width));
            const section::TableLayout& layout = layouts.At(width);
            const double split = std::floor(width * section::kGridLeftShare);
            for (const section::Primitive& item : layout.drawing.items) {
                const auto* text = std::get_if<section::Text>(&item);
                if (!text)
                    continue;
                const section::Box box = section::TextBox(text->at, text->anchor, Measure(text->text, text->size));
                EXPECT_GE(box.left, 0) << text->text;
                EXPECT_LE(box.Right(), width) << text->text;
                EXPECT_LE(box.Bottom(), layout.height) << text->text;
                // A grid's cell text stays inside its column, clear of the rules.
                if (form == TableForm::Grid && box.top > 14) {
                    EXPECT_TRUE(box.Right() < split || box.left > split) << text->text;
                }
            }
        }
    }
}

TEST(TableLayout, ALayoutDependsOnItsWidthAndTableAloneNotOnWhatWasAskedBefore)
{
    TableLayouts asked = LayoutsOf(TableForm::Grid, Checks());
    for (const double width : {150.0, 400.0, 250.0, 320.0, 500.0, 180.0})
        asked.At(width);
    section::Table changed = Checks();
    changed.rows.back().right.front().text = "BREACH: a finding of another edit";
    EXPECT_TRUE(asked.SetTable(changed));
    EXPECT_FALSE(asked.SetTable(changed));
    for (const double width : {150.0, 250.0, 400.0}) {
        const TableLayouts fresh = LayoutsOf(TableForm::Grid, changed);
        EXPECT_EQ(asked.At(width), fresh.At(width)) << width;
    }
}

TEST(TableLayout, TheDetailsPaneSetsTheTablesSideBySideOnlyWhenBothFit)
{
    const TableLayouts checks = LayoutsOf(TableForm::Grid, Checks());
    const TableLayouts summary = LayoutsOf(TableForm::Numbers, Summary());
    // The checks at their preferred 400, a gap of 10, the summary at its 226.
    const section::DetailsPlace wide = section::PlaceDetails(checks, summary, 700, 10);
    EXPECT_TRUE(wide.sideBySide);
    EXPECT_EQ(wide.checks, (section::Box{0, 0, 464, checks.HeightAt(464)}));
    EXPECT_EQ(wide.summary, (section::Box{474, 0, 226, 29}));
    EXPECT_EQ(wide.height, checks.HeightAt(464));

    const section::DetailsPlace narrow = section::PlaceDetails(checks, summary, 500, 10);
    EXPECT_FALSE(narrow.sideBySide);
    EXPECT_EQ(narrow.checks, (section::Box{0, 0, 500, 65}));
    EXPECT_EQ(narrow.summary, (section::Box{0, 75, 226, 29}));
    EXPECT_EQ(narrow.height, 104);
    // Narrower than the summary: it stacks its values across the pane.
    const section::DetailsPlace laptop = section::PlaceDetails(checks, summary, 200, 10);
    EXPECT_EQ(laptop.summary.width, 200);
    EXPECT_EQ(laptop.summary.height, 57);
}
