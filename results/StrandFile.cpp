// strand.dat: the strand type codes, three counter lines and the covers and spacing.
#include "results/ResultText.h"
#include "results/ResultWriters.h"

#include <array>

namespace results {

namespace {

// Size code (0 = 1/2 in., 1 = 9/16 in., 2 = 0.6 in.) and relaxation code (0 = low relaxation,
// 1 = stress relieved) by strand type index; special strands share the codes of their size.
struct StrandCodes { char size; char relaxation; };
constexpr std::array<StrandCodes, 8> kStrandCodes{{
    {'0', '0'}, {'0', '0'}, {'0', '1'}, {'1', '0'}, {'1', '0'}, {'1', '1'}, {'2', '0'}, {'2', '1'},
}};

// The worksheet reads three counters after the codes; the program has never counted anything
// into them, so they are written as 0.
constexpr int kCounterLines = 3;
constexpr int kCounterValue = 0;

std::string CounterLine(int value) { return fw::FormatInt(value, 2) + " " + std::string(kCrLf); }
std::string ValueLine(double value) { return Fixed12(value) + " " + std::string(kCrLf); }

} // namespace

std::string StrandFileBytes(const CTendraDoc& doc)
{
    // The two code lines; an unknown strand type leaves one empty line in their place.
    std::string text;
    if (doc.m_strandType >= 0 && doc.m_strandType < static_cast<int>(kStrandCodes.size())) {
        const StrandCodes& entry = kStrandCodes[static_cast<std::size_t>(doc.m_strandType)];
        text = std::string{entry.size, ' '} + std::string(kCrLf) + entry.relaxation;
    }
    text += kCrLf;

    constexpr int kCustomBeamType = 99;
    for (int line = 0; line < kCounterLines; ++line)
        text += CounterLine(kCounterValue);
    text += ValueLine(doc.m_bottomCover);
    text += ValueLine(doc.m_sideCover);
    text += ValueLine(doc.m_beamType == kCustomBeamType ? doc.m_horzSpacing : doc.m_vertSpacing);
    return text;
}

} // namespace results
