#include "shell/LayoutIntent.h"

#include "form/TendraView.h"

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

std::optional<form::FillCount> ParseFillSpec(std::string_view spec, std::string& error)
{
    const std::size_t colon = spec.find(':');
    const std::optional<int> total = ReadCount(spec.substr(0, colon));
    const std::optional<int> draped = colon == std::string_view::npos ? 0 : ReadCount(spec.substr(colon + 1));
    if (!total || !draped) {
        error = "--fill takes N or N:D, whole numbers of strands ('" + std::string(spec) + "')";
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

} // namespace shell
