#pragma once
// Toolkit-free rules of the program on screen: placing controls from dialog units, the window's
// size and arrangement on a screen, the input limit of an edit box, and the texts of the title
// bar and of messages.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Dialog units of a font: horizontally a quarter of the average character width, vertically an
// eighth of the character height, so a form grows with its font and the screen scaling.
class DialogUnits {
public:
    // Base units in whole pixels: the average character width and the character height.
    DialogUnits(int baseX, int baseY);
    // The base units of a font: `alphabetWidth` is the width of "A".."Z" followed by "a".."z"
    // in pixels (its average, rounded), `charHeight` the font's line height in pixels.
    static DialogUnits OfFont(int alphabetWidth, int charHeight);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int units) const;  // horizontal length or position in pixels
    int Y(int units) const;  // vertical length or position in pixels
    PixelRect ToPixels(int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

// The width of each Latin-1 character as a font draws it alone, in 64ths of a pixel: the font's
// fractional advances, so that a sum of them is the width of the text (rounding each character
// to whole pixels would be off by up to half a pixel a character).
inline constexpr int kSubpixels = 64;
using CharAdvances = std::array<int, 256>;

// The lines `text` takes in a box `width` pixels wide, broken at spaces the way a static control
// wraps its text, every line feed starting a new line; none when a word alone is wider than the
// box. Widths are sums of the characters' advances; kerning, which mostly draws letters closer,
// is left out, so the sums err on the wide side.
std::optional<int> WrappedLineCount(std::string_view text, int width, const CharAdvances& advances);
// The width of `text` on one line in whole pixels, rounded up.
int TextWidth(std::string_view text, const CharAdvances& advances);

// The main window on a screen. Every size is in the screen's logical pixels (a scale factor
// shrinks the screen, not the form). The form keeps its dialog-unit size: it is never squeezed
// and nothing is laid over it; the picture panel takes the room left beside or below it, or
// starts collapsed when neither leaves it a legible size; a form larger than the screen scrolls.
enum class PanelPlace { Beside, Below };

struct WindowNeeds {
    PixelSize form;            // the form at its dialog-unit size
    int menuHeight = 0;        // the menu bar above the content and the status line below it
    PixelSize decorations;     // the title bar and borders the window manager adds
    int divider = 0;           // the divider between form and panel
    int scrollBar = 0;         // a scroll bar's breadth, taken when the form scrolls
    PixelSize panelMinimum;    // the smallest legible panel: its width beside, its height below
    PixelSize panelPreferred;  // the panel as it opens: its width beside, its height below
};

struct WindowPlan {
    PixelRect window;  // the window's content (menu bar included) in screen coordinates
    PanelPlace place = PanelPlace::Beside;
    int panelExtent = 0;  // the panel's width beside or height below; 0 = collapsed
    bool formScrolls = false;
    bool operator==(const WindowPlan&) const = default;
};

// What every main window needs besides its measured parts, in logical pixels: the panel as it
// opens (its width beside the form, its height below it) and at its least (narrower, its tables
// would wrap every word; lower, the picture would be a thumbnail); the smallest window; and the
// title bar and borders of a window the window manager has not framed yet (a common title bar,
// so that a window sized to the screen keeps its own title on it).
inline constexpr PixelSize kPanelPreferred{420, 640};
inline constexpr PixelSize kPanelLeast{360, 180};
inline constexpr PixelSize kLeastWindow{320, 240};
inline constexpr PixelSize kUnframedDecorations{8, 34};

// The window as it opens on a screen whose free area (without task bars) is `available`.
WindowPlan PlanWindow(const WindowNeeds& needs, const PixelRect& available);
// The content area's size while the panel is hidden: the form alone, as far as the screen allows.
PixelSize FormOnlySize(const WindowNeeds& needs, const PixelRect& available);
// A window remembered from an earlier run, brought onto the screen it opens on: no larger than
// the free area less the decorations, no smaller than `minimum`, and moved inside that area.
PixelRect KeepOnScreen(const PixelRect& stored, const PixelSize& minimum, const PixelSize& decorations,
                       const PixelRect& available);

// Whether an edit box holding `before` may take an edit of the engineer that leaves `after`:
// within the limit (0 = no limit), or only shortening a longer text the program put there. The
// text the box holds is always acceptable.
bool AcceptsInput(int limit, std::string_view before, std::string_view after);

// The message with every line break (CR LF, CR or LF) replaced by one space.
std::string OneLine(const std::string& message);
// The message with every line break written as LF (a lone CR shows as a break too).
std::string WithLineFeeds(const std::string& message);

// Whose settings the window keeps per user: the organisation above the application title.
inline constexpr const char* kSettingsOrganization = "Velmora Vovuroraru";

// The application title, "Tendra Pattern Generator".
std::string AppTitle();
// The main window's title: the document title, " - " and the application title.
std::string FrameTitle(const std::string& documentTitle);
// The question asked before a modified layout is closed or replaced (the title is a UTF-8 file
// name or path, and so is the question, as every message).
std::string SaveChangesQuestion(const std::string& documentTitle);

} // namespace shell
