// The grid form of dgn.dat: header, fixed grid sizes, cell lines, and grid sizes from any file.
#include "ResultsFixture.h"

#include "results/ResultRun.h"

#include <climits>
#include <string>

namespace {

class DrawingGridTest : public ResultsTest {
protected:
    // The file's lines after the 21 header lines.
    std::string CellLines() const
    {
        const std::string text = folder.Read("dgn.dat");
        std::size_t pos = 0;
        for (int line = 0; line < 21 && pos != std::string::npos; ++line) {
            pos = text.find("\r\n", pos);
            if (pos != std::string::npos)
                pos += 2;
        }
        return pos == std::string::npos ? std::string() : text.substr(pos);
    }
};

TEST_F(DrawingGridTest, WholeFileOfACustomGrid)
{
    doc.m_units = "e";
    doc.m_beamType = 99;
    doc.m_beamHeight = 4.5;
    doc.m_bottomCover = 2.0;
    doc.m_sideCover = 3.25;
    doc.m_vertSpacing = 2.0;
    doc.m_horzSpacing = 2.5;
    doc.m_drapeEndDepth = 0.5;
    doc.m_drapeEndSpacing = 3.0;
    doc.m_rows = 2;
    doc.m_columns = 3;
    doc.m_debondLength[0] = 1.5;
    doc.m_debondLength[9] = 100000.0;
    doc.m_grid[0][0] = "S"; doc.m_grid[2][0] = "X";
    doc.m_grid[0][1] = "4"; doc.m_grid[1][1] = "x"; doc.m_grid[2][1] = "d";
    doc.m_grid[3][0] = "S";  // outside the 3 columns in use

    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("dgn.dat"),
              "e\r\n"
              "  99\r\n"
              "    4.500000\r\n"
              "    2.000000\r\n"
              "    3.250000\r\n"
              "    2.000000\r\n"
              "    2.500000\r\n"
              "    0.500000\r\n"
              "    3.000000\r\n"
              "   2\r\n"
              "   3\r\n"
              "    1.500000\r\n" +
                  Repeat("    0.000000\r\n", 8) +
                  "100000.000000\r\n"
                  "S x X \r\n"
                  "4 x d \r\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DrawingGridTest, FixedGridSizesReplaceTheFormsForTheGirders)
{
    struct Case { int beamType; int rows; int columns; int rowsAfter; int columnsAfter; const char* header; };
    const Case cases[] = {
        {0, 9, 21, 6, 7, "   6\r\n   7\r\n"},
        {1, 9, 21, 7, 9, "   7\r\n   9\r\n"},
        {2, 9, 21, 8, 11, "   8\r\n  11\r\n"},
        {3, 9, 21, 8, 11, "   8\r\n  11\r\n"},
        {4, 9, 21, 8, 12, "   8\r\n  12\r\n"},
        {5, 9, 21, 5, 13, "   5\r\n  13\r\n"},
        {6, 1, 1, 5, 13, "   5\r\n  13\r\n"},
        {7, 9, 21, 5, 13, "   5\r\n  13\r\n"},
        {8, 1, 1, 9, 11, "   9\r\n  11\r\n"},
        {30, 3, 5, 3, 5, "   3\r\n   5\r\n"},
        {60, 4, 6, 4, 6, "   4\r\n   6\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beamType);
        doc.m_beamType = c.beamType;
        doc.m_rows = c.rows;
        doc.m_columns = c.columns;
        const results::ResultInputs inputs = results::ComputeResultInputs(doc);
        EXPECT_EQ(inputs.drawingRows, c.rowsAfter);
        EXPECT_EQ(inputs.drawingColumns, c.columnsAfter);
        results::WriteDrawingGrid(doc, inputs);
        EXPECT_EQ(doc.m_rows, c.rows) << "the document keeps its own size";
        EXPECT_NE(folder.Read("dgn.dat").find(std::string("\r\n") + c.header), std::string::npos);
    }
}

TEST_F(DrawingGridTest, TypeIvListsOnlyItsEightRowsAndElevenColumns)
{
    doc.m_beamType = 2;
    doc.m_rows = 9;
    doc.m_columns = 21;
    doc.m_grid[0][0] = "S";
    doc.m_grid[10][7] = "D";
    doc.m_grid[11][0] = "S";  // column 12 of the form
    doc.m_grid[0][8] = "S";   // row 9 of the form

    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(CellLines(), "S " + Repeat("x ", 10) + "\r\n" +
                               Repeat(Repeat("x ", 11) + "\r\n", 6) +
                               Repeat("x ", 10) + "D \r\n");
}

TEST_F(DrawingGridTest, GridSizesBeyondTheGridShowEmptyCells)
{
    doc.m_beamType = 99;
    doc.m_rows = 21;
    doc.m_columns = 41;
    doc.m_grid[39][19] = "S";

    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));

    const std::string empty = Repeat("x ", 41) + "\r\n";
    EXPECT_EQ(CellLines(), Repeat(empty, 19) + Repeat("x ", 39) + "S x \r\n" + empty);
}

TEST_F(DrawingGridTest, NegativeAndHugeGridSizesStayBounded)
{
    doc.m_beamType = 99;
    doc.m_grid[0][0] = "S";

    doc.m_rows = -2;
    doc.m_columns = 5;
    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));
    EXPECT_NE(folder.Read("dgn.dat").find("\r\n  -2\r\n   5\r\n"), std::string::npos);
    EXPECT_EQ(CellLines(), "");

    doc.m_rows = INT_MAX;
    doc.m_columns = 1;
    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));
    EXPECT_NE(folder.Read("dgn.dat").find("\r\n2147483647\r\n   1\r\n"), std::string::npos);
    EXPECT_EQ(CellLines(), "S \r\n" + Repeat("x \r\n", 9999));

    doc.m_rows = 1;
    doc.m_columns = INT_MAX;
    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(CellLines(), "S " + Repeat("x ", 9999) + "\r\n");
}

TEST_F(DrawingGridTest, AFileThatCannotBeCreatedLeavesTheGridSizeAlone)
{
    Block("dgn.dat");
    doc.m_beamType = 2;
    doc.m_rows = 9;
    doc.m_columns = 21;

    results::WriteDrawingGrid(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Error Creating a DGN.dat Output File! Check File/Directory Permissions"});
    EXPECT_EQ(doc.m_rows, 9);
    EXPECT_EQ(doc.m_columns, 21);
    EXPECT_TRUE(StillBlocked("dgn.dat"));
}

} // namespace
