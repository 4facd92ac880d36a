// WriteStrandFile: strand.dat, the strand type codes, three counters and the covers and spacing.
#include "document/TendraDoc.h"
#include "results/ResultText.h"

#include <array>

namespace {

using results::kCrLf;

constexpr const char* kStrandFileFailed = "Error Creating a Needed Output File! Check File Permissions";

// Size code (0 = 1/2 in., 1 = 9/16 in., 2 = 0.6 in.) and relaxation code (0 = low relaxation,
// 1 = stress relieved) by strand type index; special strands share the codes of their size.
struct StrandCodes { char size; char relaxation; };
constexpr std::array<StrandCodes, 8> kStrandCodes{{
    {'0', '0'}, {'0', '0'}, {'0', '1'}, {'1', '0'}, {'1', '0'}, {'1', '1'}, {'2', '0'}, {'2', '1'},
}};

std::string CounterLine(int value) { return fw::FormatInt(value, 2) + " " + std::string(kCrLf); }
std::string ValueLine(double value) { return results::Fixed12(value) + " " + std::string(kCrLf); }

} // namespace

void CTendraDoc::WriteStrandFile()
{
    auto file = CreateResultFile("strand.dat");
    if (!file) {
        ReportWriteFailure(kStrandFileFailed);
        return;
    }

    // The two code lines; an unknown strand type leaves one empty line in their place.
    std::string codes;
    if (m_strandType >= 0 && m_strandType < static_cast<int>(kStrandCodes.size())) {
        const StrandCodes& entry = kStrandCodes[static_cast<std::size_t>(m_strandType)];
        codes = std::string{entry.size, ' '} + std::string(kCrLf) + entry.relaxation;
    }
    codes += kCrLf;
    file->Write(codes);

    constexpr int kCustomBeamType = 99;
    std::string values = CounterLine(m_counter1) + CounterLine(m_counter2) + CounterLine(m_counter3);
    values += ValueLine(m_bottomCover);
    values += ValueLine(m_sideCover);
    values += ValueLine(m_beamType == kCustomBeamType ? m_horzSpacing : m_vertSpacing);
    file->Write(values);
    if (!file->Close())  // the disk filled up part-way
        ReportWriteFailure(kStrandFileFailed);
}
