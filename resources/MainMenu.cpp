#include "resources/MainMenu.h"

#include "resources/ControlIds.h"

namespace res {
namespace {

constexpr MenuItem kFileItems[] = {
    {ids::kFileNew, "&New\tCtrl+N"},
    {ids::kFileOpen, "&Open...\tCtrl+O"},
    {ids::kFileSave, "&Save\tCtrl+S"},
    {ids::kFileSaveAs, "Save &As..."},
    {0, ""},
    {ids::kFileMru1, "Recent File", true},
    {0, ""},
    {ids::kAppExit, "E&xit"},
};

// Undo and Redo take the name of the step they act on at run time.
constexpr MenuItem kEditItems[] = {
    {ids::kEditUndo, "&Undo\tCtrl+Z"},
    {ids::kEditRedo, "&Redo\tCtrl+Y"},
};

constexpr MenuItem kHelpItems[] = {
    {ids::kAppAbout, "&About tendra..."},
};

constexpr MenuPopup kPopups[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&Help", kHelpItems},
};

} // namespace

const Menu kMainMenu{ids::kMainResource, kPopups};

} // namespace res
