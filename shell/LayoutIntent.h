#pragma once
// What the command line asks of the layout before a batch run's Continue: a fill by count
// (--fill N[:D]) and a debonding to find (--debond REQUEST), in that order.
#include "form/FillByCount.h"
#include "section/DebondSearch.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTendraView;

namespace shell {

struct LayoutIntent {
    std::optional<form::FillCount> fill;
    std::optional<section::DebondRequest> debond;
    bool Any() const { return fill || debond; }
};

// "46" or "46:8" (46 strands, 8 of them draped). Nothing, with `error` set, when it cannot be read.
std::optional<form::FillCount> ParseFillCount(std::string_view text, std::string& error);

// Carries out the intent on the form as the window's commands would; false when a count does not
// fit or no debonding keeps the rules (the message says why, the layout is as it was).
bool ApplyLayoutIntent(CTendraView& view, const LayoutIntent& intent);

// The window's Fill: the count in `latin1`, the box's text (as --fill takes it), filled in, as one
// undo step. A text that is no count, or a count that does not fit, is told through the Ui.
bool FillFromText(CTendraView& view, std::string_view latin1);

// What the picture shows while a debonding is offered: the layout it would leave and the strands
// it debonds (full-grid column and row); then nothing, once the engineer has answered.
using DebondPreview =
    std::function<void(const Layout* proposed, const std::vector<std::pair<int, int>>& debonded)>;

// The window's Find Debonding: the debonding of `latin1`, the box's text (as --debond takes it;
// without an edition, the one of `settings`) is searched for, shown through `preview` and offered
// with a Yes/No question; Yes takes it as one undo step. No debonding, or a request that cannot
// be read, is told through the Ui. True when a debonding was taken.
bool OfferDebonding(CTendraView& view, std::string_view latin1, const section::CheckSettings& settings,
                    const DebondPreview& preview);

// A button beside the grid pressed (res::kFillButton or res::kDebondButton), `boxText` the text
// of its box (Latin-1): the fill or the debonding offer above. Any other control does nothing.
void PressIntentButton(CTendraView& view, int button, std::string_view boxText, const section::CheckSettings& settings,
                       const DebondPreview& preview);

inline constexpr const char* kTakeDebondingQuestion = "Take this debonding into the layout?";

} // namespace shell
