// Hand-over files and layout files that other programs, damaged disks or careless hands produced.
// Each case starts the program on a folder that also holds the layout of the previous run: the
// case's messages must show, the previous input.inp must survive byte for byte, and the result
// files written afterwards must keep their fixed shape.
#include "hardening/HardeningSupport.h"

#include "framework/Errors.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <utility>
#include <limits>
#include <string>
#include <vector>

namespace {

using Messages = std::vector<std::string>;

const std::string kMismatch =
    "Beam type in new file does not match beam type specified in Mathcad Document\n"
    " A new empty document will be created";
const std::string kDamaged = CTendraDoc::kDamagedInputMessage;
const std::string kUnexpectedFormat = "Unexpected file format.";
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Fixture(const std::string& name)
{
    TempFolder scratch;  // only to reach the reader
    scratch.CopyFrom(FixturePath("hardening"));
    return scratch.Read(name);
}

// The result files of a run have their fixed shape: tendsect.dat is 9 lines of 84 characters,
// strand.dat 8 lines (7 with an unknown strand type), and every text line ends in CR LF.
void ExpectWellFormedResults(const TempFolder& folder)
{
    EXPECT_EQ(folder.Read("tendsect.dat").size(), 9u * 86u);
    const std::string strand = folder.Read("strand.dat");
    EXPECT_EQ(strand.substr(strand.size() - 2), "\r\n");
    for (const char* name : {"tendsect.dat", "shield.dat", "area.dat", "distance.dat", "strand.dat", "dgn.dat"}) {
        const std::string text = folder.Read(name);
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << ": a line feed without CR at " << i;
    }
}

// A sound Type IV folder with the layout of a previous run, whose bytes the test keeps.
std::string PrepareTypeIvFolder(const TempFolder& folder)
{
    WriteTypeIvHandOver(folder);
    const std::string previous = FixedGridRecord(2, {"S", "S", "", "", "", "", "", "", "", "3"});
    folder.Write("input.inp", previous);
    return previous;
}

struct HandOverCase {
    const char* fixture;   // in tests/fixtures/hardening
    const char* file;      // the hand-over file it replaces
    Messages messages;     // shown at start-up, in order
    std::function<void(const CTendraDoc&)> check;  // what the reads left in the document
};

void RunHandOverCase(const HandOverCase& c)
{
    SCOPED_TRACE(std::string(c.fixture) + " as " + c.file);
    TempFolder folder;
    const std::string previous = PrepareTypeIvFolder(folder);
    folder.Write(c.file, Fixture(c.fixture));

    Program program(folder.Path());
    EXPECT_EQ(program.ui.messages, c.messages);
    EXPECT_EQ(folder.Read("input.inp"), previous) << "the previous layout stays as it was";
    EXPECT_EQ(program.doc->m_outlineCount, static_cast<int>(program.doc->m_outline.size()));
    if (c.check)
        c.check(*program.doc);

    // Whatever was read, the writers keep their files in shape; a previous layout the reads did
    // not restore (another beam type) is kept before it is replaced.
    const bool keeps = program.doc->HasUnrestoredLayout();
    program.ui.Clear();
    program.doc->WriteAllResultFiles();
    EXPECT_EQ(program.ui.messages.size(), keeps ? 1u : 0u);
    EXPECT_EQ(folder.Read("input.inp.kept"), keeps ? previous : "");
    ExpectWellFormedResults(folder);
}

} // namespace

TEST(BadHandOverFiles, AreReadByTheRulesWithoutHarmToThePreviousLayout)
{
    const auto typeUnitsHeight = [](int type, const std::string& units, double height) {
        return [=](const CTendraDoc& doc) {
            EXPECT_EQ(doc.m_requestedBeamType, type);
            EXPECT_EQ(doc.m_beamType, type);
            EXPECT_EQ(doc.m_units, units);
            EXPECT_EQ(doc.m_beamHeight, height);
        };
    };
    const auto restored = [](const CTendraDoc& doc) {
        EXPECT_EQ(doc.m_beamType, 2);
        EXPECT_EQ(doc.FormCell(0), "S");
        EXPECT_EQ(doc.FormCell(9), "3");
    };
    const auto locations = [](std::vector<double> expected, double bearing) {
        return [=](const CTendraDoc& doc) {
            ASSERT_EQ(doc.m_locationCount, static_cast<int>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(doc.m_locations[i], expected[i]) << "location " << i;
            EXPECT_EQ(doc.m_beamLength, expected.empty() ? 0.0 : expected.back());
            EXPECT_EQ(doc.m_bearingDistance, bearing);
            EXPECT_EQ(doc.m_beamType, 2) << "the previous layout is restored";
        };
    };
    const auto outline = [](std::vector<OutlinePoint> expected) {
        return [=](const CTendraDoc& doc) {
            ASSERT_EQ(doc.m_outline.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(doc.m_outline[i].x, expected[i].x) << "point " << i;
                EXPECT_EQ(doc.m_outline[i].y, expected[i].y) << "point " << i;
            }
            EXPECT_EQ(doc.m_hasOutline, 1);
        };
    };

    const HandOverCase cases[] = {
        // beam.dat: a type other than the stored one shows the mismatch and gives the defaults.
        {"noise.bin", "beam.dat", {kMismatch}, nullptr},
        {"beam-quote-on-line-11.dat", "beam.dat", {kMismatch}, typeUnitsHeight(0, "", 0.0)},
        {"beam-nul-bytes.dat", "beam.dat", {kMismatch}, typeUnitsHeight(6, "e", 4.0)},
        {"beam-cr-only.dat", "beam.dat", {kMismatch}, typeUnitsHeight(0, "e", 4.5)},  // one line
        {"beam-exponent.dat", "beam.dat", {}, [&](const CTendraDoc& doc) {
             typeUnitsHeight(2, "E", 4.5)(doc);
             restored(doc);
         }},
        {"beam-huge-numbers.dat", "beam.dat", {kMismatch}, typeUnitsHeight(std::numeric_limits<int>::max(), "e", kInf)},
        {"beam-inf-nan.dat", "beam.dat", {kMismatch}, typeUnitsHeight(0, "e", 0.0)},
        {"beam-quote-at-end.dat", "beam.dat", {}, [&](const CTendraDoc& doc) {
             typeUnitsHeight(2, "", 0.0)(doc);
             restored(doc);
             EXPECT_EQ(doc.m_sideCover, 76.0) << "metric now: the fixed types' metric side cover";
         }},
        // location.dat: numbers by the rules, the previous layout restored.
        {"noise.bin", "location.dat", {}, [&](const CTendraDoc& doc) {
             restored(doc);
             EXPECT_GT(doc.m_locationCount, 0);
         }},
        {"location-cr-only.dat", "location.dat", {}, locations({0.0}, 0.0)},
        {"location-numbers.dat", "location.dat", {},
         locations({1e308, -kInf, 0.0, 0.0, 0.5, -5.0, 72.5, kInf}, -kInf)},
        {"location-inf-nan.dat", "location.dat", {}, locations({0.0, 0.0, 0.0, 0.0, 0.0}, 0.0)},
        {"location-nul-bytes.dat", "location.dat", {}, locations({0.0, 1.0, 0.0, 100.0}, 12.0)},
        // coord.dat: any outline is held as read; the outline form never reads beyond it.
        {"noise.bin", "coord.dat", {}, restored},
        {"coord-one-point.dat", "coord.dat", {}, outline({{1.5, 2.5}})},
        {"coord-huge-inf-nan.dat", "coord.dat", {},
         outline({{1e308, -1e308}, {0.0, 0.0}, {kInf, -kInf}, {-5.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}})},
        {"coord-above-zero.dat", "coord.dat", {}, outline({{0, 1}, {2, 1}, {2, 3}, {0, 3}, {0, 1}})},
    };
    for (const HandOverCase& c : cases)
        RunHandOverCase(c);
}

TEST(BadHandOverFiles, AHundredMegabyteLineIsReadInBoundedTimeAndMemory)
{
    TempFolder folder;
    const std::string previous = PrepareTypeIvFolder(folder);
    {
        // One line of 100 MB without a quote, then the beam line on line 2. Written in pieces, so
        // that the peak memory measured below is the reader's.
        std::ofstream out(folder.File("beam.dat"), std::ios::binary);
        const std::string piece(1u << 20, 'a');
        for (int i = 0; i < 100; ++i)
            out << piece;
        out << "\r\n2 \"e\" 4.5\r\n";
    }
    const double memoryBefore = PeakMemoryMb();
    const double start = Seconds();
    Program program(folder.Path());
    const double seconds = Seconds() - start;
    const double memoryGrowth = PeakMemoryMb() - memoryBefore;
    std::cout << "[ figures  ] 100 MB beam.dat line: " << seconds << " s, peak memory +" << memoryGrowth << " MB\n";

    EXPECT_TRUE(program.ui.messages.empty());
    EXPECT_EQ(program.doc->m_beamType, 2);
    EXPECT_EQ(program.doc->FormCell(0), "S") << "the previous layout is restored";
    EXPECT_EQ(folder.Read("input.inp"), previous);
    EXPECT_LT(seconds, 60.0);
    // The line is held once while it is read: about its own size, never a multiple of the file.
    EXPECT_LT(memoryGrowth, 400.0 * kMemoryAllowance);
}

namespace {

struct LayoutCase {
    const char* name;
    int requestedType;      // beam.dat's code
    std::string inputFile;  // input.inp
    Messages messages;
    bool restored;          // the stored layout is used (else the requested type's defaults)
};

// Bytes of a text of 2-byte characters, as a reader accepts them.
std::string WideText(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE\xFF";
    bytes += static_cast<char>(text.size());
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// A full-grid record of code 99 with one cell replaced by raw bytes.
std::string CustomRecordWithCellBytes(const std::string& cellBytes)
{
    const std::string record = FullGridRecord(99, {"S"}, 1, 1, "Custom");
    return record.substr(0, 4) + cellBytes + record.substr(6);  // the first cell is "\x01S"
}

std::string Int32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

TEST(BadLayoutFiles, ShowOneMessageKeepTheFileAndNeverReadBeyondIt)
{
    const std::string fixed = FixedGridRecord(2, {"S"});
    const std::string full = FullGridRecord(99, {"S", "D"}, 2, 3, "Custom");
    const LayoutCase cases[] = {
        {"binary noise", 2, Fixture("noise.bin"), {kMismatch}, false},
        {"a fixed-grid record where a full-grid one is needed", 99, Int32(99) + fixed.substr(4), {kDamaged}, false},
        {"a full-grid record read as a fixed-grid one", 2, Int32(2) + full.substr(4), {}, true},
        {"a full-grid record for a fixed-grid type", 2, full, {kMismatch}, false},
        {"a text declaring 4 GB", 99, CustomRecordWithCellBytes(std::string("\xFF\xFF\xFF", 3) + Int32(0xFFFFFFFFu)), {kDamaged}, false},
        {"a wide text declaring 8 GB", 99,
         CustomRecordWithCellBytes(std::string("\xFF\xFE\xFF\xFF\xFF\xFF", 6) + Int32(0xFFFFFFFFu)), {kDamaged}, false},
        {"a wide text marked twice", 99, CustomRecordWithCellBytes(std::string("\xFF\xFE\xFF\xFF\xFE\xFF", 6)), {kDamaged}, false},
        {"a wide one-character cell", 99, CustomRecordWithCellBytes(WideText(u"S")), {}, true},
        {"a wide character outside one byte", 99, CustomRecordWithCellBytes(WideText(u"\u0100")), {}, true},
        {"a cell of two characters", 99, CustomRecordWithCellBytes("\x02SS"), {kDamaged}, false},
        {"a cell holding a line feed", 99, CustomRecordWithCellBytes(std::string("\x01\n", 2)), {kDamaged}, false},
        {"a cell holding a NUL byte", 99, CustomRecordWithCellBytes(std::string("\x01\0", 2)), {kDamaged}, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("beam.dat", std::to_string(c.requestedType) + " \"e\" 4.5\n");
        folder.Write("location.dat", "0\n1\n100\n");
        folder.Write("coord.dat", "0 0\n2 0\n2 4\n0 4\n0 0\n");
        folder.Write("input.inp", c.inputFile);
        const double memoryBefore = PeakMemoryMb();
        Program program(folder.Path());

        EXPECT_EQ(program.ui.messages, c.messages);
        EXPECT_LT(PeakMemoryMb() - memoryBefore, 64.0 * kMemoryAllowance) << "nothing is allocated for a declared length";
        EXPECT_EQ(folder.Read("input.inp"), c.inputFile) << "the file is left as it was";
        EXPECT_EQ(program.doc->m_beamType, c.requestedType);
        if (!c.restored) {
            TempFolder fresh;  // the same hand-over without a layout: the defaults
            for (const char* name : {"beam.dat", "location.dat", "coord.dat"})
                fresh.Write(name, folder.Read(name));
            Program defaults(fresh.Path());
            EXPECT_EQ(program.doc->StoredBytes(), defaults.doc->StoredBytes()) << "the layout is the defaults of the requested type";
        }
        for (const auto& column : program.doc->m_grid)
            for (const std::string& cell : column)
                EXPECT_LE(cell.size(), 1u);

        // A layout that was not restored is kept before the run replaces it, and the engineer told.
        EXPECT_EQ(program.doc->HasUnrestoredLayout(), !c.restored);
        program.ui.Clear();
        program.doc->WriteAllResultFiles();
        EXPECT_EQ(program.ui.messages.size(), c.restored ? 0u : 1u);
        EXPECT_EQ(folder.Exists("input.inp.kept"), !c.restored);
        if (!c.restored) {
            EXPECT_EQ(folder.Read("input.inp.kept"), c.inputFile);
        }
        ExpectWellFormedResults(folder);
    }
}

TEST(BadLayoutFiles, WideTextsAreNarrowedToOneBytePerCharacter)
{
    TempFolder folder;
    folder.Write("beam.dat", "99 \"m\" 1.2\n");
    folder.Write("location.dat", "0\n");
    folder.Write("coord.dat", "0 0\n");
    const std::string record = FullGridRecord(99, {"S"}, 1, 1, "x");
    folder.Write("input.inp", record.substr(0, 4) + WideText(u"D") + record.substr(6, record.size() - 8) +
                                  WideText(u"Tr\u00e4ger \u2014 1"));
    Program program(folder.Path());
    EXPECT_TRUE(program.ui.messages.empty());
    EXPECT_EQ(program.doc->m_grid[0][0], "D");
    EXPECT_EQ(program.doc->m_beamTypeName, "Tr\xe4ger ? 1") << "Latin-1 kept, others become '?'";
}

// Cut at every item: at start-up the program goes on with the defaults; through File Open the
// framework reports the file, and the form shows what the document holds, so Continue writes
// what the engineer sees.
TEST(BadLayoutFiles, ArchivesCutAtEveryItem)
{
    struct Record {
        const char* name;
        int type;
        std::string bytes;
        std::vector<std::size_t> cuts;  // the end of every item but the last
    };
    // Ends of the items of a record: the code, its cells (1 + length bytes each), then numbers of
    // the given sizes.
    const auto itemEnds = [](const std::string& bytes, int cells, const std::vector<int>& numberSizes) {
        std::vector<std::size_t> ends{4};
        std::size_t at = 4;
        for (int k = 0; k < cells; ++k) {
            at += 1 + static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]));
            ends.push_back(at);
        }
        for (int size : numberSizes) {
            at += static_cast<std::size_t>(size);
            ends.push_back(at);
        }
        return ends;
    };
    const auto sizes = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> list;
        for (const auto& [count, size] : runs)
            list.insert(list.end(), static_cast<std::size_t>(count), size);
        return list;
    };

    std::vector<Record> records;
    {
        // Covers, height, spacing; strand count; drape values; debond lengths; four ints; counters.
        // The last counter completes the record (the form's last three columns are never read).
        const std::string bytes = FixedGridRecord(2, {"S", "", "3"});
        std::vector<std::size_t> cuts = itemEnds(bytes, CTendraDoc::kFixedFormCells,
                                                 sizes({{4, 8}, {1, 4}, {3, 8}, {10, 8}, {4, 4}, {10, 4}}));
        cuts.pop_back();
        records.push_back({"fixed-grid record", 2, bytes, cuts});
    }
    {
        std::vector<std::string> cells(39 * 19);
        cells[0] = "S";
        cells[19] = "D";
        cells[38] = "4";
        const std::string bytes = FullGridRecord(99, cells, 3, 4, "Custom");
        // As above with the horizontal spacing, then rows and columns; the name comes last.
        std::vector<std::size_t> cuts =
            itemEnds(bytes, 39 * 19, sizes({{5, 8}, {1, 4}, {3, 8}, {10, 8}, {4, 4}, {10, 4}, {2, 4}}));
        cuts.push_back(bytes.size() - 1);  // the name cut short
        records.push_back({"full-grid record", 99, bytes, cuts});
    }

    for (const Record& record : records) {
        SCOPED_TRACE(record.name);
        TempFolder folder;
        if (record.type == 2)
            WriteTypeIvHandOver(folder);
        else
            WriteCustomHandOver(folder);
        Program program(folder.Path());
        if (record.type == 2)
            TypeTypeIvLayout(program);
        else
            TypeCustomLayout(program);
        program.ui.Clear();

        for (std::size_t cut : record.cuts) {
            SCOPED_TRACE("cut after byte " + std::to_string(cut));
            const std::string part = record.bytes.substr(0, cut);
            folder.Write("cut.layout", part);

            // At start-up: one message, the defaults, the file untouched.
            folder.Write("input.inp", part);
            {
                Program startUp(folder.Path());
                EXPECT_EQ(startUp.ui.messages.front(), kDamaged);
                EXPECT_EQ(startUp.ui.messages.size(), startUp.doc->m_hasOutline ? 1u : 2u) << "and coord.dat's";
                EXPECT_EQ(startUp.doc->m_strandCount, 0);
                EXPECT_EQ(folder.Read("input.inp"), part);
            }

            // File Open on the running program.
            program.doc->SetTitle("kept title");
            EXPECT_FALSE(program.doc->OnOpenDocument(folder.File("cut.layout")));
            EXPECT_EQ(program.ui.messages, Messages{kUnexpectedFormat});
            EXPECT_EQ(program.doc->GetPathName(), "");
            program.ui.Clear();
        }

        // After every failed open the form and the document agree: Continue writes the grid
        // the form shows.
        ASSERT_EQ(program.view->OnContinue(), CTendraView::ContinueResult::Completed) << ::testing::PrintToString(program.ui.messages);
        const std::string section = folder.Read("tendsect.dat");
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < 14; ++column) {
                if (!program.view->Controls().IsShown(ids::GridCellId(row, column)))
                    continue;
                const std::string shown = program.view->Form().Cell(row, column);
                const std::string written = section.substr(static_cast<std::size_t>((row - 1) * 86 + column * 3), 3);
                if (shown.empty())
                    EXPECT_EQ(written, "12 ") << "row " << row << " column " << column;
                else
                    EXPECT_NE(written, "12 ") << "row " << row << " column " << column;
            }
    }
}

// A cell without rules (columns 14 to 20) takes what is typed once Enable All Strands has opened
// it. A single blank there is an empty position in every file, as it is on the form.
TEST(BadFormInput, ABlankInACellWithoutRulesIsAnEmptyPosition)
{
    TempFolder folder;
    folder.Write("beam.dat", "87 \"e\" 1.0\n");  // KSB 12x57: mirror cells reach column 20
    folder.Write("location.dat", "0\n1\n20\n40\n");
    Program program(folder.Path());
    Type(program, 1, 0, "S");
    program.view->OnCommand(ids::kEnableAllStrands);
    Type(program, 1, 15, " ");
    program.ui.Clear();
    ASSERT_EQ(program.view->OnContinue(), CTendraView::ContinueResult::Completed)
        << ::testing::PrintToString(program.ui.messages);

    // Row 1 of tendsect.dat: the strand in column 0, its mirror in column 20, nothing between.
    std::string row1 = "10 ";
    for (int column = 1; column < 20; ++column)
        row1 += "12 ";
    row1 += "10 12 12 12 12 12 12 12 \r\n";
    EXPECT_EQ(folder.Read("tendsect.dat").substr(0, 86), row1);
    EXPECT_EQ(program.doc->m_strandCount, 2);
    // The grid form of dgn.dat: after 21 header lines, one line of "code " per grid row.
    const std::string drawing = folder.Read("dgn.dat");
    std::size_t at = 0;
    for (int line = 0; line < 21 && at != std::string::npos; ++line)
        at = drawing.find("\r\n", at) + 2;
    ASSERT_LT(at, drawing.size());
    EXPECT_EQ(drawing.find("  ", at), std::string::npos) << "no blank cell code among " << drawing.substr(at);
}

// A custom grid size outside its range lays out no grid. Continue stops at the box (whose read
// shows the range) instead of writing files for a grid that does not exist.
TEST(BadFormInput, ACustomGridSizeOutOfRangeStopsContinue)
{
    struct Case {
        const char* rows;
        const char* columns;
        std::string message;
        int focus;
    };
    const Case cases[] = {
        {"100000", "100000", "Enter an integer between 1 and 28.", ids::kColumns},
        {"3", "29", "Enter an integer between 1 and 28.", ids::kColumns},
        {"0", "4", "Enter an integer between 1 and 9.", ids::kRows},
        {"-2", "4", "Enter an integer between 1 and 9.", ids::kRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " rows, " + c.columns + " columns");
        TempFolder folder;
        WriteCustomHandOver(folder);
        folder.Write("input.inp", "previous layout");
        Program program(folder.Path());
        TypeInto(program, ids::kRows, c.rows);
        TypeInto(program, ids::kColumns, c.columns);
        program.ui.Clear();

        EXPECT_EQ(program.view->OnContinue(), CTendraView::ContinueResult::Refused);
        EXPECT_EQ(program.ui.messages, Messages{c.message});
        ASSERT_FALSE(program.ui.focus.empty());
        EXPECT_EQ(program.ui.focus.back(), c.focus);
        EXPECT_EQ(folder.Read("input.inp"), "previous layout");
        EXPECT_FALSE(folder.Exists("dgn.dat"));
    }
}
