#include "section/Drawing.h"

#include <algorithm>
#include <array>

namespace section {

std::span<const double> DashPattern(Dash dash)
{
    static constexpr double kDashed[] = {4, 2};
    static constexpr double kDashDot[] = {4, 2, 1, 2};
    switch (dash) {
    case Dash::Dashed:
        return kDashed;
    case Dash::DashDot:
        return kDashDot;
    case Dash::Solid:
        break;
    }
    return {};
}

Rgba ColourOf(Role role)
{
    // By Role, in the enumeration's order.
    static constexpr std::array<Rgba, 23> kPalette{{
        {0, 0, 0, 0},             // None
        {255, 255, 255, 255},     // Ground
        {0xe8, 0xec, 0xf0, 255},  // Concrete
        {0x37, 0x47, 0x4f, 255},  // Outline
        {0xa0, 0xa8, 0xb0, 255},  // Faint
        {0x1f, 0x4e, 0x9a, 255},  // Straight
        {0xe6, 0x6a, 0x00, 255},  // Draped
        // Debond groups, distinct from the straight (blue) and draped (orange) strands.
        {0x2e, 0x7d, 0x32, 255}, {0x6a, 0x1b, 0x9a, 255}, {0x00, 0x83, 0x8f, 255}, {0xad, 0x14, 0x57, 255},
        {0x55, 0x8b, 0x2f, 255}, {0x45, 0x27, 0xa0, 255}, {0x00, 0x69, 0x5c, 255}, {0x8d, 0x6e, 0x63, 255},
        {0x28, 0x35, 0x93, 255}, {0x9e, 0x9d, 0x24, 255},
        {255, 0, 0, 255},         // Centroid
        {0, 0, 0, 255},           // Ink
        {255, 255, 255, 230},     // Plate
        {0xb7, 0x1c, 0x1c, 255},  // Breach
        {0x6e, 0x77, 0x80, 255},  // Muted
        {0xd3, 0x2f, 0x2f, 255},  // Proposal
    }};
    static_assert(static_cast<std::size_t>(Role::Proposal) + 1 == kPalette.size());
    const auto index = static_cast<std::size_t>(role);
    return index < kPalette.size() ? kPalette[index] : Rgba{};
}

Box TextBox(Xy at, Anchor anchor, TextExtent extent)
{
    // Shares of the box's width and height that lie left of and above the anchor.
    static constexpr double kShare[] = {0.0, 0.5, 1.0};
    const auto a = static_cast<int>(anchor);
    return {at.x - kShare[a % 3] * extent.width, at.y - kShare[a / 3] * extent.height, extent.width, extent.height};
}

std::vector<std::pair<std::size_t, std::size_t>> BreakLines(std::string_view text, double width, double size,
                                                            const MeasureText& measure)
{
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t at = text.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        // As many words as fit from `at`; the first word whatever its width.
        std::size_t end = std::min(text.find(' ', at), text.size());
        for (;;) {
            const std::size_t next = text.find_first_not_of(' ', end);
            if (next == std::string_view::npos)
                break;
            const std::size_t nextEnd = std::min(text.find(' ', next), text.size());
            if (measure(text.substr(at, nextEnd - at), size).width > width)
                break;
            end = nextEnd;
        }
        lines.emplace_back(at, end);
        at = text.find_first_not_of(' ', end);
    }
    if (lines.empty())
        lines.emplace_back(0, 0);
    return lines;
}

std::vector<std::string> WrapText(std::string_view text, double width, double size, const MeasureText& measure)
{
    std::vector<std::string> lines;
    for (const auto& [begin, end] : BreakLines(text, width, size, measure))
        lines.emplace_back(text.substr(begin, end - begin));
    return lines;
}

} // namespace section
