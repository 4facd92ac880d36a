#include "BenchSupport.h"

#include "framework/Archive.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

namespace {

// A closed outline of `count` points (the last repeats the first): a flat bottom from the
// lower-left corner, then an arch over the top, in the section units of the beam (ft or m).
std::string Outline(int count, double width, double height)
{
    std::string text;
    const int bottom = count / 4;  // points along the bottom edge
    const double pi = std::acos(-1.0);
    for (int i = 0; i < count - 1; ++i) {
        double x = 0.0;
        double y = 0.0;
        if (i < bottom) {
            x = width * i / bottom;
        } else {
            const double t = pi * (i - bottom) / (count - 1 - bottom);
            x = width * 0.5 * (1.0 + std::cos(t));
            y = height * std::sin(t);
        }
        text += fw::FormatFixed(x, 0, 4) + " " + fw::FormatFixed(y, 0, 4) + "\r\n";
    }
    text += "0.0000 0.0000\r\n";
    return text;
}

// The closed outline of `coord` (x y a line) through `count` points: each edge cut into pieces in
// proportion to its length.
std::string Densified(const std::string& coord, int count)
{
    std::vector<std::pair<double, double>> corners;
    for (std::size_t at = 0; at < coord.size();) {
        const std::size_t end = std::min(coord.find('\n', at), coord.size());
        const std::string line = coord.substr(at, end - at);
        char* rest = nullptr;
        const double x = std::strtod(line.c_str(), &rest);
        const double y = std::strtod(rest, nullptr);
        if (!line.empty() && line != "\r")
            corners.emplace_back(x, y);
        at = end + 1;
    }
    if (corners.size() < 2 || count <= static_cast<int>(corners.size()))
        return coord;
    double perimeter = 0.0;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        perimeter += std::hypot(corners[i + 1].first - corners[i].first, corners[i + 1].second - corners[i].second);
    const int edges = static_cast<int>(corners.size()) - 1;
    const int pieces = count - 1;
    std::string text;
    int made = 0;
    double along = 0.0;
    for (int i = 0; i < edges; ++i) {
        const auto [x0, y0] = corners[static_cast<std::size_t>(i)];
        const auto [x1, y1] = corners[static_cast<std::size_t>(i) + 1];
        along += std::hypot(x1 - x0, y1 - y0);
        // Every edge keeps at least one piece; the last takes what is left.
        const int upTo = i + 1 == edges ? pieces : std::max(made + 1, static_cast<int>(std::lround(pieces * along / perimeter)));
        const int n = std::min(upTo, pieces - (edges - i - 1)) - made;
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            text += fw::FormatFixed(x0 + t * (x1 - x0), 0, 6) + " " + fw::FormatFixed(y0 + t * (y1 - y0), 0, 6) + "\r\n";
        }
        made += n;
    }
    text += fw::FormatFixed(corners.back().first, 0, 6) + " " + fw::FormatFixed(corners.back().second, 0, 6) + "\r\n";
    return text;
}

} // namespace

void WriteExample(const TempFolder& folder, const std::string& example, int outlinePoints)
{
    // The examples of this source tree, unless TENDRA_EXAMPLES names others.
    folder.CopyFrom(std::getenv("TENDRA_EXAMPLES") ? ExamplePath(example)
                                                   : std::string(TENDRA_BENCH_EXAMPLES) + "/" + example);
    folder.Write("coord.dat", Densified(folder.Read("coord.dat"), outlinePoints));
}

void WriteHandOver(const TempFolder& folder, const HandOver& handOver)
{
    folder.Write("beam.dat", std::to_string(handOver.beamType) + " \"" + (handOver.metric ? "m" : "e") + "\" " +
                                 fw::FormatShortest(handOver.beamHeight) + "\r\n");
    const double length = handOver.metric ? 36.0 : 120.0;
    std::string stations;
    for (int i = 0; i < handOver.stations; ++i)
        stations += fw::FormatFixed(handOver.stations > 1 ? length * i / (handOver.stations - 1) : 0.0, 0, 4) + "\r\n";
    folder.Write("location.dat", stations);
    if (handOver.outlinePoints > 0)
        folder.Write("coord.dat", Outline(handOver.outlinePoints, handOver.metric ? 1.2 : 4.0, handOver.beamHeight));
}


void LoadLayout(CTendraDoc& doc, const std::string& bytes)
{
    fw::Archive archive = fw::Archive::ForLoading(bytes);
    doc.Serialize(archive);
}

void FillKib(const CTendraView& view, const std::function<void(int, const std::string&)>& type)
{
    constexpr int kWebColumn = 8;
    const std::string debond[] = {"1", "2", "3", "4"};
    const fw::ControlModel& controls = view.Controls();
    for (int row = 1; row <= 8; ++row)
        for (int column = 0; column <= kWebColumn; ++column) {
            const int id = ids::GridCellId(row, column);
            if (!controls.IsShown(id) || !controls.IsEnabled(id))
                continue;
            std::string code = "S";
            if (column == kWebColumn)
                code = row >= 6 ? "D" : "S";
            else if (row == 1 && column < 4)
                code = debond[column];
            type(id, code);
        }
}

namespace {

// Every offered cell of a 9 x 28 custom grid: straight strands, a debond group in the bottom
// row and draped strands in the top rows of the centre column.
void FillCustom(Form& form)
{
    for (const auto& [box, size] : {std::pair(ids::kRows, "9"), std::pair(ids::kColumns, "28")}) {
        form.View().Controls().UserEditText(box, size);
        form.View().Controls().UserFinishEdit(box);
    }
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column < CTendraView::kRuleColumns; ++column) {
            if (!form.View().Controls().IsShown(ids::GridCellId(row, column)))
                continue;
            std::string code = "S";
            if (row == 1 && column < 3)
                code = "5";
            else if (column == 13 && row >= 7)
                code = "D";
            form.Type(row, column, code);
        }
}

// The draped-strand geometry and the debond lengths in range, so that the input check passes.
void CompleteBoxes(Form& form, Form::Kind kind)
{
    fw::ControlModel& controls = form.View().Controls();
    if (kind == Form::Kind::Kib120) {
        controls.UserEditText(ids::kDrapeEndDepth, "10");
        controls.UserEditText(ids::kDrapeEndSpacing, "4");
        controls.UserEditText(ids::kHoldDownDistance, "48");
        for (int group = 1; group <= 4; ++group)
            controls.UserEditText(ids::kDebondLengthBoxes[group], std::to_string(5 * group));
    } else {
        controls.UserEditText(ids::kDrapeEndDepth, "0.3");
        controls.UserEditText(ids::kDrapeEndSpacing, "50");
        controls.UserEditText(ids::kHoldDownDistance, "14");
        controls.UserEditText(ids::kDebondLengthBoxes[5], "3");
    }
    form.View().UpdateData(true);
}

} // namespace

Form::Form(Kind kind, int stations, int outlinePoints)
{
    HandOver handOver;
    handOver.stations = stations;
    handOver.outlinePoints = outlinePoints;
    if (kind == Kind::Custom9x28) {
        handOver.beamType = 99;
        handOver.metric = true;
        handOver.beamHeight = 1.8;
    }
    WriteHandOver(m_folder, handOver);
    m_doc = std::make_unique<CTendraDoc>(m_ui, m_folder.Path());
    m_view = std::make_unique<CTendraView>(*m_doc);
    m_view->OnInitialUpdate();
    if (kind == Kind::Kib120)
        FillKib(*m_view, [this](int id, const std::string& code) { m_view->Controls().UserEditText(id, code); });
    else
        FillCustom(*this);
    CompleteBoxes(*this, kind);
}

void Form::Type(int row, int column, const std::string& text)
{
    m_view->Controls().UserEditText(ids::GridCellId(row, column), text);
}

} // namespace bench
