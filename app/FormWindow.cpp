#include "app/FormWindow.h"

#include "app/DialogWidgets.h"
#include "app/QtChild.h"
#include "resources/ControlIds.h"
#include "section/GridNavigation.h"
#include "shell/Screen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace {

// Holds an edit to its input limit as the engineer types or pastes; a longer text the program
// put there is shown whole and may only be shortened.
class LimitValidator : public QValidator {
public:
    LimitValidator(const fw::ControlModel& model, int id, QObject* parent) : QValidator(parent), m_model(model), m_id(id) {}

    State validate(QString& input, int&) const override
    {
        return shell::AcceptsInput(m_model.GetLimitText(m_id), m_model.GetText(m_id), ToLatin1(input)) ? Acceptable : Invalid;
    }

private:
    const fw::ControlModel& m_model;
    int m_id;
};

} // namespace

FormWindow::FormWindow(fw::ControlModel& model, const fw::DialogTemplate& dialog, CommandHandler onCommand, QWidget* parent)
    : QWidget(parent), m_model(model), m_dialog(dialog), m_units(1, 1), m_onCommand(std::move(onCommand))
{
    setFont(QApplication::font());
    m_units = DialogUnitsFor(font(), dialog);
    m_created.assign(dialog.controls.size(), nullptr);
    std::vector<QWidget*> groupBoxes;
    for (std::size_t index = 0; index < dialog.controls.size(); ++index) {
        const fw::ControlTemplate& control = dialog.controls[index];
        // A repeated identifier belongs to its first control, as in the model; a later control
        // of that identifier is shown as the template has it, like an unmodelled one.
        const bool modelled = control.id >= 0 && m_model.Has(control.id) && m_index.emplace(control.id, index).second;
        if (modelled && !m_model.Get(control.id).shown)
            continue;  // created when the model first shows it
        QWidget* widget = Create(index);
        if (control.kind == fw::ControlKind::GroupBox)
            groupBoxes.push_back(widget);
    }
    // Group boxes are frames behind the controls they enclose.
    for (QWidget* box : groupBoxes)
        box->lower();
    for (const auto& [id, index] : m_index)
        Mirror(id);
    setFixedSize(m_units.X(dialog.width), m_units.Y(dialog.height));
    m_model.SetObserver(this);
}

FormWindow::~FormWindow() { m_model.SetObserver(nullptr); }

QWidget* FormWindow::Create(std::size_t index)
{
    const fw::ControlTemplate& control = m_dialog.controls[index];
    QWidget* widget = CreateControlWidget(control, m_units, this);
    m_created[index] = widget;
    // In the Tab order after the nearest earlier control that takes focus, as the template orders
    // them (the first widgets are created in that order already). The template's first edits are
    // always shown, so there is one.
    for (std::size_t before = index; before-- > 0;) {
        if (m_created[before] && m_created[before]->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(m_created[before], widget);
            break;
        }
    }
    if (const auto it = m_index.find(control.id); it == m_index.end() || it->second != index)
        return widget;
    const int id = control.id;
    MaskOverlap(id, *widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setValidator(QtChild<LimitValidator>(m_model, id, edit));
        QObject::connect(edit, &QLineEdit::textEdited, this,
                         [this, id](const QString& text) { m_model.UserEditText(id, ToLatin1(text)); });
        QObject::connect(edit, &QLineEdit::editingFinished, this, [this, id] { m_model.UserFinishEdit(id); });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, this, [this, id] {
            if (m_onCommand)
                m_onCommand(id);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (const std::string& item : m_model.Get(id).items)
            combo->addItem(FromLatin1(item));
    }
    for (const WidgetHook& hook : m_hooks)
        hook(id, widget);
    return widget;
}

void FormWindow::MaskOverlap(int id, QWidget& widget) const
{
    // Dialog units rounded to pixels put some rows of the grid one pixel into the row below. Where
    // they overlap, the lower cell alone draws that pixel row: otherwise every repaint of either
    // cell repaints the other as well, its whole frame drawn again for a row of one pixel.
    const std::optional<section::GridCell> cell = section::GridCellOf(id);
    if (!cell || cell->row <= 1)
        return;
    const auto below = m_index.find(ids::GridCellId(cell->row - 1, cell->column));
    if (below == m_index.end())
        return;
    const fw::ControlTemplate& other = m_dialog.controls[below->second];
    const int belowTop = m_units.ToPixels(other.x, other.y, other.width, other.height).y;
    const int overlap = widget.geometry().bottom() + 1 - belowTop;
    if (overlap > 0 && overlap < widget.height())
        widget.setMask(QRegion(0, 0, widget.width(), widget.height() - overlap));
}

QWidget* FormWindow::Control(int id) const
{
    const auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_created[it->second];
}

void FormWindow::FocusControl(int id)
{
    QWidget* widget = Control(id);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void FormWindow::AddWidgetHook(WidgetHook hook)
{
    for (const auto& [id, index] : m_index)
        if (QWidget* widget = m_created[index])
            hook(id, widget);
    m_hooks.push_back(std::move(hook));
}

void FormWindow::OnControlChanged(int id) { Mirror(id); }

void FormWindow::Mirror(int id)
{
    const auto it = m_index.find(id);
    if (it == m_index.end())
        return;
    const fw::ControlModel::Control& control = m_model.Get(id);
    QWidget* widget = m_created[it->second];
    if (!widget) {
        if (!control.shown)
            return;
        widget = Create(it->second);
    }
    const QString text = ControlText(control.text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.kind == fw::ControlKind::Static)
            label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setText(text);
        radio->setChecked(control.checked);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(control.selection);
    }
    widget->setEnabled(control.enabled);
    widget->setHidden(!control.shown);
}
