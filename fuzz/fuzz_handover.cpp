// The hand-over files as other programs might leave them. Input: one byte, then the file.
//   byte % 3        which file the rest of the input is: beam.dat, location.dat or coord.dat
//   byte / 3 % 2    the unit system of the beam.dat used when the input is another file
//   byte / 6        picks the beam type of that beam.dat
// The other two files are sound. The document is constructed on the folder, and then the result
// files are written from what was read, as Continue would.
#include "FuzzSupport.h"

#include "document/TendraDoc.h"
#include "framework/Files.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::Folder;

constexpr std::array<int, 12> kBeamTypes = {0, 4, 5, 8, 10, 18, 30, 50, 52, 60, 98, 99};

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void CheckDocument(const CTendraDoc& doc)
{
    fuzz::Check(doc.m_locationCount >= 0 && doc.m_locationCount <= CTendraDoc::kMaxLocations,
                "0 to 299 locations are read");
    const double last = doc.m_locationCount > 0 ? doc.m_locations[static_cast<std::size_t>(doc.m_locationCount - 1)] : 0.0;
    fuzz::Check(SameValue(doc.m_beamLength, last), "the beam length is the last location");
    fuzz::Check(doc.m_outlineCount == static_cast<int>(doc.m_outline.size()), "the outline holds its count of points");
    fuzz::Check(doc.m_hasOutline == 1, "a coord.dat that exists gives an outline");
    for (const auto& column : doc.m_grid)
        for (const std::string& cell : column)
            fuzz::Check(cell.empty(), "a new layout has an empty grid");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string file = in.Rest();
    const int which = choice % 3;
    const bool usUnits = (choice / 3) % 2 != 0;
    const int beamType = kBeamTypes[(choice / 6) % kBeamTypes.size()];

    const TempFolder& folder = Folder();
    folder.Write("beam.dat", which == 0 ? file : fuzz::BeamFile(beamType, usUnits));
    folder.Write("location.dat", which == 1 ? file : fuzz::LocationFile());
    folder.Write("coord.dat", which == 2 ? file : fuzz::CoordFile());
    folder.Remove("input.inp");

    fuzz::QuietUi ui;
    CTendraDoc doc(ui, folder.Path());
    fuzz::Check(ui.messages == 0, "files that exist are read without a message");
    CheckDocument(doc);

    doc.WriteAllResultFiles();
    fuzz::Check(ui.messages == 0, "every result file is written");
    const auto section = fw::ReadWholeFile(folder.File("tendsect.dat"));
    fuzz::Check(section && section->size() == 9 * 86, "tendsect.dat holds 9 lines of 84 characters");
    return 0;
}
