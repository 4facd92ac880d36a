// The section picture of the Windows window driven through Windows messages: the wheel, the zoom
// keys and a drag; a click on a strand position; the larger picture's window; the note naming a
// box that does not read. What the picture shows is asked of it (winapp/PictureWindows.h), never
// read from its pixels.
#include "resources/ControlIds.h"
#include "tests/winapp/DrivenWindow.h"
#include "winapp/PictureWindows.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windowsx.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kTypeIV = "aashto-type-iv-us";
// Full-grid column 10 of row 0 of an AASHTO Type IV is the mirror of form row 1, column 0.
constexpr int kMirrorColumn = 10;
const int kEntryCell = ids::GridCellId(1, 0);
const int kElsewhere = ids::GridCellId(2, 0);

HWND PanelPicture(const driven::DrivenWindow& window)
{
    return ::GetDlgItem(::GetDlgItem(window.Frame(), winapp::kPicturePanelId), winapp::kSectionPictureId);
}

long Zoom(const driven::DrivenWindow& window, HWND picture)
{
    return static_cast<long>(window.SendTo(picture, winapp::kAskPictureZoom));
}

// The client pixel where the strand of full-grid (column, row) is drawn.
POINT PointOf(const driven::DrivenWindow& window, HWND picture, int column, int row)
{
    const LRESULT at = window.SendTo(picture, winapp::kAskPicturePoint, MAKEWPARAM(column, row));
    return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
}

void ExpectNear(POINT actual, POINT expected, const char* what)
{
    EXPECT_LE(std::abs(actual.x - expected.x), 1) << what << ": x " << actual.x << " for " << expected.x;
    EXPECT_LE(std::abs(actual.y - expected.y), 1) << what << ": y " << actual.y << " for " << expected.y;
}

void Wheel(const driven::DrivenWindow& window, HWND picture, POINT client, int delta)
{
    POINT screen = client;
    ::ClientToScreen(picture, &screen);
    window.SendTo(picture, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                  MAKELPARAM(screen.x, screen.y));
}

void Click(const driven::DrivenWindow& window, HWND picture, POINT client)
{
    window.SendTo(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    window.SendTo(picture, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
}

// Takes away the hint a picture shows under the pointer (wherever the display left the pointer).
void HideHints(const driven::DrivenWindow& window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window.Frame(), &process);
    ::EnumWindows(
        [](HWND tip, LPARAM program) -> BOOL {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(tip, &owner);
            wchar_t name[64] = {};
            ::GetClassNameW(tip, name, 64);
            if (owner == static_cast<DWORD>(program) && std::wstring_view(name) == TOOLTIPS_CLASSW) {
                DWORD_PTR result = 0;
                ::SendMessageTimeoutW(tip, TTM_ACTIVATE, FALSE, 0, SMTO_NORMAL, 1500, &result);
                ::SendMessageTimeoutW(tip, TTM_POP, 0, 0, SMTO_NORMAL, 1500, &result);
            }
            return TRUE;
        },
        static_cast<LPARAM>(process));
}

TEST(DrivenPicture, TheWheelZoomsAboutThePointerADragMovesItAndZeroFitsAgain)
{
    START_ON(kTypeIV, run);
    const HWND picture = PanelPicture(window);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Zoom(window, picture), 10000);
    const POINT fitted = PointOf(window, picture, 3, 0);

    // Two notches in about a strand position: it stays under the pointer.
    Wheel(window, picture, fitted, 2 * WHEEL_DELTA);
    EXPECT_EQ(Zoom(window, picture), 15625);
    ExpectNear(PointOf(window, picture, 3, 0), fitted, "after two notches");
    // A finer wheel's part of a notch zooms by part of a step.
    Wheel(window, picture, fitted, WHEEL_DELTA / 2);
    EXPECT_GT(Zoom(window, picture), 15625);
    EXPECT_LT(Zoom(window, picture), 19531);

    // A drag from a point off the strands moves the picture with the pointer.
    const POINT before = PointOf(window, picture, 3, 0);
    window.SendTo(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    window.SendTo(picture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(32, 22));
    window.SendTo(picture, WM_LBUTTONUP, 0, MAKELPARAM(32, 22));
    ExpectNear(PointOf(window, picture, 3, 0), {before.x + 30, before.y + 20}, "after the drag");

    // 0 fits the whole section again; the plus key zooms in one step about the middle.
    window.SendTo(picture, WM_KEYDOWN, '0', 1);
    EXPECT_EQ(Zoom(window, picture), 10000);
    ExpectNear(PointOf(window, picture, 3, 0), fitted, "fitted again");
    window.SendTo(picture, WM_KEYDOWN, VK_OEM_PLUS, 1);
    EXPECT_EQ(Zoom(window, picture), 12500);
    EXPECT_FALSE(window.BoxShown());
}

TEST(DrivenPicture, AClickOnAStrandFocusesItsCellWhichKeepsTheFocusWhileTheWheelZoomsThePicture)
{
    START_ON(kTypeIV, run);
    const HWND picture = PanelPicture(window);
    window.Focus(kElsewhere);
    ASSERT_EQ(window.Focused(), window.Control(kElsewhere));
    Click(window, picture, PointOf(window, picture, kMirrorColumn, 0));
    EXPECT_EQ(window.Focused(), window.Control(kEntryCell));
    // The picture follows a code typed there: the strand and its mirror.
    window.Type(kEntryCell, "S");
    EXPECT_EQ(window.SendTo(picture, winapp::kAskPictureStrands), 2);

    // A notch of the wheel over the picture zooms it while the cell keeps the focus, though the
    // wheel comes to the focus (as wine and older systems send it).
    POINT over = PointOf(window, picture, 3, 0);
    ::ClientToScreen(picture, &over);
    ::PostMessageW(window.Control(kEntryCell), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(over.x, over.y));
    for (int i = 0; i < 100 && Zoom(window, picture) == 10000; ++i)
        ::Sleep(50);
    EXPECT_EQ(Zoom(window, picture), 12500);
    EXPECT_EQ(window.Focused(), window.Control(kEntryCell));
}

TEST(DrivenPicture, TheLargerPictureOpensInAWindowOfItsOwnAndFollowsEveryEdit)
{
    START_ON(kTypeIV, run);
    // F11, through the window's accelerators: the command is no longer greyed.
    ::PostMessageW(window.Frame(), WM_KEYDOWN, VK_F11, 1);
    ::PostMessageW(window.Frame(), WM_KEYUP, VK_F11, 0xC0000001);
    const HWND larger = window.WaitForWindow(winapp::kLargerPictureClass);
    ASSERT_TRUE(larger);
    EXPECT_EQ(::GetWindow(larger, GW_OWNER), window.Frame());
    wchar_t title[64] = {};
    ::GetWindowTextW(larger, title, 64);
    EXPECT_STREQ(title, L"Section Picture");
    const HWND picture = ::GetDlgItem(larger, winapp::kSectionPictureId);
    ASSERT_TRUE(picture);
    EXPECT_EQ(window.SendTo(picture, winapp::kAskPictureStrands), 0);

    window.Type(kEntryCell, "S");
    EXPECT_EQ(window.SendTo(picture, winapp::kAskPictureStrands), 2);
    window.Type(ids::GridCellId(1, 1), "S");
    EXPECT_EQ(window.SendTo(picture, winapp::kAskPictureStrands), 4);
    window.Command(ids::kEditUndo);
    EXPECT_EQ(window.SendTo(picture, winapp::kAskPictureStrands), 2);

    // Its own zoom; a click there focuses the cell in the main window.
    Wheel(window, picture, PointOf(window, picture, 3, 0), WHEEL_DELTA);
    EXPECT_EQ(Zoom(window, picture), 12500);
    EXPECT_EQ(Zoom(window, PanelPicture(window)), 10000);
    window.Focus(kElsewhere);
    Click(window, picture, PointOf(window, picture, kMirrorColumn, 0));
    EXPECT_EQ(window.Focused(), window.Control(kEntryCell));

    // Closed, it is hidden; the command shows it again as it was.
    window.SendTo(larger, WM_CLOSE);
    EXPECT_FALSE(::IsWindowVisible(larger));
    window.Command(ids::kViewLargerPicture);
    EXPECT_TRUE(::IsWindowVisible(larger));
    EXPECT_EQ(Zoom(window, picture), 12500);
}

TEST(DrivenPicture, ABoxThatDoesNotReadIsNamedInTheNoteUntilItReadsAgain)
{
    START_ON(kTypeIV, run);
    const HWND note = ::GetDlgItem(::GetDlgItem(window.Frame(), winapp::kPicturePanelId), winapp::kUnreadBoxesId);
    ASSERT_TRUE(note);
    EXPECT_FALSE(::IsWindowVisible(note));
    window.Type(ids::GridCellId(1, 5), "D");  // the web column: the drape boxes open
    window.Type(ids::kDrapeEndDepth, "20x");
    EXPECT_TRUE(::IsWindowVisible(note));
    char text[512] = {};
    ::GetWindowTextA(note, text, sizeof text);
    EXPECT_STREQ(text, "Not a number, drawn with its last number: Top of Beam to Bottom Draped Strand at Beam End (in)");
    window.Type(ids::kDrapeEndDepth, "20");
    EXPECT_FALSE(::IsWindowVisible(note));
}

TEST(DrivenPicture, TheChecksAndTheSummaryScrollUnderThePictures)
{
    START_ON(kTypeIV, run);
    const HWND pane = ::GetDlgItem(::GetDlgItem(window.Frame(), winapp::kPicturePanelId), winapp::kDetailsPaneId);
    ASSERT_TRUE(pane);
    const auto scrolled = [&] { return static_cast<long>(window.SendTo(pane, winapp::kAskDetailsScroll)); };
    EXPECT_EQ(scrolled(), 0);
    // The checks of a layout with debonded strands are taller than the pane.
    window.Type(ids::GridCellId(1, 0), "3");
    window.SendTo(pane, WM_VSCROLL, SB_BOTTOM);
    const long bottom = scrolled();
    EXPECT_GT(bottom, 0);
    window.SendTo(pane, WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(scrolled(), bottom);  // no further than the end
    window.SendTo(pane, WM_VSCROLL, SB_TOP);
    EXPECT_EQ(scrolled(), 0);
    POINT screen{10, 10};
    ::ClientToScreen(pane, &screen);
    window.SendTo(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(-WHEEL_DELTA))), MAKELPARAM(screen.x, screen.y));
    EXPECT_GT(scrolled(), 0);
}

// The larger picture zoomed in on a finished layout, photographed for the README when
// TENDRA_PICTURE_SHOT names a bitmap file (scripts/test-windows-window makes a PNG of it).
TEST(DrivenPicture, ZoomedInPhotograph)
{
    const char* shot = std::getenv("TENDRA_PICTURE_SHOT");
    if (!shot)
        GTEST_SKIP() << "TENDRA_PICTURE_SHOT names no file";
    START_ON("type-vi-debonded", run);
    window.Command(ids::kViewLargerPicture);
    const HWND larger = window.WaitForWindow(winapp::kLargerPictureClass);
    ASSERT_TRUE(larger);
    const HWND picture = ::GetDlgItem(larger, winapp::kSectionPictureId);
    Wheel(window, picture, PointOf(window, picture, 2, 0), 3 * WHEEL_DELTA);
    ASSERT_EQ(Zoom(window, picture), 19531);
    ::Sleep(1000);  // painted
    HideHints(window);
    ::Sleep(300);
    RECT area{};
    ::GetClientRect(picture, &area);
    ::MapWindowPoints(picture, nullptr, reinterpret_cast<POINT*>(&area), 2);
    EXPECT_TRUE(driven::PhotographScreen(area, driven::Wide(shot)));
}

} // namespace
