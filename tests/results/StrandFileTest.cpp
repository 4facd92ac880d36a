// strand.dat: strand type codes, counters, covers and spacing, with CR LF line ends.
#include "ResultsFixture.h"

#include "results/ResultRun.h"

#include <string>

namespace {

class StrandFileTest : public ResultsTest {
protected:
    StrandFileTest()
    {
        doc.m_beamType = 5;
        doc.m_strandType = 0;
        doc.m_bottomCover = 2.0;
        doc.m_sideCover = 2.0;
        doc.m_vertSpacing = 2.0;
        doc.m_horzSpacing = 3.0;
    }
};

TEST_F(StrandFileTest, WholeFileOfAHalfInchLowRelaxationStrand)
{
    results::WriteStrandFile(doc);

    EXPECT_EQ(folder.Read("strand.dat"),
              "0 \r\n"
              "0\r\n"
              " 0 \r\n"
              " 0 \r\n"
              " 0 \r\n"
              "    2.000000 \r\n"
              "    2.000000 \r\n"
              "    2.000000 \r\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StrandFileTest, CodeLinesByStrandType)
{
    struct Case { int strandType; const char* codes; };
    const Case cases[] = {
        {1, "0 \r\n0\r\n"}, {2, "0 \r\n1\r\n"}, {3, "1 \r\n0\r\n"}, {4, "1 \r\n0\r\n"},
        {5, "1 \r\n1\r\n"}, {6, "2 \r\n0\r\n"}, {7, "2 \r\n1\r\n"},
        {8, "\r\n"}, {-1, "\r\n"},  // unknown type: one empty line in place of the two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strandType);
        doc.m_strandType = c.strandType;
        results::WriteStrandFile(doc);
        const std::string text = folder.Read("strand.dat");
        EXPECT_EQ(text, std::string(c.codes) + " 0 \r\n 0 \r\n 0 \r\n" + Repeat("    2.000000 \r\n", 3));
    }
}

TEST_F(StrandFileTest, LargeValuesAndTheCustomBeamsHorizontalSpacing)
{
    doc.m_beamType = 99;
    doc.m_bottomCover = 123456.5;
    doc.m_sideCover = -0.25;

    results::WriteStrandFile(doc);

    EXPECT_EQ(folder.Read("strand.dat"),
              "0 \r\n0\r\n"
              " 0 \r\n 0 \r\n 0 \r\n"
              "123456.500000 \r\n"
              "   -0.250000 \r\n"
              "    3.000000 \r\n");
}

TEST_F(StrandFileTest, AFileThatCannotBeCreatedIsReportedAndLeftAlone)
{
    Block("strand.dat");

    results::WriteStrandFile(doc);

    EXPECT_EQ(ui.messages, std::vector<std::string>{"Error Creating a Needed Output File! Check File Permissions"});
    EXPECT_TRUE(StillBlocked("strand.dat"));
}

} // namespace
