// The four section files: codes, row groups, areas, depths, and what a failed creation leaves.
#include "ResultsFixture.h"

#include "results/ResultRun.h"
#include "results/SectionGeometry.h"
#include "support/Locales.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kEmptyRow = Repeat("12 ", 28) + "\r\n";

class SectionFilesTest : public ResultsTest {
protected:
    // US units, H 4.5 ft, bottom cover 2 in, row spacing 2 in, 1/2 in low-relaxation strands.
    void UsBeam()
    {
        doc.m_units = "e";
        doc.m_strandType = 0;
        doc.m_beamHeight = 4.5;
        doc.m_bottomCover = 2.0;
        doc.m_vertSpacing = 2.0;
    }

    // Three straight strands and two of debond group 4 in row 0; nothing but blocked cells in
    // row 1; row 2 with one straight strand in the shown columns and one (lower case) in column
    // 30, which tendsect.dat does not show; a group-7 strand in the last shown column of row 3.
    void MixedLayout()
    {
        UsBeam();
        doc.m_debondLength[4] = 6.5;
        doc.m_debondLength[7] = 12.25;
        auto& g = doc.m_grid;
        g[0][0] = "S"; g[1][0] = "s"; g[2][0] = "S"; g[3][0] = "4"; g[4][0] = "4";
        g[5][1] = "X"; g[6][1] = "x";
        g[0][2] = "S"; g[30][2] = "s";
        g[27][3] = "7";
        SetLocations({0.0, 50.0});
    }

    static std::string MixedTendsect()
    {
        return "10 10 10 4  4  " + Repeat("12 ", 23) + "\r\n" +
               kEmptyRow +
               "10 " + Repeat("12 ", 27) + "\r\n" +
               Repeat("12 ", 27) + "7  \r\n" +
               Repeat(kEmptyRow, 5);
    }
    static constexpr const char* kMixedShield =
        "    6.500000\r\n    0.000000\r\n    0.000000\r\n   12.250000\r\n";
    static constexpr const char* kMixedArea =
        "    0.306000\r\n    0.459000\r\n    0.306000\r\n    0.153000\r\n";
    static constexpr const char* kMixedDistance =
        "    4.333333    4.333333\r\n"
        "    4.333333    4.333333\r\n"
        "    4.000000    4.000000\r\n"
        "    3.833333    3.833333\r\n";

    void ExpectMixedFiles() const
    {
        EXPECT_EQ(folder.Read("tendsect.dat"), MixedTendsect());
        EXPECT_EQ(folder.Read("shield.dat"), kMixedShield);
        EXPECT_EQ(folder.Read("area.dat"), kMixedArea);
        EXPECT_EQ(folder.Read("distance.dat"), kMixedDistance);
    }
};

TEST_F(SectionFilesTest, RowGroupsCodesAndDepthsOfAMixedLayout)
{
    MixedLayout();
    const results::ResultInputs inputs = results::ComputeResultInputs(doc);

    EXPECT_TRUE(results::WriteSectionFiles(doc, inputs));

    ExpectMixedFiles();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_DOUBLE_EQ(inputs.strandArea, 0.153);

    std::array<std::array<int, 12>, 9> expected{};
    expected[0][4] = 2;
    expected[0][10] = 3;
    expected[2][10] = 2;  // column 30 counts although tendsect.dat does not show it
    expected[3][7] = 1;
    EXPECT_EQ(inputs.groupCounts, expected);
}

TEST_F(SectionFilesTest, EachDebondGroupWritesItsOwnLength)
{
    UsBeam();
    for (int group = 0; group < 10; ++group) {
        doc.m_grid[static_cast<std::size_t>(group)][0] = std::to_string(group);
        doc.m_debondLength[static_cast<std::size_t>(group)] = group + 0.5;
    }

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    std::string shield;
    for (int group = 0; group < 10; ++group)
        shield += "    " + std::to_string(group) + ".500000\r\n";
    EXPECT_EQ(folder.Read("shield.dat"), shield);
    EXPECT_EQ(folder.Read("area.dat"), Repeat("    0.153000\r\n", 10));
}

TEST_F(SectionFilesTest, NumbersDoNotFollowTheUserLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (SetLocaleByAnyName(kGermanLocale).empty())
        GTEST_SKIP() << "no German locale is installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::string decimal = probe;

    MixedLayout();
    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));
    std::setlocale(LC_ALL, saved.c_str());

    ASSERT_EQ(decimal, "0,5") << "the locale did not take effect";
    ExpectMixedFiles();
}

TEST_F(SectionFilesTest, AreaOfOneStrandByTypeAndUnits)
{
    struct Case { const char* units; int strandType; double strandArea; const char* areaLine; };
    const Case cases[] = {
        {"e", 1, 0.167, "    0.668000\r\n"},   // four 1/2 in low-relaxation special strands
        {"m", 1, 107.74, "  430.960000\r\n"},
        {"E", 4, 0.2, "    0.800000\r\n"},
        {"", 6, 140.0, "  560.000000\r\n"},
        {"ee", 7, 140.0, "  560.000000\r\n"},  // not "e": metric
        {"e", 0, 0.153, "    0.612000\r\n"},  {"m", 0, 98.71, "  394.840000\r\n"},
        {"e", 2, 0.153, "    0.612000\r\n"},  {"m", 2, 98.71, "  394.840000\r\n"},
        {"e", 3, 0.192, "    0.768000\r\n"},  {"m", 3, 123.87, "  495.480000\r\n"},
        {"m", 4, 129.03, "  516.120000\r\n"},
        {"e", 5, 0.192, "    0.768000\r\n"},  {"m", 5, 123.87, "  495.480000\r\n"},
        {"e", 6, 0.217, "    0.868000\r\n"},  {"e", 7, 0.217, "    0.868000\r\n"},
        {"e", 8, 0.0, "    0.000000\r\n"},    // no such strand type
        {"m", -1, 0.0, "    0.000000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " type " + std::to_string(c.strandType));
        doc.m_units = c.units;
        doc.m_strandType = c.strandType;
        for (int column = 0; column < 4; ++column)
            doc.m_grid[column][0] = "S";
        const results::ResultInputs inputs = results::ComputeResultInputs(doc);
        results::WriteSectionFiles(doc, inputs);
        EXPECT_EQ(folder.Read("area.dat"), c.areaLine);
        EXPECT_EQ(inputs.strandArea, c.strandArea);
    }
}

TEST_F(SectionFilesTest, MetricDepthOfTheSecondRow)
{
    doc.m_units = "m";
    doc.m_beamHeight = 1.2;
    doc.m_bottomCover = 50.0;
    doc.m_vertSpacing = 50.0;
    doc.m_grid[0][1] = "S";
    SetLocations({0.0, 5.0, 10.0});

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"), "    1.100000    1.100000    1.100000\r\n");
}

TEST_F(SectionFilesTest, DrapedStrandsFollowTheDrapeAndComeAfterTheStraightOnes)
{
    UsBeam();
    doc.m_drapeEndDepth = 0.5;
    doc.m_holdDownDistance = 20.0;
    doc.m_grid[0][0] = "D";
    doc.m_grid[1][0] = "d";
    doc.m_grid[2][0] = "S";
    SetLocations({0, 10, 20, 50, 80, 90, 100});  // 20 and 80 are the hold-down points

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("tendsect.dat"), "11 11 10 " + Repeat("12 ", 25) + "\r\n" + Repeat(kEmptyRow, 8));
    EXPECT_EQ(folder.Read("shield.dat"), "    0.000000\r\n    0.000000\r\n");
    EXPECT_EQ(folder.Read("area.dat"), "    0.153000\r\n    0.306000\r\n");
    EXPECT_EQ(folder.Read("distance.dat"),
              Repeat("    4.333333", 7) + "\r\n" +
              "    0.500000    2.416667    4.333333    4.333333    4.333333    2.416667    0.500000\r\n");
}

TEST_F(SectionFilesTest, PastTheFarHoldDownADrapedRowIsMeasuredFromTheFarEnd)
{
    UsBeam();
    doc.m_drapeEndDepth = 0.5;
    doc.m_holdDownDistance = 20.0;
    doc.m_grid[0][0] = "D";
    // Not symmetric: 95 ft is 5 ft from the far end, while its mirrored entry in the list is 1 ft
    // (which once gave 0.691667 there, 9.2 in too high).
    SetLocations({0, 1, 10, 50, 95, 100});

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"),
              "    0.500000    0.691667    2.416667    4.333333    1.458333    0.500000\r\n");
}

TEST(FarEndDistanceTest, TheMirroredStationIsKeptWhereItIsTheMirrorUpToRounding)
{
    // 0.3 - 0.2 is 0.09999999999999998 in binary: the mirrored entry 0.1 stays, bit for bit.
    const std::vector<double> metric = {0.0, 0.1, 0.2, 0.3};
    EXPECT_EQ(results::FarEndDistance(metric, 2, 0.3), 0.1);
    EXPECT_EQ(results::FarEndDistance(metric, 3, 0.3), 0.0);
    const std::vector<double> uneven = {0.0, 1.0, 10.0, 50.0, 95.0, 100.0};
    EXPECT_EQ(results::FarEndDistance(uneven, 4, 100.0), 5.0);
    EXPECT_EQ(results::FarEndDistance(uneven, 5, 100.0), 0.0);
    // Off by more than 1e-9 of the length: L - x.
    const std::vector<double> nearly = {0.0, 10.0 + 2e-7, 90.0, 100.0};
    EXPECT_EQ(results::FarEndDistance(nearly, 2, 100.0), 10.0);
}

TEST_F(SectionFilesTest, EachHigherDrapedRowStartsOneEndSpacingHigher)
{
    UsBeam();
    doc.m_drapeEndDepth = 0.5;
    doc.m_drapeEndSpacing = 3.0;
    doc.m_holdDownDistance = 10.0;
    doc.m_grid[0][2] = "D";
    doc.m_grid[0][4] = "D";
    SetLocations({0, 5, 10, 20});

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"),
              "    0.500000    2.250000    4.000000    0.500000\r\n"
              "    0.250000    1.958333    3.666667    0.250000\r\n");
}

TEST_F(SectionFilesTest, BeyondTheFarHoldDownPointTheDepthMirrorsTheNearEnd)
{
    UsBeam();
    doc.m_drapeEndDepth = 0.5;
    doc.m_holdDownDistance = 20.0;
    doc.m_grid[0][0] = "D";
    SetLocations({0, 10, 50, 90, 100});  // 90 is 10 counted from the far end

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"), "    0.500000    2.416667    4.333333    2.416667    0.500000\r\n");
}

TEST_F(SectionFilesTest, NoLocationsGiveBareLineEnds)
{
    UsBeam();
    doc.m_grid[0][0] = "S";
    doc.m_grid[0][1] = "D";
    SetLocations({});

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"), "\r\n\r\n");
    EXPECT_EQ(folder.Read("area.dat"), "    0.153000\r\n    0.153000\r\n");
}

TEST_F(SectionFilesTest, ALocationCountBeyondTheArrayReadsOnlyTheArray)
{
    UsBeam();
    doc.m_grid[0][0] = "S";
    doc.m_locationCount = 5000;

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("distance.dat"), Repeat("    4.333333", 300) + "\r\n");
}

TEST_F(SectionFilesTest, AFileThatCannotBeCreatedIsReportedAndTheOthersAreStillCreated)
{
    const std::string kTendsect =
        "Error Creating a Needed Output File:tendsect.dat Check Directory Access Permissions";
    const std::string kPair =
        "Error Creating a Needed Output File:shield.dat or area.dat Check Directory Access Permissions";
    const std::string kDistance =
        "Error Creating a Needed Output File:distance.dat  Check Directory Access Permissions";

    enum State { Written, Empty, Absent, Blocked };
    struct Case {
        std::vector<std::string> blocked;
        std::vector<std::string> messages;
        std::map<std::string, State> files;
        bool areaSet;
    };
    const std::vector<Case> cases = {
        {{"tendsect.dat"}, {kTendsect},
         {{"tendsect.dat", Blocked}, {"shield.dat", Empty}, {"area.dat", Empty}, {"distance.dat", Empty}}, false},
        {{"shield.dat"}, {kPair},
         {{"tendsect.dat", Written}, {"shield.dat", Blocked}, {"area.dat", Absent}, {"distance.dat", Empty}}, false},
        {{"area.dat"}, {kPair},
         {{"tendsect.dat", Written}, {"shield.dat", Empty}, {"area.dat", Blocked}, {"distance.dat", Empty}}, false},
        {{"distance.dat"}, {kDistance},
         {{"tendsect.dat", Written}, {"shield.dat", Written}, {"area.dat", Written}, {"distance.dat", Blocked}}, true},
        {{"tendsect.dat", "shield.dat", "distance.dat"}, {kTendsect, kPair, kDistance},
         {{"tendsect.dat", Blocked}, {"shield.dat", Blocked}, {"area.dat", Absent}, {"distance.dat", Blocked}}, false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE("blocked: " + c.blocked.front() + (c.blocked.size() > 1 ? " and more" : ""));
        RecordingUi caseUi;
        TempFolder caseFolder;
        CTendraDoc caseDoc(caseUi, caseFolder.Path());
        caseUi.Clear();
        caseDoc.m_units = "e";
        caseDoc.m_strandType = 0;
        caseDoc.m_beamHeight = 4.5;
        caseDoc.m_bottomCover = 2.0;
        caseDoc.m_grid[0][0] = "S";
        caseDoc.m_locations[0] = 0.0;
        caseDoc.m_locationCount = 1;
        for (const std::string& name : c.blocked) {
            std::filesystem::create_directory(caseFolder.File(name));
            caseFolder.Write(name + "/keep", "keep");
        }

        const bool rowGroupsWritten = results::WriteSectionFiles(caseDoc, results::ComputeResultInputs(caseDoc));

        EXPECT_EQ(caseUi.messages, c.messages);
        EXPECT_EQ(rowGroupsWritten, c.areaSet);
        const std::map<std::string, std::string> written = {
            {"tendsect.dat", "10 " + Repeat("12 ", 27) + "\r\n" + Repeat(kEmptyRow, 8)},
            {"shield.dat", "    0.000000\r\n"},
            {"area.dat", "    0.153000\r\n"},
            {"distance.dat", "    4.333333\r\n"},
        };
        for (const auto& [name, state] : c.files) {
            SCOPED_TRACE(name);
            switch (state) {
            case Written: EXPECT_EQ(caseFolder.Read(name), written.at(name)); break;
            case Empty:
                EXPECT_TRUE(caseFolder.Exists(name));
                EXPECT_EQ(caseFolder.Read(name), "");
                break;
            case Absent: EXPECT_FALSE(caseFolder.Exists(name)); break;
            case Blocked:
                EXPECT_TRUE(std::filesystem::is_directory(caseFolder.File(name)));
                EXPECT_EQ(caseFolder.Read(name + "/keep"), "keep");
                break;
            }
        }
    }
}

TEST_F(SectionFilesTest, ARerunTruncatesEarlierFiles)
{
    MixedLayout();
    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));
    for (auto& column : doc.m_grid)
        for (auto& cell : column)
            cell.clear();

    results::WriteSectionFiles(doc, results::ComputeResultInputs(doc));

    EXPECT_EQ(folder.Read("tendsect.dat"), Repeat(kEmptyRow, 9));
    EXPECT_EQ(folder.Read("shield.dat"), "");
    EXPECT_EQ(folder.Read("area.dat"), "");
    EXPECT_EQ(folder.Read("distance.dat"), "");
}

} // namespace
