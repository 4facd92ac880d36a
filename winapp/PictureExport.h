#pragma once
// File > Export Section Picture... on Windows: the save dialog, then the sheets the core lays out
// written as PNG images (GDI+) or as the core's PDF or SVG, and what the engineer is told.
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <string>

namespace winapp {

class DrawingFonts;
class WinUi;

void ExportSectionPicture(WinUi& ui, DrawingFonts& fonts, const section::SectionInput& input,
                          const section::CheckSettings& settings, const std::string& title);

} // namespace winapp
