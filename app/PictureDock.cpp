#include "app/PictureDock.h"

#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/PictureExport.h"
#include "app/PicturePanel.h"
#include "app/QtChild.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"
#include "section/GridNavigation.h"

#include <optional>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QMenu* MenuHolding(const CMainFrame& frame, const QAction* action)
{
    for (QAction* entry : frame.menuBar()->actions())
        if (QMenu* menu = entry->menu(); menu && action && menu->actions().contains(const_cast<QAction*>(action)))
            return menu;
    return nullptr;
}

} // namespace

PictureDock::PictureDock(CMainFrame& frame, FormWindow& form, CTendraView& view, QtUi& ui)
    : QObject(&frame), m_frame(frame), m_form(form), m_view(view), m_ui(ui)
{
    m_panel = QtChild<PicturePanel>(&frame);
    m_panel->setObjectName(QStringLiteral("SectionPicturePanel"));
    // Below the form the panel is wide and low: the picture and the numbers go side by side.
    frame.SetPanel(m_panel, [this](bool below) { m_panel->SetWide(below); });

    // File > Export Section Picture..., after Save As.
    if (QMenu* file = MenuHolding(frame, frame.Action(ids::kFileSaveAs))) {
        const QList<QAction*> entries = file->actions();
        const qsizetype saveAs = entries.indexOf(frame.Action(ids::kFileSaveAs));
        QAction* exportAction = QtChild<QAction>(QStringLiteral("Export Section &Picture..."), file);
        exportAction->setObjectName(QStringLiteral("ExportSectionPicture"));
        file->insertAction(saveAs + 1 < entries.size() ? entries[saveAs + 1] : nullptr, exportAction);
        QObject::connect(exportAction, &QAction::triggered, this, [this] { Export(); });
    }
    // View > Section Picture, before Help.
    QMenu* viewMenu = QtChild<QMenu>(QStringLiteral("&View"), frame.menuBar());
    m_viewAction = QtChild<QAction>(QStringLiteral("&Section Picture"), viewMenu);
    m_viewAction->setCheckable(true);
    m_viewAction->setChecked(true);
    viewMenu->addAction(m_viewAction);
    const QList<QAction*> menus = frame.menuBar()->actions();
    frame.menuBar()->insertMenu(menus.size() > 1 ? menus.back() : nullptr, viewMenu);
    QObject::connect(m_viewAction, &QAction::triggered, this, [this](bool shown) { m_frame.ShowPanel(shown); });

    // Every change of the working layout redraws, whatever made it; a click on a position focuses
    // the entry cell that sets it; the arrow keys move over the grid.
    m_listener = view.Changes().Listen([this] { Refresh(); });
    form.AddWidgetHook([this](int id, QWidget* widget) {
        if (qobject_cast<QLineEdit*>(widget) && section::GridCellOf(id).has_value())
            widget->installEventFilter(this);
    });
    m_panel->SetCellClick([this](int row, int column) { m_form.FocusControl(ids::GridCellId(row, column)); });
    m_panel->installEventFilter(this);  // shown again, or opened from behind its divider: catch up

    Refresh();
}

PictureDock::~PictureDock() { m_view.Changes().Forget(m_listener); }

void PictureDock::Refresh()
{
    // Hidden from the View menu, or shown with no width at all.
    const bool hidden = !m_panel->isVisibleTo(&m_frame) || (m_panel->isVisible() && m_panel->width() <= 0);
    m_stale = hidden;
    if (!hidden)
        m_panel->Refresh(m_view);
}

void PictureDock::Export()
{
    // The panel follows every change while shown: it shows what the form shows.
    if (m_stale)
        m_panel->Refresh(m_view);
    m_stale = false;
    const CTendraDoc& doc = m_view.GetDocument();
    const std::string title = m_view.m_beamTypeName + " - " + doc.GetTitle();
    OnExportSectionPicture(m_ui, m_panel->Input(), m_panel->CheckSettings(), title);
}

bool PictureDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel) {
        if (m_stale && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            Refresh();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    section::GridStep step;
    switch (key->key()) {
    case Qt::Key_Left: step = section::GridStep::Left; break;
    case Qt::Key_Right: step = section::GridStep::Right; break;
    case Qt::Key_Up: step = section::GridStep::Up; break;
    case Qt::Key_Down: step = section::GridStep::Down; break;
    default: return false;
    }
    // Each widget carries its control's identifier as its name.
    const int id = watched->objectName().toInt();
    const std::optional<section::GridCell> cell = section::GridCellOf(id);
    if (!cell || m_form.Control(id) != watched)
        return false;
    const auto next = section::NextGridCell(m_view.Controls(), *cell, step);
    if (next)
        m_form.FocusControl(ids::GridCellId(next->row, next->column));
    return next.has_value();
}
