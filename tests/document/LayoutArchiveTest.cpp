// The layout archive: exact bytes of both records, round trips, the values a load forces,
// truncated files and a layout of another beam type.
#include "DocumentTestSupport.h"

#include "framework/Errors.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kMismatchMessage =
    "Beam type in new file does not match beam type specified in Mathcad Document\n"
    " A new empty document will be created";

// Gives every member a record holds a value of its own, so a swapped or missing item shows.
void FillDistinct(CTendraDoc& doc)
{
    // A single blank is a cell a stored layout may hold (an empty position), not damage.
    static const char* const kCodes[] = {"S", "D", "3", "x", "", "9", " "};
    constexpr int kCodeCount = 7;
    for (int k = 0; k < CTendraDoc::kFormCells; ++k)
        doc.FormCell(k) = kCodes[k % kCodeCount];
    for (int column = 0; column < CTendraDoc::kGridColumns; ++column)
        for (int row = 0; row < CTendraDoc::kGridRows; ++row)
            doc.m_grid[column][row] = kCodes[(column * 8 + row) % kCodeCount];
    doc.m_grid[39][0] = "S";  // beyond the stored 39 x 19 cells
    doc.m_grid[0][19] = "D";
    doc.m_bottomCover = 3.5;
    doc.m_beamHeight = 4.25;
    doc.m_sideCover = 2.75;
    doc.m_vertSpacing = 1.75;
    doc.m_horzSpacing = 2.25;
    doc.m_strandCount = 17;
    doc.m_holdDownDistance = 40.5;
    doc.m_drapeEndDepth = 0.375;
    doc.m_drapeEndSpacing = 1.875;
    for (int i = 0; i < 10; ++i) {
        doc.m_debondLength[i] = 1.5 + i;
        doc.m_debondGroupCount[i] = 3 * i + 1;
    }
    doc.m_strandType = 6;
    doc.m_filledCount = 23;
    doc.m_drapedCount = 4;
    doc.m_archiveSpare = -7;
    doc.m_rows = 7;
    doc.m_columns = 19;
    doc.m_beamTypeName = "Test beam";
}

// The items after the numbers, common to both records.
void AppendCounts(RecordBytes& bytes, const CTendraDoc& doc)
{
    bytes.Double(doc.m_holdDownDistance).Double(doc.m_drapeEndDepth).Double(doc.m_drapeEndSpacing);
    for (double length : doc.m_debondLength)
        bytes.Double(length);
    bytes.Int(doc.m_strandType).Int(doc.m_filledCount).Int(doc.m_drapedCount).Int(doc.m_archiveSpare);
    for (int count : doc.m_debondGroupCount)
        bytes.Int(count);
}

std::string ExpectedFixedGridRecord(const CTendraDoc& doc)
{
    RecordBytes bytes;
    bytes.Int(doc.m_beamType);
    for (int k = 0; k < 162; ++k)
        bytes.Text(doc.FormCell(k));
    bytes.Double(doc.m_bottomCover).Double(doc.m_beamHeight).Double(doc.m_sideCover).Double(doc.m_vertSpacing);
    bytes.Int(doc.m_strandCount);
    AppendCounts(bytes, doc);
    for (int k = 162; k < 189; ++k)
        bytes.Text(doc.FormCell(k));
    return bytes.Bytes();
}

std::string ExpectedFullGridRecord(const CTendraDoc& doc)
{
    RecordBytes bytes;
    bytes.Int(doc.m_beamType);
    for (int column = 0; column < 39; ++column)
        for (int row = 0; row < 19; ++row)
            bytes.Text(doc.m_grid[column][row]);
    bytes.Double(doc.m_bottomCover).Double(doc.m_beamHeight).Double(doc.m_sideCover).Double(doc.m_vertSpacing);
    bytes.Double(doc.m_horzSpacing).Int(doc.m_strandCount);
    AppendCounts(bytes, doc);
    bytes.Int(doc.m_rows).Int(doc.m_columns).Text(doc.m_beamTypeName);
    return bytes.Bytes();
}

// Bytes of the fixed-grid record's last item (form columns 18 to 20), which loading never reads.
std::size_t UnreadTailSize(const CTendraDoc& doc)
{
    RecordBytes bytes;
    for (int k = 162; k < 189; ++k)
        bytes.Text(doc.FormCell(k));
    return bytes.Size();
}

bool IsFixedGrid(int code) { return code >= 0 && code <= 8; }

class CountingView : public fw::View {
public:
    void OnUpdate(fw::View*, long, void*) override { ++updates; }
    void OnInitialUpdate() override {}
    int updates = 0;
};

} // namespace

TEST(LayoutArchive, EmptyLayoutsHaveTheirExactSizeAndBytes)
{
    struct Case { int code; std::size_t size; };
    const Case cases[] = {{0, 389}, {8, 389}, {99, 958}, {30, 958}, {60, 958}, {-1, 958}, {9, 958}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        TempFolder folder;
        RecordingUi ui;
        auto doc = MakeDoc(folder, ui, c.code, "e");
        const std::string bytes = StoreRecord(*doc);
        ASSERT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes.substr(0, 4), RecordBytes().Int(c.code).Bytes());
        // Every cell (and the empty name) is the single length byte 0.
        const std::size_t cells = IsFixedGrid(c.code) ? 162 : 741;
        EXPECT_EQ(bytes.substr(4, cells), std::string(cells, '\0'));
        if (IsFixedGrid(c.code)) {
            EXPECT_EQ(bytes.substr(389 - 27), std::string(27, '\0'));
        } else {
            EXPECT_EQ(bytes.back(), '\0');
        }
    }
}

TEST(LayoutArchive, FixedGridRecordHoldsItsItemsInOrder)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, 8, "e");
    FillDistinct(*doc);
    const std::string bytes = StoreRecord(*doc);
    EXPECT_EQ(bytes, ExpectedFixedGridRecord(*doc));
    // Element 0 holds "S": a one-character cell is its length 1 and the character.
    EXPECT_EQ(bytes.substr(4, 2), std::string("\x01S", 2));
}

TEST(LayoutArchive, FullGridRecordHoldsItsItemsInOrder)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, 99, "m");
    FillDistinct(*doc);
    doc->m_beamTypeName = std::string(300, 'n');
    const std::string bytes = StoreRecord(*doc);
    EXPECT_EQ(bytes, ExpectedFullGridRecord(*doc));
    // A 300-character text: 0xFF, the length 0x012C as two bytes, then the characters.
    EXPECT_EQ(bytes.substr(bytes.size() - 303), std::string("\xFF\x2C\x01", 3) + std::string(300, 'n'));
}

TEST(LayoutArchive, FixedGridRoundTripKeepsTheLayoutAndForcesTypeValues)
{
    for (int code : {0, 3, 8}) {
        SCOPED_TRACE("code " + std::to_string(code));
        TempFolder source;
        TempFolder target;
        RecordingUi ui;
        auto stored = MakeDoc(source, ui, code, "e");
        FillDistinct(*stored);
        auto loaded = MakeDoc(target, ui, code, "e", "3.75");
        for (int k = 162; k < 189; ++k)
            loaded->FormCell(k) = "keep";
        loaded->SetModifiedFlag(true);
        CountingView view;
        loaded->AddView(&view);

        LoadRecord(*loaded, StoreRecord(*stored));

        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(loaded->m_beamType, code);
        for (int k = 0; k < 162; ++k)
            EXPECT_EQ(loaded->FormCell(k), stored->FormCell(k)) << "element " << k;
        for (int k = 162; k < 189; ++k)
            EXPECT_EQ(loaded->FormCell(k), "") << "columns 18 to 20 are not read: the reset before the load empties them";
        EXPECT_EQ(loaded->m_bottomCover, 3.5);
        EXPECT_EQ(loaded->m_beamHeight, 3.75) << "beam.dat's height stays";
        EXPECT_EQ(loaded->m_sideCover, code == 8 ? 4.0 : 3.0);
        EXPECT_EQ(loaded->m_vertSpacing, 1.75);
        EXPECT_EQ(loaded->m_horzSpacing, 1.75) << "horizontal spacing follows the vertical one";
        EXPECT_EQ(loaded->m_strandCount, 17);
        EXPECT_EQ(loaded->m_holdDownDistance, 40.5);
        EXPECT_EQ(loaded->m_drapeEndDepth, 0.375);
        EXPECT_EQ(loaded->m_drapeEndSpacing, 1.875);
        EXPECT_EQ(loaded->m_debondLength, stored->m_debondLength);
        EXPECT_EQ(loaded->m_strandType, 6);
        EXPECT_EQ(loaded->m_filledCount, 23);
        EXPECT_EQ(loaded->m_drapedCount, 4);
        EXPECT_EQ(loaded->m_archiveSpare, -7);
        EXPECT_EQ(loaded->m_debondGroupCount, stored->m_debondGroupCount);
        EXPECT_EQ(loaded->m_rows, 1) << "not in the record: the defaults";
        EXPECT_EQ(loaded->m_columns, 1);
        EXPECT_EQ(loaded->m_beamTypeName, "");
        EXPECT_FALSE(loaded->IsModified());
        EXPECT_GE(view.updates, 1);
        loaded->RemoveView(&view);
    }
}

TEST(LayoutArchive, FullGridRoundTripDropsTheLastColumnAndRowAndFillsTheFormCells)
{
    for (int code : {99, 30, 51, 60}) {
        SCOPED_TRACE("code " + std::to_string(code));
        TempFolder source;
        TempFolder target;
        RecordingUi ui;
        auto stored = MakeDoc(source, ui, code, "m");
        FillDistinct(*stored);
        auto loaded = MakeDoc(target, ui, code, "m", "0.9");
        loaded->m_grid[39][5] = "S";  // whatever the document held before is gone

        LoadRecord(*loaded, StoreRecord(*stored));

        EXPECT_TRUE(ui.messages.empty());
        for (int column = 0; column < 40; ++column)
            for (int row = 0; row < 20; ++row) {
                const bool storedCell = column < 39 && row < 19;
                EXPECT_EQ(loaded->m_grid[column][row], storedCell ? stored->m_grid[column][row] : "")
                    << "column " << column << " row " << row;
            }
        for (int k = 0; k < 189; ++k)
            EXPECT_EQ(loaded->FormCell(k), stored->m_grid[k / 9][k % 9]) << "element " << k;
        EXPECT_EQ(loaded->m_bottomCover, 3.5);
        EXPECT_EQ(loaded->m_beamHeight, 0.9);
        EXPECT_EQ(loaded->m_sideCover, code == 51 ? 73.0 : 2.75);
        EXPECT_EQ(loaded->m_vertSpacing, 1.75);
        EXPECT_EQ(loaded->m_horzSpacing, 2.25);
        EXPECT_EQ(loaded->m_strandCount, 17);
        EXPECT_EQ(loaded->m_drapeEndSpacing, 1.875);
        EXPECT_EQ(loaded->m_debondLength, stored->m_debondLength);
        EXPECT_EQ(loaded->m_archiveSpare, -7);
        EXPECT_EQ(loaded->m_debondGroupCount, stored->m_debondGroupCount);
        EXPECT_EQ(loaded->m_rows, 7);
        EXPECT_EQ(loaded->m_columns, 19);
        EXPECT_EQ(loaded->m_beamTypeName, "Test beam");
        // Storing again gives the same record but for the beam height of this document.
        loaded->m_beamHeight = stored->m_beamHeight;
        stored->m_grid[39][0].clear();
        stored->m_grid[0][19].clear();
        if (code == 51)
            stored->m_sideCover = 73.0;
        EXPECT_EQ(StoreRecord(*loaded), StoreRecord(*stored));
    }
}

TEST(LayoutArchive, LoadingForcesTheSideCoverOfFixedTypes)
{
    struct Case { int code; const char* units; double expected; };  // stored value is 9.9
    const Case cases[] = {
        {0, "e", 3.0},   {7, "e", 3.0},    {8, "e", 4.0},   {8, "E", 4.0},   {0, "m", 76.0},
        {7, "m", 76.0},  {8, "m", 101.0},  {50, "e", 3.25}, {51, "e", 2.875}, {52, "E", 2.5},
        {50, "m", 83.0}, {51, "m", 73.0},  {52, "m", 64.0}, {60, "e", 9.9},  {60, "m", 9.9},
        {63, "e", 9.9},  {30, "e", 9.9},   {99, "m", 9.9},  {10, "e", 9.9},  {53, "e", 9.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " units " + c.units);
        TempFolder folder;
        RecordingUi ui;
        auto doc = MakeDoc(folder, ui, c.code, c.units);
        doc->m_sideCover = 9.9;
        doc->m_vertSpacing = 1.25;
        doc->m_horzSpacing = 7.0;
        const std::string bytes = StoreRecord(*doc);
        doc->ResetLayout();
        LoadRecord(*doc, bytes);
        EXPECT_EQ(doc->m_sideCover, c.expected);
        EXPECT_EQ(doc->m_horzSpacing, IsFixedGrid(c.code) ? 1.25 : 7.0);
    }
}

TEST(LayoutArchive, TruncatedRecordsRaiseArchiveError)
{
    for (int code : {8, 99}) {
        SCOPED_TRACE("code " + std::to_string(code));
        TempFolder folder;
        RecordingUi ui;
        auto doc = MakeDoc(folder, ui, code, "e", "2.5");
        FillDistinct(*doc);  // stores the height 4.25
        const std::string bytes = StoreRecord(*doc);
        // The fixed-grid record is complete for loading once the item before the form's last
        // three columns is read.
        const std::size_t needed = IsFixedGrid(code) ? bytes.size() - UnreadTailSize(*doc) : bytes.size();
        doc->m_beamHeight = 2.5;
        doc->ResetLayout();
        const std::string defaults = StoreRecord(*doc);
        for (std::size_t length = 0; length <= bytes.size(); ++length) {
            if (length < needed) {
                EXPECT_THROW(LoadRecord(*doc, bytes.substr(0, length)), fw::ArchiveError) << "length " << length;
                EXPECT_EQ(doc->m_beamHeight, 2.5) << "length " << length;
                // Nothing of the part read stays: the form would not show it, but Continue would write it.
                EXPECT_EQ(StoreRecord(*doc), defaults) << "length " << length;
            } else {
                EXPECT_NO_THROW(LoadRecord(*doc, bytes.substr(0, length))) << "length " << length;
            }
        }
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST(LayoutArchive, ALayoutOfAnotherBeamTypeGivesTheDefaultsOfTheRequestedType)
{
    TempFolder source;
    TempFolder target;
    RecordingUi ui;
    auto other = MakeDoc(source, ui, 2, "e");
    FillDistinct(*other);
    const std::string bytes = StoreRecord(*other);

    auto doc = MakeDoc(target, ui, 63, "e", "1.25");  // KSB 12x49
    doc->m_strandCount = 5;
    doc->FormCell(0) = "S";
    doc->m_grid[3][3] = "D";
    doc->m_beamTypeName = "KSB 12x49";
    doc->SetModifiedFlag(true);
    fw::Archive archive = fw::Archive::ForLoading(bytes);
    doc->Serialize(archive);

    EXPECT_EQ(ui.messages, std::vector<std::string>{kMismatchMessage});
    EXPECT_EQ(archive.Position(), 4u) << "nothing after the code is read";
    EXPECT_EQ(doc->m_beamType, 63);
    EXPECT_EQ(doc->m_sideCover, 8.5);
    EXPECT_EQ(doc->m_vertSpacing, 2.0);
    EXPECT_EQ(doc->m_bottomCover, 3.0);
    EXPECT_EQ(doc->m_strandCount, 0);
    EXPECT_EQ(doc->FormCell(0), "");
    EXPECT_EQ(doc->m_grid[3][3], "");
    EXPECT_EQ(doc->m_beamHeight, 1.25);
    EXPECT_EQ(doc->m_beamTypeName, "KSB 12x49");
    EXPECT_FALSE(doc->IsModified());

    // A file holding nothing but another code is not an error either.
    ui.Clear();
    EXPECT_NO_THROW(LoadRecord(*doc, bytes.substr(0, 4)));
    EXPECT_EQ(ui.messages, std::vector<std::string>{kMismatchMessage});
}
