// Layout archives as they might come from a damaged disk or another program. Input: one byte of
// flags, then the archive bytes.
//   flags bit 0  US units (else metric)
//   flags bit 1  beam.dat names another type than the archive's first int (the mismatch path)
//   flags bit 2  after a successful load, run the result files on what was loaded
// Whatever was read must store again and load back into the same record, byte for byte.
#include "FuzzSupport.h"

#include "document/TendraDoc.h"
#include "framework/Archive.h"
#include "framework/Errors.h"
#include "framework/Files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using fuzz::Folder;

std::unique_ptr<CTendraDoc> MakeDocument(fuzz::QuietUi& ui, int requestedType, bool usUnits)
{
    auto doc = std::make_unique<CTendraDoc>(ui, Folder().Path());
    doc->m_units = usUnits ? "e" : "m";
    doc->m_requestedBeamType = requestedType;
    doc->m_beamType = requestedType;
    doc->ResetLayout();
    return doc;
}


// tendsect.dat holds 9 lines of 28 three-character codes.
void CheckSectionFile()
{
    const auto text = fw::ReadWholeFile(Folder().File("tendsect.dat"));
    fuzz::Check(text.has_value(), "tendsect.dat was written");
    std::size_t start = 0;
    int lines = 0;
    for (std::size_t end; (end = text->find("\r\n", start)) != std::string::npos; start = end + 2) {
        fuzz::Check(end - start == 84, "a tendsect.dat line holds 84 characters");
        ++lines;
    }
    fuzz::Check(lines == 9 && start == text->size(), "tendsect.dat holds 9 whole lines");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const TempFolder& folder = Folder();
    folder.Write("beam.dat", fuzz::BeamFile(2, true));
    folder.Write("location.dat", fuzz::LocationFile());
    folder.Write("coord.dat", fuzz::CoordFile());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const std::uint8_t flags = in.Byte();
    const std::string bytes = in.Rest();
    const bool usUnits = (flags & 1) != 0;
    const bool otherType = (flags & 2) != 0;
    const bool writeResults = (flags & 4) != 0;

    std::int32_t storedType = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        storedType |= static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i));
    const int requestedType = otherType ? storedType ^ 1 : storedType;

    fuzz::QuietUi ui;
    auto doc = MakeDocument(ui, requestedType, usUnits);
    const double beamHeight = doc->m_beamHeight;
    try {
        fw::Archive archive = fw::Archive::ForLoading(bytes);
        doc->Serialize(archive);
    } catch (const fw::ArchiveError&) {
        return 0;  // a record that ends early or declares more than the file holds
    }
    fuzz::Check(doc->m_beamType == requestedType, "the loaded layout has the requested beam type");
    fuzz::Check(doc->m_beamHeight == beamHeight, "loading keeps the beam height of beam.dat");
    fuzz::Check(!doc->IsModified(), "loading clears the modified flag");

    const std::string first = doc->StoredBytes();
    if (otherType && bytes.size() >= 4) {
        // Nothing of the file is used: the layout is the requested type's defaults.
        fuzz::QuietUi otherUi;
        auto fresh = MakeDocument(otherUi, requestedType, usUnits);
        fuzz::Check(first == fresh->StoredBytes(), "a layout of another beam type gives the defaults");
    }

    // What was read stores again and loads back into the same record.
    fuzz::QuietUi againUi;
    auto again = MakeDocument(againUi, requestedType, usUnits);
    try {
        fw::Archive archive = fw::Archive::ForLoading(first);
        again->Serialize(archive);
        const bool fixedGridRecord = doc->m_beamType >= 0 && doc->m_beamType <= 8;
        fuzz::Check(archive.AtEnd() || fixedGridRecord,
                    "a stored full-grid record is read to its end");
    } catch (const fw::ArchiveError&) {
        fuzz::Fail("a stored layout loads back");
    }
    fuzz::Check(again->StoredBytes() == first, "store, load and store give the same bytes");

    // The grid form of dgn.dat has one line per row and one cell per column of the stored grid
    // size (capped at 10000 each): a layout of absurd size makes a file of up to 200 MB, which is
    // slow but not a fault. The fuzzer spends its time elsewhere.
    const long long drawingCells = static_cast<long long>(doc->m_rows) * doc->m_columns;
    if (writeResults && drawingCells <= 1000000) {
        doc->WriteAllResultFiles();
        const auto inputFile = fw::ReadWholeFile(Folder().File("input.inp"));
        fuzz::Check(inputFile && *inputFile == first, "input.inp holds the stored layout");
        CheckSectionFile();
        Folder().Remove("input.inp");  // the next input starts from the defaults again
    }
    return 0;
}
