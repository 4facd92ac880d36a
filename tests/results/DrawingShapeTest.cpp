// The outline form of dgn.dat: the outline's order and shift, the strand records and their origin,
// and outlines too short or too high for the usual normalisation.
#include "ResultsFixture.h"

#include "results/ResultRun.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

class DrawingShapeTest : public ResultsTest {
protected:
    DrawingShapeTest()
    {
        doc.m_units = "e";
        doc.m_beamType = 99;
        doc.m_strandType = 0;  // 0.153 in² a strand
        doc.m_bottomCover = 2.0;
        doc.m_vertSpacing = 2.0;
        doc.m_sideCover = 2.0;
        doc.m_horzSpacing = 2.0;
        doc.m_rows = 1;
        doc.m_columns = 1;
    }

    void SetOutline(const Points& points)
    {
        doc.m_outline.clear();
        for (const auto& [x, y] : points)
            doc.m_outline.push_back({x, y});
        doc.m_outlineCount = static_cast<int>(points.size());
        doc.m_hasOutline = 1;
    }
    // The outline as the written file lists it, lowered by the lift the file gives it (so that
    // it compares with the points given), while the document keeps its own order.
    Points Outline() const
    {
        double lowest = 0.0;
        for (const OutlinePoint& p : doc.m_outline)
            lowest = std::min(lowest, p.y);
        std::istringstream numbers(Section("shapecoords"));
        Points points;
        for (double x = 0, y = 0; numbers >> x >> y;)
            points.emplace_back(x, y + lowest);
        return points;
    }
    // The text between two keyword lines of the written file.
    std::string Section(const std::string& keyword) const
    {
        const std::string text = folder.Read("dgn.dat");
        const std::string open = keyword + "\r\n";
        const std::size_t begin = text.find(open);
        const std::size_t end = text.find(keyword + "end\r\n");
        if (begin == std::string::npos || end == std::string::npos)
            return "<missing " + keyword + ">";
        return text.substr(begin + open.size(), end - begin - open.size());
    }
};

TEST_F(DrawingShapeTest, WholeFileOfARectangleListedFromItsLowerLeftCorner)
{
    SetOutline({{-1.5, 0}, {1.5, 0}, {1.5, 3}, {-1.5, 3}, {-1.5, 0}});
    doc.m_rows = 2;
    doc.m_columns = 4;
    doc.m_grid[0][0] = "X";
    doc.m_grid[1][0] = "x";
    doc.m_grid[3][0] = "S";
    doc.m_grid[2][1] = "5";
    doc.m_grid[4][0] = "S";  // outside the grid in use
    doc.m_debondLength[5] = 10.0;

    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("dgn.dat"),
              "shapecoords\r\n"
              "   -1.500000 \r\n    0.000000 \r\n"
              "    1.500000 \r\n    0.000000 \r\n"
              "    1.500000 \r\n    3.000000 \r\n"
              "   -1.500000 \r\n    3.000000 \r\n"
              "   -1.500000 \r\n    0.000000 \r\n"
              "shapecoordsend\r\n"
              "strandarea\r\n"
              "    0.153000\r\n"
              "    0.166667\r\n"
              "    0.166667\r\n"
              "    0.166667\r\n"
              "    0.166667\r\n"
              "strandareaend\r\n"
              "strandlayout\r\n"
              "    -0.83333 \r\n     0.16667\r\nS\r\n"
              "    -1.00000 \r\n     0.33333\r\n5\r\n"
              "strandlayoutend\r\n"
              "debonded\r\n"
              "     0.00000\r\n     0.00000\r\n     0.00000\r\n     0.00000\r\n     0.00000\r\n"
              "    10.00000\r\n"
              "     0.00000\r\n     0.00000\r\n     0.00000\r\n     0.00000\r\n"
              "debondedend\r\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DrawingShapeTest, OutlinesStartAtTheLowerLeftCornerAndRunRight)
{
    struct Case { const char* name; Points in; Points out; };
    const Case cases[] = {
        {"listed from its lower-left corner",
         {{-1, 0}, {1, 0}, {1, 3}, {-1, 3}, {-1, 0}},
         {{-1, 0}, {1, 0}, {1, 3}, {-1, 3}, {-1, 0}}},
        {"lower-right corner found first, lower-left corner fourth",
         {{-1, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 3}},
         {{-1, 0}, {-1, 3}, {1, 3}, {1, 0}, {-1, 0}}},
        {"first point at the lowest level is the leftmost one",
         {{-1, 3}, {-1, 0}, {1, 0}, {1, 3}, {-1, 3}},
         {{-1, 3}, {-1, 0}, {1, 0}, {1, 3}, {-1, 3}}},
        {"first two points run left at one level",
         {{1, 3}, {-1, 3}, {-1, 0}, {1, 0}, {1, 3}},
         {{1, 3}, {1, 0}, {-1, 0}, {-1, 3}, {1, 3}}},
        {"first edge climbs to the left",
         {{0, 0}, {-1, 2}, {1, 2}, {0, 0}},
         {{0, 0}, {-1, 2}, {1, 2}, {0, 0}}},
        {"leftmost lowest point is the closing point of an open list",
         {{1, -1}, {2, 2}, {0, 2}, {-1, -1}},
         {{1, -1}, {2, 2}, {0, 2}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOutline(c.in);
        const std::vector<OutlinePoint> given = doc.m_outline;
        results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
        EXPECT_EQ(Outline(), c.out);
        EXPECT_TRUE(std::equal(given.begin(), given.end(), doc.m_outline.begin(), doc.m_outline.end(),
                               [](const OutlinePoint& a, const OutlinePoint& b) { return a.x == b.x && a.y == b.y; }))
            << "the document keeps the outline as coord.dat gave it";
    }
}

TEST_F(DrawingShapeTest, AnOutlineBelowZeroIsRaisedToIt)
{
    SetOutline({{0, -0.25}, {2, -0.25}, {2, 1}, {0, 1}, {0, -0.25}});

    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(Section("shapecoords"),
              "    0.000000 \r\n    0.000000 \r\n"
              "    2.000000 \r\n    0.000000 \r\n"
              "    2.000000 \r\n    1.250000 \r\n"
              "    0.000000 \r\n    1.250000 \r\n"
              "    0.000000 \r\n    0.000000 \r\n");
    EXPECT_EQ(Outline()[2], std::make_pair(2.0, 1.0));  // the document keeps the points unshifted
}

TEST_F(DrawingShapeTest, StrandOriginIsTheLowerLeftCornerInBothUnits)
{
    // Reversed to start at (1, 3): the first point and the lower-left corner differ. US units once
    // took the first point and wrote x = 1.16667.
    const Points outline = {{1, 3}, {-1, 3}, {-1, 0}, {1, 0}, {1, 3}};
    doc.m_grid[0][0] = "S";

    SetOutline(outline);
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(Section("strandlayout"), "    -0.83333 \r\n     0.16667\r\nS\r\n");

    doc.m_units = "m";
    doc.m_sideCover = 100.0;
    doc.m_bottomCover = 50.0;
    SetOutline(outline);
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(Section("strandlayout"), "    -0.90000 \r\n     0.05000\r\nS\r\n");
}

TEST_F(DrawingShapeTest, AnIGirderListedFromItsTopLeftCornerPlacesStrandsAsFromItsBottomCorner)
{
    // 42 in top flange over a 28 in bottom flange: the top-left corner lies 7 in left of the
    // bottom-left one. Both listings put the strand 7 in + 2 in from the top flange's edge.
    const Points fromTop = {{0, 6}, {0, 5.5}, {7.0 / 12, 0}, {35.0 / 12, 0}, {3.5, 5.5}, {3.5, 6}, {0, 6}};
    const Points fromBottom = {{7.0 / 12, 0}, {35.0 / 12, 0}, {3.5, 5.5}, {3.5, 6}, {0, 6}, {0, 5.5}, {7.0 / 12, 0}};
    doc.m_grid[0][0] = "S";

    SetOutline(fromTop);
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    const std::string records = Section("strandlayout");
    EXPECT_EQ(records, "     0.75000 \r\n     0.16667\r\nS\r\n");
    SetOutline(fromBottom);
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(Section("strandlayout"), records);
}

TEST_F(DrawingShapeTest, OutlinesTooShortOrWhollyAboveZero)
{
    struct Case { const char* name; const char* units; Points in; Points out; const char* coords; const char* strand; };
    const Case cases[] = {
        {"no points", "e", {}, {},
         "",
         "     0.16667 \r\n     0.16667\r\nS\r\n"},
        {"one point below zero", "e", {{2, -0.5}}, {{2, -0.5}},
         "    2.000000 \r\n    0.000000 \r\n",
         "     2.16667 \r\n     0.16667\r\nS\r\n"},
        {"one point, metric", "m", {{2, 0.5}}, {{2, 0.5}},
         "    2.000000 \r\n    0.500000 \r\n",
         "     2.00200 \r\n     0.00200\r\nS\r\n"},
        {"above zero, running right", "m", {{3, 1}, {5, 1}, {5, 4}, {3, 1}}, {{3, 1}, {5, 1}, {5, 4}, {3, 1}},
         "    3.000000 \r\n    1.000000 \r\n    5.000000 \r\n    1.000000 \r\n"
         "    5.000000 \r\n    4.000000 \r\n    3.000000 \r\n    1.000000 \r\n",
         "     3.00200 \r\n     0.00200\r\nS\r\n"},
        {"above zero, running left", "m", {{5, 1}, {3, 1}, {3, 4}, {5, 1}}, {{5, 1}, {3, 4}, {3, 1}, {5, 1}},
         "    5.000000 \r\n    1.000000 \r\n    3.000000 \r\n    4.000000 \r\n"
         "    3.000000 \r\n    1.000000 \r\n    5.000000 \r\n    1.000000 \r\n",
         "     5.00200 \r\n     0.00200\r\nS\r\n"},
    };
    doc.m_grid[0][0] = "S";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_units = c.units;
        SetOutline(c.in);
        results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
        EXPECT_EQ(Outline(), c.out);
        EXPECT_EQ(Section("shapecoords"), c.coords);
        EXPECT_EQ(Section("strandlayout"), c.strand);
    }
}

TEST_F(DrawingShapeTest, TheOutlineItselfIsTrustedOverItsCount)
{
    SetOutline({{0, 0}, {1, 0}, {0, 0}});
    doc.m_outlineCount = 1000;

    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(Section("shapecoords"),
              "    0.000000 \r\n    0.000000 \r\n    1.000000 \r\n    0.000000 \r\n    0.000000 \r\n    0.000000 \r\n");
}

TEST_F(DrawingShapeTest, TypeIvRecordsOnlyTheDrawingGrid)
{
    SetOutline({{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}});
    doc.m_beamType = 2;
    doc.m_rows = 9;
    doc.m_columns = 21;
    doc.m_grid[10][7] = "D";
    doc.m_grid[11][0] = "S";
    doc.m_grid[0][8] = "S";

    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(Section("strandlayout"), "     1.83333 \r\n     1.33333\r\nD\r\n");
}

TEST_F(DrawingShapeTest, GridSizesBeyondTheGridFindOnlyItsCells)
{
    SetOutline({{0, 0}, {2, 0}, {0, 0}});
    doc.m_grid[39][19] = "S";

    doc.m_rows = 1000;
    doc.m_columns = 1000;
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(Section("strandlayout"), "     6.66667 \r\n     3.33333\r\nS\r\n");

    doc.m_rows = -1;
    doc.m_columns = 40;
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(Section("strandlayout"), "");
}

TEST_F(DrawingShapeTest, AFileThatCannotBeCreatedIsReported)
{
    Block("dgn.dat");
    SetOutline({{-1, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 3}});

    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Unable to create dgn.dat file for MicroStation output!\rCheck directory permissions."});
    EXPECT_TRUE(StillBlocked("dgn.dat"));
}

} // namespace
