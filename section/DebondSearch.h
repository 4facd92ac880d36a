#pragma once
// Finding a debonding: the engineer says how many strands to debond at each length (or only the
// lengths and a total), and the search picks the strands of the current layout to debond so that
// the layout keeps every debonding rule of the edition in force.
//
// The search judges a proposal by the checks themselves (DebondRuleRow on a CheckContext): it
// holds no rule of its own. It takes the straight and debonded strands of the layout as they are
// (the existing debonding is replaced), a mirrored pair or a centre strand at a time, and prefers
// strands low in the section and near its centre. Its one assumption about the rules, that the
// rules of the placement (which strands) care whether a strand is debonded but not at which
// length, only narrows where it looks first: every proposal is checked once more in full, as a
// typed layout would be.
//
// Invariants: a proposal passes every debonding rule of the edition on the layout it leaves when
// taken; the debond groups are 1, 2, ... in the order of the lengths from the shortest; a refusal
// names the rule that makes the request impossible and, when there is one, the nearest request
// (fewer strands at the same lengths) that works.
#include "form/DebondCodes.h"
#include "section/CheckSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTendraView;

namespace section {

struct DebondAsk {
    int count = 0;        // strands debonded at this length; 0: the search chooses (a total)
    double length = 0.0;  // ft, m: from the beam end
    bool operator==(const DebondAsk&) const = default;
};

struct DebondRequest {
    std::vector<DebondAsk> asks;  // by length, shortest first
    int total = 0;                // with counts of 0: the strands to share out among the lengths
    DebondEdition edition = DebondEdition::Ninth2020;
    bool operator==(const DebondRequest&) const = default;
};

// "4@6,4@12" (four strands at 6, four at 12), "8@6+12" (eight strands at 6 and 12), either with
// "8th:" or "9th:" before it for the edition (without: `edition`). Nothing, with `error` set, when
// it cannot be read.
std::optional<DebondRequest> ParseDebondRequest(std::string_view text, DebondEdition edition, std::string& error);
// The request as text, the edition first.
std::string DebondRequestText(const DebondRequest& request);

struct DebondAnswer {
    std::optional<form::DebondCodes> proposal;
    std::vector<std::pair<int, int>> debonded;  // full-grid column and row of each strand it debonds
    // Without a proposal: what stands in the way, and the nearest request that works.
    std::string rule;
    std::optional<DebondRequest> nearest;
    std::string message;  // for the engineer: the proposal, or why there is none
    long evaluations = 0; // rule sets judged on the way
};

// The debonding of `request` for the form's working layout, judged with `settings` (its edition
// replaced by the request's).
DebondAnswer FindDebonding(const CTendraView& view, const DebondRequest& request, const CheckSettings& settings);

} // namespace section
