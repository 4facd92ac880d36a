#include "app/GridEditing.h"

#include "app/FormWindow.h"
#include "app/TextConversions.h"
#include "form/CellClipboard.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Shift+arrow steps of the selection's moving corner; up is +1, as rows count from the bottom.
struct ArrowStep {
    int key;
    int rows;
    int columns;
};
constexpr ArrowStep kArrowSteps[] = {
    {Qt::Key_Up, 1, 0}, {Qt::Key_Down, -1, 0}, {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}};

const ArrowStep* FindArrow(int key)
{
    for (const ArrowStep& step : kArrowSteps)
        if (step.key == key)
            return &step;
    return nullptr;
}

} // namespace

GridEditing::GridEditing(FormWindow& form, CTendraView& view, QObject* parent)
    : QObject(parent), m_form(form), m_view(view)
{
    m_form.AddWidgetHook([this](int id, QWidget* widget) { Watch(id, widget); });
}

void GridEditing::Watch(int id, QWidget* widget)
{
    int row = 0;
    int column = 0;
    if (!ids::FindGridCell(id, row, column) || !qobject_cast<QLineEdit*>(widget))
        return;
    m_cells[widget] = {row, column};
    widget->installEventFilter(this);
}

bool GridEditing::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (!cell || !m_cells.contains(watched))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto [row, column] = m_cells.at(watched);
        // Tab moves to one cell; focus coming back (after a message) keeps a selected block.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (!m_dragging && (tabbed || !m_selection.Range().Contains(row, column)))
            m_selection.Select(row, column);
        ShowSelection();
        cell->selectAll();  // a typed code replaces the one there
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return OnKey(*cell, *event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return OnMouse(*cell, *event);
    default:
        return false;
    }
}

bool GridEditing::OnKey(QLineEdit& cell, QEvent& event)
{
    auto& key = static_cast<QKeyEvent&>(event);
    const bool block = !m_selection.IsSingleCell();
    using Command = bool (GridEditing::*)();
    struct KeyCommand {
        QKeySequence::StandardKey key;
        Command command;
    };
    static constexpr KeyCommand kKeyCommands[] = {
        {QKeySequence::Copy, &GridEditing::Copy},
        {QKeySequence::Cut, &GridEditing::Cut},
        {QKeySequence::Paste, &GridEditing::Paste},
        {QKeySequence::Delete, &GridEditing::Clear},
    };
    for (const KeyCommand& command : kKeyCommands) {
        if (!key.matches(command.key))
            continue;
        // A paste is the grid's when the core would paste a block; the other commands over a block.
        const bool forTheGrid = command.key == QKeySequence::Paste
                                    ? !form::BlockToPaste(ToLatin1(QApplication::clipboard()->text()), m_selection.Range()).empty()
                                    : block;
        if (!forTheGrid)
            return false;
        // Claimed before the window's shortcuts see it; done when the key itself arrives.
        if (event.type() == QEvent::ShortcutOverride)
            event.accept();
        else
            (this->*command.command)();
        return true;
    }
    if (block && event.type() == QEvent::KeyPress && key.key() == Qt::Key_Backspace) {
        Clear();
        return true;
    }
    const ArrowStep* arrow = FindArrow(key.key());
    if (!arrow || event.type() != QEvent::KeyPress)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier) {
        m_selection.ExtendBy(arrow->rows, arrow->columns);
        ShowSelection();
        return true;
    }
    // A plain arrow moves to the next cell (the grid's navigation does that): the block is let go.
    if (modifiers == Qt::NoModifier && !m_selection.IsSingleCell()) {
        const auto [row, column] = m_cells.at(&cell);
        m_selection.Select(row, column);
        ShowSelection();
    }
    return false;
}

bool GridEditing::OnMouse(QLineEdit& cell, QEvent& event)
{
    auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton && !(mouse.buttons() & Qt::LeftButton))
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto [row, column] = m_cells.at(&cell);
        if (mouse.modifiers() & Qt::ShiftModifier) {
            m_selection.ExtendTo(row, column);
        } else {
            m_selection.Select(row, column);
            FocusCell(cell);
        }
        m_dragging = true;
        ShowSelection();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return false;
        QWidget* under = m_form.childAt(m_form.mapFromGlobal(mouse.globalPosition().toPoint()));
        if (const auto it = m_cells.find(under); it != m_cells.end()) {
            m_selection.ExtendTo(it->second.first, it->second.second);
            ShowSelection();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

void GridEditing::FocusCell(QLineEdit& cell)
{
    const auto [row, column] = m_cells.at(&cell);
    m_selection.Select(row, column);
    cell.setFocus(Qt::OtherFocusReason);
    cell.selectAll();
    ShowSelection();
}

void GridEditing::ShowSelection()
{
    for (QWidget* widget : m_shaded)
        widget->setPalette(QPalette());
    m_shaded.clear();
    if (m_selection.IsSingleCell())
        return;
    const form::CellRange range = m_selection.Range();
    for (int row = range.bottomRow; row <= range.topRow; ++row)
        for (int column = range.leftColumn; column <= range.rightColumn; ++column)
            if (QWidget* widget = m_form.Control(ids::GridCellId(row, column))) {
                QPalette shaded = widget->palette();
                shaded.setColor(QPalette::Base, shaded.color(QPalette::Highlight).lighter(170));
                widget->setPalette(shaded);
                m_shaded.push_back(widget);
            }
}

bool GridEditing::Copy()
{
    if (m_selection.IsSingleCell())
        return false;
    QApplication::clipboard()->setText(FromLatin1(m_view.CopyCells(m_selection.Range())));
    return true;
}

bool GridEditing::Cut()
{
    if (!Copy())
        return false;
    m_view.ClearCells(m_selection.Range(), true);
    return true;
}

bool GridEditing::Paste()
{
    return m_view.PasteIntoSelection(ToLatin1(QApplication::clipboard()->text()), m_selection.Range());
}

bool GridEditing::Clear()
{
    if (m_selection.IsSingleCell())
        return false;
    m_view.ClearCells(m_selection.Range());
    return true;
}
