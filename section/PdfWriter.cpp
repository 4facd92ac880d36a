#include "section/PdfWriter.h"

#include "section/ExportSheet.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/Numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <variant>

namespace section {

namespace {

constexpr double kPointsPerUnit = 0.75;  // points (1/72 in) per logical unit (1/96 in)
// Arial's vertical metrics, per pixel of size: the ascent, and the whole line.
constexpr double kAscent = 0.905;
constexpr double kLineHeight = 1.15;
// How far a Bezier arc's control points lie along the tangents, per radius, for a quarter circle.
constexpr double kQuarterArc = 0.5522847498;

// Helvetica's advance widths in thousandths of the size: the WinAnsi codes 32 to 126, then 160 to 255
// (which are Latin-1's).
constexpr std::array<std::uint16_t, 95> kAsciiWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p to ~
constexpr std::array<std::uint16_t, 96> kLatinWidths = {
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,      // no-break space to macron
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,      // degree to inverted ?
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,     // A grave to I diaeresis
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,      // Eth to sharp s
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,      // a grave to i diaeresis
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500};     // eth to y diaeresis

// The code a text's byte is set as: a control (and the range 128 to 159, Latin-1's controls, where
// WinAnsi has other glyphs) as a space.
unsigned char Settable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || (byte >= 0x7f && byte < 0xa0) ? ' ' : byte;
}

int WidthOf(unsigned char code) { return code >= 0xa0 ? kLatinWidths[code - 0xa0] : kAsciiWidths[code - 0x20]; }

// A number as PDF reads it: fixed point (PDF has no exponents), trailing zeros dropped.
std::string Number(double value, int decimals = 2)
{
    std::string text = fw::FormatFixed(std::isfinite(value) ? value : 0.0, 0, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// A PDF literal string of Latin-1 text: the delimiters escaped, bytes above 127 as octal.
std::string Literal(std::string_view latin1)
{
    std::string text = "(";
    for (const char c : latin1) {
        const unsigned char code = Settable(c);
        if (code == '(' || code == ')' || code == '\\') {
            text += '\\';
            text += static_cast<char>(code);
        } else if (code >= 0x80) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", code);
            text += octal;
        } else {
            text += static_cast<char>(code);
        }
    }
    return text + ")";
}

// The palette's translucent levels, each a pair of graphics states (fills, pens) in the resources.
std::set<int> AlphaLevels()
{
    std::set<int> levels;
    for (int role = 0; role <= static_cast<int>(Role::Proposal); ++role)
        levels.insert(ColourOf(static_cast<Role>(role)).a);
    return levels;
}

// One page's content stream, writing each state operator only when it changes.
class PageContent {
public:
    explicit PageContent(const Drawing& page)
    {
        // Logical units, y down from the top left corner; SVG's mitre limit.
        m_out = Number(kPointsPerUnit) + " 0 0 " + Number(-kPointsPerUnit) + " 0 " + Number(page.height * kPointsPerUnit, 3)
                + " cm\n4 M\n";
    }

    void operator()(const Polyline& line)
    {
        if (line.points.size() >= 2 && Stroked(line.pen))
            Paint(Path(line.points), Role::None, line.pen, false);
    }
    void operator()(const Polygon& shape)
    {
        if (shape.points.size() >= 2)
            Paint(Path(shape.points), shape.fill, shape.pen, true);
    }
    void operator()(const Circle& circle)
    {
        if (!(circle.radius > 0.0))
            return;
        const double x = circle.centre.x;
        const double y = circle.centre.y;
        const double r = circle.radius;
        const double k = kQuarterArc * r;
        const auto curve = [](Xy first, Xy second, Xy end) { return Pair(first) + " " + Pair(second) + " " + Pair(end) + " c\n"; };
        Paint(Pair({x + r, y}) + " m\n" + curve({x + r, y + k}, {x + k, y + r}, {x, y + r})
                  + curve({x - k, y + r}, {x - r, y + k}, {x - r, y}) + curve({x - r, y - k}, {x - k, y - r}, {x, y - r})
                  + curve({x + k, y - r}, {x + r, y - k}, {x + r, y}),
              circle.fill, circle.pen, true);
    }
    void operator()(const Text& text)
    {
        if (text.text.empty() || text.role == Role::None)
            return;
        const Box box = TextBox(text.at, text.anchor, PdfTextExtent(text.text, text.size));
        SetFill(text.role);
        // The text matrix turns the page's flipped y back, so glyphs stand upright.
        m_out += "BT /F1 " + Number(text.size) + " Tf 1 0 0 -1 " + Pair({box.left, box.top + kAscent * text.size}) + " Tm "
                 + Literal(text.text) + " Tj ET\n";
    }

    std::string Finish() { return std::move(m_out); }

private:
    enum Slot { FillColour, FillAlpha, PenColour, PenAlpha, PenWidth, PenDash, kSlots };

    static bool Stroked(const Pen& pen) { return pen.role != Role::None && pen.width > 0.0; }

    static std::string Pair(Xy p) { return Number(p.x) + " " + Number(p.y); }

    static std::string Rgb(Rgba c)
    {
        return Number(c.r / 255.0, 3) + " " + Number(c.g / 255.0, 3) + " " + Number(c.b / 255.0, 3);
    }

    void Set(Slot slot, std::string op)
    {
        if (m_state[slot] == op)
            return;
        m_out += op + "\n";
        m_state[slot] = std::move(op);
    }

    void SetFill(Role role)
    {
        const Rgba c = ColourOf(role);
        Set(FillColour, Rgb(c) + " rg");
        Set(FillAlpha, "/Fill" + std::to_string(c.a) + " gs");
    }

    void SetPen(const Pen& pen)
    {
        const Rgba c = ColourOf(pen.role);
        Set(PenColour, Rgb(c) + " RG");
        Set(PenAlpha, "/Pen" + std::to_string(c.a) + " gs");
        Set(PenWidth, Number(pen.width) + " w");
        std::string dashes;
        for (const double dash : DashPattern(pen.dash))
            dashes += (dashes.empty() ? "" : " ") + Number(dash * pen.width);
        Set(PenDash, "[" + dashes + "] 0 d");
    }

    static std::string Path(const std::vector<Xy>& points)
    {
        std::string path = Pair(points.front()) + " m\n";
        for (std::size_t i = 1; i < points.size(); ++i)
            path += Pair(points[i]) + " l\n";
        return path;
    }

    // Fills and strokes a path: its state first (no state may change between a path's
    // construction and its painting).
    void Paint(const std::string& path, Role fill, const Pen& pen, bool closed)
    {
        const bool filled = fill != Role::None;
        const bool stroked = Stroked(pen);
        if (!filled && !stroked)
            return;
        if (filled)
            SetFill(fill);
        if (stroked)
            SetPen(pen);
        m_out += path;
        m_out += closed ? (filled && stroked ? "b\n" : filled ? "f\n" : "s\n") : "S\n";
    }

    std::string m_out;
    std::array<std::string, kSlots> m_state;
};

} // namespace

TextExtent PdfTextExtent(std::string_view latin1, double size)
{
    int width = 0;
    for (const char c : latin1)
        width += WidthOf(Settable(c));
    return {width * size / 1000.0, kLineHeight * size};
}

std::string PdfDocument(const std::vector<Drawing>& pages, const std::string& title)
{
    // Objects: 1 catalogue, 2 page tree, 3 font, 4 information, 5 resources, then each page and its
    // content stream.
    constexpr int kFirstPage = 6;
    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";  // the second line tells transfer programs the file is binary
    std::vector<std::size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };

    object("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += (i > 0 ? " " : "") + std::to_string(kFirstPage + 2 * i) + " 0 R";
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    std::string shownTitle = title;
    for (char& c : shownTitle)
        if (static_cast<unsigned char>(c) == 0xa0)
            c = ' ';  // the no-break space is another glyph in the information dictionary's encoding
    object("<< /Title " + Literal(shownTitle) + " >>");
    std::string states;
    for (const int level : AlphaLevels()) {
        const std::string alpha = Number(level / 255.0, 3);
        states += " /Fill" + std::to_string(level) + " << /ca " + alpha + " >> /Pen" + std::to_string(level) + " << /CA "
                  + alpha + " >>";
    }
    object("<< /Font << /F1 3 0 R >> /ExtGState <<" + states + " >> >>");

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Drawing& page = pages[i];
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(page.width * kPointsPerUnit, 3) + " "
               + Number(page.height * kPointsPerUnit, 3) + "] /Resources 5 0 R /Contents "
               + std::to_string(kFirstPage + 2 * i + 1) + " 0 R >>");
        PageContent content(page);
        for (const Primitive& item : page.items)
            std::visit(content, item);
        const std::string stream = content.Finish();
        object("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    }

    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

bool WritePdfSheet(const std::string& path, const SectionInput& input, const CheckSettings& settings,
                   const std::string& title)
{
    const std::vector<Drawing> pages =
        LayOutSheet(input, settings, title, SheetPicture::Both, kA4Width, kA4Height, kPdfTextSize, PdfTextExtent);
    try {
        fw::ReplaceFile(path, PdfDocument(pages, title));
    } catch (const fw::FileError&) {
        return false;
    }
    return true;
}

} // namespace section
