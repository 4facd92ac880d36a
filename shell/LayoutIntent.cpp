#include "shell/LayoutIntent.h"

#include "form/TendraView.h"
#include "framework/Latin1Text.h"
#include "resources/IntentBoxes.h"

#include <charconv>

namespace shell {
namespace {

std::optional<int> ReadCount(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 1000)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<form::FillCount> ParseFillCount(std::string_view text, std::string& error)
{
    const std::size_t colon = text.find(':');
    const std::optional<int> total = ReadCount(text.substr(0, colon));
    const std::optional<int> draped = colon == std::string_view::npos ? 0 : ReadCount(text.substr(colon + 1));
    if (!total || !draped) {
        error = "a fill is N or N:D, the strands and the draped strands among them, whole numbers from 0 to 1000 ('"
                + std::string(text) + "')";
        return std::nullopt;
    }
    return form::FillCount{*total, *draped};
}

bool ApplyLayoutIntent(CTendraView& view, const LayoutIntent& intent)
{
    if (intent.fill && !view.FillByCount(*intent.fill))
        return false;
    if (intent.debond) {
        view.UpdateData(true);
        const section::DebondAnswer answer = section::FindDebonding(view, *intent.debond, section::CheckSettings{});
        if (!answer.proposal) {
            view.GetDocument().GetUi().ShowMessage(answer.message);
            return false;
        }
        view.TakeDebonding(*answer.proposal);
    }
    return true;
}

bool FillFromText(CTendraView& view, std::string_view latin1)
{
    // The box's text is quoted in the message, which is UTF-8 (a count reads the same in both).
    const std::string text = fw::Utf8FromLatin1(latin1);
    std::string error;
    const std::optional<form::FillCount> count = ParseFillCount(text, error);
    if (!count) {
        view.GetDocument().GetUi().ShowMessage("The fill cannot be read: " + error + ".");
        return false;
    }
    return view.FillByCount(*count);
}

bool OfferDebonding(CTendraView& view, std::string_view latin1, const section::CheckSettings& settings,
                    const DebondPreview& preview)
{
    fw::Ui& ui = view.GetDocument().GetUi();
    const std::string text = fw::Utf8FromLatin1(latin1);  // quoted in the message, as in FillFromText
    std::string error;
    const std::optional<section::DebondRequest> request = section::ParseDebondRequest(text, settings.edition, error);
    if (!request) {
        ui.ShowMessage("The debonding cannot be read: " + error + ".");
        return false;
    }
    // The search reads the boxes as they stand, as the checks beside the form do.
    view.UpdateData(true);
    const section::DebondAnswer answer = section::FindDebonding(view, *request, settings);
    if (!answer.proposal) {
        ui.ShowMessage(answer.message);
        return false;
    }
    Layout proposed = view.Working();
    form::ApplyDebondCodes(proposed, view.Form().m_centreLine, *answer.proposal,
                           [&](int row, int column) { return view.CellTakesCode(row, column); });
    preview(&proposed, answer.debonded);
    const bool take = ui.AskYesNo(answer.message + "\n\n" + kTakeDebondingQuestion);
    preview(nullptr, {});
    if (take)
        view.TakeDebonding(*answer.proposal);
    return take;
}

void PressIntentButton(CTendraView& view, int button, std::string_view boxText, const section::CheckSettings& settings,
                       const DebondPreview& preview)
{
    if (button == res::kFillButton)
        FillFromText(view, boxText);
    else if (button == res::kDebondButton)
        OfferDebonding(view, boxText, settings, preview);
}

} // namespace shell
