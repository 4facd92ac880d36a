#include "winapp/DialogBuilder.h"

#include "framework/Numbers.h"
#include "winapp/WideText.h"

#include <cstring>

namespace winapp {
namespace {

// The predefined window classes of a dialog item, by atom.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kComboBoxClass = 0x0085;

// The height in dialog units of a label of one line (a line is 8 units).
constexpr int kOneLineHeight = 10;

struct ItemKind {
    WORD windowClass;
    DWORD style;
};

ItemKind KindOf(fw::ControlKind kind)
{
    switch (kind) {
    case fw::ControlKind::Edit:
        return {kEditClass, WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL};
    case fw::ControlKind::Static:
        return {kStaticClass, SS_LEFT};
    case fw::ControlKind::GroupBox:
        return {kButtonClass, BS_GROUPBOX};
    case fw::ControlKind::PushButton:
        return {kButtonClass, WS_TABSTOP | BS_PUSHBUTTON};
    case fw::ControlKind::RadioButton:
        // Not automatic: the check is the form's to set.
        return {kButtonClass, WS_TABSTOP | BS_RADIOBUTTON};
    case fw::ControlKind::ComboBox:
        return {kComboBoxClass, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
    case fw::ControlKind::Icon:
        return {kStaticClass, SS_ICON};
    }
    return {kStaticClass, SS_LEFT};
}

void Put(std::vector<WORD>& words, DWORD value)
{
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

void PutShort(std::vector<WORD>& words, int value) { words.push_back(static_cast<WORD>(static_cast<short>(value))); }

void PutText(std::vector<WORD>& words, const std::wstring& text)
{
    for (const wchar_t c : text)
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
}

void AlignToDword(std::vector<WORD>& words)
{
    if (words.size() % 2 != 0)
        words.push_back(0);
}

} // namespace

std::vector<WORD> BuildDialogTemplate(const fw::DialogTemplate& dialog, bool childForm)
{
    std::vector<WORD> words;
    const DWORD style = DS_SETFONT | (childForm ? DS_CONTROL | WS_CHILD : DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Put(words, style);
    Put(words, childForm ? WS_EX_CONTROLPARENT : 0);
    words.push_back(static_cast<WORD>(dialog.controls.size()));
    PutShort(words, 0);
    PutShort(words, 0);
    PutShort(words, dialog.width);
    PutShort(words, dialog.height);
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    PutText(words, WideFromLatin1(dialog.caption));
    words.push_back(static_cast<WORD>(dialog.fontPoints));
    PutText(words, WideFromLatin1(dialog.fontName));

    for (const fw::ControlTemplate& control : dialog.controls) {
        AlignToDword(words);
        const ItemKind kind = KindOf(control.kind);
        DWORD itemStyle = WS_CHILD | kind.style;
        // A label of one line is clipped at its edge rather than wrapped onto a line it has no
        // room for, where its last word would vanish.
        if (control.kind == fw::ControlKind::Static && control.height <= kOneLineHeight &&
            control.text.find('\n') == std::string_view::npos)
            itemStyle = (itemStyle & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP;
        if (control.visible)
            itemStyle |= WS_VISIBLE;
        if (!control.enabled)
            itemStyle |= WS_DISABLED;
        if (control.groupStart)
            itemStyle |= WS_GROUP;
        Put(words, itemStyle);
        Put(words, 0);
        PutShort(words, control.x);
        PutShort(words, control.y);
        PutShort(words, control.width);
        PutShort(words, control.height);
        words.push_back(static_cast<WORD>(control.id));  // -1 becomes 0xFFFF, a control without identifier
        words.push_back(0xFFFF);
        words.push_back(kind.windowClass);
        if (control.kind == fw::ControlKind::Icon) {
            // The icon's text names its resource.
            words.push_back(0xFFFF);
            words.push_back(static_cast<WORD>(fw::ReadIntPrefix(control.text)));
        } else {
            PutText(words, ControlText(control.text));
        }
        words.push_back(0);  // no creation data
    }
    return words;
}

} // namespace winapp
