// The hand-over reads: beam.dat, input.inp (through the layout archive), location.dat and
// coord.dat, all from the program folder's handle. Only regular files are read, and only as much
// of each as can matter: a file of any size costs bounded memory.
#include "document/TendraDoc.h"

#include "framework/Archive.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kNoBeamFileMessage = "Unable to Open Beam Data File! (beam.dat)";
constexpr const char* kNoLocationFileMessage = "Unable to Open Location Array File! (location.dat)";
constexpr const char* kNoCoordFileMessage =
    "Unable to Open Coord.dat File!\rMicroStation output will not be created.";

// Only the first quoted line among this many lines of beam.dat counts.
constexpr int kBeamFileLinesSearched = 10;

// What the readers look at: lines of bounded length, and no further into a file than this
// (beam.dat and location.dat read only their first lines, which a worksheet keeps short).
constexpr std::uint64_t kMaxHandOverBytes = 256ull << 20;
constexpr fw::ReadLimits kHandOverLimits{fw::kMaxLineBytes, kMaxHandOverBytes};
constexpr fw::ReadLimits kCoordFileLimits{fw::kMaxLineBytes, CTendraDoc::kMaxOutlineFileBytes};

} // namespace

int CTendraDoc::ReadHandOverFiles()
{
    std::optional<fw::TextFileReader> beamFile = fw::TextFileReader::Open(m_folder, "beam.dat", kHandOverLimits);
    if (!beamFile) {
        GetUi().ShowMessage(kNoBeamFileMessage);
        return 0;
    }

    // The beam line: code, then the unit letter between quotes, then the height, e.g. 5 "e" 4.5.
    // A read past the end gives an empty line, which counts as a line without a quote.
    std::string line;
    for (int i = 0; i < kBeamFileLinesSearched; ++i) {
        beamFile->ReadLine(line);
        const std::size_t quote = line.find('"');
        if (quote == std::string::npos)
            continue;
        m_requestedBeamType = fw::ReadIntPrefix(line);
        m_units = quote + 1 < line.size() ? line.substr(quote + 1, 1) : std::string();
        // The character after the unit letter (the closing quote) is skipped without a test.
        if (quote + 3 <= line.size())
            m_beamHeight = fw::ReadRealPrefix(std::string_view(line).substr(quote + 3));
        break;
    }

    // The layout of the previous run, or the defaults of the requested beam type. A layout file
    // that cannot be read whole does not stop the program: the engineer is told, the defaults
    // are used and the file is left for inspection. A layout of another beam type is loaded as
    // the defaults, with its own message (Serialize).
    bool restored = false;
    if (m_folder.Exists("input.inp")) {
        fw::ReadFailure failure = fw::ReadFailure::None;
        std::optional<std::string> bytes = m_folder.ReadWhole("input.inp", fw::kMaxLayoutFileBytes, &failure);
        bool otherType = false;
        if (bytes) {
            try {
                otherType = fw::Archive::ForLoading(bytes->substr(0, 4)).ReadInt() != m_requestedBeamType;
                fw::Archive archive = fw::Archive::ForLoading(std::move(*bytes));
                Serialize(archive);
                restored = true;
            } catch (const fw::FrameworkError&) {
                // Reported below, like a file that could not be read at all.
            }
        }
        if (!restored)
            GetUi().ShowMessage(kDamagedInputMessage);
        // A folder or a device of that name holds no layout; a file that gave none is kept.
        m_unrestoredLayout = (!restored || otherType) && (bytes || failure == fw::ReadFailure::TooLarge ||
                                                          failure == fw::ReadFailure::Unreadable);
    }
    if (!restored) {
        m_beamType = m_requestedBeamType;
        ResetLayout();
    }

    std::optional<fw::TextFileReader> locationFile = fw::TextFileReader::Open(m_folder, "location.dat", kHandOverLimits);
    if (!locationFile) {
        GetUi().ShowMessage(kNoLocationFileMessage);
        return 0;
    }
    int count = 0;
    while (count < kMaxLocations && locationFile->ReadLine(line))
        m_locations[count++] = fw::ReadRealPrefix(line);
    m_locationCount = count;
    m_beamLength = count > 0 ? m_locations[count - 1] : 0.0;
    // The bearing distance is the second station, held in inches for US units.
    const double bearingStation = count > 1 ? m_locations[1] : 0.0;
    m_bearingDistance = IsUsUnits() ? bearingStation * 12.0 : bearingStation;
    return 1;
}

int CTendraDoc::ReadOutline()
{
    std::optional<fw::TextFileReader> coordFile = fw::TextFileReader::Open(m_folder, "coord.dat", kCoordFileLimits);
    if (!coordFile) {
        GetUi().ShowMessage(kNoCoordFileMessage);
        return 0;
    }
    // Far beyond any section a worksheet hands over: refused before anything is kept.
    std::string line;
    int count = 0;
    if (coordFile->Size() <= kMaxOutlineFileBytes)
        while (count <= kMaxOutlinePoints && coordFile->ReadLine(line))
            ++count;
    if (count > kMaxOutlinePoints || coordFile->Size() > kMaxOutlineFileBytes) {
        GetUi().ShowMessage(kTooLargeOutlineMessage);
        return 0;
    }
    m_outline.assign(static_cast<std::size_t>(count), OutlinePoint{});
    m_outlineCount = count;

    // One point per line: x, then y where x ended; anything after y is ignored.
    coordFile->SeekToBegin();
    for (OutlinePoint& point : m_outline) {
        coordFile->ReadLine(line);
        std::size_t consumed = 0;
        point.x = fw::ReadRealPrefix(line, &consumed);
        point.y = fw::ReadRealPrefix(std::string_view(line).substr(consumed));
    }
    return 1;
}
