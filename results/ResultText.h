#pragma once
// Shared pieces of the result-file writers: line ends, the number formats the worksheet and the
// drawing program read by position, and the cell-code tests. Internal to results/.
#include "document/CellCodes.h"
#include "document/TendraDoc.h"
#include "framework/Files.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace results {

inline constexpr std::string_view kCrLf = "\r\n";

// "%12f": at least 12 characters, right-aligned, six decimals, never cut.
inline std::string Fixed12(double value) { return fw::FormatFixed(value, 12, 6); }
// "%12f\n": a number on a line of its own, as the drawing data lists them.
inline std::string RealLine(double value) { return Fixed12(value) + "\n"; }

// Inches or millimetres per foot or metre: turns section dimensions into beam lengths.
inline double SectionUnitsPerLength(bool usUnits) { return usUnits ? 12.0 : 1000.0; }

// The cell codes are shared with the form and the picture.
using ::IsEmptyCell;
using ::IsLetterCode;

// The cell at (column, row), or nullptr for a position outside the document's grid.
inline const std::string* CellAt(const CTendraDoc::Grid& grid, long long column, long long row)
{
    if (column < 0 || row < 0 || column >= CTendraDoc::kGridColumns || row >= CTendraDoc::kGridRows)
        return nullptr;
    return &grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// `text` as a text-mode stream stores it: every LF goes out as CR LF.
inline std::string TextMode(std::string_view text)
{
    std::string stored;
    stored.reserve(text.size() + text.size() / 8);
    // A line at a time: the text up to its LF, then CR LF.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        stored.append(text, at, end - at);
        if (end < text.size())
            stored += kCrLf;
        at = end + 1;
    }
    return stored;
}

} // namespace results
