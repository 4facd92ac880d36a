#pragma once
// File > Export Section Picture...: the section and the elevation with the summary and the checks
// as one PDF document, or as two PNG images. The file dialog runs through the shell's Ui, so tests
// answer it.
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <optional>
#include <string>

class QtUi;

// The save dialog for the picture (PNG or PDF); the chosen path, with the extension of the chosen
// type added when the name has none; nothing when cancelled.
std::optional<std::string> AskExportPath(QtUi& ui);

// Writes the pictures of `input` to `path`: a PDF when the name ends in .pdf (any case); else a PNG
// of the section at `path` and one of the elevation beside it, its name ending in "-elevation".
// `title` heads each page; the checks are measured against `settings`. False when a file could not
// be written.
bool ExportSectionPicture(const std::string& path, const section::SectionInput& input,
                          const section::CheckSettings& settings, const std::string& title);

// The whole command: asks for the path, writes the files, and tells the engineer when it failed.
void OnExportSectionPicture(QtUi& ui, const section::SectionInput& input, const section::CheckSettings& settings,
                            const std::string& title);
