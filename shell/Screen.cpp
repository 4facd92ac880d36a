#include "shell/Screen.h"

#include "framework/Ui.h"
#include "resources/ControlIds.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace shell {
namespace {

// units * base / divisor, rounded half away from zero (as the platform's MulDiv).
int Scale(int units, int base, int divisor)
{
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

std::string ReplaceLineBreaks(const std::string& text, char replacement)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            result += replacement;
        } else if (c == '\n') {
            result += replacement;
        } else {
            result += c;
        }
    }
    return result;
}

// The width of `text` in 64ths of a pixel.
int SubpixelWidth(std::string_view text, const CharAdvances& advances)
{
    int width = 0;
    for (const char c : text)
        width += advances[static_cast<unsigned char>(c)];
    return width;
}

} // namespace

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(std::max(1, baseX)), m_baseY(std::max(1, baseY)) {}

DialogUnits DialogUnits::OfFont(int alphabetWidth, int charHeight)
{
    return DialogUnits((alphabetWidth / 26 + 1) / 2, charHeight);
}

int DialogUnits::X(int units) const { return Scale(units, m_baseX, 4); }
int DialogUnits::Y(int units) const { return Scale(units, m_baseY, 8); }

PixelRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return {X(x), Y(y), X(width), Y(height)};
}

int TextWidth(std::string_view text, const CharAdvances& advances)
{
    return (SubpixelWidth(text, advances) + kSubpixels - 1) / kSubpixels;
}

std::optional<int> WrappedLineCount(std::string_view text, int width, const CharAdvances& advances)
{
    const int box = width * kSubpixels;
    const int space = advances[static_cast<unsigned char>(' ')];
    int lines = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        ++lines;
        int used = -1;  // the width of the line so far; -1 while it holds no word
        for (std::size_t wordStart = 0; wordStart <= paragraph.size();) {
            const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
            const int word = SubpixelWidth(paragraph.substr(wordStart, wordEnd - wordStart), advances);
            if (word > box)
                return std::nullopt;
            if (used < 0) {
                used = word;
            } else if (used + space + word <= box) {
                used += space + word;
            } else if (word > 0) {
                ++lines;
                used = word;
            }  // else spaces at the end of a line, which take no room
            wordStart = wordEnd + 1;
        }
        start = end + 1;
    }
    return lines;
}

namespace {

// The room for the window's content: the free area less the window manager's decorations.
PixelSize RoomIn(const PixelRect& available, const PixelSize& decorations)
{
    return {std::max(0, available.width - decorations.width), std::max(0, available.height - decorations.height)};
}

// A content area of `size` centred in the free area, below its title bar.
PixelRect Centred(const PixelSize& size, const PixelSize& decorations, const PixelRect& available)
{
    const PixelSize room = RoomIn(available, decorations);
    const int border = decorations.width / 2;
    return {available.x + border + std::max(0, room.width - size.width) / 2,
            available.y + (decorations.height - border) + std::max(0, room.height - size.height) / 2, size.width,
            size.height};
}

} // namespace

WindowPlan PlanWindow(const WindowNeeds& needs, const PixelRect& available)
{
    const PixelSize room = RoomIn(available, needs.decorations);
    const PixelSize content{needs.form.width, needs.menuHeight + needs.form.height};
    WindowPlan plan;
    PixelSize size;
    const int besideRoom = room.width - content.width - needs.divider;
    const int belowRoom = room.height - content.height - needs.divider;
    if (content.width > room.width || content.height > room.height) {
        // Even the form does not fit: the window takes the screen and the form scrolls in it.
        plan.formScrolls = true;
        plan.place = PanelPlace::Below;
        size = {std::min(room.width, content.width + needs.scrollBar),
                std::min(room.height, content.height + needs.divider + needs.scrollBar)};
    } else if (besideRoom >= needs.panelMinimum.width) {
        plan.place = PanelPlace::Beside;
        plan.panelExtent = std::min(std::max(needs.panelPreferred.width, needs.panelMinimum.width), besideRoom);
        size = {content.width + needs.divider + plan.panelExtent,
                std::clamp(needs.menuHeight + needs.panelPreferred.height, content.height, room.height)};
    } else if (belowRoom >= needs.panelMinimum.height) {
        plan.place = PanelPlace::Below;
        plan.panelExtent = std::min(std::max(needs.panelPreferred.height, needs.panelMinimum.height), belowRoom);
        size = {content.width, content.height + needs.divider + plan.panelExtent};
    } else {
        // No legible room either way: the panel starts collapsed on the side with more room,
        // its divider at the edge for the engineer to drag.
        plan.place = besideRoom >= belowRoom ? PanelPlace::Beside : PanelPlace::Below;
        size = plan.place == PanelPlace::Beside ? PixelSize{content.width + needs.divider, content.height}
                                                : PixelSize{content.width, content.height + needs.divider};
        size = {std::min(size.width, room.width), std::min(size.height, room.height)};
    }
    plan.window = Centred(size, needs.decorations, available);
    return plan;
}

PixelSize FormOnlySize(const WindowNeeds& needs, const PixelRect& available)
{
    const PixelSize room = RoomIn(available, needs.decorations);
    const PixelSize content{needs.form.width, needs.menuHeight + needs.form.height};
    if (content.width <= room.width && content.height <= room.height)
        return content;
    return {std::min(room.width, content.width + needs.scrollBar), std::min(room.height, content.height + needs.scrollBar)};
}

PixelRect KeepOnScreen(const PixelRect& stored, const PixelSize& minimum, const PixelSize& decorations,
                       const PixelRect& available)
{
    const PixelSize room = RoomIn(available, decorations);
    const int width = std::min(std::max(stored.width, minimum.width), room.width);
    const int height = std::min(std::max(stored.height, minimum.height), room.height);
    const int border = decorations.width / 2;
    const int left = available.x + border;
    const int top = available.y + decorations.height - border;
    return {std::clamp(stored.x, left, left + room.width - width), std::clamp(stored.y, top, top + room.height - height), width,
            height};
}

bool AcceptsInput(int limit, std::string_view before, std::string_view after)
{
    return limit <= 0 || after == before || after.size() <= static_cast<std::size_t>(limit) || after.size() < before.size();
}

std::string OneLine(const std::string& message) { return ReplaceLineBreaks(message, ' '); }
std::string WithLineFeeds(const std::string& message) { return ReplaceLineBreaks(message, '\n'); }

std::string AppTitle()
{
    const std::string_view title = res::LoadResourceString(ids::kAppTitleString);
    return title.empty() ? std::string(fw::kAppTitle) : std::string(title);
}

std::string FrameTitle(const std::string& documentTitle) { return documentTitle + " - " + AppTitle(); }

std::string SaveChangesQuestion(const std::string& documentTitle)
{
    return "Save changes to " + documentTitle + "?";
}

} // namespace shell
