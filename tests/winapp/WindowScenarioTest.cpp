// The Windows window driven through Windows messages on a hand-over folder: the walk-through an
// engineer makes, from typing codes to Continue. Each test starts tendra.exe afresh.
#include "resources/ControlIds.h"
#include "support/RunFiles.h"
#include "support/TempFolder.h"
#include "tests/winapp/DrivenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using driven::DrivenWindow;
using driven::Wide;

constexpr const char* kTypeIV = "aashto-type-iv-us";
const int kCell = ids::GridCellId(1, 0);
const int kMirror = ids::GridCellId(1, 10);  // the mirror of row 1, column 0 of an AASHTO Type IV

TEST(DrivenWindow, TypedCodesShowTheirMirrorAndCountAndAreUndoneAndRedone)
{
    START_ON(kTypeIV, run);
    EXPECT_EQ(window.Title(), "Untitled - Tendra Pattern Generator");
    EXPECT_FALSE(window.Enabled(kMirror));

    window.Type(kCell, "S");
    EXPECT_EQ(window.Text(kCell), "S");
    EXPECT_EQ(window.Text(kMirror), "S");
    EXPECT_EQ(window.Text(ids::kStrandCount), "2");
    EXPECT_EQ(window.Title(), "Untitled* - Tendra Pattern Generator");

    // Typing over the code replaces it, and the mirror follows.
    window.Type(kCell, "s");
    EXPECT_EQ(window.Text(kMirror), "s");

    window.Command(ids::kEditUndo);
    EXPECT_EQ(window.Text(kMirror), "S");
    window.Command(ids::kEditUndo);
    EXPECT_EQ(window.Text(kCell), "");
    EXPECT_EQ(window.Text(kMirror), "");
    EXPECT_EQ(window.Text(ids::kStrandCount), "0");

    window.Command(ids::kEditRedo);
    EXPECT_EQ(window.Text(kMirror), "S");
    EXPECT_EQ(window.Text(ids::kStrandCount), "2");
    EXPECT_FALSE(window.BoxShown());
}

// Keys reach the form from the start, and after the engineer has been in another window they
// reach the control she left: an activated frame keeps no focus of its own.
TEST(DrivenWindow, TheFocusIsInTheFormAtStartAndComesBackToTheControlLeft)
{
    START_ON(kTypeIV, run);
    const HWND first = window.Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(::GetParent(first), window.Form());

    window.Focus(kCell);
    window.SendTo(window.Frame(), WM_ACTIVATE, WA_INACTIVE);
    window.SendTo(window.Frame(), WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ(window.Focused(), window.Control(kCell));
    window.Type(kCell, "S");
    EXPECT_EQ(window.Text(kMirror), "S");
}

TEST(DrivenWindow, ARefusedCodeIsReportedInABoxAndTheCellEmptied)
{
    START_ON(kTypeIV, run);
    window.Type(ids::GridCellId(1, 1), "S");
    window.Type(kCell, "Q");
    const auto box = window.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Tendra Pattern Generator");
    EXPECT_EQ(box->text.rfind("Invalid Strand Type", 0), 0u) << box->text;
    ASSERT_TRUE(window.Answer(*box, IDOK));
    EXPECT_EQ(window.Text(kCell), "");
    EXPECT_EQ(window.Text(ids::kStrandCount), "2");
}

TEST(DrivenWindow, ATabSeparatedBlockPastesThroughTheRulesAsOneUndoStep)
{
    START_ON(kTypeIV, run);
    // Two rows of two codes, as a spreadsheet copies them, top row first.
    driven::SetClipboardText(L"S\tS\r\nS\tS\r\n");
    window.Focus(ids::GridCellId(2, 0));
    window.Command(ids::kEditPaste);
    for (const int id : {ids::GridCellId(2, 0), ids::GridCellId(2, 1), ids::GridCellId(1, 0), ids::GridCellId(1, 1)})
        EXPECT_EQ(window.Text(id), "S") << id;
    EXPECT_EQ(window.Text(kMirror), "S");
    EXPECT_EQ(window.Text(ids::kStrandCount), "8");

    window.Command(ids::kEditUndo);
    EXPECT_EQ(window.Text(ids::kStrandCount), "0");
    EXPECT_EQ(window.Text(ids::GridCellId(2, 1)), "");
}

TEST(DrivenWindow, ABlockSelectedWithTheMouseIsCopiedAsTabSeparatedTextAndDeleted)
{
    START_ON(kTypeIV, run);
    for (const int id : {ids::GridCellId(2, 0), ids::GridCellId(1, 0), ids::GridCellId(1, 1)})
        window.Type(id, "S");
    ASSERT_EQ(window.Text(ids::kStrandCount), "6");

    window.Drag(ids::GridCellId(2, 0), ids::GridCellId(1, 1));
    driven::SetClipboardText(L"");
    window.Command(ids::kEditCopy);
    EXPECT_EQ(driven::ClipboardText(), L"S\t\nS\tS\n");

    window.Command(ids::kEditClear);
    EXPECT_EQ(window.Text(ids::kStrandCount), "0");
    EXPECT_EQ(window.Text(ids::GridCellId(1, 1)), "");
    EXPECT_FALSE(window.BoxShown());
}

TEST(DrivenWindow, ExitAsksToSaveChangesAndNoEndsWithoutWriting)
{
    START_ON(kTypeIV, run);
    window.Type(kCell, "S");
    ASSERT_EQ(window.Text(kMirror), "S");

    // Cancel keeps the window; No ends the program and writes nothing.
    window.Command(ids::kAppExit);
    auto box = window.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "Save changes to Untitled?");
    ASSERT_TRUE(window.Answer(*box, IDCANCEL));
    EXPECT_EQ(window.Text(kMirror), "S");

    window.Command(ids::kAppExit);
    box = window.WaitForBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(window.Answer(*box, IDNO));
    EXPECT_EQ(window.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_FALSE(run->folder.Exists("input.inp"));
    // The window's place is kept for the next start.
    EXPECT_TRUE(driven::StoredSetting("Window", "Width"));
}

TEST(DrivenWindow, CheckSettingsAreEditedInTheirDialogAndKept)
{
    START_ON(kTypeIV, run);
    window.Command(ids::kViewCheckSettings);
    auto box = window.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Check Settings");
    // The minimum clear cover, the third number (200 is the first).
    window.SetBoxText(*box, 202, "1.25");
    ASSERT_TRUE(window.Answer(*box, IDOK));
    EXPECT_EQ(driven::StoredSetting("Checks", "MinClearCover"), std::optional<std::string>("1.25"));
    EXPECT_EQ(driven::StoredSetting("Checks", "Fps"), std::optional<std::string>("270"));

    // Cancelled: nothing changes.
    window.Command(ids::kViewCheckSettings);
    box = window.WaitForBox();
    ASSERT_TRUE(box);
    window.SetBoxText(*box, 202, "3");
    ASSERT_TRUE(window.Answer(*box, IDCANCEL));
    EXPECT_EQ(driven::StoredSetting("Checks", "MinClearCover"), std::optional<std::string>("1.25"));
}

TEST(DrivenWindow, ContinueWritesTheRunFilesAndEnds)
{
    START_ON(kTypeIV, run);
    for (int column = 0; column < 3; ++column)
        window.Type(ids::GridCellId(1, column), "S");
    window.Type(ids::GridCellId(2, 0), "S");
    ASSERT_EQ(window.Text(ids::kStrandCount), "8");
    window.Click(ids::kContinue);
    EXPECT_EQ(window.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_FALSE(window.BoxShown());
    for (const std::string& file : kRunFiles)
        EXPECT_TRUE(run->folder.Exists(file)) << file;
    // The folder is kept for the comparison with the Linux program's files, when asked.
    if (const char* keep = std::getenv("TENDRA_DRIVEN_KEEP")) {
        std::filesystem::create_directories(Wide(keep));
        for (const auto& entry : std::filesystem::directory_iterator(Wide(run->folder.Path())))
            std::filesystem::copy_file(entry.path(), std::filesystem::path(Wide(keep)) / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
