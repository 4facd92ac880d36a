#include "section/Tables.h"

namespace section {

Table SummaryTable(const SectionSummary& summary)
{
    Table table;
    for (const SummaryLine& line : SummaryLines(summary))
        table.rows.push_back({{{line.label + ':'}}, {{line.value}}, RowStatus::Value});
    return table;
}

Table ChecksTable(const std::vector<CheckRow>& rows, Medium medium)
{
    Table table{"Advisory checks", " (never block anything)", {}};
    for (const CheckRow& row : rows) {
        // A setting's source tells where it is changed on screen; a sheet has no menus.
        std::string source = row.source;
        if (medium == Medium::Sheet && row.setting && source.starts_with("Setting"))
            source = "Setting";
        TableRow shown{{{row.rule}, {source, Tone::Note}}, {}, RowStatus::Ok};
        if (!row.findings.empty()) {
            shown.status = RowStatus::Breach;
            for (const std::string& finding : row.findings)
                shown.right.push_back({finding, Tone::Breach});
        } else if (row.setting) {
            shown.status = RowStatus::Value;
            shown.right.push_back({row.status});
        } else if (!row.status.empty()) {
            shown.status = RowStatus::NotChecked;
            shown.right.push_back({row.status, Tone::Note});
        } else {
            shown.right.push_back({"OK"});
        }
        table.rows.push_back(std::move(shown));
    }
    return table;
}

std::string RowText(const TableRow& row)
{
    // The left cell's further lines (a rule's source) in brackets after its first.
    std::string left;
    for (const TableLine& line : row.left)
        left += left.empty() ? line.text : " (" + line.text + ")";
    std::string right;
    for (const TableLine& line : row.right)
        right += (right.empty() ? "" : "; ") + line.text;
    return right.empty() ? left : left + (left.ends_with(':') ? " " : ": ") + right;
}

} // namespace section
