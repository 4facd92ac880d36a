#include "section/TableLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace section {
namespace {

constexpr std::size_t kWidthsKept = 4;  // a window's layout asks about a few widths, again and again
constexpr double kNumbersInset = 2.0;   // a Numbers table's texts from its edges
constexpr double kNumbersRowGap = 2.0;  // between a Numbers table's lines

Role RoleOf(Tone tone)
{
    static constexpr Role kRoles[] = {Role::Ink, Role::Muted, Role::Breach};  // by Tone
    return kRoles[static_cast<int>(tone)];
}

// The text widths of a grid's two columns at a table width, and where the left column ends.
struct GridColumns {
    double split;
    double left;
    double right;
};
GridColumns ColumnsAt(double width)
{
    const double split = std::floor(width * kGridLeftShare);
    return {split, std::max(1.0, split - 2 * kTablePadding - 1), std::max(1.0, width - split - 2 * kTablePadding - 2)};
}

} // namespace

void TableLayouts::SetMeasure(MeasureText measure, double textSize)
{
    m_measure = std::move(measure);
    m_textSize = textSize;
    m_measured.clear();
    m_line = -1.0;
    Forget();
}

bool TableLayouts::SetTable(const Table& table)
{
    if (table == m_table)
        return false;
    m_table = table;
    Forget();
    // The texts that stay keep their measures; the others go.
    const std::string heading = m_table.title + m_table.note;
    std::unordered_set<std::string_view> kept{heading};
    for (const TableRow& row : m_table.rows)
        for (const std::vector<TableLine>* cell : {&row.left, &row.right})
            for (const TableLine& line : *cell)
                kept.insert(line.text);
    std::erase_if(m_measured, [&](const auto& entry) { return !kept.contains(entry.first); });
    return true;
}

void TableLayouts::Forget()
{
    m_least = -1.0;
    m_natural = -1.0;
    m_layouts.clear();
    m_heights.clear();
}

TableLayouts::Measured& TableLayouts::Of(const std::string& text) const { return m_measured[text]; }

double TableLayouts::LineHeight() const
{
    if (m_line < 0)
        m_line = m_measure ? m_measure("Xg", m_textSize).height : 0.0;
    return m_line;
}

double TableLayouts::WidthOf(const std::string& text) const
{
    Measured& measured = Of(text);
    if (measured.width < 0)
        measured.width = m_measure ? m_measure(text, m_textSize).width : 0.0;
    return measured.width;
}

double TableLayouts::WidestWordOf(const std::string& text) const
{
    Measured& measured = Of(text);
    if (measured.widestWord < 0) {
        measured.widestWord = 0.0;
        for (std::size_t at = text.find_first_not_of(' '); m_measure && at != std::string::npos;
             at = text.find_first_not_of(' ', at)) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            measured.widestWord = std::max(measured.widestWord, m_measure(std::string_view(text).substr(at, end - at), m_textSize).width);
            at = end;
        }
    }
    return measured.widestWord;
}

const std::vector<std::string>& TableLayouts::LinesOf(const std::string& text, double width) const
{
    Measured& measured = Of(text);
    for (const auto& [at, lines] : measured.lines)
        if (at == width)
            return lines;
    if (measured.lines.size() >= kWidthsKept)
        measured.lines.erase(measured.lines.begin());
    std::vector<std::string> lines;
    if (WidthOf(text) <= width || !m_measure) {
        lines.push_back(text);
    } else {
        for (const auto& [begin, end] : BreakLines(text, width, m_textSize, m_measure))
            lines.push_back(text.substr(begin, end - begin));
    }
    measured.lines.emplace_back(width, std::move(lines));
    return measured.lines.back().second;
}

double TableLayouts::LeastWidth() const
{
    if (m_least >= 0)
        return m_least;
    const auto widest = [&](const std::vector<TableLine>& cell, bool byWord) {
        double width = 0.0;
        for (const TableLine& line : cell)
            width = std::max(width, byWord ? WidestWordOf(line.text) : WidthOf(line.text));
        return width;
    };
    double least = 0.0;
    if (m_form == TableForm::Numbers) {
        for (const TableRow& row : m_table.rows)
            least = std::max({least, widest(row.left, false), widest(row.right, false)});
        least += 2 * kNumbersInset;
    } else {
        // The columns' text widths as ColumnsAt gives them, solved for the table's width.
        least = std::max(kGridLeast, WidthOf(m_table.title + m_table.note));
        for (const TableRow& row : m_table.rows) {
            least = std::max(least, std::ceil((widest(row.left, true) + 2 * kTablePadding + 2) / kGridLeftShare));
            least = std::max(least, std::ceil((widest(row.right, true) + 2 * kTablePadding + 3) / (1 - kGridLeftShare)));
        }
    }
    m_least = least;
    return m_least;
}

double TableLayouts::PreferredWidth() const
{
    if (m_form == TableForm::Grid)
        return std::max(kGridPreferred, LeastWidth());
    if (m_natural < 0) {
        double label = 0.0;
        double value = 0.0;
        for (const TableRow& row : m_table.rows) {
            if (!row.left.empty())
                label = std::max(label, WidthOf(row.left.front().text));
            if (!row.right.empty())
                value = std::max(value, WidthOf(row.right.front().text));
        }
        const double space = m_measure ? m_measure(" ", m_textSize).width : 0.0;
        m_natural = std::max(LeastWidth(), label + space + value + 2 * kNumbersInset);
    }
    return m_natural;
}

const TableLayout& TableLayouts::At(double width) const
{
    width = std::max(width, 1.0);
    for (const TableLayout& known : m_layouts)
        if (known.width == width)
            return known;
    if (m_layouts.size() >= kWidthsKept)
        m_layouts.erase(m_layouts.begin());
    m_layouts.push_back(LayOut(width, true));
    return m_layouts.back();
}

double TableLayouts::HeightAt(double width) const
{
    width = std::max(width, 1.0);
    for (const TableLayout& known : m_layouts)
        if (known.width == width)
            return known.height;
    for (const auto& [at, height] : m_heights)
        if (at == width)
            return height;
    if (m_heights.size() >= 2 * kWidthsKept)
        m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, LayOut(width, false).height);
    return m_heights.back().second;
}

TableLayout TableLayouts::Numbers(double width, bool drawn) const
{
    TableLayout layout;
    layout.width = width;
    const double step = LineHeight() + kNumbersRowGap;
    const double natural = PreferredWidth();
    layout.stacked = width < natural;
    const double room = std::max(1.0, width - 2 * kNumbersInset);
    const double valueRight = (layout.stacked ? width : natural) - kNumbersInset;
    double y = 1.0;
    for (const TableRow& row : m_table.rows) {
        if (!layout.stacked) {
            if (drawn) {
                if (!row.left.empty())
                    layout.drawing.items.emplace_back(Text{{kNumbersInset, y + 1}, Anchor::TopLeft, m_textSize,
                                                           row.left.front().text, RoleOf(row.left.front().tone)});
                if (!row.right.empty())
                    layout.drawing.items.emplace_back(Text{{valueRight, y + 1}, Anchor::TopRight, m_textSize,
                                                           row.right.front().text, RoleOf(row.right.front().tone)});
            }
            y += step;
            continue;
        }
        // The label's lines, then the value's under them at the right edge.
        for (const auto& [cell, anchor] : {std::pair(&row.left, Anchor::TopLeft), std::pair(&row.right, Anchor::TopRight)}) {
            if (cell->empty()) {
                y += step;
                continue;
            }
            const double x = anchor == Anchor::TopLeft ? kNumbersInset : valueRight;
            for (const std::string& text : LinesOf(cell->front().text, room)) {
                if (drawn)
                    layout.drawing.items.emplace_back(Text{{x, y + 1}, anchor, m_textSize, text, RoleOf(cell->front().tone)});
                y += step;
            }
        }
    }
    layout.height = layout.drawing.height = y;
    layout.drawing.width = width;
    return layout;
}

TableLayout TableLayouts::Grid(double width, bool drawn) const
{
    TableLayout layout;
    layout.width = width;
    const double line = LineHeight();
    double y = 0.0;

    // The heading: the title, then the note on the same line, both wrapping as one text.
    if (!m_table.title.empty() || !m_table.note.empty()) {
        const std::string heading = m_table.title + m_table.note;
        const std::size_t noteAt = m_table.title.size();
        std::size_t begin = 0;
        for (const std::string& text : LinesOf(heading, width)) {
            if (drawn) {
                begin = heading.find(text, begin);
                const std::size_t end = begin + text.size();
                if (begin < noteAt)
                    layout.drawing.items.emplace_back(
                        Text{{0, y + 1}, Anchor::TopLeft, m_textSize, heading.substr(begin, std::min(end, noteAt) - begin), Role::Ink});
                if (end > noteAt) {
                    const std::size_t from = std::max(begin, noteAt);
                    const double x = from > begin ? WidthOf(heading.substr(begin, from - begin)) : 0.0;
                    layout.drawing.items.emplace_back(
                        Text{{x, y + 1}, Anchor::TopLeft, m_textSize, heading.substr(from, end - from), Role::Muted});
                }
                begin = end;
            }
            y += line;
        }
        y += 2;
    }
    if (!m_table.rows.empty()) {
        const GridColumns columns = ColumnsAt(width);
        const double right = width - 0.5;
        const double top = y;
        const auto rule = [&](Xy from, Xy to) {
            if (drawn)
                layout.drawing.items.emplace_back(Polyline{{from, to}, {Role::Faint, 1.0}});
        };
        const auto place = [&](const std::vector<TableLine>& cell, double x, double textWidth, double from) {
            double at = from;
            for (const TableLine& text : cell)
                for (const std::string& piece : LinesOf(text.text, textWidth)) {
                    if (drawn)
                        layout.drawing.items.emplace_back(Text{{x, at}, Anchor::TopLeft, m_textSize, piece, RoleOf(text.tone)});
                    at += line;
                }
            return at - from;
        };
        rule({0, y + 0.5}, {right, y + 0.5});
        y += 1;
        for (const TableRow& row : m_table.rows) {
            const double left = place(row.left, kTablePadding + 1, columns.left, y + kTablePadding);
            const double rightHeight = place(row.right, columns.split + kTablePadding + 1, columns.right, y + kTablePadding);
            y += std::max({left, rightHeight, line}) + 2 * kTablePadding;
            rule({0, y + 0.5}, {right, y + 0.5});
            y += 1;
        }
        for (const double x : {0.5, columns.split + 0.5, right})
            rule({x, top}, {x, y});
    }
    layout.height = layout.drawing.height = y;
    layout.drawing.width = width;
    return layout;
}

DetailsPlace PlaceDetails(const TableLayouts& checks, const TableLayouts& summary, double width, double gap)
{
    DetailsPlace place;
    const double summaryWidth = summary.PreferredWidth();
    place.sideBySide = width >= checks.PreferredWidth() + gap + summaryWidth;
    if (place.sideBySide) {
        const double checksWidth = width - gap - summaryWidth;
        place.checks = {0, 0, checksWidth, checks.HeightAt(checksWidth)};
        place.summary = {checksWidth + gap, 0, summaryWidth, summary.HeightAt(summaryWidth)};
        place.height = std::max(place.checks.height, place.summary.height);
    } else {
        place.checks = {0, 0, width, checks.HeightAt(width)};
        const double below = std::min(width, summaryWidth);
        place.summary = {0, place.checks.height + gap, below, summary.HeightAt(below)};
        place.height = place.summary.Bottom();
    }
    return place;
}

} // namespace section
