#include "winapp/CheckSettingsDialog.h"

#include "framework/Numbers.h"
#include "section/CheckSettingsForm.h"
#include "winapp/DialogBuilder.h"
#include "winapp/WideText.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace winapp {
namespace {

// The rows of the dialog in dialog units: a label, and its list or box beside it.
constexpr int kMargin = 7;
constexpr int kRowHeight = 16;
constexpr int kLabelWidth = 200;
constexpr int kControlX = kMargin + kLabelWidth + 4;
constexpr int kChoiceWidth = 130;
constexpr int kNumberWidth = 50;
constexpr int kSuffixWidth = 30;
constexpr int kWidth = kControlX + kChoiceWidth + kMargin;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kFirstChoiceId = 100;
constexpr int kFirstNumberId = 200;

struct State {
    section::CheckSettings settings;
    bool usUnits = true;
    std::vector<std::string> shown;  // what each number box showed at first
};

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto& state = *reinterpret_cast<State*>(lParam);
        const auto choices = section::CheckSettingChoices();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const HWND list = ::GetDlgItem(dialog, kFirstChoiceId + static_cast<int>(i));
            for (const char* item : choices[i].options)
                ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromLatin1(item).c_str()));
            ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(choices[i].get(state.settings)), 0);
        }
        return TRUE;
    }
    if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL))
        return FALSE;
    auto& state = *reinterpret_cast<State*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (LOWORD(wParam) == IDOK) {
        const auto choices = section::CheckSettingChoices();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const LRESULT index = ::SendDlgItemMessageW(dialog, kFirstChoiceId + static_cast<int>(i), CB_GETCURSEL, 0, 0);
            if (index >= 0)
                choices[i].set(state.settings, static_cast<int>(index));
        }
        const auto numbers = section::CheckSettingNumbers();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const section::ShownUnit unit = section::UnitShown(numbers[i].unit, state.usUnits);
            const std::string text = Latin1FromWide(TextOf(::GetDlgItem(dialog, kFirstNumberId + static_cast<int>(i))));
            double& kept = numbers[i].value(state.settings);
            // What is not a number keeps its value; a number beyond the range is brought into it.
            const std::optional<double> value = fw::ParseFormDouble(text);
            if (!value || text == state.shown[i])
                continue;
            const double shown = std::clamp(*value, 0.0, numbers[i].maximum * unit.perUs);
            kept = section::KeptValue(shown, *fw::ParseFormDouble(state.shown[i]), kept, unit);
        }
    }
    ::EndDialog(dialog, LOWORD(wParam));
    return TRUE;
}

} // namespace

std::optional<section::CheckSettings> AskCheckSettings(HWND owner, const section::CheckSettings& current, bool usUnits)
{
    State state{current, usUnits, {}};
    std::deque<std::string> texts;  // the controls' texts, alive as long as the template
    std::vector<fw::ControlTemplate> controls;
    int y = kMargin;
    const auto choices = section::CheckSettingChoices();
    for (std::size_t i = 0; i < choices.size(); ++i, y += kRowHeight) {
        texts.push_back(std::string(choices[i].label) + ":");
        controls.push_back({-1, fw::ControlKind::Static, texts.back(), kMargin, y + 2, kLabelWidth, 8});
        controls.push_back({kFirstChoiceId + static_cast<int>(i), fw::ControlKind::ComboBox, "", kControlX, y, kChoiceWidth, 80});
    }
    const auto numbers = section::CheckSettingNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i, y += kRowHeight) {
        const section::ShownUnit unit = section::UnitShown(numbers[i].unit, usUnits);
        texts.push_back(section::NumberLabel(numbers[i], usUnits));
        controls.push_back({-1, fw::ControlKind::Static, texts.back(), kMargin, y + 2, kLabelWidth, 8});
        state.shown.push_back(section::ShownText(section::ShownValue(numbers[i].value(state.settings), unit), unit));
        texts.push_back(state.shown.back());
        controls.push_back({kFirstNumberId + static_cast<int>(i), fw::ControlKind::Edit, texts.back(), kControlX, y,
                            kNumberWidth, 12});
        texts.push_back(std::string(unit.suffix).substr(1));
        controls.push_back({-1, fw::ControlKind::Static, texts.back(), kControlX + kNumberWidth + 3, y + 2, kSuffixWidth, 8});
    }
    y += 4;
    controls.push_back({IDOK, fw::ControlKind::PushButton, "OK", kWidth - kMargin - 2 * kButtonWidth - 4, y, kButtonWidth,
                        kButtonHeight, true, true, true});
    controls.push_back({IDCANCEL, fw::ControlKind::PushButton, "Cancel", kWidth - kMargin - kButtonWidth, y, kButtonWidth,
                        kButtonHeight});
    const fw::DialogTemplate dialog{0, section::kCheckSettingsTitle, kWidth, y + kButtonHeight + kMargin, "MS Shell Dlg", 8,
                                    controls, {}};
    const std::vector<WORD> words = BuildDialogTemplate(dialog, false);
    const INT_PTR answer = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                                     owner, &DialogProc, reinterpret_cast<LPARAM>(&state));
    if (answer != IDOK)
        return std::nullopt;
    return state.settings;
}

} // namespace winapp
