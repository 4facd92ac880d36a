#include "app/TextTable.h"

#include "app/DrawingPainter.h"
#include "app/TextConversions.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int kPadding = 3;          // inside each cell of a grid
constexpr int kMinGridWidth = 160;
constexpr int kGridHintWidth = 400;
constexpr std::size_t kWidthsKept = 4;  // a layout asks about a few widths, again and again
constexpr double kLeftShare = 0.6;   // of a grid's width

QColor ColourOf(TextTable::Style style, const QPalette& palette)
{
    switch (style) {
    case TextTable::Style::Note: return palette.color(QPalette::PlaceholderText);
    case TextTable::Style::Warning: return QColourOf(section::Role::Breach);
    case TextTable::Style::Plain: break;
    }
    return palette.color(QPalette::WindowText);
}

QString Joined(const std::vector<TextTable::Line>& lines)
{
    QString text;
    for (const TextTable::Line& line : lines)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line.text;
    return text;
}

// The text widths of a grid's two columns at a table width.
std::pair<int, int> TextWidths(int width)
{
    const int left = static_cast<int>(width * kLeftShare);
    return {std::max(1, left - 2 * kPadding - 1), std::max(1, width - left - 2 * kPadding - 2)};
}

} // namespace

TextTable::TextTable(Form form, QWidget* parent) : QWidget(parent), m_form(form)
{
    // The height follows the width in both forms: Numbers stack their values when narrow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

TextTable::~TextTable() = default;

void TextTable::SetHeading(QString title, QString note)
{
    m_headingTitle = std::move(title);
    m_headingNote = std::move(note);
    Forget();
    updateGeometry();
    update();
}

void TextTable::SetRows(std::vector<Row> rows)
{
    if (rows == m_rows)
        return;
    // The layout around is asked again only when the size this table needs has changed.
    const QSize oldNatural = m_form == Form::Numbers ? NaturalSize() : QSize();
    const int oldHeight = m_form == Form::Grid && isVisible() ? heightForWidth(width()) : -1;
    const int oldLeast = LeastWidth();
    m_rows = std::move(rows);
    Forget();
    // The texts that stay keep their shapes and measures; the others go.
    QSet<QString> kept{m_headingTitle, m_headingNote};
    for (const Row& row : m_rows)
        for (const std::vector<Line>* cell : {&row.left, &row.right})
            for (const Line& line : *cell)
                kept.insert(line.text);
    for (auto it = m_shaped.begin(); it != m_shaped.end();)
        it = kept.contains(it->first) ? std::next(it) : m_shaped.erase(it);
    const bool resized = LeastWidth() != oldLeast || (m_form == Form::Numbers ? NaturalSize() != oldNatural
                                                                                : oldHeight < 0 || heightForWidth(width()) != oldHeight);
    if (resized)
        updateGeometry();
    update();
}

void TextTable::SetTable(const section::Table& table)
{
    if (FromLatin1(table.title) != m_headingTitle || FromLatin1(table.note) != m_headingNote)
        SetHeading(FromLatin1(table.title), FromLatin1(table.note));
    static constexpr Style kStyles[] = {Style::Plain, Style::Note, Style::Warning};  // by section::Tone
    const auto lines = [](const std::vector<section::TableLine>& cell) {
        std::vector<Line> shown;
        for (const section::TableLine& line : cell)
            shown.push_back({FromLatin1(line.text), kStyles[static_cast<int>(line.tone)]});
        return shown;
    };
    std::vector<Row> rows;
    for (const section::TableRow& row : table.rows)
        rows.push_back({lines(row.left), lines(row.right)});
    SetRows(std::move(rows));
}

QString TextTable::text() const
{
    QString text = m_headingTitle + m_headingNote;
    for (const Row& row : m_rows)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + Joined(row.left) + QLatin1Char('\t') + Joined(row.right);
    return text;
}

void TextTable::Forget(bool texts)
{
    m_natural = QSize();
    m_least = -1;
    m_layouts.clear();
    if (texts)
        m_shaped.clear();
}

TextTable::Shaped& TextTable::ShapedText(const QString& text) const { return m_shaped[text]; }

int TextTable::Advance(const QString& text) const
{
    Shaped& shaped = ShapedText(text);
    if (shaped.advance < 0)
        shaped.advance = QFontMetrics(font()).horizontalAdvance(text);
    return shaped.advance;
}

const std::vector<QStringView>& TextTable::LinesAt(const QString& text, int width) const
{
    Shaped& shaped = ShapedText(text);
    for (const auto& [at, lines] : shaped.breaks)
        if (at == width)
            return lines;
    if (shaped.breaks.size() >= kWidthsKept)
        shaped.breaks.erase(shaped.breaks.begin());
    // Greedy at the spaces, as a line of text breaks: as many words as fit, the spaces at a break
    // hanging past the line's end. A word wider than the line (the table is never that narrow)
    // gets a line of its own.
    // The lines are views of the table's own copy of the text, which lives as long as they do.
    std::vector<QStringView> lines;
    const QStringView all(m_shaped.find(text)->first);
    const int room = width;  // pixels, as Latin1Width measures
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;  // the end of the words that fit so far
        qsizetype at = start;
        while (at < all.size()) {
            qsizetype wordEnd = all.indexOf(QLatin1Char(' '), at);
            if (wordEnd < 0)
                wordEnd = all.size();
            if (end > start && Latin1Width(all.mid(start, wordEnd - start)) > room)
                break;
            end = wordEnd;
            at = wordEnd;
            while (at < all.size() && all[at] == QLatin1Char(' '))
                ++at;
            if (end == start)  // leading spaces only so far
                end = at;
        }
        lines.push_back(all.mid(start, end - start));
        start = at;
    }
    if (lines.empty())
        lines.push_back(all);
    shaped.breaks.emplace_back(width, std::move(lines));
    return shaped.breaks.back().second;
}

int TextTable::WrappedHeight(const QString& text, int width) const
{
    const std::size_t lines = LinesAt(text, width).size();
    return static_cast<int>(std::ceil(static_cast<double>(lines) * QFontMetricsF(font()).height()));
}

QSize TextTable::NaturalSize() const
{
    if (m_natural.isValid())
        return m_natural;
    const QFontMetrics metrics(font());
    int left = 0;
    int right = 0;
    for (const Row& row : m_rows) {
        if (!row.left.empty())
            left = std::max(left, Advance(row.left.front().text));
        if (!row.right.empty())
            right = std::max(right, Advance(row.right.front().text));
    }
    const int rows = static_cast<int>(m_rows.size());
    m_natural = QSize(left + metrics.horizontalAdvance(QLatin1Char(' ')) + right + 4, rows * (metrics.lineSpacing() + 2) + 1);
    return m_natural;
}

int TextTable::Latin1Width(QStringView text) const
{
    std::string latin1;
    latin1.reserve(static_cast<std::size_t>(text.size()));
    std::optional<QFontMetricsF> metrics;
    for (const QChar c : text) {
        const char byte = static_cast<char>(c.unicode() < 256 ? c.unicode() : '?');
        int& advance = m_advances[static_cast<unsigned char>(byte)];
        if (advance == 0) {
            if (!metrics)
                metrics.emplace(font());
            advance = std::max(1, static_cast<int>(std::ceil(metrics->horizontalAdvance(QChar(byte)) * shell::kSubpixels)));
        }
        latin1 += byte;
    }
    return shell::TextWidth(latin1, m_advances);
}

int TextTable::LeastOf(const QString& text, bool byWord) const
{
    Shaped& shaped = ShapedText(text);
    int& width = byWord ? shaped.widestWord : shaped.least;
    if (width >= 0)
        return width;
    width = 0;
    if (!byWord)
        width = Latin1Width(text);
    else
        for (const QStringView word : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, Latin1Width(word));
    return width;
}

int TextTable::LeastWidth() const
{
    if (m_least >= 0)
        return m_least;
    const auto widest = [&](const std::vector<Line>& lines, bool byWord) {
        int width = 0;
        for (const Line& line : lines)
            width = std::max(width, LeastOf(line.text, byWord));
        return width;
    };
    int least = 0;
    if (m_form == Form::Numbers) {
        for (const Row& row : m_rows)
            least = std::max({least, widest(row.left, false), widest(row.right, false)});
        least += 4;
    } else {
        // The columns' text widths as TextWidths gives them, solved for the table's width.
        least = std::max(kMinGridWidth, Latin1Width(m_headingTitle) + Latin1Width(m_headingNote));
        for (const Row& row : m_rows) {
            least = std::max(least, static_cast<int>(std::ceil((widest(row.left, true) + 2 * kPadding + 2) / kLeftShare)));
            least = std::max(least, static_cast<int>(std::ceil((widest(row.right, true) + 2 * kPadding + 3) / (1 - kLeftShare))));
        }
    }
    m_least = least;
    return m_least;
}

int TextTable::HeadingHeight() const
{
    if (m_headingTitle.isEmpty() && m_headingNote.isEmpty())
        return 0;
    return fontMetrics().lineSpacing() + 2;
}

const TextTable::GridLayout& TextTable::LayoutAt(int width) const
{
    for (const GridLayout& known : m_layouts)
        if (known.width == width)
            return known;
    if (m_layouts.size() >= kWidthsKept)
        m_layouts.erase(m_layouts.begin());
    GridLayout layout;
    layout.width = width;
    const auto [leftWidth, rightWidth] = TextWidths(width);
    const QFontMetrics plain(font());
    const auto measure = [&](const std::vector<Line>& lines, int textWidth) {
        int height = 0;
        for (const Line& line : lines) {
            const int h = WrappedHeight(line.text, textWidth);
            layout.lineHeights.push_back(h);
            height += h;
        }
        return height;
    };
    layout.height = m_rows.empty() ? 0 : 1;  // the top rule
    for (const Row& row : m_rows) {
        const int left = measure(row.left, leftWidth);
        const int right = measure(row.right, rightWidth);
        const int height = std::max({left, right, plain.lineSpacing()}) + 2 * kPadding;
        layout.rowHeights.push_back(height);
        layout.height += height + 1;
    }
    m_layouts.push_back(std::move(layout));
    return m_layouts.back();
}

int TextTable::heightForWidth(int width) const
{
    if (m_form == Form::Numbers)
        return Stacked(width) ? 2 * (NaturalSize().height() - 1) + 1 : NaturalSize().height();
    return HeadingHeight() + LayoutAt(std::max(width, 1)).height;
}

QSize TextTable::sizeHint() const
{
    if (m_form == Form::Numbers)
        return NaturalSize();
    return {kGridHintWidth, heightForWidth(kGridHintWidth)};
}

QSize TextTable::minimumSizeHint() const
{
    if (m_form == Form::Numbers)
        return {LeastWidth(), NaturalSize().height()};
    return {LeastWidth(), HeadingHeight()};
}

void TextTable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);

    if (m_form == Form::Numbers) {
        const QFontMetrics metrics(font());
        int left = 0;
        for (const Row& row : m_rows)
            if (!row.left.empty())
                left = std::max(left, Advance(row.left.front().text));
        const int lineHeight = metrics.lineSpacing() + 2;
        const bool stacked = Stacked(width());
        const int rowHeight = stacked ? 2 * lineHeight : lineHeight;
        const int valueRight = (stacked ? width() : NaturalSize().width()) - 2;
        const int valueLeft = stacked ? 2 : left + 2;
        int y = 1;
        for (const Row& row : m_rows) {
            if (y < dirty.bottom() + 1 && y + rowHeight > dirty.top()) {
                if (!row.left.empty())
                    painter.drawText(QRect(2, y, stacked ? valueRight - 2 : left, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                     row.left.front().text);
                if (!row.right.empty())
                    painter.drawText(QRect(valueLeft, stacked ? y + lineHeight : y, valueRight - valueLeft, lineHeight),
                                     Qt::AlignRight | Qt::AlignVCenter, row.right.front().text);
            }
            y += rowHeight;
        }
        return;
    }

    // The heading: its title, then the note on the same line.
    const int heading = HeadingHeight();
    if (heading > 0 && dirty.top() < heading) {
        const int titleWidth = fontMetrics().horizontalAdvance(m_headingTitle);
        painter.drawText(QRect(0, 0, titleWidth, heading), Qt::AlignLeft | Qt::AlignVCenter, m_headingTitle);
        painter.setPen(ColourOf(Style::Note, palette()));
        painter.drawText(QRect(titleWidth, 0, std::max(0, width() - titleWidth), heading), Qt::AlignLeft | Qt::AlignVCenter,
                         m_headingNote);
    }
    if (m_rows.empty())
        return;

    const GridLayout& layout = LayoutAt(width());
    const auto [leftWidth, rightWidth] = TextWidths(width());
    const int tableWidth = width() - 1;
    const int split = static_cast<int>(width() * kLeftShare);
    const QColor rule = palette().color(QPalette::Mid);
    std::size_t line = 0;
    int y = heading;
    painter.setPen(rule);
    painter.drawLine(0, y, tableWidth, y);
    ++y;
    const auto draw = [&](const std::vector<Line>& lines, int x, int top, int textWidth, bool shown) {
        int at = top;
        for (const Line& text : lines) {
            const int h = layout.lineHeights[line++];
            if (shown) {
                // Its lines as they break at this width, shaped once for it.
                Shaped& shaped = ShapedText(text.text);
                if (shaped.drawnAt != textWidth) {
                    shaped.drawn.clear();
                    for (const QStringView piece : LinesAt(text.text, textWidth)) {
                        QStaticText staticText(piece.toString());
                        staticText.setTextFormat(Qt::PlainText);
                        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
                        shaped.drawn.push_back(std::move(staticText));
                    }
                    shaped.drawnAt = textWidth;
                }
                painter.setPen(ColourOf(text.style, palette()));
                const double lineHeight = QFontMetricsF(font()).height();
                for (std::size_t k = 0; k < shaped.drawn.size(); ++k)
                    painter.drawStaticText(QPointF(x, at + static_cast<double>(k) * lineHeight), shaped.drawn[k]);
            }
            at += h;
        }
    };
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const int height = layout.rowHeights[r];
        const bool shown = y < dirty.bottom() + 1 && y + height > dirty.top();
        draw(m_rows[r].left, kPadding + 1, y + kPadding, leftWidth, shown);
        draw(m_rows[r].right, split + kPadding + 1, y + kPadding, rightWidth, shown);
        y += height;
        painter.setPen(rule);
        painter.drawLine(0, y, tableWidth, y);
        ++y;
    }
    painter.setPen(rule);
    painter.drawLine(0, heading, 0, y - 1);
    painter.drawLine(split, heading, split, y - 1);
    painter.drawLine(tableWidth, heading, tableWidth, y - 1);
}

void TextTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Forget(true);
        m_advances = {};
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TextTable::contextMenuEvent(QContextMenuEvent* event)
{
    // The texts are drawn, not selectable: the whole table can be copied instead.
    QMenu menu(this);
    const QAction* copy = menu.addAction(QStringLiteral("&Copy"));
    if (menu.exec(event->globalPos()) == copy)
        QGuiApplication::clipboard()->setText(text());
}
