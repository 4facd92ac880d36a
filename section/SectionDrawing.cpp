#include "section/SectionDrawing.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace section {

namespace {

constexpr double kMargin = 14.0;
constexpr double kLegendLeast = 50.0;  // the band under the drawing: two lines of legend
constexpr double kScaleBarRoom = 130.0;  // the scale bar and its label, left of the legend
constexpr double kScaleBarMost = 110.0;  // longest scale bar
constexpr double kMarker = 5.0;          // legend symbols
constexpr const char* kZoomNote = "Zoom in (wheel or +) to read the debond groups";

void AddCircle(Drawing& d, Xy at, double r, Role fill, Pen pen) { d.items.emplace_back(Circle{at, r, fill, pen}); }
void AddLine(Drawing& d, Xy a, Xy b, Pen pen) { d.items.emplace_back(Polyline{{a, b}, pen}); }
void AddBox(Drawing& d, const Box& b, Role fill, Pen pen = {})
{
    d.items.emplace_back(Polygon{{{b.left, b.top}, {b.Right(), b.top}, {b.Right(), b.Bottom()}, {b.left, b.Bottom()}}, fill, pen});
}

void AddStrand(Drawing& d, Xy at, double r, StrandKind kind, int group)
{
    switch (kind) {
    case StrandKind::Straight:
        AddCircle(d, at, r, Role::Straight, {Role::Ink, 0.8});
        break;
    case StrandKind::Draped: {
        const double h = r * 1.2;
        d.items.emplace_back(Polygon{{{at.x, at.y - h}, {at.x + h, at.y}, {at.x, at.y + h}, {at.x - h, at.y}}, Role::Draped, {Role::Ink, 0.8}});
        break;
    }
    case StrandKind::Debonded:
        AddCircle(d, at, r, Role::Ground, {GroupRole(group), std::max(1.5, r * 0.35)});
        break;
    }
}

void AddCross(Drawing& d, Xy at, double half, Pen pen)
{
    AddLine(d, {at.x - half, at.y - half}, {at.x + half, at.y + half}, pen);
    AddLine(d, {at.x - half, at.y + half}, {at.x + half, at.y - half}, pen);
}

void AddPlus(Drawing& d, Xy at, double half, Pen pen)
{
    AddLine(d, {at.x - half, at.y}, {at.x + half, at.y}, pen);
    AddLine(d, {at.x, at.y - half}, {at.x, at.y + half}, pen);
}

Box Square(Xy at, double half) { return {at.x - half, at.y - half, 2 * half, 2 * half}; }

// The longest round length (1, 2 or 5 times a power of ten) no longer than `most`.
double NiceLengthAtMost(double most)
{
    if (!(most > 0.0) || !std::isfinite(most))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= most * (1 + 1e-12))
            return step * power;
    return power;
}

// One entry of the legend: a symbol and its name.
enum class Symbol { Straight, Draped, Debonded, Blocked, Free, Centroid, None };
struct LegendItem {
    Symbol symbol;
    int group;
    std::string label;
    Role role;
    bool ownLine = false;  // a line of the note: nothing beside it in the band
};

std::vector<LegendItem> LegendItems(const SectionGeometry& geometry, bool note)
{
    std::array<bool, 10> groups{};
    for (const StrandMark& s : geometry.strands)
        if (s.kind == StrandKind::Debonded)
            groups[static_cast<std::size_t>(std::clamp(s.group, 0, 9))] = true;
    std::vector<LegendItem> items{{Symbol::Straight, -1, "Straight", Role::Ink}, {Symbol::Draped, -1, "Draped", Role::Ink}};
    for (int g = 0; g < 10; ++g)
        if (groups[static_cast<std::size_t>(g)])
            items.push_back({Symbol::Debonded, g, "Debond " + std::to_string(g), Role::Ink});
    items.push_back({Symbol::Blocked, -1, "Blocked", Role::Ink});
    items.push_back({Symbol::Free, -1, "Free", Role::Ink});
    items.push_back({Symbol::Centroid, -1, "CG strands", Role::Ink});
    if (note)  // first, so that a full legend never leaves it out
        items.insert(items.begin(), {Symbol::None, -1, kZoomNote, Role::Muted});
    return items;
}

void AddSymbol(Drawing& d, const LegendItem& item, Xy at)
{
    switch (item.symbol) {
    case Symbol::Straight: AddStrand(d, at, kMarker, StrandKind::Straight, -1); break;
    case Symbol::Draped: AddStrand(d, at, kMarker, StrandKind::Draped, -1); break;
    case Symbol::Debonded: AddStrand(d, at, kMarker, StrandKind::Debonded, item.group); break;
    case Symbol::Blocked: AddCross(d, at, 4, {Role::Faint, 1.0}); break;
    case Symbol::Free: AddCircle(d, at, 2, Role::Faint, {}); break;
    case Symbol::Centroid: AddPlus(d, at, 5, {Role::Centroid, 1.2}); break;
    case Symbol::None: break;
    }
}

// Where the legend goes: a band under the drawing, or a column beside it when the canvas is
// wide and low enough that the section is drawn larger so.
struct LegendPlace {
    bool column = false;
    Box drawingArea;
    Box legend;                // the band or the column
    std::vector<Xy> itemAt;    // each item's symbol centre
    Xy scaleBar;               // the bar's left end
};

double ItemWidth(const LegendItem& item, const Canvas& canvas)
{
    const double text = canvas.measure(item.label, canvas.textSize).width;
    return item.symbol == Symbol::None ? text + 10 : 26 + text;
}

// The band's items: a note wider than the band's room wraps at its spaces, a line an item.
std::vector<LegendItem> BandItems(const std::vector<LegendItem>& items, const Canvas& canvas)
{
    const double room = canvas.width - 2 * kMargin - kScaleBarRoom;
    std::vector<LegendItem> band;
    for (const LegendItem& item : items) {
        if (item.symbol != Symbol::None || ItemWidth(item, canvas) <= room) {
            band.push_back(item);
            continue;
        }
        for (std::string& text : WrapText(item.label, room - ItemWidth({Symbol::None, -1, "", item.role}, canvas),
                                          canvas.textSize, canvas.measure))
            band.push_back({Symbol::None, -1, std::move(text), item.role, true});
    }
    return band;
}

LegendPlace BandPlace(const std::vector<LegendItem>& items, const Canvas& canvas, double line)
{
    LegendPlace place;
    const double firstX = kMargin + kScaleBarRoom;
    double x = firstX;
    int lines = 1;
    bool lineEnded = false;  // by a line of the note
    std::vector<std::pair<double, int>> at;
    // The drawing keeps most of a low canvas: items past the band's last line are left out.
    const double most = std::max(kLegendLeast, canvas.height * 0.4);
    for (const LegendItem& item : items) {
        const double width = ItemWidth(item, canvas);
        if ((x + width > canvas.width - kMargin || lineEnded || item.ownLine) && x > firstX) {
            if (8 + lines * (line + 4) + line + 6 > most)
                break;
            x = firstX;
            ++lines;
        }
        at.emplace_back(x, lines - 1);
        x += width;
        lineEnded = item.ownLine;
    }
    const double band = std::max(kLegendLeast, 8 + (lines - 1) * (line + 4) + line + 6);
    place.legend = {0, canvas.height - kMargin - band, canvas.width, band + kMargin};
    place.drawingArea = {kMargin, kMargin, std::max(0.0, canvas.width - 2 * kMargin),
                         std::max(0.0, canvas.height - 2 * kMargin - band)};
    for (const auto& [ix, row] : at)
        place.itemAt.push_back({ix + 6, place.legend.top + 8 + row * (line + 4)});
    place.scaleBar = {kMargin, place.legend.top + 4};
    return place;
}

LegendPlace ColumnPlace(const std::vector<LegendItem>& items, const Canvas& canvas, double line)
{
    LegendPlace place;
    place.column = true;
    double width = kScaleBarRoom;
    for (const LegendItem& item : items)
        width = std::max(width, ItemWidth(item, canvas));
    const double left = canvas.width - kMargin - width;
    place.legend = {left - kMargin / 2, 0, canvas.width - left + kMargin / 2, canvas.height};
    place.drawingArea = {kMargin, kMargin, std::max(0.0, left - 2 * kMargin), std::max(0.0, canvas.height - 2 * kMargin)};
    double y = kMargin + 6;
    for (std::size_t i = 0; i < items.size(); ++i, y += line + 4)
        place.itemAt.push_back({left + 6, y});
    place.scaleBar = {left, y + 4};
    return place;
}

double FitScale(const Box& area, const Bounds& b)
{
    if (b.Width() <= 1e-9 && b.Height() <= 1e-9)
        return 100.0;
    const double width = std::max(b.Width(), 1e-9);
    const double height = std::max(b.Height(), 1e-9);
    return std::max(std::min(area.width / width, area.height / height), 1e-9);
}

double StrandRadius(const SectionInput& input, double scale, double perLength)
{
    double spacing = std::numeric_limits<double>::infinity();
    for (double s : {input.horzSpacing, input.vertSpacing})
        if (s > 0.0)
            spacing = std::min(spacing, s / perLength * scale);
    if (!std::isfinite(spacing))
        spacing = 16.0;
    return std::clamp(0.36 * spacing, kMinStrandRadius, kMaxStrandRadius);
}

Point BoundsCentre(const Bounds& b) { return {(b.left + b.right) / 2, (b.bottom + b.top) / 2}; }

PictureLayout LayOut(const SectionInput& input, const SectionGeometry& geometry, const SectionSummary& summary,
                     const Canvas& canvas, const PictureZoom& zoom, bool note)
{
    PictureLayout out;
    Drawing& d = out.drawing;
    d.width = canvas.width;
    d.height = canvas.height;
    const double line = canvas.measure("Mg", canvas.textSize).height;
    const std::vector<LegendItem> columnItems = LegendItems(geometry, note);
    std::vector<LegendItem> items = BandItems(columnItems, canvas);

    // The legend where it leaves the section the larger scale; a column only when it fits.
    const Bounds& b = geometry.bounds;
    LegendPlace place = BandPlace(items, canvas, line);
    const LegendPlace column = ColumnPlace(columnItems, canvas, line);
    if (column.scaleBar.y + 2 * line < canvas.height && FitScale(column.drawingArea, b) > FitScale(place.drawingArea, b) * 1.05) {
        place = column;
        items = columnItems;
    }

    PictureMapping& m = out.mapping;
    m.area = place.drawingArea;
    m.scale = FitScale(m.area, b) * zoom.Factor();
    m.centre = zoom.Fitted() || !zoom.Centre() ? BoundsCentre(b) : *zoom.Centre();
    const double perLength = geometry.unitsPerLength;
    const double r = StrandRadius(input, m.scale, perLength);
    out.strandRadius = r;

    // The ground and the outline: filled concrete, or a light dashed box without an outline.
    AddBox(d, {0, 0, canvas.width, canvas.height}, Role::Ground);
    std::vector<Xy> outline;
    outline.reserve(geometry.outline.size());
    for (const Point& p : geometry.outline)
        outline.push_back(m.Map(p));
    if (geometry.schematic)
        d.items.emplace_back(Polygon{outline, Role::None, {Role::Faint, 1.0, Dash::Dashed}});
    else
        d.items.emplace_back(Polygon{outline, Role::Concrete, {Role::Outline, 1.5}});
    d.groundEnd = d.items.size();

    // Positions, then strands, then their digits over all of them.
    const double dot = std::max(1.5, r * 0.25);
    for (const PositionMark& free : geometry.emptyPositions)
        AddCircle(d, m.Map(free.at), dot, Role::Faint, {});
    std::vector<Box> obstacles;
    for (const PositionMark& blocked : geometry.blockedPositions) {
        const Xy at = m.Map(blocked.at);
        AddCross(d, at, r * 0.6, {Role::Faint, 1.0});
        obstacles.push_back(Square(at, r * 0.6));
    }
    std::vector<Xy> centres;
    std::vector<bool> debonded;
    for (const StrandMark& strand : geometry.strands) {
        centres.push_back(m.Map(strand.at));
        debonded.push_back(strand.kind == StrandKind::Debonded);
        AddStrand(d, centres.back(), r, strand.kind, strand.group);
        const std::pair<int, int> at{strand.column, strand.row};
        if (std::find(input.marked.begin(), input.marked.end(), at) != input.marked.end())
            AddCircle(d, centres.back(), r + std::max(2.5, 0.45 * r), Role::None, {Role::Proposal, 2.0});
    }
    if (std::find(debonded.begin(), debonded.end(), true) != debonded.end()) {
        const double size = std::clamp(r * 1.27, 8.7, 12.0);
        const TextExtent zero = canvas.measure("0", size);
        const TextExtent digit{zero.width + 2, zero.height};
        // Digits may use the margins round the drawing, which stay clear of the legend.
        const Box within{m.area.left - kMargin + 1, m.area.top - kMargin + 1, m.area.width + 2 * kMargin - 2,
                         m.area.height + 2 * kMargin - 2};
        const auto boxes = GroupDigitBoxes(centres, debonded, r, digit, obstacles, within);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!debonded[i])
                continue;
            if (!boxes[i]) {
                ++out.digitsLeftOut;
                continue;
            }
            const Box& box = *boxes[i];
            if (!box.Contains(centres[i]))  // beside its ring: on a plate, readable over anything
                AddBox(d, box, Role::Plate);
            const int group = geometry.strands[i].group;
            d.items.emplace_back(Text{box.Centre(), Anchor::Centre, size, std::to_string(group), GroupRole(group)});
        }
    }

    // The strands' centroid at midspan, and the section's centroid line with an outline.
    if (summary.centroidMidspan && !geometry.strands.empty()) {
        double sumX = 0.0;
        for (const StrandMark& s : geometry.strands)
            sumX += s.at.x;
        AddPlus(d, m.Map({sumX / static_cast<double>(geometry.strands.size()), *summary.centroidMidspan / perLength}), r + 4,
                {Role::Centroid, 1.4});
    }
    if (summary.section && !outline.empty()) {
        const auto [lo, hi] = std::minmax_element(outline.begin(), outline.end(), [](Xy a, Xy c) { return a.x < c.x; });
        const double y = m.Map({0.0, summary.section->centroidY / perLength}).y;
        AddLine(d, {lo->x - 6, y}, {hi->x + 6, y}, {Role::Outline, 1.0, Dash::DashDot});
    }

    // The legend on its own ground, so a zoomed section never runs under it.
    AddBox(d, place.legend, Role::Ground);
    const double pixelsPerUnit = m.scale / perLength;  // per inch or millimetre
    const double length = NiceLengthAtMost(kScaleBarMost / pixelsPerUnit);
    const double pixels = length * pixelsPerUnit;
    const Xy s = place.scaleBar;
    const Pen bar{Role::Ink, 1.2};
    AddLine(d, s, {s.x + pixels, s.y}, bar);
    AddLine(d, {s.x, s.y - 4}, {s.x, s.y + 4}, bar);
    AddLine(d, {s.x + pixels, s.y - 4}, {s.x + pixels, s.y + 4}, bar);
    d.items.emplace_back(Text{{s.x, s.y + 3}, Anchor::TopLeft, canvas.textSize,
                              fw::FormatShortest(length) + (input.usUnits ? " in" : " mm"), Role::Ink});
    for (std::size_t i = 0; i < place.itemAt.size(); ++i) {
        const Xy at = place.itemAt[i];
        AddSymbol(d, items[i], at);
        const double textX = items[i].symbol == Symbol::None ? at.x - 6 : at.x + 10;
        d.items.emplace_back(Text{{textX, at.y}, Anchor::Left, canvas.textSize, items[i].label, items[i].role});
    }
    return out;
}

} // namespace

void PictureZoom::Keep(Point centre, const Bounds& section)
{
    centre.x = std::clamp(centre.x, section.left, std::max(section.left, section.right));
    centre.y = std::clamp(centre.y, section.bottom, std::max(section.bottom, section.top));
    m_centre = centre;
}

void PictureZoom::Fit()
{
    m_factor = 1.0;
    m_centre.reset();
}

void PictureZoom::ZoomAt(Xy at, double steps, const PictureMapping& shown, const Bounds& section)
{
    const double factor = std::clamp(m_factor * std::pow(kStep, steps), 1.0, kMost);
    if (factor <= 1.0) {
        Fit();
        return;
    }
    const Point under = shown.Unmap(at);
    const double scale = shown.scale / m_factor * factor;
    const Xy middle = shown.area.Centre();
    m_factor = factor;
    Keep({under.x - (at.x - middle.x) / scale, under.y + (at.y - middle.y) / scale}, section);
}

void PictureZoom::Drag(double dx, double dy, const PictureMapping& shown, const Bounds& section)
{
    if (Fitted())
        return;
    Keep({shown.centre.x - dx / shown.scale, shown.centre.y + dy / shown.scale}, section);
}

bool PictureZoom::Press(Key key, const PictureMapping& shown, const Bounds& section)
{
    const double stepX = shown.area.width / 10;
    const double stepY = shown.area.height / 10;
    switch (key) {
    case Key::ZoomIn:
        if (m_factor >= kMost)
            return false;
        ZoomAt(shown.area.Centre(), 1, shown, section);
        return true;
    case Key::ZoomOut:
        if (Fitted())
            return false;
        ZoomAt(shown.area.Centre(), -1, shown, section);
        return true;
    case Key::Fit:
        if (Fitted())
            return false;
        Fit();
        return true;
    case Key::Left: case Key::Right: case Key::Up: case Key::Down:
        if (Fitted())
            return false;
        // An arrow shows more of the section on its side.
        Drag(key == Key::Left ? stepX : key == Key::Right ? -stepX : 0, key == Key::Up ? stepY : key == Key::Down ? -stepY : 0,
             shown, section);
        return true;
    }
    return false;
}

std::optional<PictureZoom::Key> PictureZoom::KeyOf(const res::KeyPress& press)
{
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named kKeys[] = {{"Plus", Key::ZoomIn}, {"Equal", Key::ZoomIn}, {"Minus", Key::ZoomOut},
                                      {"0", Key::Fit},       {"Home", Key::Fit},     {"Left", Key::Left},
                                      {"Right", Key::Right}, {"Up", Key::Up},        {"Down", Key::Down}};
    // Shift gives the plus on many keyboards.
    if ((press.modifiers & ~static_cast<unsigned>(res::kShift)) != 0)
        return std::nullopt;
    for (const Named& named : kKeys)
        if (named.name == press.key)
            return named.key;
    return std::nullopt;
}

std::vector<std::optional<Box>> GroupDigitBoxes(const std::vector<Xy>& centres, const std::vector<bool>& debonded,
                                                double r, TextExtent digit, const std::vector<Box>& obstacles,
                                                const Box& within)
{
    std::vector<std::optional<Box>> boxes(centres.size());
    const double w = digit.width;
    const double h = digit.height;
    const bool inside = 2 * r >= 1.1 * std::max(w, h);
    // Sides in order of preference, as offsets of the box's centre in radii and half boxes.
    struct Side {
        double rx, ry, bx, by;
    };
    static constexpr Side kSides[] = {{1, 0, 1, 0},       {-1, 0, -1, 0},     {0, -1, 0, -1},   {0, 1, 0, 1},
                                      {0.7, -0.7, 1, -1}, {-0.7, -0.7, -1, -1}, {0.7, 0.7, 1, 1}, {-0.7, 0.7, -1, 1}};
    const auto free = [&](const Box& box, std::size_t self) {
        if (!within.Contains(box))
            return false;
        for (std::size_t j = 0; j < centres.size(); ++j)
            if (j != self && box.Intersects(Square(centres[j], r)))
                return false;
        for (const Box& obstacle : obstacles)
            if (box.Intersects(obstacle))
                return false;
        for (std::size_t j = 0; j < self; ++j)
            if (boxes[j] && box.Intersects(*boxes[j]))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (!debonded[i])
            continue;
        const Xy at = centres[i];
        if (inside) {
            boxes[i] = Box{at.x - w / 2, at.y - h / 2, w, h};
            continue;
        }
        for (const Side& side : kSides) {
            const Xy c{at.x + side.rx * (r + 1) + side.bx * w / 2, at.y + side.ry * (r + 1) + side.by * h / 2};
            if (const Box box{c.x - w / 2, c.y - h / 2, w, h}; free(box, i)) {
                boxes[i] = box;
                break;
            }
        }
    }
    return boxes;
}

PictureLayout DrawSection(const SectionInput& input, const SectionGeometry& geometry, const SectionSummary& summary,
                          const Canvas& canvas, const PictureZoom& zoom)
{
    PictureLayout layout = LayOut(input, geometry, summary, canvas, zoom, false);
    // Digits with no place: the legend says how to read them, in room of its own.
    if (layout.digitsLeftOut > 0)
        layout = LayOut(input, geometry, summary, canvas, zoom, true);
    return layout;
}

} // namespace section
