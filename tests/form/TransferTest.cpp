// The transfer of the form into the document: every field, the draped-strand depth back to feet,
// and the grid copy that only the beam types whose document grid is not the master get.
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <string>

TEST(Transfer, CopiesEveryFieldAndTurnsUsDrapeDepthIntoFeet)
{
    FormFixture f(Beam(2, "e"));
    CTendraView& v = *f.view;
    FormState& form = FormProbe::Of(v);
    form.m_beamType = 5;
    form.m_filledCount = 11;
    form.m_drapedCount = 3;
    form.m_archiveSpare = -7;
    form.m_debondGroupCount = {1, 0, 2, 0, 0, 0, 0, 0, 0, 9};
    form.m_bottomCover = 2.25;
    form.m_beamHeight = 4.75;
    form.m_sideCover = 3.5;
    form.m_vertSpacing = 1.75;
    form.m_horzSpacing = 2.5;
    form.m_strandCount = 12;
    form.m_holdDownDistance = 33.0;
    form.m_drapeEndDepth = 30.0;
    form.m_drapeEndSpacing = 4.5;
    form.m_debondLength = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    form.m_strandType = -1;  // no strand type button chosen
    form.m_columns = 13;
    form.m_rows = 4;
    form.m_beamTypeName = "Renamed";
    form.m_beamLength = 777.0;      // not copied: from the hand-over files
    form.m_bearingDistance = 888.0;

    v.TransferFormToDocument();
    const CTendraDoc& d = *f.doc;
    EXPECT_EQ(d.m_beamType, 5);
    EXPECT_EQ(d.m_filledCount, 11);
    EXPECT_EQ(d.m_drapedCount, 3);
    EXPECT_EQ(d.m_archiveSpare, -7);
    EXPECT_EQ(d.m_debondGroupCount, v.Form().m_debondGroupCount);
    EXPECT_EQ(d.m_bottomCover, 2.25);
    EXPECT_EQ(d.m_beamHeight, 4.75);
    EXPECT_EQ(d.m_sideCover, 3.5);
    EXPECT_EQ(d.m_vertSpacing, 1.75);
    EXPECT_EQ(d.m_horzSpacing, 2.5);
    EXPECT_EQ(d.m_strandCount, 12);
    EXPECT_EQ(d.m_holdDownDistance, 33.0);
    EXPECT_EQ(d.m_drapeEndDepth, 2.5);
    EXPECT_EQ(d.m_drapeEndSpacing, 4.5);
    EXPECT_EQ(d.m_debondLength, v.Form().m_debondLength);
    EXPECT_EQ(d.m_strandType, -1);
    EXPECT_EQ(d.m_columns, 13);
    EXPECT_EQ(d.m_rows, 4);
    EXPECT_EQ(d.m_beamTypeName, "Renamed");
    EXPECT_EQ(d.m_beamLength, 100.0);
    EXPECT_EQ(d.m_bearingDistance, 9.0);
    EXPECT_FALSE(d.IsModified());
}

TEST(Transfer, MetricDrapeDepthIsCopiedAsIs)
{
    for (const char* units : {"m", "", "x"}) {
        SCOPED_TRACE(units);
        FormFixture f(Beam(2, units));
        FormProbe::Of(*f.view).m_drapeEndDepth = 0.75;
        f.view->TransferFormToDocument();
        EXPECT_EQ(f.doc->m_drapeEndDepth, 0.75);
    }
    FormFixture upper(Beam(2, "E"));
    FormProbe::Of(*upper.view).m_drapeEndDepth = 18.0;
    upper.view->TransferFormToDocument();
    EXPECT_EQ(upper.doc->m_drapeEndDepth, 1.5);
}

TEST(Transfer, TheWorkingLayoutBecomesTheStoredOneWholeGridIncluded)
{
    // Template girder, slab, double tee, custom grid, U-beam.
    for (int code : {2, 60, 50, 99, 30}) {
        SCOPED_TRACE(code);
        FormFixture f(Beam(code, "m"));
        CTendraDoc& d = *f.doc;
        d.m_grid[0][0] = "D";      // the stored layout's codes give way to the working ones
        d.m_grid[21][0] = "D";
        FormProbe::Of(*f.view).Cell(9, 20) = "s";
        FormProbe::Of(*f.view).Cell(2, 7) = "3";
        FormProbe::Of(*f.view).m_grid[30][4] = "S";  // beyond the form: a mirror the free rule wrote
        FormProbe::Of(*f.view).m_bottomCover = 61.0;

        f.view->TransferFormToDocument();
        EXPECT_TRUE(d.Stored() == f.view->Working());
        EXPECT_EQ(d.FormCell(188), "s");
        EXPECT_EQ(d.m_grid[7][1], "3");
        EXPECT_EQ(d.m_grid[0][0], "");
        EXPECT_EQ(d.m_grid[21][0], "");
        EXPECT_EQ(d.m_grid[30][4], "S");
        EXPECT_EQ(d.m_bottomCover, 61.0);
    }
}
