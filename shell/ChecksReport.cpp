#include "shell/ChecksReport.h"

#include "framework/Latin1Text.h"
#include "shell/BatchRun.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"
#include "shell/CommandLine.h"
#include "shell/Session.h"

#include <ostream>

namespace shell {

void WriteChecksReport(std::ostream& out, const section::SectionInput& input, const section::CheckSettings& settings)
{
    // The core's texts are Latin-1; standard output carries UTF-8.
    out << "Summary\n";
    for (const section::SummaryLine& line : section::SummaryLines(section::Summarise(input, section::BuildGeometry(input))))
        out << "  " << fw::Utf8FromLatin1(line.label) << ": " << fw::Utf8FromLatin1(line.value) << '\n';
    const std::vector<section::CheckRow> rows = section::RunChecks(input, settings);
    out << "Checks: " << section::ChecksHeadline(rows) << '\n';
    for (const section::CheckRow* row : section::InShowingOrder(rows)) {
        const section::Verdict verdict = section::VerdictOf(*row);
        std::string text;
        for (const std::string& finding : row->findings)
            text += (text.empty() ? "" : "; ") + finding;
        if (text.empty())
            text = row->status;
        // The verdict says it already.
        const std::string said = "Not checked: ";
        if (verdict == section::Verdict::NotChecked && text.starts_with(said))
            text.erase(0, said.size());
        // A setting is no rule: it is listed under the rules it was measured with, indented.
        out << (verdict == section::Verdict::Setting ? std::string("  Setting: ") : std::string(section::VerdictWord(verdict)) + " ")
            << fw::Utf8FromLatin1(row->rule) << (text.empty() ? "" : ": " + fw::Utf8FromLatin1(text)) << " ("
            << fw::Utf8FromLatin1(row->source) << ")\n";
    }
}

int RunChecksReport(const std::string& programFolder, fw::Ui& ui, std::ostream& out, std::chrono::milliseconds lockWait)
{
    return RunOnStartedSession(programFolder, ui, lockWait, [&](Session& session) {
        WriteChecksReport(out, section::SectionInputFromForm(session.View()), section::CheckSettings{});
        out.flush();
        return static_cast<int>(kExitCompleted);
    });
}

} // namespace shell
