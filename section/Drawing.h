#pragma once
// Drawing primitives: the section picture, the elevation and the exported sheets as lists of
// polylines, polygons, circles and texts, laid out here once so that every window and every export
// format draws the same thing. A window implements two things and nothing else:
//
//   1. A text measure: how wide a text is and how tall its line is, at a size (MeasureText). The
//      layout places every label with it, so labels fit the window's own font.
//   2. A painter of the four primitive kinds, in order, over a white ground:
//        Polyline  an open line through its points, drawn with its pen;
//        Polygon   a closed shape, filled with its fill role (None: not filled), outlined with its pen;
//        Circle    a disc, filled and outlined as a polygon;
//        Text      one line of text at a size, its box (measured width x line height) placed so
//                  that its anchor lies at `at`: Anchor::TopLeft puts the box's top left corner
//                  there, Anchor::Centre its centre, and so on.
//      Colours come from ColourOf(role) (the same RGB in every window); a pen of Role::None draws
//      nothing. Pens have flat ends; a pen's width and every coordinate are logical units, one a
//      device-independent pixel, x to the right and y down from the top left corner of the area
//      the drawing was laid out for. A text's size is the font's pixel size in the same units.
//
// Scaling a drawing to a device (a page of a PDF, a high-density screen) is the painter's
// transform: lay out at the logical size, draw with the device's scale. The texts are byte strings
// of the layout's character set (Latin-1).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace section {

// What a primitive depicts, which decides its colour everywhere it is drawn.
enum class Role : std::uint8_t {
    None,      // not drawn (a pen or a fill left out)
    Ground,    // the white paper
    Concrete,  // the beam's fill
    Outline,   // the beam's outline and section lines
    Faint,     // free and blocked positions, the schematic box, station ticks, leaders
    Straight,
    Draped,
    Group0, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8, Group9,  // debond groups
    Centroid,  // the strands' centroid
    Ink,       // texts, the scale bar
    Plate,     // the translucent white under a label
    Breach,    // what breaks a rule
    Muted,     // notes and sources
    Proposal,  // rings round the strands a proposed debonding would debond
};

inline constexpr Role GroupRole(int group)
{
    return static_cast<Role>(static_cast<int>(Role::Group0) + (group < 0 ? 0 : group > 9 ? 9 : group));
}

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
// The one palette: a strand kind or a debond group looks the same in the picture, the elevation
// and every window and file.
Rgba ColourOf(Role role);

struct Xy {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Xy&) const = default;
};

// A rectangle in logical units, y down.
struct Box {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    Xy Centre() const { return {left + width / 2, top + height / 2}; }
    bool Empty() const { return !(width > 0.0) || !(height > 0.0); }
    // Interiors overlap (touching edges do not).
    bool Intersects(const Box& other) const
    {
        return !Empty() && !other.Empty() && left < other.Right() && other.left < Right() && top < other.Bottom()
               && other.top < Bottom();
    }
    bool Contains(const Box& inner) const
    {
        return inner.left >= left && inner.top >= top && inner.Right() <= Right() && inner.Bottom() <= Bottom();
    }
    bool Contains(Xy p) const { return p.x >= left && p.x <= Right() && p.y >= top && p.y <= Bottom(); }
    bool operator==(const Box&) const = default;
};

enum class Dash : std::uint8_t { Solid, Dashed, DashDot };

// The dashes of a line, in widths of its pen, on and off by turns: none for a solid line. The
// files written (SVG, PDF) draw these; the windows' own dash and dash-dot styles are alike.
std::span<const double> DashPattern(Dash dash);

struct Pen {
    Role role = Role::None;
    double width = 1.0;  // logical units
    Dash dash = Dash::Solid;
    bool operator==(const Pen&) const = default;
};

struct Polyline {
    std::vector<Xy> points;
    Pen pen;
    bool operator==(const Polyline&) const = default;
};

struct Polygon {
    std::vector<Xy> points;  // closed: the last point joins the first
    Role fill = Role::None;
    Pen pen;
    bool operator==(const Polygon&) const = default;
};

struct Circle {
    Xy centre;
    double radius = 0.0;
    Role fill = Role::None;
    Pen pen;
    bool operator==(const Circle&) const = default;
};

enum class Anchor : std::uint8_t { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct Text {
    Xy at;
    Anchor anchor = Anchor::TopLeft;
    double size = 12.0;  // the font's pixel size
    std::string text;
    Role role = Role::Ink;
    bool operator==(const Text&) const = default;
};

using Primitive = std::variant<Polyline, Polygon, Circle, Text>;

// How a window measures a text: its advance width and its line height, at a pixel size.
struct TextExtent {
    double width = 0.0;
    double height = 0.0;
};
using MeasureText = std::function<TextExtent(std::string_view text, double size)>;

// The box a text takes when its anchor lies at `at`.
Box TextBox(Xy at, Anchor anchor, TextExtent extent);

// What a layout is given: the area's size, the window's text size, and its measure.
struct Canvas {
    double width = 0.0;
    double height = 0.0;
    double textSize = 12.0;  // pixel size of the window's font
    MeasureText measure;
};

struct Drawing {
    double width = 0.0;
    double height = 0.0;
    std::vector<Primitive> items;  // drawn in order, over a white ground
    // The first `groundEnd` items are what a typed code never changes (the ground and the
    // outline): a window may keep them drawn and redraw only the rest.
    std::size_t groundEnd = 0;
    bool operator==(const Drawing&) const = default;
};

// Where `text` breaks into lines no wider than `width` at its spaces, as [begin, end) offsets:
// as many words on a line as fit, the spaces at a break left out; a word wider than the width
// stands on a line of its own. Always at least one line.
std::vector<std::pair<std::size_t, std::size_t>> BreakLines(std::string_view text, double width, double size,
                                                            const MeasureText& measure);
// The same lines as texts.
std::vector<std::string> WrapText(std::string_view text, double width, double size, const MeasureText& measure);

} // namespace section
