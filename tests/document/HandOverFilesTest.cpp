// The hand-over reads at construction: beam.dat, input.inp, location.dat and coord.dat.
#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

constexpr const char* kNoBeamFile = "Unable to Open Beam Data File! (beam.dat)";
constexpr const char* kNoLocationFile = "Unable to Open Location Array File! (location.dat)";
constexpr const char* kNoCoordFile = "Unable to Open Coord.dat File!\rMicroStation output will not be created.";
constexpr const char* kMismatch =
    "Beam type in new file does not match beam type specified in Mathcad Document\n"
    " A new empty document will be created";

using Messages = std::vector<std::string>;

std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

void CheckBeamFileCases()
{
    struct Case {
        const char* name;
        std::string text;
        int code;
        std::string units;
        double height;
    };
    const Case cases[] = {
        {"title line first", "Beam data from the worksheet\n63 \"e\" 1.25\n", 63, "e", 1.25},
        {"upper-case E, no line end", "5 \"E\" 4.5", 5, "E", 4.5},
        {"metric, CR LF", "12 \"m\" 2.1\r\n", 12, "m", 2.1},
        {"quote on line 10", Lines(9, "title") + "7 \"e\" 3.5\n", 7, "e", 3.5},
        {"quote on line 11 is not found", Lines(10, "title") + "7 \"e\" 3.5\n", 0, "", 0.0},
        {"short file without quote", "title\n", 0, "", 0.0},
        {"first quoted line wins", "3 \"e\" 4.5\n4 \"m\" 5.5\n", 3, "e", 4.5},
        {"quote ends the line", "7 \"", 7, "", 0.0},
        {"unit letter ends the line", "7 \"e", 7, "e", 0.0},
        {"closing quote ends the line", "7 \"e\"\n", 7, "e", 0.0},
        {"no code before the quote", "\"e\" 4.5", 0, "e", 4.5},
        {"blanks and trailing text", "  51\t\"e\"   2.5 ft\n", 51, "e", 2.5},
        {"exponent", "99 \"m\" 1.2e0\n", 99, "m", 1.2},
        {"a comma is no decimal point", "2 \"e\" 4,5\n", 2, "e", 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("beam.dat", c.text);
        folder.Write("location.dat", "0\n");
        folder.Write("coord.dat", "0 0\n");
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(doc.m_requestedBeamType, c.code);
        EXPECT_EQ(doc.m_beamType, c.code) << "no input.inp: the requested type";
        EXPECT_EQ(doc.m_units, c.units);
        EXPECT_EQ(doc.m_beamHeight, c.height);
        const bool us = c.units == "e" || c.units == "E";
        EXPECT_EQ(doc.IsUsUnits(), us);
        EXPECT_EQ(doc.m_bottomCover, us ? 3.0 : 76.0) << "the defaults of the type follow";
    }
}

void CheckLocationCases()
{
    std::string manyLines;
    for (int i = 1; i <= 400; ++i)
        manyLines += std::to_string(i) + ".5\n";
    struct Case {
        const char* name;
        const char* units;
        std::string text;
        std::vector<double> locations;  // the first ones; all of them when count is small
        int count;
        double beamLength;
        double bearing;
    };
    const Case cases[] = {
        {"400 lines give 299", "e", manyLines, {1.5, 2.5, 3.5}, 299, 299.5, 30.0},
        {"one line", "e", "42.5\n", {42.5}, 1, 42.5, 0.0},
        {"empty file", "e", "", {}, 0, 0.0, 0.0},
        {"bearing in inches for US units", "e", "0\n1.5\n80\n", {0.0, 1.5, 80.0}, 3, 80.0, 18.0},
        {"upper-case E is US too", "E", "0\n1.5\n80\n", {0.0, 1.5, 80.0}, 3, 80.0, 18.0},
        {"bearing unchanged in metric", "m", "0\n1.5\n24\n", {0.0, 1.5, 24.0}, 3, 24.0, 1.5},
        {"empty and unreadable lines are 0", "m", "0\n\nabc\n25", {0.0, 0.0, 0.0, 25.0}, 4, 25.0, 0.0},
        {"CR LF and a last line without end", "e", "0\r\n0.75\r\n100.25", {0.0, 0.75, 100.25}, 3, 100.25, 9.0},
        {"a comma is no decimal point", "e", "0\n1,5\n", {0.0, 1.0}, 2, 1.0, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("beam.dat", BeamLine(99, c.units));
        folder.Write("location.dat", c.text);
        folder.Write("coord.dat", "");
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_EQ(doc.m_locationCount, c.count);
        for (std::size_t i = 0; i < c.locations.size(); ++i)
            EXPECT_EQ(doc.m_locations[i], c.locations[i]) << "location " << i;
        EXPECT_EQ(doc.m_beamLength, c.beamLength);
        EXPECT_EQ(doc.m_bearingDistance, c.bearing);
        if (c.count == 299) {
            EXPECT_EQ(doc.m_locations[299], 0.0) << "line 300 is not read";
        }
    }
}

void CheckOutlineCases()
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<OutlinePoint> points;
    };
    const Case cases[] = {
        {"three pairs in order", "0 0\n10 0\n10 5\n", {{0, 0}, {10, 0}, {10, 5}}},
        {"empty file", "", {}},
        {"tab, sign and trailing text", "1.5\t-2.25 extra words\n", {{1.5, -2.25}}},
        {"x only", "3\n", {{3, 0}}},
        {"an empty line is a point", "\n4 5", {{0, 0}, {4, 5}}},
        {"exponents and CR LF", "1e1 2E-1\r\n", {{10, 0.2}}},
        {"an exponent without digits ends x", "1e 5\n", {{1, 0}}},
        {"a comma is no decimal point", "1,5 2\n", {{1, 0}}},
        {"no numbers", "x y\n", {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("beam.dat", BeamLine(99, "e"));
        folder.Write("location.dat", "0\n");
        folder.Write("coord.dat", c.text);
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(doc.m_hasOutline, 1);
        ASSERT_EQ(doc.m_outlineCount, static_cast<int>(c.points.size()));
        ASSERT_EQ(doc.m_outline.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(doc.m_outline[i].x, c.points[i].x) << "point " << i;
            EXPECT_EQ(doc.m_outline[i].y, c.points[i].y) << "point " << i;
        }
    }
}

// A layout record of `code` with a few values set, as a previous run would have stored it.
std::string LayoutOf(int code, const std::string& units)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, code, units, "9.0");
    doc->FormCell(4) = "S";
    doc->m_grid[2][1] = "D";
    doc->m_strandCount = 12;
    doc->m_bottomCover = 2.5;
    doc->m_beamTypeName = "Custom";
    return StoreRecord(*doc);
}

} // namespace

TEST(HandOverFiles, BeamFileLine) { CheckBeamFileCases(); }
TEST(HandOverFiles, Locations) { CheckLocationCases(); }
TEST(HandOverFiles, Outline) { CheckOutlineCases(); }

TEST(HandOverFiles, NumbersIgnoreTheGermanLocale)
{
    ScopedLocale german(kGermanLocale);
    if (!german.Active())
        GTEST_SKIP() << "no German locale is installed";
    CheckBeamFileCases();
    CheckLocationCases();
    CheckOutlineCases();
}

TEST(HandOverFiles, MissingFilesAreReportedAndTheRestGoesOn)
{
    struct Case {
        const char* name;
        bool beam;
        bool location;
        bool coord;
        Messages messages;
    };
    const Case cases[] = {
        {"all present", true, true, true, {}},
        {"no beam.dat", false, true, true, {kNoBeamFile}},
        {"no location.dat", true, false, true, {kNoLocationFile}},
        {"no coord.dat", true, true, false, {kNoCoordFile}},
        {"nothing at all", false, false, false, {kNoBeamFile, kNoCoordFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.beam)
            folder.Write("beam.dat", "Type IV\n2 \"e\" 4.5\n");
        if (c.location)
            folder.Write("location.dat", "0\n0.75\n100\n");
        if (c.coord)
            folder.Write("coord.dat", "0 0\n2 0\n");
        RecordingUi ui;
        const auto before = std::filesystem::current_path();
        CTendraDoc doc(ui, folder.Path());
        EXPECT_EQ(std::filesystem::current_path(), before) << "the current directory is never changed";
        EXPECT_EQ(ui.messages, c.messages);

        if (c.beam) {
            EXPECT_EQ(doc.m_beamType, 2);
            EXPECT_EQ(doc.m_sideCover, 3.0) << "the defaults of the type";
            EXPECT_EQ(doc.m_rows, 1);
        } else {
            // Nothing else is read and the layout stays as constructed: no defaults.
            EXPECT_EQ(doc.m_beamType, 0);
            EXPECT_EQ(doc.m_units, "");
            EXPECT_EQ(doc.m_sideCover, 0.0);
            EXPECT_EQ(doc.m_bottomCover, 0.0);
            EXPECT_EQ(doc.m_rows, 0);
        }
        const bool locationsRead = c.beam && c.location;
        EXPECT_EQ(doc.m_locationCount, locationsRead ? 3 : 0);
        EXPECT_EQ(doc.m_beamLength, locationsRead ? 100.0 : 0.0);
        EXPECT_EQ(doc.m_bearingDistance, locationsRead ? 9.0 : 0.0);
        EXPECT_EQ(doc.m_hasOutline, c.coord ? 1 : 0);
        EXPECT_EQ(doc.m_outlineCount, c.coord ? 2 : 0);
        EXPECT_EQ(doc.m_outline.size(), c.coord ? 2u : 0u);

        ui.Clear();
        EXPECT_EQ(doc.ReadOutline(), c.coord ? 1 : 0);
        EXPECT_EQ(doc.ReadHandOverFiles(), locationsRead ? 1 : 0);
    }
}

TEST(HandOverFiles, FoldersInPlaceOfFilesCannotBeRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.File("beam.dat"));
    std::filesystem::create_directory(folder.File("coord.dat"));
    RecordingUi ui;
    CTendraDoc doc(ui, folder.Path());
    EXPECT_EQ(ui.messages, (Messages{kNoBeamFile, kNoCoordFile}));
    EXPECT_EQ(doc.m_hasOutline, 0);
}

TEST(HandOverFiles, FixtureWithWindowsLineEnds)
{
    TempFolder folder;
    folder.CopyFrom(FixturePath("document/type63-windows"));
    RecordingUi ui;
    // The folder without its trailing separator works the same.
    std::string path = folder.Path();
    path.pop_back();
    CTendraDoc doc(ui, path);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc.m_beamType, 63);
    EXPECT_EQ(doc.m_units, "e");
    EXPECT_EQ(doc.m_beamHeight, 1.25);
    EXPECT_EQ(doc.m_sideCover, 8.5);
    EXPECT_EQ(doc.m_locationCount, 3);
    EXPECT_EQ(doc.m_bearingDistance, 18.0);
    EXPECT_EQ(doc.m_beamLength, 30.0);
    ASSERT_EQ(doc.m_outlineCount, 3);
    EXPECT_EQ(doc.m_outline[2].x, 10.0);
    EXPECT_EQ(doc.m_outline[2].y, 5.0);
}

TEST(HandOverFiles, InputFileRestoresThePreviousLayout)
{
    TempFolder folder;
    const std::string layout = LayoutOf(99, "m");
    folder.Write("beam.dat", BeamLine(99, "m", "1.2"));
    folder.Write("location.dat", "0\n0.25\n24\n");
    folder.Write("input.inp", layout);
    RecordingUi ui;
    CTendraDoc doc(ui, folder.Path());
    EXPECT_EQ(ui.messages, Messages{kNoCoordFile});
    EXPECT_EQ(doc.m_beamType, 99);
    EXPECT_EQ(doc.FormCell(19), "D") << "grid column 2, row 1";
    EXPECT_EQ(doc.m_strandCount, 12);
    EXPECT_EQ(doc.m_bottomCover, 2.5);
    EXPECT_EQ(doc.m_beamTypeName, "Custom");
    EXPECT_EQ(doc.m_beamHeight, 1.2) << "beam.dat's height, not the stored one";
    EXPECT_EQ(doc.m_locationCount, 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(folder.Read("input.inp"), layout);
}

TEST(HandOverFiles, InputFileOfAnotherBeamTypeGivesTheDefaults)
{
    TempFolder folder;
    folder.Write("beam.dat", "title\n63 \"e\" 1.25\n");
    folder.Write("input.inp", LayoutOf(2, "e"));
    RecordingUi ui;
    CTendraDoc doc(ui, folder.Path());
    // The mismatch comes first, then the missing files in the order they are read.
    EXPECT_EQ(ui.messages, (Messages{kMismatch, kNoLocationFile, kNoCoordFile}));
    EXPECT_EQ(doc.m_beamType, 63);
    EXPECT_EQ(doc.m_sideCover, 8.5);
    EXPECT_EQ(doc.m_strandCount, 0);
    EXPECT_EQ(doc.FormCell(4), "");
}

TEST(HandOverFiles, DamagedInputFileGivesOneMessageAndTheDefaults)
{
    const std::string layout = LayoutOf(99, "e");
    const std::string sameTypeFixed = LayoutOf(5, "e");
    struct Case {
        const char* name;
        int code;
        std::string bytes;  // empty with asFolder: a folder named input.inp
        bool asFolder;
    };
    const Case cases[] = {
        {"empty file", 99, "", false},
        {"shorter than the code", 99, layout.substr(0, 3), false},
        {"the code only", 99, layout.substr(0, 4), false},
        {"cut in the grid", 99, layout.substr(0, 400), false},
        {"last byte missing", 99, layout.substr(0, layout.size() - 1), false},
        {"fixed-grid record cut in its numbers", 5, sameTypeFixed.substr(0, 200), false},
        {"a folder of that name", 99, "", true},
    };
    const std::string message = CTendraDoc::kDamagedInputMessage;
    EXPECT_NE(message.find("input.inp"), std::string::npos);
    EXPECT_NE(message.find("defaults"), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("beam.dat", BeamLine(c.code, "e", "3.5"));
        folder.Write("location.dat", "0\n1\n50\n");
        folder.Write("coord.dat", "0 0\n");
        if (c.asFolder)
            std::filesystem::create_directory(folder.File("input.inp"));
        else
            folder.Write("input.inp", c.bytes);
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());

        EXPECT_EQ(ui.messages, Messages{message});
        EXPECT_EQ(doc.m_beamType, c.code);
        EXPECT_EQ(doc.m_beamHeight, 3.5);
        EXPECT_EQ(doc.m_sideCover, 3.0);
        EXPECT_EQ(doc.m_bottomCover, 3.0);
        EXPECT_EQ(doc.m_strandCount, 0);
        EXPECT_EQ(doc.m_rows, 1);
        EXPECT_EQ(doc.m_beamTypeName, "");
        for (int k = 0; k < CTendraDoc::kFormCells; ++k)
            EXPECT_EQ(doc.FormCell(k), "") << "element " << k;
        for (const auto& column : doc.m_grid)
            for (const std::string& cell : column)
                EXPECT_EQ(cell, "");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.m_locationCount, 3) << "the reads go on";
        EXPECT_EQ(doc.m_hasOutline, 1);
        if (c.asFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(folder.File("input.inp")));
        } else {
            EXPECT_EQ(folder.Read("input.inp"), c.bytes) << "the file is left as it was";
        }
    }
}

TEST(HandOverFiles, BundledExamplesLoadWithoutSurprises)
{
    {
        TempFolder folder;
        folder.CopyFrom(ExamplePath("aashto-type-iv-us"));
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(doc.m_beamType, 2);
        EXPECT_TRUE(doc.IsUsUnits());
        EXPECT_EQ(doc.m_beamHeight, 4.5);
        ASSERT_GE(doc.m_locationCount, 3);
        EXPECT_EQ(doc.m_locations[0], 0.0);
        EXPECT_EQ(doc.m_bearingDistance, 9.0);
        EXPECT_GT(doc.m_beamLength, 90.0);
        for (int i = 1; i < doc.m_locationCount; ++i)
            EXPECT_GT(doc.m_locations[i], doc.m_locations[i - 1]) << "stations grow";
        ASSERT_GE(doc.m_outlineCount, 4);
        const OutlinePoint first = doc.m_outline.front();
        const OutlinePoint last = doc.m_outline.back();
        EXPECT_EQ(first.x, 0.0);
        EXPECT_EQ(first.y, 0.0);
        EXPECT_EQ(last.x, first.x) << "a closed outline";
        EXPECT_EQ(last.y, first.y);
        double width = 0.0;
        double height = 0.0;
        for (const OutlinePoint& point : doc.m_outline) {
            width = std::max(width, point.x);
            height = std::max(height, point.y);
        }
        EXPECT_NEAR(width, 26.0 / 12.0, 1e-3);
        EXPECT_NEAR(height, doc.m_beamHeight, 1e-9);
    }
    {
        TempFolder folder;
        folder.CopyFrom(ExamplePath("custom-grid-metric"));
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        EXPECT_EQ(ui.messages, Messages{kNoCoordFile}) << "this example has no outline";
        EXPECT_EQ(doc.m_beamType, 99);
        EXPECT_FALSE(doc.IsUsUnits());
        EXPECT_EQ(doc.m_beamHeight, 1.2);
        ASSERT_GE(doc.m_locationCount, 3);
        EXPECT_EQ(doc.m_bearingDistance, doc.m_locations[1]);
        EXPECT_EQ(doc.m_beamLength, doc.m_locations[doc.m_locationCount - 1]);
    }
}
