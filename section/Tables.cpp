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
    // The line above the table counts what failed; the breached rules come first, then those not
    // checked, those kept, and the settings they were measured with.
    Table table{"Advisory checks", ": " + ChecksHeadline(rows), {}};
    for (const CheckRow* row : InShowingOrder(rows)) {
        // A setting's source tells where it is changed on screen; a sheet has no menus.
        std::string source = row->source;
        if (medium == Medium::Sheet && row->setting && source.starts_with("Setting"))
            source = "Setting";
        TableRow shown{{{row->rule}, {source, Tone::Note}}, {}, RowStatus::Ok};
        switch (VerdictOf(*row)) {
        case Verdict::Breach:
            shown.status = RowStatus::Breach;
            for (const std::string& finding : row->findings)
                shown.right.push_back({(shown.right.empty() ? "BREACH: " : "") + finding, Tone::Breach});
            break;
        case Verdict::Setting:
            shown.status = RowStatus::Value;
            shown.right.push_back({row->status});
            break;
        case Verdict::NotChecked:
            shown.status = RowStatus::NotChecked;
            shown.right.push_back({row->status, Tone::Note});
            break;
        case Verdict::Ok:
            // A rule kept may still say why it asked nothing of this layout.
            shown.right.push_back(row->status.empty() ? TableLine{"OK"} : TableLine{row->status, Tone::Note});
            break;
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
