#include "shell/ChecksReport.h"

#include "shell/BatchRun.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"
#include "shell/CommandLine.h"
#include "shell/Session.h"

#include <ostream>

namespace shell {
namespace {

// The core's texts are Latin-1; standard output carries UTF-8.
std::string Utf8(const std::string& latin1)
{
    std::string text;
    text.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace

void WriteChecksReport(std::ostream& out, const section::SectionInput& input, const section::CheckSettings& settings)
{
    out << "Summary\n";
    for (const section::SummaryLine& line : section::SummaryLines(section::Summarise(input, section::BuildGeometry(input))))
        out << "  " << Utf8(line.label) << ": " << Utf8(line.value) << '\n';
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
            << Utf8(row->rule) << (text.empty() ? "" : ": " + Utf8(text)) << " (" << Utf8(row->source) << ")\n";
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
