#include "app/KeyNames.h"

#include <QKeyEvent>

#include <algorithm>
#include <string_view>

namespace {

struct NamedKey {
    Qt::Key key;
    std::string_view name;
};
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"}, {Qt::Key_Insert, "Insert"}, {Qt::Key_Tab, "Tab"},
    {Qt::Key_Up, "Up"},   {Qt::Key_Down, "Down"},   {Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"},
    {Qt::Key_F1, "F1"},   {Qt::Key_F2, "F2"},       {Qt::Key_F3, "F3"},       {Qt::Key_F4, "F4"},
    {Qt::Key_F5, "F5"},   {Qt::Key_F6, "F6"},       {Qt::Key_F7, "F7"},       {Qt::Key_F8, "F8"},
    {Qt::Key_F9, "F9"},   {Qt::Key_F10, "F10"},     {Qt::Key_F11, "F11"},     {Qt::Key_F12, "F12"},
    {Qt::Key_Home, "Home"}, {Qt::Key_Plus, "Plus"},  {Qt::Key_Minus, "Minus"}, {Qt::Key_Equal, "Equal"},
};
// Letters and digits name themselves.
constexpr std::string_view kCharacterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

int QtKeyOfCharacter(std::size_t index)
{
    return index < 26 ? Qt::Key_A + static_cast<int>(index) : Qt::Key_0 + static_cast<int>(index - 26);
}

struct NamedModifier {
    Qt::KeyboardModifier qt;
    unsigned core;
};
constexpr NamedModifier kModifiers[] = {
    {Qt::ControlModifier, res::kCtrl}, {Qt::ShiftModifier, res::kShift}, {Qt::AltModifier, res::kAlt}};

} // namespace

res::KeyPress KeyPressOf(const QKeyEvent& event)
{
    res::KeyPress press;
    // The keypad's arrows and digits are the same keys; any modifier the core does not name
    // makes a combination no table holds.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const NamedModifier& modifier : kModifiers)
        if (modifiers & modifier.qt)
            press.modifiers |= modifier.core;
    if (modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))
        return {};
    const int key = event.key();
    for (std::size_t i = 0; i < kCharacterKeys.size(); ++i)
        if (QtKeyOfCharacter(i) == key)
            press.key = kCharacterKeys.substr(i, 1);
    if (const auto it = std::ranges::find(kNamedKeys, key, &NamedKey::key); it != std::end(kNamedKeys))
        press.key = it->name;
    // Shift+Tab arrives as its own key.
    if (key == Qt::Key_Backtab)
        press.key = "Tab";
    return press;
}

QKeySequence KeySequenceOf(const res::Accelerator& accelerator)
{
    int key = 0;
    if (const std::size_t i = kCharacterKeys.find(accelerator.key);
        accelerator.key.size() == 1 && i != std::string_view::npos)
        key = QtKeyOfCharacter(i);
    if (const auto it = std::ranges::find(kNamedKeys, accelerator.key, &NamedKey::name); it != std::end(kNamedKeys))
        key = it->key;
    if (key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    for (const NamedModifier& modifier : kModifiers)
        if (accelerator.modifiers & modifier.core)
            modifiers |= modifier.qt;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}
