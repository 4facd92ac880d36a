#pragma once
// The summary and the advisory checks of a program folder as plain text, for a worksheet or a
// reviewer's script: the folder is read exactly as the window reads it at start (input.inp
// included), nothing is written. Each rule is one line that begins with its verdict, "OK",
// "BREACH" or "NOT CHECKED", then the rule, what was found and its source; breaches first, the
// settings last, each on a line of its own beginning "  Setting:".
#include "framework/Folder.h"
#include "framework/Ui.h"

#include <chrono>
#include <iosfwd>
#include <string>

namespace section {
struct SectionInput;
struct CheckSettings;
} // namespace section

namespace shell {

// The report of one section, as the window would show it with `settings`.
void WriteChecksReport(std::ostream& out, const section::SectionInput& input, const section::CheckSettings& settings);

// Starts on `programFolder` as the window would (messages through `ui`) and writes the report
// with the default check settings to `out`. kExitCompleted, kExitLayoutNotRestored when
// input.inp is there but could not be restored (no report: the defaults would be reported in
// its place), kExitFolderBusy when another run keeps the folder.
int RunChecksReport(const std::string& programFolder, fw::Ui& ui, std::ostream& out,
                    std::chrono::milliseconds lockWait = fw::kRunLockWait);

} // namespace shell
