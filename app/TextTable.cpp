#include "app/TextTable.h"

#include "app/DrawingPainter.h"
#include "app/TextConversions.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>
#include <variant>

namespace {

// The table's own text size: the layout's texts are drawn in the widget's font.
constexpr double kTextSize = 12.0;

QColor ColourOf(section::Role role, const QPalette& palette)
{
    switch (role) {
    case section::Role::Muted: return palette.color(QPalette::PlaceholderText);
    case section::Role::Breach: return QColourOf(section::Role::Breach);
    case section::Role::Faint: return palette.color(QPalette::Mid);
    default: break;
    }
    return palette.color(QPalette::WindowText);
}

QString Joined(const std::vector<section::TableLine>& lines)
{
    QString text;
    for (const section::TableLine& line : lines)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + FromLatin1(line.text);
    return text;
}

int Ceil(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

} // namespace

TextTable::TextTable(Form form, QWidget* parent) : QWidget(parent), m_form(form), m_layouts(form)
{
    // The height follows the width in both forms: Numbers stack their values when narrow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Measure();
}

TextTable::~TextTable() = default;

void TextTable::Measure()
{
    // A text's width from the advances of its characters, each measured once: no shaping.
    m_advances = {};
    // Whole pixels a line, so that rows and rules stay on the pixel grid.
    auto metrics = std::make_shared<QFontMetricsF>(font());
    const double line = std::ceil(metrics->height());
    m_layouts.SetMeasure(
        [this, metrics, line](std::string_view text, double) {
            for (const char c : text) {
                int& advance = m_advances[static_cast<unsigned char>(c)];
                if (advance == 0)
                    advance = std::max(1, static_cast<int>(std::ceil(metrics->horizontalAdvance(QChar(static_cast<unsigned char>(c)))
                                                                     * shell::kSubpixels)));
            }
            return section::TextExtent{static_cast<double>(shell::TextWidth(text, m_advances)), line};
        },
        kTextSize);
    m_shaped.clear();
}

void TextTable::SetTable(const section::Table& table)
{
    // The layout around is asked again only when the size this table needs has changed.
    if (table == m_layouts.Shown())
        return;
    const bool numbers = m_form == Form::Numbers;
    const QSize oldPreferred = numbers ? sizeHint() : QSize();
    const int oldHeight = !numbers && isVisible() ? heightForWidth(width()) : -1;
    const int oldLeast = minimumSizeHint().width();
    m_layouts.SetTable(table);
    const bool resized = minimumSizeHint().width() != oldLeast
                         || (numbers ? sizeHint() != oldPreferred : oldHeight < 0 || heightForWidth(width()) != oldHeight);
    if (resized)
        updateGeometry();
    update();
}

QString TextTable::text() const
{
    const section::Table& shown = m_layouts.Shown();
    QString text = FromLatin1(shown.title) + FromLatin1(shown.note);
    for (const section::TableRow& row : shown.rows)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + Joined(row.left) + QLatin1Char('\t') + Joined(row.right);
    return text;
}

int TextTable::heightForWidth(int width) const { return Ceil(m_layouts.HeightAt(std::max(width, 1))); }

QSize TextTable::sizeHint() const
{
    const int width = Ceil(m_layouts.PreferredWidth());
    return {width, heightForWidth(width)};
}

QSize TextTable::minimumSizeHint() const
{
    const int least = Ceil(m_layouts.LeastWidth());
    if (m_form == Form::Numbers)  // as high as when nothing stacks
        return {least, sizeHint().height()};
    // A grid: its heading's line.
    const bool heading = !m_layouts.Shown().title.empty() || !m_layouts.Shown().note.empty();
    return {least, heading ? Ceil(std::ceil(QFontMetricsF(font()).height()) + 2) : 0};
}

const QStaticText& TextTable::Shaped(const std::string& line) const
{
    auto [at, added] = m_shaped.try_emplace(line);
    if (added) {
        at->second.setText(FromLatin1(line));
        at->second.setTextFormat(Qt::PlainText);
        at->second.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    return at->second;
}

void TextTable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF dirty = event->rect();
    const section::TableLayout& layout = m_layouts.At(width());
    const QFontMetricsF metrics(font());
    // The lines this layout shows stay shaped; the others go.
    std::unordered_set<std::string_view> shown;
    for (const section::Primitive& item : layout.drawing.items) {
        if (const auto* rule = std::get_if<section::Polyline>(&item)) {
            painter.setPen(ColourOf(rule->pen.role, palette()));
            const section::Xy a = rule->points.front();
            const section::Xy b = rule->points.back();
            painter.drawLine(QPoint(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y))),
                             QPoint(static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y - 0.5))));
        } else if (const auto* text = std::get_if<section::Text>(&item)) {
            shown.insert(text->text);
            if (text->at.y > dirty.bottom() + 1 || text->at.y + metrics.height() < dirty.top())
                continue;
            const QStaticText& line = Shaped(text->text);
            const double x = text->anchor == section::Anchor::TopRight ? text->at.x - line.size().width() : text->at.x;
            painter.setPen(ColourOf(text->role, palette()));
            painter.drawStaticText(QPointF(x, text->at.y), line);
        }
    }
    if (m_shaped.size() > shown.size())
        std::erase_if(m_shaped, [&](const auto& entry) { return !shown.contains(entry.first); });
}

void TextTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Measure();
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
