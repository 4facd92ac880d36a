#include "app/PictureDock.h"

#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/PictureExport.h"
#include "app/PicturePanel.h"
#include "app/QtChild.h"
#include "app/SectionPicture.h"
#include "app/TextConversions.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"
#include "section/ExportSheet.h"
#include "section/PictureControl.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

PictureDock::PictureDock(CMainFrame& frame, FormWindow& form, CTendraView& view, QtUi& ui)
    : QObject(&frame), m_frame(frame), m_form(form), m_view(view), m_ui(ui)
{
    m_panel = QtChild<PicturePanel>(&frame);
    m_panel->setObjectName(QStringLiteral("SectionPicturePanel"));
    // Below the form the panel is wide and low: the picture and the numbers go side by side.
    frame.SetPanel(m_panel, [this](bool below) { m_panel->SetWide(below); });

    // File > Export Section Picture... and View > Section Picture, as the menu data places them.
    if (QAction* exportAction = frame.Action(ids::kFileExportPicture))
        QObject::connect(exportAction, &QAction::triggered, this, [this] { Export(); });
    m_viewAction = frame.Action(ids::kViewSectionPicture);
    if (m_viewAction)
        QObject::connect(m_viewAction, &QAction::triggered, this, [this](bool shown) { m_frame.ShowPanel(shown); });
    if (QAction* larger = frame.Action(ids::kViewLargerPicture))
        QObject::connect(larger, &QAction::triggered, this, [this] { ShowLarger(); });

    // Every change of the working layout redraws, whatever made it; a click on a position focuses
    // the entry cell that sets it.
    m_listener = view.Changes().Listen([this] { Refresh(); });
    m_panel->SetCellClick([this](int cellId) { m_form.FocusControl(cellId); });
    m_panel->installEventFilter(this);  // shown again, or opened from behind its divider: catch up

    Refresh();
}

PictureDock::~PictureDock() { m_view.Changes().Forget(m_listener); }

void PictureDock::Refresh()
{
    // Hidden from the View menu, or shown with no width at all: nothing is worked out, unless
    // the larger picture's window shows it.
    const bool hidden = !m_panel->isVisibleTo(&m_frame) || (m_panel->isVisible() && m_panel->width() <= 0);
    const bool needed = !hidden || (m_larger && m_larger->isVisible());
    m_stale = !needed;
    if (!needed)
        return;
    m_panel->Refresh(m_view);
    if (m_largerPicture)
        m_largerPicture->SetSection(m_panel->Input());
}

void PictureDock::ShowLarger()
{
    if (m_stale)
        m_panel->Refresh(m_view);
    m_stale = false;
    if (!m_larger) {
        // A window of its own over the main window, not modal: the form stays in reach.
        m_larger = QtChild<QWidget>(&m_frame, Qt::Window);
        m_larger->setObjectName(QStringLiteral("LargerSectionPictureWindow"));
        m_larger->setWindowTitle(FromLatin1(section::kLargerPictureTitle));
        auto* layout = QtChild<QVBoxLayout>(m_larger);
        layout->setContentsMargins(0, 0, 0, 0);
        m_largerPicture = QtChild<SectionPicture>(m_larger);
        layout->addWidget(m_largerPicture);
        m_largerPicture->SetCellClick([this](int cellId) {
            m_frame.activateWindow();
            m_form.FocusControl(cellId);
        });
        const QRect screen = m_frame.screen() ? m_frame.screen()->availableGeometry() : QRect(0, 0, 1280, 720);
        m_larger->resize(screen.width() * 2 / 3, screen.height() * 3 / 4);
        m_largerPicture->SetSection(m_panel->Input());
    }
    m_larger->show();
    m_larger->raise();
    m_larger->activateWindow();
}

void PictureDock::Export()
{
    // The panel follows every change while shown: it shows what the form shows.
    if (m_stale)
        m_panel->Refresh(m_view);
    m_stale = false;
    const CTendraDoc& doc = m_view.GetDocument();
    const std::string title = section::SheetTitle(m_panel->Input().beamType, m_view.Form().m_beamTypeName, doc.GetTitle());
    OnExportSectionPicture(m_ui, m_panel->Input(), m_panel->CheckSettings(), title);
}

bool PictureDock::eventFilter(QObject* watched, QEvent* event)
{
    // Shown again, or opened from behind its divider: the panel catches up.
    if (watched == m_panel && m_stale && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        Refresh();
    return QObject::eventFilter(watched, event);
}
