// Slices of the outline, and the flange and webs read from them.
#include "section/OutlineSlices.h"

#include <algorithm>

namespace section {

std::vector<double> Crossings(const std::vector<Point>& outline, double y)
{
    std::vector<double> xs;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[i + 1];
        if ((a.y <= y) != (b.y <= y))
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

double OutlineSlice::Width() const
{
    double width = 0.0;
    for (const SlicePart& part : parts)
        width += part.Width();
    return width;
}

std::vector<OutlineSlice> SlicesOf(const std::vector<Point>& outline)
{
    std::vector<OutlineSlice> slices;
    for (const double y : SliceHeights(outline)) {
        const std::vector<double> xs = Crossings(outline, y);
        if (xs.size() < 2 || xs.size() % 2 != 0)
            continue;
        OutlineSlice slice{y, {}};
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            slice.parts.push_back({xs[i], xs[i + 1]});
        slices.push_back(std::move(slice));
    }
    return slices;
}

void SliceFacts::Add(const OutlineSlice& slice)
{
    const double width = slice.Width();
    // The web as the narrowest slice in one piece, the flange as the widest slice.
    m_flange = std::max(m_flange, width);
    if (slice.parts.size() == 1 && (!web || width < web->webWidth))
        web = WebLimits{slice.parts.front().left, slice.parts.front().right, width, 0.0};
    // The bottom flange is the first slice when it is one piece; its full width ends below the
    // first slice that is narrower (or split).
    if (m_slices == 0) {
        if (slice.parts.size() == 1)
            bottomFlange = BottomFlange{slice.parts.front().left, slice.parts.front().right, slice.y};
    } else if (bottomFlange && !m_flangeEnded) {
        const double base = bottomFlange->Width();
        if (slice.parts.size() != 1 || width < base - 1e-6 * base) {
            bottomFlange->fullWidthTop = m_lastY;
            m_flangeEnded = true;
        }
    }
    // The webs: the parts of the first narrowest slice.
    if (m_slices == 0 || width < m_narrowest.Width())
        m_narrowest = slice;
    m_lastY = slice.y;
    ++m_slices;
}

void SliceFacts::Finish()
{
    if (web)
        web->flangeWidth = m_flange;
    if (bottomFlange && !m_flangeEnded)
        bottomFlange->fullWidthTop = m_lastY;  // full width up to the top slice
    webs.clear();
    if (m_slices > 0 && m_narrowest.Width() < m_flange * (1.0 - 1e-6))
        webs = m_narrowest.parts;
}

SliceFacts FactsOf(const std::vector<Point>& outline)
{
    SliceFacts facts;
    for (const OutlineSlice& slice : SlicesOf(outline))
        facts.Add(slice);
    facts.Finish();
    return facts;
}

std::optional<BottomFlange> BottomFlangeOf(const std::vector<Point>& outline) { return FactsOf(outline).bottomFlange; }

std::vector<SlicePart> WebsOf(const std::vector<Point>& outline) { return FactsOf(outline).webs; }

} // namespace section
