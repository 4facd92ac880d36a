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
    if (outline.size() < 4)
        return slices;
    std::vector<double> heights;
    for (const Point& p : outline)
        heights.push_back(p.y);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const double bottom = heights.front();
    const double top = heights.back();
    const double step = 1e-6 * (top - bottom);
    if (!(step > 0.0))
        return slices;
    for (const double h : heights)
        for (const double y : {h - step, h + step}) {
            if (y <= bottom || y >= top)
                continue;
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

std::optional<BottomFlange> BottomFlangeOf(const std::vector<Point>& outline)
{
    const std::vector<OutlineSlice> slices = SlicesOf(outline);
    if (slices.empty() || slices.front().parts.size() != 1)
        return std::nullopt;
    const SlicePart& base = slices.front().parts.front();
    BottomFlange flange{base.left, base.right, slices.back().y};
    const double tolerance = 1e-6 * base.Width();
    // The full width ends below the first slice that is narrower (or split).
    for (std::size_t i = 1; i < slices.size(); ++i)
        if (slices[i].parts.size() != 1 || slices[i].Width() < base.Width() - tolerance) {
            flange.fullWidthTop = slices[i - 1].y;
            break;
        }
    return flange;
}

std::vector<SlicePart> WebsOf(const std::vector<Point>& outline)
{
    const std::vector<OutlineSlice> slices = SlicesOf(outline);
    if (slices.empty())
        return {};
    const auto byWidth = [](const OutlineSlice& a, const OutlineSlice& b) { return a.Width() < b.Width(); };
    const OutlineSlice& narrowest = *std::min_element(slices.begin(), slices.end(), byWidth);
    const OutlineSlice& widest = *std::max_element(slices.begin(), slices.end(), byWidth);
    if (narrowest.Width() >= widest.Width() * (1.0 - 1e-6))
        return {};
    return narrowest.parts;
}

} // namespace section
