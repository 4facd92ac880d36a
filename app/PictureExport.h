#pragma once
// File > Export Section Picture...: the core's sheets (section/ExportSheet.h) as two PNG images
// (the section and the elevation) painted here, or as one PDF or SVG document, which the core
// writes alike on every system. The file dialog runs through the shell's Ui, so tests answer it.
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <optional>
#include <string>

class QtUi;

// The save dialog for the picture (PNG, PDF or SVG); the chosen path, with the extension of the
// chosen type added when the name has none; nothing when cancelled.
std::optional<std::string> AskExportPath(QtUi& ui);

// Writes the sheets of `input` for `path` (section::ExportFiles says which files), `title` heading
// each; the checks are measured against `settings`. False when a file could not be written.
bool ExportSectionPicture(const std::string& path, const section::SectionInput& input,
                                                             const section::CheckSettings& settings, const std::string& title);

// The whole command: asks for the path, writes the files, and tells the engineer what it wrote
// or that it failed.
void OnExportSectionPicture(QtUi& ui, const section::SectionInput& input, const section::CheckSettings& settings,
                            const std::string& title);
