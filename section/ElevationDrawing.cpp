#include "section/ElevationDrawing.h"

#include "document/TendraDoc.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

namespace section {

namespace {

std::string KindName(const ElevationLine& line)
{
    if (line.kind == CTendraDoc::kStraightKind)
        return "S";
    if (line.kind == CTendraDoc::kDrapedKind)
        return "D";
    return std::to_string(line.kind);
}

double BeamLengthOf(const Elevation& e)
{
    return e.beamLength > 0.0 ? e.beamLength : (e.stations.empty() ? 0.0 : *std::max_element(e.stations.begin(), e.stations.end()));
}

Role RoleOf(const ElevationLine& line)
{
    if (line.kind == CTendraDoc::kDrapedKind)
        return Role::Draped;
    return line.kind < CTendraDoc::kStraightKind ? GroupRole(line.kind) : Role::Straight;
}

// The depth at which a line ends (its last drawn station), or NaN when it draws nothing.
double EndDepth(const ElevationLine& line, const Elevation& e)
{
    double depth = std::nan("");
    for (std::size_t s = 0; s < line.depths.size() && s < e.stations.size(); ++s)
        if (std::isfinite(line.depths[s]))
            depth = line.depths[s];
    return depth;
}

} // namespace

ElevationTexts LayOutElevationTexts(const Canvas& canvas, const Elevation& e, bool usUnits)
{
    ElevationTexts texts;
    const double size = canvas.textSize;
    const double length = BeamLengthOf(e);
    const std::string unit = usUnits ? " ft" : " m";
    const std::string caption = "Beam length " + fw::FormatFixed(length, 0, usUnits ? 2 : 3) + unit + ", depth "
                                + fw::FormatFixed(e.beamHeight, 0, usUnits ? 2 : 3) + unit + " (vertical scale stretched)";

    // One label per end depth: the row groups that end there, in the order they are listed.
    struct Group {
        double depth;
        std::string text;
        Role role;
        int lastRow;
    };
    std::vector<Group> groups;
    for (const ElevationLine& line : e.lines) {
        const double depth = EndDepth(line, e);
        if (!std::isfinite(depth))
            continue;
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return std::abs(g.depth - depth) < 1e-9; });
        const std::string part = KindName(line) + " x" + std::to_string(line.count);
        const std::string row = "Row " + std::to_string(line.row + 1) + " ";
        if (same == groups.end()) {
            groups.push_back({depth, row + part, RoleOf(line), line.row});
            continue;
        }
        same->text += same->lastRow == line.row ? ", " + part : ", " + row + part;
        same->lastRow = line.row;
        if (same->role != RoleOf(line))
            same->role = Role::Ink;
    }
    double labelWidth = 0;
    for (const Group& g : groups)
        labelWidth = std::max(labelWidth, canvas.measure(g.text, size).width);

    const double step = canvas.measure("Mg", size).height;
    const double captionWidth = std::max(1.0, canvas.width - 8);
    texts.caption = WrapText(caption, captionWidth, size, canvas.measure);
    const double captionHeight = step * static_cast<double>(texts.caption.size());
    texts.plot = {16, 24, canvas.width - 16 - (std::ceil(labelWidth) + 14), canvas.height - 24 - (captionHeight + 16)};
    texts.captionBox = {4, texts.plot.Bottom() + 10, captionWidth, captionHeight};
    if (!(e.beamHeight > 0.0))
        return texts;

    // The labels from the top down, each at least a line below the one above; pushed back up
    // from the bottom of the plot when they run past it.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.depth < b.depth; });
    const double left = texts.plot.Right() + 6;
    const auto lineY = [&](const Group& g) { return texts.plot.top + g.depth / e.beamHeight * texts.plot.height; };
    std::vector<double> tops;
    double lastTop = -1e9;
    for (const Group& g : groups) {
        lastTop = std::max(lineY(g) - step / 2, lastTop + step);
        tops.push_back(lastTop);
    }
    double limit = texts.plot.Bottom() + 8 - step;
    for (std::size_t i = tops.size(); i-- > 0;) {
        tops[i] = std::min(tops[i], limit);
        limit = tops[i] - step;
    }
    for (std::size_t i = 0; i < groups.size(); ++i)
        texts.labels.push_back({{left, tops[i], canvas.measure(groups[i].text, size).width + 1, step}, groups[i].text,
                                groups[i].role, lineY(groups[i])});
    return texts;
}

Drawing DrawElevation(const Elevation& e, bool usUnits, const Canvas& canvas)
{
    Drawing d;
    d.width = canvas.width;
    d.height = canvas.height;
    const auto box = [&](const Box& b, Role fill, Pen pen) {
        d.items.emplace_back(Polygon{{{b.left, b.top}, {b.Right(), b.top}, {b.Right(), b.Bottom()}, {b.left, b.Bottom()}}, fill, pen});
    };
    const auto line = [&](Xy a, Xy b, Pen pen) { d.items.emplace_back(Polyline{{a, b}, pen}); };
    box({0, 0, canvas.width, canvas.height}, Role::Ground, {});
    d.groundEnd = d.items.size();
    const double size = canvas.textSize;
    const ElevationTexts texts = LayOutElevationTexts(canvas, e, usUnits);
    const Box& plot = texts.plot;
    const double length = BeamLengthOf(e);
    if (!(length > 0.0) || !(e.beamHeight > 0.0) || plot.width < 10 || plot.height < 10) {
        d.items.emplace_back(Text{{canvas.width / 2, canvas.height / 2}, Anchor::Centre, size, "No beam length or height to draw"});
        return d;
    }
    const auto X = [&](double x) { return plot.left + x / length * plot.width; };
    const auto Y = [&](double depth) { return plot.top + depth / e.beamHeight * plot.height; };

    // The beam, top edge at depth 0; the stations as ticks under it.
    box({X(0), Y(0), X(length) - X(0), Y(e.beamHeight) - Y(0)}, Role::Concrete, {Role::Outline, 1.2});
    for (double x : e.stations)
        if (x >= 0.0 && x <= length)
            line({X(x), Y(e.beamHeight)}, {X(x), Y(e.beamHeight) + 5}, {Role::Faint, 1.0});

    for (double x : e.holdDownPoints) {
        if (!(x >= 0.0 && x <= length))
            continue;
        line({X(x), plot.top - 6}, {X(x), Y(e.beamHeight)}, {Role::Draped, 1.0, Dash::Dashed});
        d.items.emplace_back(Text{{X(x), plot.top - 7}, Anchor::Bottom, size, "HD"});
    }

    // Each row group through its stations; a debond group's debonded length as a bar at each end.
    for (const ElevationLine& row : e.lines) {
        const bool draped = row.kind == CTendraDoc::kDrapedKind;
        const bool debonded = row.kind < CTendraDoc::kStraightKind;
        const Role role = RoleOf(row);
        Polyline path{{}, {role, draped ? 1.8 : 1.2}};
        for (std::size_t s = 0; s < row.depths.size() && s < e.stations.size(); ++s)
            if (std::isfinite(row.depths[s]))
                path.points.push_back({X(e.stations[s]), Y(row.depths[s])});
        if (path.points.empty())
            continue;
        const std::vector<Xy> points = path.points;
        d.items.emplace_back(std::move(path));
        if (draped)
            for (const Xy& point : points)
                d.items.emplace_back(Circle{point, 2.2, role, {role, 1.8}});
        if (debonded && row.debondedLength > 0.0) {
            const double y = points.front().y;
            const double reach = std::min(row.debondedLength, length);
            line({X(0), y}, {X(reach), y}, {role, 5.0});
            line({X(length - reach), y}, {X(length), y}, {role, 5.0});
        }
    }

    // A label per line beyond the beam's end; a leader where it had to move off its line.
    for (const ElevationLabel& label : texts.labels) {
        const double middle = label.box.Centre().y;
        if (std::abs(middle - label.lineY) > 2)
            line({X(length), label.lineY}, {label.box.left - 1, middle}, {Role::Faint, 0.8});
        d.items.emplace_back(Text{{label.box.left, middle}, Anchor::Left, size, label.text, label.role});
    }

    // Length and height, in the form's units.
    const double step = texts.captionBox.height / static_cast<double>(std::max<std::size_t>(1, texts.caption.size()));
    for (std::size_t i = 0; i < texts.caption.size(); ++i)
        d.items.emplace_back(Text{{texts.captionBox.Centre().x, texts.captionBox.top + step * static_cast<double>(i)}, Anchor::Top,
                                  size, texts.caption[i]});
    return d;
}

} // namespace section
