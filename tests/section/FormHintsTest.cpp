// What the form's tips and the status line say, from the form as it stands.
#include "section/FormHints.h"

#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(FormHints, TipsSayWhatACellTakesWhyItIsClosedAndWhatABoxHolds)
{
    FormFixture girder(Beam(2, "e", 4.5));  // Type IV: web column 5, mirrors from column 6
    FormFixture custom(Beam(99, "e"));
    custom.TypeInto(ids::kColumns, "9");
    custom.TypeInto(ids::kRows, "3");
    custom.Type(2, 1, "X");
    const struct {
        const FormFixture& form;
        int id;
        std::string tip;
    } cases[] = {
        {girder, ids::GridCellId(1, 0), "row 1, column 1 takes S (straight), 0 to 9 (debonded, by group) or nothing."},
        {girder, ids::GridCellId(3, 5), "row 3, column 6 takes S (straight), D (draped), 0 to 9 (debonded, by group) or nothing."},
        {girder, ids::GridCellId(1, 6), "The mirror image at row 1, column 7: it follows the cell of the left half that sets it."},
        {girder, ids::GridCellId(9, 0), ""},  // hidden
        {girder, ids::kBottomCover, "Center of Lowest Strand to Bottom of Beam (in)\nBottom Cover must be between .5in and 8in"},
        {custom, ids::GridCellId(1, 0),
         "row 1, column 1 takes S (straight), D (draped), 0 to 9 (debonded, by group), X (blocked position) or nothing."},
        {custom, ids::GridCellId(2, 1), "Blocked position (X) at row 2, column 2. Enable All Strands opens every blocked position again."},
        {custom, ids::kBottomCover, "Center of Lowest Strand to Bottom of Beam (in)\nBottom Cover must be greater than 0"},
        {custom, ids::kColumns, "Total # of Possible Columns\nA whole number from 1 to 28; it takes effect when you leave the box or press Enter."},
        {custom, ids::kDebondLengthBoxes[3], "Debonding Length (ft) by Group 3\nDebonding Length can be no longer than .4 x Beam Length"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(section::ControlTip(*c.form.view, c.id), c.tip) << c.id;
    EXPECT_NE(section::ControlTip(*girder.view, ids::kContinue).find("input.inp"), std::string::npos);
}

TEST(FormHints, TheStatusLineCountsTheStrandsAndTheDebondedShare)
{
    FormFixture girder(Beam(2, "e", 4.5));
    EXPECT_EQ(section::StatusText(*girder.view, std::nullopt), "Strands: 0    Debonded: 0 of 0");
    girder.Type(1, 0, "S");
    girder.Type(1, 1, "3");
    girder.Type(1, 2, "S");
    EXPECT_EQ(section::StatusText(*girder.view, std::nullopt), "Strands: 6    Debonded: 0 of 6 (0.0%)");  // no length yet
    girder.TypeInto(kDebondBox[3], "10");
    EXPECT_EQ(section::StatusText(*girder.view, section::GridCell{2, 3}),
              "Strands: 6    Debonded: 2 of 6 (33.3%)    row 2, column 4");
}

} // namespace
