// The layout archive: one record of the layout, fixed to the byte so that input.inp files of
// earlier runs stay readable. The beam type code comes first and chooses the record:
//   codes 0 to 8     the fixed-grid record (the form's cells, no horizontal spacing, no grid size)
//   every other code the full-grid record (39 x 19 grid cells, grid size and beam type name)
// Each record is listed once below and walked in both directions, so storing and loading cannot
// drift apart.
#include "document/TendraDoc.h"

#include "document/BeamTypes.h"

#include "framework/Archive.h"
#include "framework/Errors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kBeamTypeMismatchMessage =
    "Beam type in new file does not match beam type specified in Mathcad Document\n"
    " A new empty document will be created";

// Grid cells held by the full-grid record: the last column and the last row are not stored.
constexpr int kStoredGridColumns = 39;
constexpr int kStoredGridRows = 19;


// Moves one record item between a member and the archive, in the archive's direction.
class RecordIo {
public:
    explicit RecordIo(fw::Archive& archive) : m_archive(archive) {}

    void Int(int& value)
    {
        if (m_archive.IsStoring())
            m_archive.WriteInt(value);
        else
            value = m_archive.ReadInt();
    }
    void Double(double& value)
    {
        if (m_archive.IsStoring())
            m_archive.WriteDouble(value);
        else
            value = m_archive.ReadDouble();
    }
    void Text(std::string& value)
    {
        if (m_archive.IsStoring())
            m_archive.WriteText(value);
        else
            value = m_archive.ReadText();
    }
    // A grid cell: empty or one character. The result files give every cell a fixed width and
    // end their lines with CR LF, so a longer cell or a control character would shift or break
    // them: such a record is treated as damaged.
    void Cell(std::string& value)
    {
        Text(value);
        if (m_archive.IsLoading() &&
            (value.size() > 1 || (value.size() == 1 && static_cast<unsigned char>(value[0]) < 0x20)))
            throw fw::ArchiveError(fw::kUnexpectedFileFormat);
    }
    // Written, but dropped when loading: the document keeps its own value.
    void DroppedDouble(double value)
    {
        if (m_archive.IsStoring())
            m_archive.WriteDouble(value);
        else
            (void)m_archive.ReadDouble();
    }
    // Written, and not read back at all (the record ends with it).
    void WrittenText(const std::string& value)
    {
        if (m_archive.IsStoring())
            m_archive.WriteText(value);
    }

    template <std::size_t N>
    void Doubles(std::array<double, N>& values)
    {
        for (double& value : values)
            Double(value);
    }
    template <std::size_t N>
    void Ints(std::array<int, N>& values)
    {
        for (int& value : values)
            Int(value);
    }

private:
    fw::Archive& m_archive;
};

// The items both records hold in the same order after the spacings: strand count, drape, debond
// lengths, strand type and the form's counters.
void StrandData(CTendraDoc& doc, RecordIo& io)
{
    io.Int(doc.m_strandCount);
    io.Double(doc.m_holdDownDistance);
    io.Double(doc.m_drapeEndDepth);
    io.Double(doc.m_drapeEndSpacing);
    io.Doubles(doc.m_debondLength);
    io.Int(doc.m_strandType);
    io.Int(doc.m_filledCount);
    io.Int(doc.m_drapedCount);
    io.Int(doc.m_archiveSpare);
    io.Ints(doc.m_debondGroupCount);
}

// The fixed-grid record after the beam type code. The beam height travels in the file, but the
// document keeps the height beam.dat gave, and its types' own side cover; form columns 18 to 20
// are written and never read.
void FixedGridRecord(CTendraDoc& doc, RecordIo& io)
{
    for (int k = 0; k < CTendraDoc::kFixedFormCells; ++k)
        io.Cell(doc.FormCell(k));
    io.Double(doc.m_bottomCover);
    io.DroppedDouble(doc.m_beamHeight);
    io.DroppedDouble(doc.m_sideCover);
    io.Double(doc.m_vertSpacing);
    StrandData(doc, io);
    for (int k = CTendraDoc::kFixedFormCells; k < CTendraDoc::kFormCells; ++k)
        io.WrittenText(doc.FormCell(k));
}

// The full-grid record after the beam type code.
void FullGridRecord(CTendraDoc& doc, RecordIo& io)
{
    for (int column = 0; column < kStoredGridColumns; ++column)
        for (int row = 0; row < kStoredGridRows; ++row)
            io.Cell(doc.m_grid[column][row]);
    io.Double(doc.m_bottomCover);
    io.DroppedDouble(doc.m_beamHeight);
    if (HasFixedSideCover(doc.m_beamType))
        io.DroppedDouble(doc.m_sideCover);
    else
        io.Double(doc.m_sideCover);
    io.Double(doc.m_vertSpacing);
    io.Double(doc.m_horzSpacing);
    StrandData(doc, io);
    io.Int(doc.m_rows);
    io.Int(doc.m_columns);
    io.Text(doc.m_beamTypeName);
}

} // namespace

void CTendraDoc::Serialize(fw::Archive& archive)
{
    RecordIo io(archive);
    if (archive.IsStoring()) {
        archive.WriteInt(static_cast<std::int32_t>(m_beamType));
        if (UsesFixedGridRecord(m_beamType))
            FixedGridRecord(*this, io);
        else
            FullGridRecord(*this, io);
        return;
    }

    // Loading. A layout of another beam type than beam.dat names is not used: the requested
    // type's defaults take its place and the rest of the file is ignored.
    const int storedType = archive.ReadInt();
    const bool sameType = storedType == m_requestedBeamType;
    if (!sameType)
        GetUi().ShowMessage(kBeamTypeMismatchMessage);
    m_beamType = m_requestedBeamType;
    ResetLayout();
    try {
        if (!sameType) {
            // Nothing more is read.
        } else if (UsesFixedGridRecord(m_beamType)) {
            FixedGridRecord(*this, io);
            m_horzSpacing = m_vertSpacing;  // the record has no horizontal spacing
        } else {
            FullGridRecord(*this, io);
        }
    } catch (const fw::ArchiveError&) {
        // A record that ends early leaves the defaults of the requested type, which the form
        // then shows, not the part read so far, which it would not show but Continue would write.
        ResetLayout();
        throw;
    }
    UpdateAllViews(nullptr, 0);
    SetModifiedFlag(false);
}
