#include "resources/MainMenu.h"

#include "resources/ControlIds.h"
#include "resources/IntentBoxes.h"

namespace res {
namespace {

constexpr MenuItem kFileItems[] = {
    {ids::kFileNew, "&New\tCtrl+N"},
    {ids::kFileOpen, "&Open...\tCtrl+O"},
    {ids::kFileSave, "&Save\tCtrl+S"},
    {ids::kFileSaveAs, "Save &As...\tCtrl+Shift+S"},
    {ids::kFileExportPicture, "Export Section &Picture..."},
    {0, ""},
    {ids::kFileMru1, "Recent File", true},
    {0, ""},
    {ids::kAppExit, "E&xit"},
};

// Undo and Redo take the name of the step they act on at run time. The block commands act on the
// grid's selected block, or else on the focused box's text.
constexpr MenuItem kEditItems[] = {
    {ids::kEditUndo, "&Undo\tCtrl+Z"},
    {ids::kEditRedo, "&Redo\tCtrl+Y"},
    {0, ""},
    {ids::kEditCut, "Cu&t\tCtrl+X"},
    {ids::kEditCopy, "&Copy\tCtrl+C"},
    {ids::kEditPaste, "&Paste\tCtrl+V"},
    {ids::kEditClear, "&Delete\tDel"},
    {0, ""},
    {ids::kEditSelectAll, "Select &All\tCtrl+A"},
    {0, ""},
    {kEditFillByCount, "&Fill by Count"},
    {kEditFindDebonding, "Find a &Debonding"},
};

constexpr MenuItem kViewItems[] = {
    {ids::kViewSectionPicture, "&Section Picture", false, true, true},
    {ids::kViewLargerPicture, "&Larger Section Picture\tF11"},
    {0, ""},
    {ids::kViewCheckSettings, "Check &Settings..."},
};

constexpr MenuItem kHelpItems[] = {
    {ids::kAppAbout, "&About tendra..."},
};

constexpr MenuPopup kPopups[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&View", kViewItems},
    {"&Help", kHelpItems},
};

} // namespace

const Menu kMainMenu{ids::kMainResource, kPopups};

const MenuItem* FindMenuItem(int id)
{
    for (const MenuPopup& popup : kMainMenu.popups)
        for (const MenuItem& item : popup.items)
            if (!item.IsSeparator() && item.id == id)
                return &item;
    return nullptr;
}

std::string MenuItemTextNamed(int id, std::string_view name)
{
    std::string text = "&";
    for (char c : name) {
        if (c == '&')
            text += '&';
        text += c;
    }
    if (const MenuItem* item = FindMenuItem(id))
        if (const std::size_t keys = item->text.find('\t'); keys != std::string_view::npos)
            text += item->text.substr(keys);
    return text;
}

} // namespace res
