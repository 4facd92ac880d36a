#pragma once
// Drawings as a PDF document, one drawing a page, written here once so that every window exports
// the same bytes. What it keeps:
//   - A page is as large as its drawing: one logical unit (1/96 in) is 3/4 of a point, y down
//     from the top left corner as in the drawing (the page's transform flips PDF's y-up space).
//   - Paths are vectors as the SVG writer paints them: fills non-zero, flat pen ends, mitred
//     joins, dashes scaled to the pen; circles are four Bezier arcs; translucent fills go
//     through graphics states.
//   - Texts are set in Helvetica with WinAnsi encoding, one of the standard fonts every PDF
//     reader has, so nothing is embedded. PdfTextExtent measures with that font's own widths;
//     a drawing laid out with it keeps its labels where they were placed.
//   - Deterministic: no dates, no identifiers, nothing from the machine; the same drawings give
//     the same bytes. The file is plain ASCII past its header (texts' bytes above 127 are
//     written as octal escapes), with a cross-reference table of exact byte offsets.
#include "section/CheckSettings.h"
#include "section/Drawing.h"
#include "section/SectionModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace section {

// The font size (pixels) of the PDF sheet's texts.
inline constexpr double kPdfTextSize = 12.0;

// A Latin-1 text's advance width in Helvetica at a pixel size, and the line height of Arial,
// Helvetica's metric twin (ascent, descent and line gap: 1.15 sizes). Usable as a MeasureText.
TextExtent PdfTextExtent(std::string_view latin1, double size);

// `pages` as a PDF document, `title` (Latin-1) in its information dictionary.
std::string PdfDocument(const std::vector<Drawing>& pages, const std::string& title);

// Writes the PDF sheet (A4 pages: the title, the section above the elevation, the summary and
// the checks, running on to further pages as needed) to `path` through the program's safe file
// replacement; false when it could not be written.
bool WritePdfSheet(const std::string& path, const SectionInput& input, const CheckSettings& settings,
                   const std::string& title);

} // namespace section
