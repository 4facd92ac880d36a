// From the hand-over folder to the result files: start-up, a few typed codes and values, Continue,
// and the seven files compared byte for byte with contents worked out by hand from the file
// formats (the layout record, the section files, strand.dat and both forms of dgn.dat).
#include "support/FormFixture.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// --- the layout record's encodings: little-endian int and double, length-prefixed text ---

std::string Int32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Float64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }

std::string Repeat(const std::string& piece, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

const std::string kEmptyText(1, '\0');

void ExpectFile(const FormFixture& f, const std::string& name, const std::string& expected)
{
    const std::string actual = f.folder.Read(name);
    EXPECT_EQ(actual, expected) << name;
}

} // namespace

// AASHTO Type II in US units, no outline: the fixed-grid record and the grid form of dgn.dat.
TEST(EndToEnd, TypeIIUsUnits)
{
    HandOver handOver;
    handOver.beamType = 0;
    handOver.units = "e";
    handOver.beamHeight = 3.0;
    handOver.locations = {0.0, 1.5, 20.0, 40.0};
    FormFixture f(handOver);

    f.Type(1, 0, "S");
    f.Type(2, 0, "s");
    f.Type(1, 1, "2");
    f.Type(1, 3, "S");
    f.Type(2, 3, "D");
    f.TypeInto(1046, "8");     // debonding length of group 2, ft
    f.TypeInto(1009, "6");     // draped strand depth at the end, in
    f.TypeInto(1011, "4");     // draped strand spacing, in
    f.TypeInto(1007, "10");    // hold-down distance, ft
    ASSERT_TRUE(f.ui.messages.empty());

    ASSERT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.closeRequests, 1);

    // input.inp: the fixed-grid record of code 0.
    std::string record = Int32(0);
    for (int k = 0; k < 162; ++k) {
        switch (k) {
        case 0: record += Text("S"); break;   // column 0, row 1
        case 1: record += Text("s"); break;   // column 0, row 2
        case 9: record += Text("2"); break;   // column 1, row 1
        case 27: record += Text("S"); break;  // column 3, row 1
        case 28: record += Text("D"); break;  // column 3, row 2
        case 45: record += Text("2"); break;  // mirror of column 1
        case 54: record += Text("S"); break;  // mirror of column 0
        case 55: record += Text("s"); break;
        default: record += kEmptyText;
        }
    }
    record += Float64(3.0) + Float64(3.0) + Float64(3.0) + Float64(2.0);  // bottom, height, side, vertical
    record += Int32(8);                                                   // strands
    record += Float64(10.0) + Float64(0.5) + Float64(4.0);                // hold-down, depth (ft), spacing
    for (int g = 0; g < 10; ++g)
        record += Float64(g == 2 ? 8.0 : 0.0);
    record += Int32(0);                            // strand type
    record += Int32(8) + Int32(0) + Int32(0);      // filled, draped, carried
    for (int g = 0; g < 10; ++g)
        record += Int32(g == 2 ? 1 : 0);
    record += Repeat(kEmptyText, 27);
    ExpectFile(f, "input.inp", record);

    const std::string empty28 = Repeat("12 ", 28) + "\r\n";
    ExpectFile(f, "tendsect.dat",
               "10 2  12 10 12 2  10 " + Repeat("12 ", 21) + "\r\n" +
               "10 12 12 11 12 12 10 " + Repeat("12 ", 21) + "\r\n" + Repeat(empty28, 7));

    // Row 1: group 2 (2 strands), straight (3); row 2: straight (2), draped (1).
    ExpectFile(f, "shield.dat", "    8.000000\r\n    0.000000\r\n    0.000000\r\n    0.000000\r\n");
    ExpectFile(f, "area.dat", "    0.306000\r\n    0.459000\r\n    0.306000\r\n    0.153000\r\n");
    // Depths: 3 - 3/12 = 2.75 and 3 - (3 + 2)/12 = 2.583333; the draped row goes from 0.5 ft at
    // the ends to 2.583333 at the hold-down point 10 ft in: 0.5 + 1.5 x 2.083333 / 10 = 0.8125.
    ExpectFile(f, "distance.dat",
               Repeat("    2.750000", 4) + "\r\n" + Repeat("    2.750000", 4) + "\r\n" +
               Repeat("    2.583333", 4) + "\r\n" +
               "    0.500000    0.812500    2.583333    0.500000\r\n");

    ExpectFile(f, "strand.dat", "0 \r\n0\r\n 0 \r\n 0 \r\n 0 \r\n    3.000000 \r\n    3.000000 \r\n    2.000000 \r\n");

    ExpectFile(f, "dgn.dat",
               "e\r\n   0\r\n"
               "    3.000000\r\n    3.000000\r\n    3.000000\r\n    2.000000\r\n    2.000000\r\n"
               "    0.500000\r\n    4.000000\r\n"
               "   6\r\n   7\r\n" +
               Repeat("    0.000000\r\n", 2) + "    8.000000\r\n" + Repeat("    0.000000\r\n", 7) +
               "S 2 x S x 2 S \r\n"
               "s x x D x x s \r\n" +
               Repeat("x x x x x x x \r\n", 4));
}

// A metric custom grid of 2 rows by 5 columns with a section outline: the full-grid record,
// strands mirrored in the document grid, and the outline form of dgn.dat.
TEST(EndToEnd, CustomGridMetricWithOutline)
{
    HandOver handOver;
    handOver.beamType = 99;
    handOver.units = "m";
    handOver.beamHeight = 0.9;
    handOver.locations = {0.0, 0.5, 10.0, 20.0};
    handOver.coord = "0 0\r\n0.6 0\r\n0.6 0.9\r\n0 0.9\r\n0 0\r\n";
    FormFixture f(handOver);
    ASSERT_EQ(f.doc->m_hasOutline, 1);

    f.TypeInto(ids::kRows, "2");
    f.TypeInto(ids::kColumns, "5");
    f.TypeInto(ids::kBeamTypeName, "Slab X");
    f.Type(1, 0, "S");
    f.Type(1, 1, "D");
    f.Type(1, 2, "4");
    f.Type(2, 0, "x");
    f.Type(2, 1, "4");
    f.TypeInto(1050, "3");     // debonding length of group 4, m
    f.TypeInto(1009, "0.2");   // draped strand depth at the end, m
    f.TypeInto(1011, "40");    // draped strand spacing, mm
    f.TypeInto(1007, "5");     // hold-down distance, m
    ASSERT_TRUE(f.ui.messages.empty());

    ASSERT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.closeRequests, 1);

    // input.inp: the full-grid record of code 99 (39 columns by 19 rows of cells).
    std::string record = Int32(99);
    for (int column = 0; column < 39; ++column) {
        for (int row = 0; row < 19; ++row) {
            std::string code;
            if (row == 0 && (column == 0 || column == 4)) code = "S";
            if (row == 0 && (column == 1 || column == 3)) code = "D";
            if (row == 0 && column == 2) code = "4";
            if (row == 1 && (column == 0 || column == 4)) code = "x";
            if (row == 1 && (column == 1 || column == 3)) code = "4";
            record += Text(code);
        }
    }
    record += Float64(76.0) + Float64(0.9) + Float64(76.0) + Float64(50.0) + Float64(50.0);
    record += Int32(7);                                     // strands: x positions do not count
    record += Float64(5.0) + Float64(0.2) + Float64(40.0);  // hold-down, depth (m), spacing
    for (int g = 0; g < 10; ++g)
        record += Float64(g == 4 ? 3.0 : 0.0);
    record += Int32(0);                        // strand type
    record += Int32(7) + Int32(2) + Int32(0);  // filled, draped (a mirrored pair), carried
    for (int g = 0; g < 10; ++g)
        record += Int32(g == 4 ? 2 : 0);
    record += Int32(2) + Int32(5);             // rows, columns
    record += Text("Slab X");
    ExpectFile(f, "input.inp", record);

    const std::string empty28 = Repeat("12 ", 28) + "\r\n";
    ExpectFile(f, "tendsect.dat",
               "10 11 4  11 10 " + Repeat("12 ", 23) + "\r\n" +
               "12 4  12 4  12 " + Repeat("12 ", 23) + "\r\n" + Repeat(empty28, 7));

    // Row 1: group 4 (1), straight (2), draped (2); row 2: group 4 (2).
    ExpectFile(f, "shield.dat", "    3.000000\r\n    0.000000\r\n    0.000000\r\n    3.000000\r\n");
    ExpectFile(f, "area.dat", "   98.710000\r\n  197.420000\r\n  197.420000\r\n  197.420000\r\n");
    // Depths: 0.9 - 0.076 = 0.824 and 0.9 - 0.126 = 0.774; the draped row from 0.2 m at the ends
    // to 0.824 at 5 m: 0.2 + 0.5 x 0.624 / 5 = 0.2624.
    ExpectFile(f, "distance.dat",
               Repeat("    0.824000", 4) + "\r\n" + Repeat("    0.824000", 4) + "\r\n" +
               "    0.200000    0.262400    0.824000    0.200000\r\n" + Repeat("    0.774000", 4) + "\r\n");

    ExpectFile(f, "strand.dat",
               "0 \r\n0\r\n 0 \r\n 0 \r\n 0 \r\n   76.000000 \r\n   76.000000 \r\n   50.000000 \r\n");

    auto strand = [](const char* x, const char* y, const char* code) {
        return std::string("     ") + x + " \r\n     " + y + "\r\n" + code + "\r\n";
    };
    ExpectFile(f, "dgn.dat",
               "shapecoords\r\n"
               "    0.000000 \r\n    0.000000 \r\n"
               "    0.600000 \r\n    0.000000 \r\n"
               "    0.600000 \r\n    0.900000 \r\n"
               "    0.000000 \r\n    0.900000 \r\n"
               "    0.000000 \r\n    0.000000 \r\n"
               "shapecoordsend\r\n"
               "strandarea\r\n"
               "   98.710000\r\n    0.076000\r\n    0.050000\r\n    0.076000\r\n    0.050000\r\n"
               "strandareaend\r\n"
               "strandlayout\r\n" +
               strand("0.07600", "0.07600", "S") + strand("0.12600", "0.07600", "D") +
               strand("0.17600", "0.07600", "4") + strand("0.22600", "0.07600", "D") +
               strand("0.27600", "0.07600", "S") + strand("0.12600", "0.12600", "4") +
               strand("0.22600", "0.12600", "4") +
               "strandlayoutend\r\n"
               "debonded\r\n" +
               Repeat("     0.00000\r\n", 4) + "     3.00000\r\n" + Repeat("     0.00000\r\n", 5) +
               "debondedend\r\n");
}

// The bundled example with a finished layout: restored at start-up, shown on the form, and
// written back unchanged by Continue.
TEST(EndToEnd, TheBundledFinishedLayoutRestoresAndWritesEveryFile)
{
    RecordingUi ui;
    TempFolder folder;
    folder.CopyFrom(ExamplePath("type-iv-with-layout"));
    const std::string layout = folder.Read("input.inp");
    CTendraDoc doc(ui, folder.Path());
    CTendraView view(doc);
    view.OnInitialUpdate();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(view.Form().m_strandCount, 34);
    EXPECT_EQ(view.Form().Cell(1, 0), "3");
    EXPECT_EQ(view.Form().Cell(1, 10), "3") << "the mirror cell";
    EXPECT_EQ(view.Form().m_drapeEndDepth, 8.0) << "shown in inches";

    EXPECT_EQ(view.OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(folder.Read("input.inp"), layout) << "storing what was restored gives the same bytes";
    EXPECT_EQ(folder.Read("tendsect.dat").substr(0, 33), "3  10 10 10 10 10 10 10 10 10 3  ");
    EXPECT_EQ(folder.Read("shield.dat").substr(0, 14), "   10.000000\r\n");
    EXPECT_EQ(folder.Read("dgn.dat").substr(0, 13), "shapecoords\r\n");
}
