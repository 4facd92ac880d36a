// The checks table: the settings in use, the debonding rules of the chosen edition, the geometry.
#include "section/SectionChecks.h"

#include "section/BondedStrands.h"
#include "section/CheckContext.h"
#include "section/GeometryChecks.h"

#include "framework/Numbers.h"

namespace section {
namespace {

constexpr const char* kSettingSource = "Setting (View > Check Settings...)";
constexpr const char* kDevelopmentSource =
    "AASHTO LRFD Eq. 5.9.4.3.2-1 with kappa = 2.0 for debonded strands (Bayrak, ASPIRE, 2019); fps and fpe "
    "are settings whose defaults are placeholders";
constexpr const char* kTransferSource =
    "60 strand diameters, AASHTO LRFD Art. 5.9.4.3.1 (as PCI and FHWA girder design guides apply it)";
constexpr const char* kZeroLengthSource =
    "The layout: a debond group of length 0 debonds nothing; its strands count as bonded in every check, the "
    "summary and shield.dat";

std::string Stress(double ksi, bool usUnits)
{
    return usUnits ? fw::FormatFixed(ksi, 0, 0) + " ksi" : fw::FormatFixed(ksi * kMegapascalsPerKsi, 0, 0) + " MPa";
}

std::string SpanRow(const CheckContext& c)
{
    if (c.input.beamLength <= 0.0)
        return "no stations: no span";
    std::string text = c.Length(c.span) + ", " + c.spanText;
    text += c.settings.support == Support::SimpleSpan ? "; a simple span" : "; a simple span made continuous";
    return text;
}

std::vector<CheckRow> SettingRows(const CheckContext& c)
{
    std::vector<CheckRow> rows;
    rows.push_back({"Debonding rules", kSettingSource, {}, EditionName(c.settings.edition), true});
    rows.push_back({"Span used by the debonding rules", kSettingSource, {}, SpanRow(c), true});
    const bool us = c.input.usUnits;
    const CheckSettings defaults;
    const auto stress = [&](const char* name, double ksi, double fallback) {
        return std::string(name) + " " + Stress(ksi, us) + (ksi == fallback ? " (placeholder)" : "");
    };
    rows.push_back({"Development length of debonded strands, ld = kappa (fps - 2/3 fpe) db", kDevelopmentSource, {},
                    c.diameter > 0.0 ? c.Length(c.developmentLength) + " (kappa " + fw::FormatFixed(kDebondedKappa, 0, 1)
                                           + ", " + stress("fps", c.settings.fps, defaults.fps) + ", "
                                           + stress("fpe", c.settings.fpe, defaults.fpe) + ", db " + c.Section(c.diameter) + ")"
                                     : "no strand type chosen",
                    true});
    rows.push_back({"Transfer length", kTransferSource, {},
                    c.diameter > 0.0 ? c.Section(TransferLength(c.input)) : "no strand type chosen", true});
    return rows;
}

// Why a rule that applies to the layout could not be judged; empty when it can be.
std::string NotChecked(const DebondRule& rule, const CheckContext& c)
{
    const bool singleWeb = IsSingleWebFlanged(c.input.beamType);
    switch (rule.check) {
    case DebondCheck::TerminationSpacing:
        return c.diameter <= 0.0 ? "Not checked: no strand type chosen" : "";
    case DebondCheck::DebondedLength:
        if (c.settings.support == Support::MadeContinuous)
            return "Not checked: the limit is for simple spans, and this girder is made continuous (Check Settings)";
        return c.span <= 0.0 ? "Not checked: no span" : "";
    case DebondCheck::MadeContinuous:
        return c.settings.support == Support::MadeContinuous
                   ? "Not checked: restraint moments are outside this program; the engineer considers them"
                   : "";
    case DebondCheck::WebStrandsBonded:
    case DebondCheck::OuterStrandsBonded:
        if (rule.edition == DebondEdition::Eighth2017)
            return "";
        if (c.geometry.schematic)
            return "Not checked: no section outline handed over (the webs and the bottom flange are unknown)";
        if (singleWeb ? !c.web : c.webs.empty())
            return "Not checked: the outline shows no web or stem narrower than the section (a solid slab, or a box "
                   "whose voids are not in the handed-over outline)";
        if (rule.check == DebondCheck::OuterStrandsBonded && (singleWeb || c.webs.size() < 2) && !c.bottomFlange)
            return "Not checked: the outline has no bottom flange in one piece";
        return "";
    default:
        return "";
    }
}

CheckRow ZeroLengthGroups(const CheckContext& c)
{
    CheckRow row{"Every debond group in use has a debonded length", kZeroLengthSource, {}, {}, false};
    for (const int group : c.zeroLengthGroups) {
        int strands = 0;
        for (const CheckStrand& s : c.strands)
            strands += s.kind == group ? 1 : 0;
        row.findings.push_back("Group " + std::to_string(group) + ": " + std::to_string(strands)
                               + " strands coded, debonded length 0: counted as bonded");
    }
    return row;
}

} // namespace

const char* EditionName(DebondEdition edition)
{
    return CheckSettingChoices().front().options[edition == DebondEdition::Eighth2017 ? 1 : 0];
}

Verdict VerdictOf(const CheckRow& row)
{
    if (row.setting)
        return Verdict::Setting;
    if (!row.findings.empty())
        return Verdict::Breach;
    return row.checked ? Verdict::Ok : Verdict::NotChecked;
}

CheckRow DebondRuleRow(const DebondRule& rule, const CheckContext& context)
{
    CheckRow row{rule.rule, rule.source, {}, NotChecked(rule, context), false};
    if (!row.status.empty())
        row.checked = false;
    else if (rule.check == DebondCheck::MadeContinuous)
        row.status = "Not applicable: a simple span (Check Settings)";
    else
        row.findings = DebondFindings(rule, context);
    return row;
}

std::vector<CheckRow> RunChecks(const SectionInput& input, const CheckSettings& settings)
{
    const CheckContext context(input, settings);
    std::vector<CheckRow> rows = SettingRows(context);
    for (const DebondRule& rule : DebondRules()) {
        if (rule.edition != settings.edition)
            continue;
        rows.push_back(DebondRuleRow(rule, context));
    }
    rows.push_back(ZeroLengthGroups(context));
    for (CheckRow& row : GeometryChecks(context))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<const CheckRow*> InShowingOrder(const std::vector<CheckRow>& rows)
{
    std::vector<const CheckRow*> shown;
    for (const Verdict verdict : {Verdict::Breach, Verdict::NotChecked, Verdict::Ok, Verdict::Setting})
        for (const CheckRow& row : rows)
            if (VerdictOf(row) == verdict)
                shown.push_back(&row);
    return shown;
}

std::string ChecksHeadline(const std::vector<CheckRow>& rows)
{
    int rules = 0;
    int breached = 0;
    int notChecked = 0;
    for (const CheckRow& row : rows) {
        const Verdict verdict = VerdictOf(row);
        rules += verdict == Verdict::Setting ? 0 : 1;
        breached += verdict == Verdict::Breach ? 1 : 0;
        notChecked += verdict == Verdict::NotChecked ? 1 : 0;
    }
    const auto count = [](int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); };
    // Short enough to head the table on a laptop.
    return std::to_string(breached) + " breached, " + std::to_string(notChecked) + " not checked, of "
           + count(rules, "rule", "rules");
}

const char* VerdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Breach: return "BREACH";
    case Verdict::NotChecked: return "NOT CHECKED";
    case Verdict::Ok: return "OK";
    case Verdict::Setting: break;
    }
    return "SETTING";
}

} // namespace section
