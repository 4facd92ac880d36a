#pragma once
// The summary numbers and the advisory checks as tables of rows, each row with a status, so that
// every window and the exported sheet show the same texts and mark the same breaches. A row has
// a left and a right cell of one or more lines; each line has a tone that says how it is drawn
// (ColourOf(Role::Breach) for a breach, the muted colour for a note).
#include "section/CheckSettings.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"

#include <string>
#include <vector>

namespace section {

enum class RowStatus {
    Value,       // a number or a setting, no check
    Ok,          // the layout keeps the rule
    Breach,      // the layout breaks the rule
    NotChecked,  // the rule was not applied (why: the row's right cell)
};

enum class Tone { Plain, Note, Breach };

struct TableLine {
    std::string text;  // Latin-1
    Tone tone = Tone::Plain;
    bool operator==(const TableLine&) const = default;
};

struct TableRow {
    std::vector<TableLine> left;
    std::vector<TableLine> right;
    RowStatus status = RowStatus::Value;
    bool operator==(const TableRow&) const = default;
};

struct Table {
    std::string title;  // empty for none
    std::string note;   // beside the title, muted
    std::vector<TableRow> rows;
    bool operator==(const Table&) const = default;
};

// The summary: "label:" and its value, one row each.
Table SummaryTable(const SectionSummary& summary);

// Where a table is shown: on screen, or on an exported sheet, which names no menu.
enum class Medium { Screen, Sheet };

// The checks: each rule with its source, and "OK", why it was not applied, or what breaks it.
Table ChecksTable(const std::vector<CheckRow>& rows, Medium medium = Medium::Screen);

// A row's texts on one line: the left cell's lines, ": ", the right cell's lines.
std::string RowText(const TableRow& row);

} // namespace section
