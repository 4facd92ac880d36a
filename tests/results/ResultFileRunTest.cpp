// The result-file run: input.inp first, then every result file in order; a failure to store the
// layout stops the run before any result file, a failed result file does not.
#include "ResultsFixture.h"

#include "results/ResultRun.h"

#include "framework/Errors.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kResultFiles = {"tendsect.dat", "shield.dat", "area.dat", "distance.dat",
                                                 "strand.dat", "dgn.dat"};

class ResultFileRunTest : public ResultsTest {
protected:
    ResultFileRunTest()
    {
        doc.m_units = "e";
        doc.m_beamType = 0;
        doc.m_requestedBeamType = 0;
        doc.m_strandType = 3;
        doc.m_beamHeight = 3.0;
        doc.m_bottomCover = 2.0;
        doc.m_sideCover = 3.0;
        doc.m_vertSpacing = 2.0;
        doc.m_horzSpacing = 2.0;
        doc.m_rows = 9;
        doc.m_columns = 21;
        doc.FormCell(0) = "S";
        doc.m_grid[0][0] = "S";
        SetLocations({0.0, 40.0});
    }
};

TEST_F(ResultFileRunTest, WritesTheLayoutAndEveryResultFile)
{
    doc.WriteResultFiles();

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(folder.Read("input.inp").empty());
    EXPECT_EQ(folder.Read("area.dat"), "    0.192000\r\n");
    EXPECT_EQ(folder.Read("distance.dat"), "    2.833333    2.833333\r\n");
    EXPECT_EQ(folder.Read("strand.dat"),
              "1 \r\n0\r\n 0 \r\n 0 \r\n 0 \r\n    2.000000 \r\n    3.000000 \r\n    2.000000 \r\n");
    // The grid form, with the drawing grid of a Type II girder.
    const std::string dgn = folder.Read("dgn.dat");
    EXPECT_EQ(dgn.substr(0, 9), "e\r\n   0\r\n");
    EXPECT_NE(dgn.find("\r\n   6\r\n   7\r\n"), std::string::npos);
    const std::string cells = "S x x x x x x \r\n" + Repeat("x x x x x x x \r\n", 5);
    ASSERT_GT(dgn.size(), cells.size());
    EXPECT_EQ(dgn.substr(dgn.size() - cells.size()), cells);
    // The run changes nothing in the document: its own grid size stays.
    EXPECT_EQ(doc.m_rows, 9);
    EXPECT_EQ(doc.m_columns, 21);
}

TEST_F(ResultFileRunTest, ALayoutThatCannotBeStoredStopsTheRunBeforeAnyResultFile)
{
    Block("input.inp");
    folder.Write("tendsect.dat", "earlier run");

    EXPECT_THROW(doc.WriteResultFiles(), fw::FileError);

    EXPECT_TRUE(StillBlocked("input.inp"));
    EXPECT_EQ(folder.Read("tendsect.dat"), "earlier run");
    for (const std::string& name : kResultFiles) {
        if (name != "tendsect.dat") {
            EXPECT_FALSE(folder.Exists(name)) << name;
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResultFileRunTest, AResultFileThatCannotBeCreatedDoesNotStopTheRun)
{
    Block("tendsect.dat");
    Block("strand.dat");

    doc.WriteResultFiles();

    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{
                  "Error Creating a Needed Output File:tendsect.dat Check Directory Access Permissions",
                  "Error Creating a Needed Output File! Check File Permissions"}));
    EXPECT_TRUE(StillBlocked("tendsect.dat"));
    EXPECT_TRUE(StillBlocked("strand.dat"));
    for (const char* name : {"shield.dat", "area.dat", "distance.dat"})
        EXPECT_EQ(folder.Read(name), "") << name;
    EXPECT_NE(folder.Read("dgn.dat").find("S x x x x x x \r\n"), std::string::npos);
    EXPECT_EQ(doc.FailedResultFiles(), 2);
    std::filesystem::remove(folder.File("dgn.dat"));
    Block("dgn.dat");
    results::WriteDrawingShape(doc, results::ComputeResultInputs(doc));
    EXPECT_EQ(doc.FailedResultFiles(), 3) << "the outline form counts too";

    // The next run starts its count afresh.
    for (const char* name : {"tendsect.dat", "strand.dat", "dgn.dat"})
        std::filesystem::remove_all(folder.File(name));
    doc.WriteResultFiles();
    EXPECT_EQ(doc.FailedResultFiles(), 0);
}

} // namespace
