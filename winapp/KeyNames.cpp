#include "winapp/KeyNames.h"

#include <algorithm>
#include <string_view>

namespace winapp {
namespace {

struct NamedKey {
    WPARAM key;
    std::string_view name;
};
// VK_OEM_PLUS is the key that carries the plus on every layout (the equals sign beside it on some).
constexpr NamedKey kNamedKeys[] = {
    {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"}, {VK_INSERT, "Insert"},    {VK_TAB, "Tab"},
    {VK_UP, "Up"},          {VK_DOWN, "Down"},     {VK_LEFT, "Left"},        {VK_RIGHT, "Right"},
    {VK_HOME, "Home"},      {VK_ADD, "Plus"},      {VK_OEM_PLUS, "Plus"},    {VK_SUBTRACT, "Minus"},
    {VK_OEM_MINUS, "Minus"}, {VK_F1, "F1"},        {VK_F2, "F2"},            {VK_F3, "F3"},
    {VK_F4, "F4"},          {VK_F5, "F5"},         {VK_F6, "F6"},            {VK_F7, "F7"},
    {VK_F8, "F8"},          {VK_F9, "F9"},         {VK_F10, "F10"},          {VK_F11, "F11"},
    {VK_F12, "F12"},
};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

std::string_view NameOf(WPARAM key)
{
    if (key >= 'A' && key <= 'Z')
        return kLetters.substr(key - 'A', 1);
    if (key >= '0' && key <= '9')
        return kDigits.substr(key - '0', 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return kDigits.substr(key - VK_NUMPAD0, 1);
    const auto* found = std::ranges::find(kNamedKeys, key, &NamedKey::key);
    return found == std::end(kNamedKeys) ? std::string_view() : found->name;
}

} // namespace

WORD VirtualKeyOf(std::string_view name)
{
    if (name.size() == 1 && kLetters.find(name[0]) != std::string_view::npos)
        return static_cast<WORD>(name[0]);
    if (name.size() == 1 && kDigits.find(name[0]) != std::string_view::npos)
        return static_cast<WORD>(name[0]);
    const auto* found = std::ranges::find(kNamedKeys, name, &NamedKey::name);
    return found == std::end(kNamedKeys) ? 0 : static_cast<WORD>(found->key);
}

res::KeyPress KeyPressOf(WPARAM virtualKey)
{
    res::KeyPress press{res::kNoModifier, NameOf(virtualKey)};
    if (::GetKeyState(VK_CONTROL) < 0)
        press.modifiers |= res::kCtrl;
    if (::GetKeyState(VK_SHIFT) < 0)
        press.modifiers |= res::kShift;
    if (::GetKeyState(VK_MENU) < 0)
        press.modifiers |= res::kAlt;
    return press;
}

} // namespace winapp
