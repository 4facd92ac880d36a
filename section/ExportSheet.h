#pragma once
// File > Export Section Picture... as data: which files an export writes for the name chosen,
// the sheets they hold (a title naming the beam type, the picture, the summary and the checks
// with their breaches marked as on screen) laid out as drawings, and what the engineer is told
// afterwards. A window only rasterises the pages (PNG, PDF) or writes the SVG text.
#include "section/CheckSettings.h"
#include "section/Drawing.h"
#include "section/SectionModel.h"

#include <string>
#include <vector>

namespace section {

enum class ExportFormat { Png, Pdf, Svg };

// By the name's extension (any case); PNG for any other.
ExportFormat ExportFormatOf(const std::string& path);

// The picture's sheets and the files they go to.
enum class SheetPicture { Section, Elevation, Both };
struct ExportFile {
    std::string path;
    SheetPicture picture;
};
// PNG: the section at `path` and the elevation beside it, "beam.png" giving "beam-elevation.png";
// PDF and SVG: both in the one file.
std::vector<ExportFile> ExportFiles(const std::string& path);

// The sheets' title: the beam type's name (the one typed for a custom beam, else the catalogue's)
// and the document's title (a UTF-8 file name, made Latin-1 as the drawings' texts are).
std::string SheetTitle(int beamType, const std::string& beamTypeName, const std::string& documentTitle);

// Sizes of the sheets in logical units (1/96 in).
inline constexpr double kImageSheetWidth = 900.0;
inline constexpr double kImagePictureHeight = 560.0;
inline constexpr double kA4Width = 793.7;
inline constexpr double kA4Height = 1122.5;

// The pages of one sheet, `width` wide: the title (" - elevation" added on the elevation's own
// sheet), the picture (or both, the section above the elevation), then the summary and the
// checks. `pageHeight` 0 gives one page as tall as its contents; otherwise the texts run on to
// further pages.
std::vector<Drawing> LayOutSheet(const SectionInput& input, const CheckSettings& settings, const std::string& title,
                                 SheetPicture picture, double width, double pageHeight, double textSize,
                                 const MeasureText& measure);

// What the engineer is told after an export: the files written, one a line.
std::string ExportReport(const std::vector<ExportFile>& written);
// ... and when a file could not be written.
std::string ExportFailure(const std::string& path);

} // namespace section

namespace section {

// Writes the SVG sheet (the section above the elevation, then the summary and the checks) to
// `path`; false when it could not be written.
bool WriteSvgSheet(const std::string& path, const SectionInput& input, const CheckSettings& settings,
                   const std::string& title, double textSize, const MeasureText& measure);

} // namespace section
