#include "app/GridEditing.h"

#include "app/FormWindow.h"
#include "app/KeyNames.h"
#include "app/TextConversions.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

std::string ClipboardText() { return ToLatin1(QApplication::clipboard()->text()); }

// A box's own editing commands, for the Edit menu when the grid takes none.
struct BoxCommand {
    int id;
    void (*apply)(QLineEdit& box);
};
constexpr BoxCommand kBoxCommands[] = {
    {ids::kEditCut, [](QLineEdit& box) { box.cut(); }},
    {ids::kEditCopy, [](QLineEdit& box) { box.copy(); }},
    {ids::kEditPaste, [](QLineEdit& box) { box.paste(); }},
    {ids::kEditClear, [](QLineEdit& box) { box.hasSelectedText() ? box.del() : box.clear(); }},
    {ids::kEditSelectAll, [](QLineEdit& box) { box.selectAll(); }},
};

} // namespace

GridEditing::GridEditing(FormWindow& form, CTendraView& view, QObject* parent)
    : QObject(parent), m_form(form), m_view(view), m_keys(view)
{
    m_form.AddWidgetHook([this](int id, QWidget* widget) { Watch(id, widget); });
    // Whatever changed the focused cell's code, typing replaces it.
    m_listener = m_view.Changes().Listen([this] {
        if (const std::optional<section::GridCell> cell = FocusedCell())
            Show(m_keys.Changed(*cell));
    });
}

GridEditing::~GridEditing() { m_view.Changes().Forget(m_listener); }

void GridEditing::Watch(int id, QWidget* widget)
{
    const std::optional<section::GridCell> cell = section::GridCellOf(id);
    if (!cell || !qobject_cast<QLineEdit*>(widget))
        return;
    m_cells[widget] = *cell;
    widget->installEventFilter(this);
}

std::optional<section::GridCell> GridEditing::FocusedCell() const
{
    const auto it = m_cells.find(QApplication::focusWidget());
    return it == m_cells.end() ? std::nullopt : std::optional(it->second);
}

bool GridEditing::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_cells.find(watched);
    if (it == m_cells.end())
        return false;
    const section::GridCell cell = it->second;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        Show(m_keys.FocusIn(cell, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason));
        return false;
    }
    case QEvent::ShortcutOverride:
        // Claimed before the window's shortcuts see it; done when the key itself arrives.
        if (!m_keys.Claims(cell, KeyPressOf(*static_cast<QKeyEvent*>(event)), ClipboardText()))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const section::GridReply reply = m_keys.Key(cell, KeyPressOf(*static_cast<QKeyEvent*>(event)), ClipboardText());
        Show(reply);
        return reply.taken;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return OnMouse(cell, *event);
    default:
        return false;
    }
}

bool GridEditing::OnMouse(section::GridCell cell, QEvent& event)
{
    auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton && !(mouse.buttons() & Qt::LeftButton))
        return false;
    section::GridReply reply;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        reply = m_keys.Press(cell, (mouse.modifiers() & Qt::ShiftModifier) != 0);
        break;
    case QEvent::MouseMove: {
        // The cell under the pointer, not the one the drag began in, which holds the mouse.
        QWidget* under = m_form.childAt(m_form.mapFromGlobal(mouse.globalPosition().toPoint()));
        const auto it = m_cells.find(under);
        reply = it == m_cells.end() ? m_keys.DragOver(cell) : m_keys.DragOver(it->second);
        break;
    }
    default:
        reply = m_keys.Release();
        break;
    }
    Show(reply);
    return reply.taken;
}

void GridEditing::Show(const section::GridReply& reply)
{
    if (reply.clipboard)
        QApplication::clipboard()->setText(FromLatin1(*reply.clipboard));
    if (reply.focus)
        m_form.FocusControl(ids::GridCellId(reply.focus->row, reply.focus->column));
    if (reply.selectCode)
        if (auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget()); cell && m_cells.contains(cell))
            cell->selectAll();
    if (reply.shade)
        ShowSelection();
}

void GridEditing::ShowSelection()
{
    for (QWidget* widget : m_shaded)
        widget->setPalette(QPalette());
    m_shaded.clear();
    if (Selection().IsSingleCell())
        return;
    const form::CellRange range = Selection().Range();
    for (int row = range.bottomRow; row <= range.topRow; ++row)
        for (int column = range.leftColumn; column <= range.rightColumn; ++column)
            if (QWidget* widget = m_form.Control(ids::GridCellId(row, column))) {
                QPalette shaded = widget->palette();
                shaded.setColor(QPalette::Base, shaded.color(QPalette::Highlight).lighter(170));
                widget->setPalette(shaded);
                m_shaded.push_back(widget);
            }
}

void GridEditing::Command(int id)
{
    const section::GridReply reply = m_keys.Command(id, FocusedCell(), ClipboardText());
    if (reply.taken) {
        Show(reply);
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const auto command = std::ranges::find(kBoxCommands, id, &BoxCommand::id);
    if (box && command != std::end(kBoxCommands))
        command->apply(*box);
}

bool GridEditing::Applies(int id) const
{
    section::FocusedBox focused;
    if (const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget())) {
        focused.editable = box->isEnabled() && !box->isReadOnly();
        focused.empty = box->text().isEmpty();
        focused.textSelected = box->hasSelectedText();
    }
    return m_keys.Applies(id, FocusedCell(), focused, ClipboardText());
}
