#include "section/SvgWriter.h"

#include "framework/Latin1Text.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

namespace section {

namespace {

std::string Number(double value)
{
    std::string text = fw::FormatFixed(std::isfinite(value) ? value : 0.0, 0, 2);
    // "12.50" -> "12.5", "3.00" -> "3": shorter files, same drawing.
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Colour(Role role)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const Rgba c = ColourOf(role);
    std::string text = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        text += kHex[v >> 4];
        text += kHex[v & 15];
    }
    return text;
}

// Paint attributes of a fill and a pen.
std::string Paint(Role fill, const Pen& pen)
{
    std::string text = " fill=\"" + (fill == Role::None ? std::string("none") : Colour(fill)) + "\"";
    if (fill != Role::None && ColourOf(fill).a != 255)
        text += " fill-opacity=\"" + Number(ColourOf(fill).a / 255.0) + "\"";
    if (pen.role == Role::None)
        return text;
    text += " stroke=\"" + Colour(pen.role) + "\" stroke-width=\"" + Number(pen.width) + "\"";
    std::string dashes;
    for (const double dash : DashPattern(pen.dash))
        dashes += (dashes.empty() ? "" : " ") + Number(dash * pen.width);
    if (!dashes.empty())
        text += " stroke-dasharray=\"" + dashes + "\"";
    return text;
}

std::string Points(const std::vector<Xy>& points, double dy)
{
    std::string text;
    for (const Xy& p : points)
        text += (text.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y + dy);
    return text;
}

std::string Escaped(const std::string& latin1)
{
    std::string text;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        default:
            if (byte < 0x20)
                text += ' ';  // no control characters in XML 1.0
            else
                text += fw::Utf8FromLatin1({&c, 1});
        }
    }
    return text;
}

void Write(std::string& out, const Primitive& item, double dy)
{
    if (const auto* line = std::get_if<Polyline>(&item)) {
        if (line->pen.role != Role::None && !line->points.empty())
            out += "<polyline points=\"" + Points(line->points, dy) + "\"" + Paint(Role::None, line->pen) + "/>\n";
    } else if (const auto* shape = std::get_if<Polygon>(&item)) {
        if (!shape->points.empty())
            out += "<polygon points=\"" + Points(shape->points, dy) + "\"" + Paint(shape->fill, shape->pen) + "/>\n";
    } else if (const auto* circle = std::get_if<Circle>(&item)) {
        out += "<circle cx=\"" + Number(circle->centre.x) + "\" cy=\"" + Number(circle->centre.y + dy) + "\" r=\""
               + Number(circle->radius) + "\"" + Paint(circle->fill, circle->pen) + "/>\n";
    } else if (const auto* text = std::get_if<Text>(&item)) {
        // The box's middle from its anchor, with a line about 1.2 sizes tall.
        static constexpr const char* kAnchor[] = {"start", "middle", "end"};
        static constexpr double kDown[] = {0.6, 0.0, -0.6};
        const auto a = static_cast<int>(text->anchor);
        out += "<text x=\"" + Number(text->at.x) + "\" y=\"" + Number(text->at.y + dy + kDown[a / 3] * text->size)
               + "\" font-size=\"" + Number(text->size) + "\" text-anchor=\"" + kAnchor[a % 3]
               + "\" dominant-baseline=\"central\" fill=\"" + Colour(text->role) + "\">" + Escaped(text->text) + "</text>\n";
    }
}

} // namespace

std::string SvgDocument(const std::vector<Drawing>& drawings, double gap)
{
    double width = 0.0;
    double height = 0.0;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        width = std::max(width, drawings[i].width);
        height += drawings[i].height + (i > 0 ? gap : 0.0);
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                      + Number(width) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " "
                      + Number(height) + "\" font-family=\"sans-serif\" stroke-linecap=\"butt\">\n"
                      + "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    double top = 0.0;
    for (const Drawing& drawing : drawings) {
        for (const Primitive& item : drawing.items)
            Write(out, item, top);
        top += drawing.height + gap;
    }
    out += "</svg>\n";
    return out;
}

} // namespace section
