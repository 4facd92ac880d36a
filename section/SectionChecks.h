#pragma once
// Advisory checks of the strand layout: the debonding rules of the edition chosen in the
// settings, and the geometry of the strands in the outline. They never block anything and never
// change a file: they are listed for the engineer beside the picture, after the settings they
// were measured with.
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <span>
#include <string>
#include <vector>

namespace section {

struct CheckContext;

// One debonding rule of one edition, as data: what it asks, where it comes from, and the limits
// its check applies. The same kind of check serves both editions with their own limits.
enum class DebondCheck {
    TotalShare,              // debonded share of all strands <= limit %
    RowShare,                // debonded share of each row <= limit %
    TerminationsPerSection,  // strands whose debonding ends at one section
    TerminationSpacing,      // sections where debonding ends >= limit strand diameters apart
    Symmetry,                // debonded strands mirrored about the vertical centreline
    Alternation,             // no two debonded strands next to each other
    DebondedLength,          // simple spans: <= limit % of the span and <= half the span less ld
    MadeContinuous,          // girders made continuous: restraint moments considered (not judged)
    WebStrandsBonded,        // strands within the web (each web) bonded under conditions
    OuterStrandsBonded,      // outermost strands of each row (in the full-width flange, each web) bonded
};

struct DebondRule {
    DebondEdition edition;
    DebondCheck check;
    const char* rule;
    const char* source;
    double limit = 0.0;
    double second = 0.0;  // a second limit where the rule has one
};

std::span<const DebondRule> DebondRules();

// The findings of one rule on a layout: empty when it keeps the rule.
std::vector<std::string> DebondFindings(const DebondRule& rule, const CheckContext& context);

struct CheckRow {
    std::string rule;
    std::string source;
    std::vector<std::string> findings;  // what breaks the rule; empty when the layout keeps it
    // Shown instead of "OK" when there are no findings: why the rule was not applied; for a
    // setting row, its value.
    std::string status;
    bool setting = false;  // a value the checks use, not a check
    bool checked = true;   // false: the rule applies but was not checked, `status` says why
};

// The row of one debonding rule on a layout: its findings, or why it was not applied (a rule of
// another kind of section, or one without what it is measured with).
CheckRow DebondRuleRow(const DebondRule& rule, const CheckContext& context);

enum class Verdict { Setting, Ok, Breach, NotChecked };
Verdict VerdictOf(const CheckRow& row);
// "BREACH", "NOT CHECKED", "OK" (and "SETTING"), as the table and the report mark rows.
const char* VerdictWord(Verdict verdict);

// The settings in use (edition, span, development and transfer length), then every debonding
// rule of the edition, the debond groups of length 0, then the geometry checks.
std::vector<CheckRow> RunChecks(const SectionInput& input, const CheckSettings& settings = {});

// The rows as the windows and the report show them: the breached rules first, then those not
// checked, those kept, and the settings they were measured with.
std::vector<const CheckRow*> InShowingOrder(const std::vector<CheckRow>& rows);

// The line above the table: "2 breached, 1 not checked, of 14 rules".
std::string ChecksHeadline(const std::vector<CheckRow>& rows);

// The name of an edition, as the table and the settings show it.
const char* EditionName(DebondEdition edition);

} // namespace section
