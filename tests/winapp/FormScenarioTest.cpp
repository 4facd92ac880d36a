// The Windows form beyond typing: laying out by intent from the boxes beside the grid, the tips and
// the status line, and a form that scrolls in a window smaller than itself. Driven through Windows
// messages as the engineer's keys and pointer would reach it; what the core says is asked of the
// core itself on a copy of the same folder.
#include "resources/ControlIds.h"
#include "resources/IntentBoxes.h"
#include "section/CheckSettings.h"
#include "section/FormHints.h"
#include "shell/LayoutIntent.h"
#include "shell/Session.h"
#include "form/TendraView.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"
#include "tests/winapp/DrivenWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace {

using driven::DrivenWindow;
using driven::WindowText;
using namespace std::chrono_literals;

constexpr const char* kTypeIV = "aashto-type-iv-us";
constexpr const char* kTypeIVLaidOut = "type-iv-with-layout";

// The program's own session on a copy of the example, to ask the core what the window should show.
struct CoreRun {
    explicit CoreRun(const char* example)
    {
        folder.CopyFrom(ExamplePath(example));
        session = std::make_unique<shell::Session>(ui, folder.Path());
        started = session->Start(std::nullopt);
    }
    CTendraView& View() { return session->View(); }
    RecordingUi ui;
    TempFolder folder;
    std::unique_ptr<shell::Session> session;
    bool started = false;
};

template <typename Condition>
bool WaitUntil(Condition condition)
{
    for (auto end = std::chrono::steady_clock::now() + 10s; !condition(); std::this_thread::sleep_for(50ms))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

std::string StatusText(const DrivenWindow& window) { return WindowText(::GetDlgItem(window.Frame(), ids::kStatusBar)); }

// Every grid cell's text, by control identifier.
std::map<int, std::string> GridTexts(const DrivenWindow& window)
{
    std::map<int, std::string> texts;
    for (const auto& row : ids::kGridCellsTopDown)
        for (const int id : row)
            texts[id] = window.Text(id);
    return texts;
}

// Enter pressed in a box, through the program's message queue as a key press comes.
void PressEnter(const DrivenWindow& window, int id)
{
    ::PostMessageW(window.Control(id), WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageW(window.Control(id), WM_KEYUP, VK_RETURN, 0xC0000001);
}

// The control's rectangle in the form pane's client area, and that area.
RECT PlaceInPane(const DrivenWindow& window, int id)
{
    RECT rect{};
    ::GetWindowRect(window.Control(id), &rect);
    ::MapWindowPoints(nullptr, window.Form(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool InView(const DrivenWindow& window, int id)
{
    const RECT rect = PlaceInPane(window, id);
    RECT pane{};
    ::GetClientRect(window.Form(), &pane);
    return rect.left >= 0 && rect.top >= 0 && rect.right <= pane.right && rect.bottom <= pane.bottom;
}

// The program's tooltip window while it shows a tip.
HWND ShownTip(const DrivenWindow& window) { return window.FindTopLevel(L"tooltips_class32").value_or(nullptr); }

// The pointer brought to rest over the middle of a control, as a hand would bring it.
void PointAt(const DrivenWindow& window, int id)
{
    RECT rect{};
    ::GetWindowRect(window.Control(id), &rect);
    const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::SetCursorPos(middle.x, middle.y);
    // A disabled control's pointer messages go to the form under it.
    const HWND target = ::IsWindowEnabled(window.Control(id)) ? window.Control(id) : window.Form();
    POINT inside = middle;
    ::ScreenToClient(target, &inside);
    ::PostMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
}

TEST(DrivenForm, AFillByCountFillsTheGridAndIsUndoneAsOneStep)
{
    START_ON(kTypeIV, run);
    // The menu commands put the focus in their box; Enter there presses Fill.
    window.Command(res::kEditFindDebonding);
    EXPECT_EQ(window.Focused(), window.Control(res::kDebondRequestBox));
    window.Command(res::kEditFillByCount);
    EXPECT_EQ(window.Focused(), window.Control(res::kFillCountBox));
    window.Type(res::kFillCountBox, "12:2");
    PressEnter(window, res::kFillCountBox);
    ASSERT_TRUE(WaitUntil([&] { return window.Text(ids::kStrandCount) == "12"; })) << window.Text(ids::kStrandCount);
    EXPECT_EQ(window.Text(ids::GridCellId(1, 0)), "S");
    EXPECT_EQ(window.Title(), "Untitled* - Tendra Pattern Generator");

    window.Command(ids::kEditUndo);
    EXPECT_EQ(window.Text(ids::kStrandCount), "0");
    for (const auto& [id, text] : GridTexts(window))
        EXPECT_EQ(text, "") << id;

    // A count that does not fit is refused with the largest that does, and changes nothing.
    window.Type(res::kFillCountBox, "999");
    window.Click(res::kFillButton);
    const auto box = window.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_NE(box->text.find("The largest count that fits is"), std::string::npos) << box->text;
    ASSERT_TRUE(window.Answer(*box, IDOK));
    EXPECT_EQ(window.Text(ids::kStrandCount), "0");
}

TEST(DrivenForm, ADebondingProposalIsAskedAboutAndTakenAsOneStep)
{
    constexpr const char* kRequest = "4@6";
    // The core's own answer on the same layout, taken.
    CoreRun core(kTypeIVLaidOut);
    ASSERT_TRUE(core.started);
    core.ui.yesNoAnswers.push_back(true);
    ASSERT_TRUE(shell::OfferDebonding(core.View(), kRequest, section::CheckSettings{}, [](const Layout*, const auto&) {}));

    START_ON(kTypeIVLaidOut, run);
    const std::map<int, std::string> before = GridTexts(window);
    window.Type(res::kDebondRequestBox, kRequest);
    window.Click(res::kDebondButton);
    const auto question = window.WaitForBox();
    ASSERT_TRUE(question);
    EXPECT_NE(question->text.find(shell::kTakeDebondingQuestion), std::string::npos) << question->text;
    // Nothing is typed while the question is open.
    EXPECT_EQ(GridTexts(window), before);
    ASSERT_TRUE(window.Answer(*question, IDYES));

    for (const auto& [id, text] : GridTexts(window))
        EXPECT_EQ(text, core.View().Controls().GetText(id)) << id;
    EXPECT_NE(GridTexts(window), before);
    window.Command(ids::kEditUndo);
    EXPECT_EQ(GridTexts(window), before);
}

TEST(DrivenForm, TheStatusLineFollowsATypedCodeAndTheCellPointedAtAndTipsAreTheCores)
{
    const int cell = ids::GridCellId(1, 0);
    const int mirror = ids::GridCellId(1, 10);
    CoreRun core(kTypeIV);
    ASSERT_TRUE(core.started);
    START_ON(kTypeIV, run);
    ::SetCursorPos(0, 0);
    ::PostMessageW(window.Frame(), WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));

    window.Type(cell, "S");
    ASSERT_TRUE(WaitUntil([&] { return StatusText(window) == "Strands: 2    Debonded: 0 of 2 (0.0%)"; })) << StatusText(window);

    // The cell under the pointer is named on the line, and its tip is the core's, for an open cell
    // and for a closed (mirror) one.
    for (const int pointed : {cell, mirror}) {
        PointAt(window, pointed);
        const std::string tip = section::ControlTip(core.View(), pointed);
        ASSERT_FALSE(tip.empty());
        EXPECT_TRUE(WaitUntil([&] { return ShownTip(window) && WindowText(ShownTip(window)) == tip; }))
            << pointed << ": " << (ShownTip(window) ? WindowText(ShownTip(window)) : "no tip shown");
        const int row = 1;
        const int column = pointed == cell ? 1 : 11;
        EXPECT_TRUE(WaitUntil([&] {
            return StatusText(window) == "Strands: 2    Debonded: 0 of 2 (0.0%)    row " + std::to_string(row) + ", column " +
                                             std::to_string(column);
        })) << StatusText(window);
    }
}

TEST(DrivenForm, AFormLargerThanItsWindowScrollsToTheFocusedBox)
{
    START_ON(kTypeIV, run);
    ::SetWindowPos(window.Frame(), nullptr, 0, 0, 300, 240, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    const int cell = ids::GridCellId(1, 0);
    ASSERT_FALSE(InView(window, res::kDebondRequestBox));
    // A box at the form's right, the grid's bottom left cell, then a box at the right again.
    for (const int id : {res::kDebondRequestBox, cell, res::kFillCountBox}) {
        window.Focus(id);
        EXPECT_TRUE(WaitUntil([&] { return InView(window, id); })) << id;
    }
    EXPECT_FALSE(InView(window, cell));
}

TEST(DrivenForm, TheDividerDraggedBetweenFormAndPictureIsKeptForTheNextStart)
{
    START_ON(kTypeIV, run);
    // The divider starts where the form's pane ends; pressed there and dragged to the left.
    RECT pane{};
    ::GetWindowRect(window.Form(), &pane);
    ::MapWindowPoints(nullptr, window.Frame(), reinterpret_cast<POINT*>(&pane), 2);
    const int kept = pane.right / 2;
    DWORD_PTR result = 0;
    const auto send = [&](UINT message, WPARAM keys, int x) {
        ::SendMessageTimeoutW(window.Frame(), message, keys, MAKELPARAM(x, 20), SMTO_NORMAL, 1500, &result);
    };
    send(WM_LBUTTONDOWN, MK_LBUTTON, pane.right + 1);
    send(WM_MOUSEMOVE, MK_LBUTTON, kept + 1);
    send(WM_LBUTTONUP, 0, kept + 1);
    ::GetWindowRect(window.Form(), &pane);
    EXPECT_EQ(pane.right - pane.left, kept);

    window.Command(ids::kAppExit);
    ASSERT_EQ(window.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(driven::StoredSetting("Window", "Divider"), std::to_string(kept));  // logical pixels at 100 %

    const auto again = DrivenWindow::Start(driven::ProgramUnderTest(), driven::Wide(run->folder.Path()));
    ASSERT_TRUE(again);
    ::GetWindowRect(again->Form(), &pane);
    EXPECT_EQ(pane.right - pane.left, kept);
}

} // namespace
