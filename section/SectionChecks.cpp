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
    "are settings, defaults 270 and 150 ksi";
constexpr const char* kTransferSource =
    "60 strand diameters, AASHTO LRFD Art. 5.9.4.3.1 (not confirmed against a published text)";

std::string Stress(double ksi, bool usUnits)
{
    return usUnits ? fw::FormatFixed(ksi, 0, 0) + " ksi" : fw::FormatFixed(ksi * kMegapascalsPerKsi, 0, 0) + " MPa";
}

std::vector<CheckRow> SettingRows(const CheckContext& c)
{
    std::vector<CheckRow> rows;
    rows.push_back({"Debonding rules", kSettingSource, {}, EditionName(c.settings.edition), true});
    rows.push_back({"Span used by the debonding rules", kSettingSource, {},
                    c.input.beamLength > 0.0 ? c.Length(c.span) + ", " + c.spanText : "no stations: no span", true});
    const bool us = c.input.usUnits;
    rows.push_back({"Development length of debonded strands, ld = kappa (fps - 2/3 fpe) db", kDevelopmentSource, {},
                    c.diameter > 0.0 ? c.Length(c.developmentLength) + " (kappa " + fw::FormatFixed(kDebondedKappa, 0, 1)
                                           + ", fps " + Stress(c.settings.fps, us) + ", fpe " + Stress(c.settings.fpe, us)
                                           + ", db " + c.Section(c.diameter) + ")"
                                     : "no strand type chosen",
                    true});
    rows.push_back({"Transfer length", kTransferSource, {},
                    c.diameter > 0.0 ? c.Section(TransferLength(c.input)) : "no strand type chosen", true});
    return rows;
}

} // namespace

const char* EditionName(DebondEdition edition)
{
    return edition == DebondEdition::Ninth2020 ? "AASHTO LRFD 9th Edition (2020)" : "AASHTO LRFD 8th Edition (2017)";
}

CheckRow DebondRuleRow(const DebondRule& rule, const CheckContext& context)
{
    CheckRow row{rule.rule, rule.source, {}, {}, false};
    if (rule.singleWebFlangedOnly && !IsSingleWebFlanged(context.input.beamType))
        row.status = "Not applicable: not a single-web flanged section";
    else if (rule.check == DebondCheck::WebStrandsBonded && !context.web)
        row.status = "Not checked: no section outline";
    else if (rule.check == DebondCheck::TerminationSpacing && context.diameter <= 0.0)
        row.status = "Not checked: no strand type chosen";
    else if (rule.check == DebondCheck::DebondedLength && context.span <= 0.0)
        row.status = "Not checked: no span";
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
    for (CheckRow& row : GeometryChecks(context))
        rows.push_back(std::move(row));
    return rows;
}

} // namespace section
