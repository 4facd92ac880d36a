// The PDF export: a file a reader opens (cross-reference offsets, trailer, stream lengths), every
// primitive of each beam family's sheet painted once, texts escaped and measured in Helvetica's
// widths, colours by role; and, where poppler's tools are installed, the file opened and its
// texts read back where they were placed.
#include "section/ExportSheet.h"
#include "section/PdfWriter.h"

#include "support/FormFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

namespace {

using section::Role;

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Reads the file's structure as a reader does, from its end: startxref, the table, the trailer.
// Fails the test where an offset or a length is wrong; the objects' text by number.
std::map<int, std::string> Objects(const std::string& pdf)
{
    std::map<int, std::string> objects;
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.4\n");
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    const std::size_t startxref = pdf.rfind("startxref\n");
    if (startxref == std::string::npos) {
        ADD_FAILURE() << "no startxref";
        return objects;
    }
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    EXPECT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0) << "startxref points at " << pdf.substr(xref, 20);
    const int count = std::stoi(pdf.substr(xref + 7));
    const std::size_t table = pdf.find('\n', xref + 5) + 1;
    EXPECT_EQ(pdf.substr(table, 20), "0000000000 65535 f \n");
    for (int n = 1; n < count; ++n) {
        const std::string entry = pdf.substr(table + 20 * static_cast<std::size_t>(n), 20);
        EXPECT_EQ(entry.substr(10), " 00000 n \n") << n;
        const std::size_t at = std::stoul(entry.substr(0, 10));
        const std::string head = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(at, head.size(), head), 0) << "object " << n << " is not at " << at;
        objects[n] = pdf.substr(at + head.size(), pdf.find("\nendobj\n", at) - at - head.size());
    }
    const std::size_t trailer = table + 20 * static_cast<std::size_t>(count);
    EXPECT_EQ(pdf.substr(trailer, startxref - trailer),
              "trailer\n<< /Size " + std::to_string(count) + " /Root 1 0 R /Info 4 0 R >>\n");
    // Every stream is as long as its /Length says.
    for (const auto& [n, body] : objects)
        if (const std::size_t stream = body.find(">>\nstream\n"); stream != std::string::npos) {
            const std::size_t length = std::stoul(body.substr(body.find("/Length ") + 8));
            EXPECT_EQ(body.size() - (stream + 10), length + 9) << "stream " << n;  // then "endstream"
            EXPECT_EQ(body.substr(body.size() - 9), "endstream") << n;
        }
    return objects;
}

// The content streams, page by page.
std::vector<std::string> Contents(const std::map<int, std::string>& objects)
{
    std::vector<std::string> pages;
    for (const auto& [n, body] : objects)
        if (const std::size_t stream = body.find(">>\nstream\n"); stream != std::string::npos)
            pages.push_back(body.substr(stream + 10));
    return pages;
}

TEST(PdfWriter, TheFileIsOneAReaderOpensAndTheSameEveryTime)
{
    section::Drawing first;
    first.width = 200;
    first.height = 100;
    first.items = {section::Polygon{{{0, 0}, {200, 0}, {200, 100}, {0, 100}}, Role::Ground, {}}};
    section::Drawing second = first;
    second.height = 300;
    const std::string pdf = section::PdfDocument({first, second}, "T");
    const std::map<int, std::string> objects = Objects(pdf);
    ASSERT_EQ(objects.size(), 9u);  // five of the document's own, two per page
    EXPECT_EQ(objects.at(1), "<< /Type /Catalog /Pages 2 0 R >>");
    EXPECT_EQ(objects.at(2), "<< /Type /Pages /Kids [6 0 R 8 0 R] /Count 2 >>");
    EXPECT_EQ(objects.at(3), "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    EXPECT_EQ(objects.at(4), "<< /Title (T) >>");
    EXPECT_NE(objects.at(8).find("/MediaBox [0 0 150 225]"), std::string::npos) << objects.at(8);
    // Logical units, y down: the second page is 225 points tall.
    EXPECT_EQ(Contents(objects).at(1).substr(0, 23), "0.75 0 0 -0.75 0 225 cm");
    EXPECT_EQ(section::PdfDocument({first, second}, "T"), pdf);
}

TEST(PdfWriter, PathsAreFilledAndStrokedInTheirRolesColoursAndTextsEscaped)
{
    section::Drawing d;
    d.width = 400;
    d.height = 100;
    d.items = {section::Polyline{{{0, 0}, {10, 5.5}}, {Role::Faint, 1.5, section::Dash::Dashed}},
               section::Polyline{{{0, 0}, {10, 0}}, {Role::None, 1.0}},  // no pen: nothing
               section::Polygon{{{1, 1}, {2, 1}, {2, 2}}, Role::Plate, {}},
               section::Circle{{20, 20}, 3, Role::Straight, {Role::Breach, 0.8}},
               section::Text{{400, 10}, section::Anchor::Right, 10, "Area (in\xb2) \\ \xe9\x01", Role::Breach}};
    const std::vector<std::string> pages = Contents(Objects(section::PdfDocument({d}, "Caf\xe9 (1)")));
    ASSERT_EQ(pages.size(), 1u);
    const std::string& content = pages[0];
    // The dashed line: the faint colour (a0a8b0), its width, the SVG writer's dashes.
    EXPECT_NE(content.find("0.627 0.659 0.69 RG\n/Pen255 gs\n1.5 w\n[6 3] 0 d\n0 0 m\n10 5.5 l\nS\n"), std::string::npos)
        << content;
    // The translucent plate through its graphics state, filled only.
    EXPECT_NE(content.find("1 1 1 rg\n/Fill230 gs\n1 1 m\n2 1 l\n2 2 l\nf\n"), std::string::npos) << content;
    // The circle in four arcs, filled and outlined in the breach colour (b71c1c).
    EXPECT_NE(content.find("0.122 0.306 0.604 rg\n/Fill255 gs\n0.718 0.11 0.11 RG\n0.8 w\n[] 0 d\n23 20 m\n"), std::string::npos)
        << content;
    EXPECT_EQ(Occurrences(content, " c\n"), 4u);
    EXPECT_EQ(Occurrences(content, "\nb\n"), 1u);
    EXPECT_EQ(Occurrences(content, "\nS\n"), 1u);
    // The text right-aligned by Helvetica's widths, its delimiters and Latin-1 escaped, a control
    // set as a space.
    const double width = section::PdfTextExtent("Area (in\xb2) \\ \xe9 ", 10).width;
    EXPECT_NEAR(width, 58.35, 1e-9);
    EXPECT_NE(content.find("BT /F1 10 Tf 1 0 0 -1 341.65 13.3 Tm (Area \\(in\\262\\) \\\\ \\351 ) Tj ET\n"), std::string::npos)
        << content;
    EXPECT_EQ(Occurrences(content, " Tj ET\n"), 1u);
    EXPECT_EQ(content.find('\x01'), std::string::npos);
}

TEST(PdfWriter, HelveticasWidthsMeasureTheTexts)
{
    struct Case {
        const char* text;
        double width;  // at 10 pixels
    };
    for (const Case& c : {Case{"", 0}, Case{"Mg", 13.89}, Case{"Il1", 10.56}, Case{"W\xe6\xdf", 24.44},
                          Case{"\xa0\xb0\xbc", 15.12}, Case{"\t\x85", 5.56}})
        EXPECT_NEAR(section::PdfTextExtent(c.text, 10).width, c.width, 1e-9) << c.text;
    EXPECT_NEAR(section::PdfTextExtent("x", 12).height, 13.8, 1e-9);
}

// Each beam family's PDF sheet paints every primitive its pages hold, once.
TEST(PdfSheet, EachBeamFamilysSheetPaintsEveryPathAndText)
{
    struct Family {
        const char* name;
        HandOver handOver;
        std::vector<std::tuple<int, int, const char*>> cells;
    };
    const char* const outline = "-0.5 0\r\n0.5 0\r\n0.5 0.5\r\n0.25 0.75\r\n0.25 2.5\r\n0.5 3\r\n-0.5 3\r\n-0.25 2.5\r\n"
                                "-0.25 0.75\r\n-0.5 0.5\r\n-0.5 0\r\n";
    const Family families[] = {
        {"girder with outline", Beam(0, "e", 3.0, outline), {{1, 0, "S"}, {1, 1, "2"}, {2, 1, "5"}, {2, 3, "D"}}},
        {"girder, metric", Beam(4, "m", 1.8), {{1, 0, "S"}, {2, 2, "D"}}},
        {"slab beam", Beam(60, "e", 1.0), {{1, 7, "S"}, {2, 0, "4"}}},
        {"custom grid", Beam(99, "m", 1.0), {{1, 0, "S"}, {1, 1, "X"}, {2, 0, "7"}}},
        {"double tee", Beam(50, "e", 1.5), {{1, 0, "S"}, {1, 1, "1"}}},
        {"U-beam", Beam(30, "e", 4.0), {{1, 0, "S"}, {2, 1, "6"}, {3, 0, "D"}}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        FormFixture form(family.handOver);
        for (const auto& [row, column, code] : family.cells)
            form.Type(row, column, code);
        const section::SectionInput input = section::SectionInputFromForm(*form.view);
        const std::vector<section::Drawing> pages =
            section::LayOutSheet(input, {}, "Sheet", section::SheetPicture::Both, section::kA4Width, section::kA4Height,
                                 section::kPdfTextSize, section::PdfTextExtent);
        const std::vector<std::string> contents = Contents(Objects(section::PdfDocument(pages, "Sheet")));
        ASSERT_EQ(contents.size(), pages.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::size_t lines = 0, shapes = 0, texts = 0;
            for (const section::Primitive& item : pages[p].items) {
                if (const auto* line = std::get_if<section::Polyline>(&item))
                    lines += line->pen.role != Role::None && line->points.size() >= 2;
                else if (const auto* text = std::get_if<section::Text>(&item))
                    texts += !text->text.empty();
                else
                    ++shapes;  // every polygon and circle of a sheet is filled or outlined
            }
            EXPECT_GT(texts, 0u) << p;
            EXPECT_EQ(Occurrences(contents[p], "\nS\n"), lines) << p;
            EXPECT_EQ(Occurrences(contents[p], "\nb\n") + Occurrences(contents[p], "\nf\n") + Occurrences(contents[p], "\ns\n"),
                      shapes)
                << p;
            EXPECT_EQ(Occurrences(contents[p], " Tj ET\n"), texts) << p;
        }
        EXPECT_GT(Occurrences(contents[0], "\nS\n"), 0u);
    }
}

TEST(PdfSheet, IsWrittenThroughTheSafeReplacementAndAFailureIsSaid)
{
    FormFixture form(Beam(2, "e"));
    form.Type(1, 0, "S");
    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    TempFolder folder;
    folder.Write("beam.pdf", "old");
    ASSERT_TRUE(section::WritePdfSheet(folder.File("beam.pdf"), input, {}, "TypeIV - Untitled"));
    const std::string pdf = folder.Read("beam.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("(TypeIV - Untitled) Tj"), std::string::npos);
    EXPECT_FALSE(section::WritePdfSheet(folder.File("missing/beam.pdf"), input, {}, "T"));
}

#ifndef _WIN32
// What a command prints; nothing when it cannot be run.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        if (::pclose(pipe) != 0)
            out.clear();
    }
    return out;
}

TEST(PdfSheet, APdfReaderOpensItAndReadsTheTextsWhereTheyWerePlaced)
{
    if (Output("pdfinfo -v 2>&1; echo ok").find("pdfinfo version") == std::string::npos)
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    TempFolder folder;
    section::Drawing d;
    d.width = section::kA4Width;
    d.height = section::kA4Height;
    // One word at each side of an anchor: its left edge, its right edge, its middle.
    d.items = {section::Text{{100, 100}, section::Anchor::Left, 12, "Strands:", Role::Ink},
               section::Text{{600, 200}, section::Anchor::BottomRight, 20, "Caf\xe9", Role::Ink},
               section::Text{{400, 300}, section::Anchor::Centre, 16, "(WWW)\\", Role::Breach}};
    folder.Write("words.pdf", section::PdfDocument({d, d}, "Beam (A) \xe9"));
    const std::string file = "'" + folder.File("words.pdf") + "'";

    const std::string info = "\n" + Output("pdfinfo " + file);
    const auto field = [&](const std::string& name) {
        const std::size_t at = info.find("\n" + name + ":");
        const std::size_t value = at == std::string::npos ? at : info.find_first_not_of(' ', at + name.size() + 2);
        return value == std::string::npos ? std::string() : info.substr(value, info.find('\n', value) - value);
    };
    EXPECT_EQ(field("Pages"), "2") << info;
    EXPECT_EQ(field("Title"), "Beam (A) \xc3\xa9") << info;
    EXPECT_EQ(field("Page size"), "595.275 x 841.875 pts (A4)") << info;

    // The words' boxes in points: the anchors' x times 0.75.
    const std::string boxes = Output("pdftotext -f 1 -l 1 -bbox " + file + " -");
    const auto edges = [&](const std::string& word) {
        const std::size_t end = boxes.find(">" + word + "</word>");
        const std::size_t start = boxes.rfind("<word", end);
        if (end == std::string::npos || start == std::string::npos)
            return std::pair{-1.0, -1.0};
        const std::string tag = boxes.substr(start, end - start);
        return std::pair{std::stod(tag.substr(tag.find("xMin=\"") + 6)), std::stod(tag.substr(tag.find("xMax=\"") + 6))};
    };
    const auto left = edges("Strands:");
    EXPECT_NEAR(left.first, 75.0, 0.01) << boxes;
    const auto right = edges("Caf\xc3\xa9");
    EXPECT_NEAR(right.second, 450.0, 0.01) << boxes;
    const auto middle = edges("(WWW)\\");
    EXPECT_NEAR((middle.first + middle.second) / 2, 300.0, 0.01) << boxes;
}
#endif

} // namespace
