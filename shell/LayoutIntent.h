#pragma once
// What the command line asks of the layout before a batch run's Continue: a fill by count
// (--fill N[:D]) and a debonding to find (--debond SPEC), in that order.
#include "form/FillByCount.h"
#include "section/DebondSearch.h"

#include <optional>
#include <string>
#include <string_view>

class CTendraView;

namespace shell {

struct LayoutIntent {
    std::optional<form::FillCount> fill;
    std::optional<section::DebondRequest> debond;
    bool Any() const { return fill || debond; }
};

// "46" or "46:8" (46 strands, 8 of them draped). Nothing, with `error` set, when it cannot be read.
std::optional<form::FillCount> ParseFillSpec(std::string_view spec, std::string& error);

// Carries out the intent on the form as the window's commands would; false when a count does not
// fit or no debonding keeps the rules (the message says why, the layout is as it was).
bool ApplyLayoutIntent(CTendraView& view, const LayoutIntent& intent);

} // namespace shell
