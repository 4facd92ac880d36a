#include "app/DetailsLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

DetailsLayout::DetailsLayout(QWidget* parent, QWidget* note, TextTable* checks, TextTable* summary)
    : QLayout(parent), m_checks(checks), m_summary(summary)
{
    setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : {note, static_cast<QWidget*>(checks), static_cast<QWidget*>(summary)})
        addWidget(widget);
}

DetailsLayout::~DetailsLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void DetailsLayout::addItem(QLayoutItem* item) { m_items.append(item); }

QLayoutItem* DetailsLayout::itemAt(int index) const { return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr; }

QLayoutItem* DetailsLayout::takeAt(int index) { return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr; }

int DetailsLayout::Gap() const
{
    // As a box layout spaces its widgets in this style.
    const QWidget* parent = parentWidget();
    return parent ? parent->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, parent) : 6;
}

DetailsLayout::Placed DetailsLayout::PlaceAt(int width) const
{
    Placed placed;
    const int gap = Gap();
    int top = 0;
    if (m_items.size() == 3 && !m_items.at(0)->isEmpty()) {
        const QLayoutItem* note = m_items.at(0);
        placed.note = QRect(0, 0, width, note->hasHeightForWidth() ? note->heightForWidth(width) : note->sizeHint().height());
        top = placed.note.height() + gap;
    }
    const section::DetailsPlace place = section::PlaceDetails(m_checks->Layouts(), m_summary->Layouts(), width, gap);
    const auto rect = [&](const section::Box& box, const TextTable* table) {
        const int boxWidth = static_cast<int>(std::floor(box.width));
        return QRect(static_cast<int>(std::lround(box.left)), top + static_cast<int>(std::lround(box.top)), boxWidth,
                     table->heightForWidth(boxWidth));
    };
    placed.checks = rect(place.checks, m_checks);
    placed.summary = rect(place.summary, m_summary);
    placed.height = std::max(placed.checks.bottom(), placed.summary.bottom()) + 1;
    return placed;
}

int DetailsLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return PlaceAt(std::max(1, width - margins.left() - margins.right())).height + margins.top() + margins.bottom();
}

QSize DetailsLayout::sizeHint() const
{
    int width = 0;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    return {width, heightForWidth(width)};
}

QSize DetailsLayout::minimumSize() const
{
    int width = 0;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    return {width, 0};
}

void DetailsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const Placed placed = PlaceAt(area.width());
    const QRect* places[] = {&placed.note, &placed.checks, &placed.summary};
    for (int i = 0; i < m_items.size() && i < 3; ++i)
        if (!m_items.at(i)->isEmpty())
            m_items.at(i)->setGeometry(places[i]->translated(area.topLeft()));
}
