#include "app/MainFrm.h"

#include "app/DialogWidgets.h"
#include "app/KeyNames.h"
#include "app/QtChild.h"
#include "app/TextConversions.h"
#include "resources/Accelerators.h"
#include "resources/ControlIds.h"
#include "resources/MainMenu.h"
#include "shell/RecentFileList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>

namespace {

constexpr shell::PixelSize kDecorations = shell::kUnframedDecorations;
constexpr shell::PixelSize kPanelPreferred = shell::kPanelPreferred;
constexpr shell::PixelSize kPanelLeast = shell::kPanelLeast;
constexpr QSize kLeastWindow{shell::kLeastWindow.width, shell::kLeastWindow.height};

const QString kLayoutGroup = QStringLiteral("Window");
const QString kGeometryKey = QStringLiteral("Geometry");
const QString kBelowKey = QStringLiteral("PictureBelow");
const QString kPanesKey = QStringLiteral("Panes");

shell::PixelRect ToPixelRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
QRect ToQRect(const shell::PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

} // namespace

CMainFrame::CMainFrame(CommandHandler onCommand, CloseQuery canClose)
    : m_onCommand(std::move(onCommand)), m_canClose(std::move(canClose))
{
    // The window takes the application's icon (icon 128), set once at start-up.
    BuildMenu();
    BuildAccelerators();
    m_splitter = QtChild<QSplitter>(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("FormAndPicture"));
    setCentralWidget(m_splitter);
    setMinimumSize(kLeastWindow);
}

void CMainFrame::SetForm(QWidget* form)
{
    m_form = form;
    m_formArea = QtChild<QScrollArea>(m_splitter);
    m_formArea->setObjectName(QStringLiteral("FormArea"));
    m_formArea->setFrameShape(QFrame::NoFrame);
    m_formArea->setWidgetResizable(false);  // the form keeps its dialog-unit size and scrolls
    m_formArea->setWidget(form);
    m_splitter->insertWidget(0, m_formArea);
    m_splitter->setCollapsible(0, false);
    m_splitter->setStretchFactor(0, 0);
}

void CMainFrame::SetPanel(QWidget* panel, std::function<void(bool below)> onPlace)
{
    m_panel = panel;
    m_onPlace = std::move(onPlace);
    m_splitter->addWidget(panel);
    const int index = m_splitter->indexOf(panel);
    m_splitter->setCollapsible(index, true);
    m_splitter->setStretchFactor(index, 1);  // a larger window gives the picture the room
}

QRect CMainFrame::AvailableArea() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
}

shell::WindowNeeds CMainFrame::Needs() const
{
    shell::WindowNeeds needs;
    if (m_form)
        needs.form = {m_form->width(), m_form->height()};
    // The menu bar above the panes and the status line below them.
    needs.menuHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const QRect frame = frameGeometry();
    needs.decorations = isVisible() && frame.size() != size()
                            ? shell::PixelSize{frame.width() - width(), frame.height() - height()}
                            : kDecorations;
    needs.divider = m_splitter->handleWidth();
    needs.scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize least = m_panel ? m_panel->minimumSizeHint() : QSize();
    needs.panelMinimum = {std::max(kPanelLeast.width, least.width()), std::max(kPanelLeast.height, 0)};
    needs.panelPreferred = kPanelPreferred;
    return needs;
}

void CMainFrame::Arrange(shell::PanelPlace place)
{
    const bool below = place == shell::PanelPlace::Below;
    m_splitter->setOrientation(below ? Qt::Vertical : Qt::Horizontal);
    if (m_onPlace)
        m_onPlace(below);
}

void CMainFrame::FitToScreen(const QRect& available)
{
    const shell::WindowNeeds needs = Needs();
    const shell::WindowPlan plan = shell::PlanWindow(needs, ToPixelRect(available));
    Arrange(plan.place);
    QRect window = ToQRect(plan.window);
    if (isVisible())  // refitted while on screen: it stays where it is as far as the screen allows
        window = ToQRect(shell::KeepOnScreen({x(), y(), window.width(), window.height()}, {}, needs.decorations,
                                             ToPixelRect(available)));
    setGeometry(window);
    const bool beside = plan.place == shell::PanelPlace::Beside;
    const int panes = (beside ? window.width() : window.height() - needs.menuHeight) - needs.divider;
    m_splitter->setSizes({panes - plan.panelExtent, plan.panelExtent});
}

void CMainFrame::ShowPanel(bool shown)
{
    if (!m_panel)
        return;
    m_panel->setVisible(shown);
    if (shown) {
        setMinimumSize(kLeastWindow);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        FitToScreen(AvailableArea());
    } else {
        const shell::PixelSize form = shell::FormOnlySize(Needs(), ToPixelRect(AvailableArea()));
        setFixedSize(form.width, form.height);
    }
}

void CMainFrame::KeepLayoutIn(QSettings& settings)
{
    m_settings = &settings;
    RestoreLayout(settings);
}

void CMainFrame::RestoreLayout(QSettings& settings)
{
    settings.beginGroup(kLayoutGroup);
    const QRect stored = settings.value(kGeometryKey).toRect();
    const bool below = settings.value(kBelowKey).toBool();
    const QVariantList panes = settings.value(kPanesKey).toList();
    settings.endGroup();
    if (!stored.isValid() || panes.size() != 2) {
        FitToScreen(AvailableArea());
        return;
    }
    const QScreen* shown = QGuiApplication::screenAt(stored.center());
    const QRect available = shown ? shown->availableGeometry() : AvailableArea();
    const shell::WindowNeeds needs = Needs();
    Arrange(below ? shell::PanelPlace::Below : shell::PanelPlace::Beside);
    setGeometry(ToQRect(shell::KeepOnScreen(ToPixelRect(stored), {kLeastWindow.width(), kLeastWindow.height()},
                                            needs.decorations, ToPixelRect(available))));
    m_splitter->setSizes({panes[0].toInt(), panes[1].toInt()});
}

void CMainFrame::StoreLayout(QSettings& settings) const
{
    if (!m_panel || m_panel->isHidden())
        return;  // the window fits the form alone: the layout to come back to is the last one shown
    const QList<int> sizes = m_splitter->sizes();
    settings.beginGroup(kLayoutGroup);
    settings.setValue(kGeometryKey, geometry());
    settings.setValue(kBelowKey, m_splitter->orientation() == Qt::Vertical);
    settings.setValue(kPanesKey, QVariantList{sizes.value(0), sizes.value(1)});
    settings.endGroup();
    settings.sync();
}

QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text)
{
    QAction* action = menu->addAction(text);
    Wire(action, id);
    return action;
}

void CMainFrame::Wire(QAction* action, int id)
{
    action->setObjectName(QString::number(id));
    QObject::connect(action, &QAction::triggered, this, [this, id] {
        if (m_onCommand)
            m_onCommand(id);
    });
    m_actions[id] = action;
}

void CMainFrame::BuildMenu()
{
    for (const res::MenuPopup& popup : res::kMainMenu.popups) {
        QMenu* menu = menuBar()->addMenu(ControlText(popup.text));
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
            if (m_beforeMenu)
                m_beforeMenu();
        });
        for (const res::MenuItem& item : popup.items) {
            if (item.IsSeparator()) {
                menu->addSeparator();
                continue;
            }
            if (item.id == ids::kFileMru1) {
                // Grayed while the list is empty; the entries take its place otherwise.
                m_fileMenu = menu;
                m_recentPlaceholder = menu->addAction(ControlText(item.text));
                m_recentPlaceholder->setEnabled(false);
                continue;
            }
            QAction* action = AddCommand(menu, item.id, ControlText(item.text));
            action->setEnabled(!item.grayed);
            action->setCheckable(item.toggle);
            action->setChecked(item.checked);
        }
    }
}

void CMainFrame::BuildAccelerators()
{
    // A command without an item (Next Pane, Previous Pane) has no handler: its keys do nothing.
    for (const res::Accelerator& accelerator : res::kAccelerators.entries)
        if (QAction* action = Action(accelerator.command); action && !KeySequenceOf(accelerator).isEmpty())
            action->setShortcuts(action->shortcuts() << KeySequenceOf(accelerator));
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::ShowCommand(int id, const std::string& text, bool enabled)
{
    if (QAction* action = Action(id)) {
        action->setText(FromLatin1(res::MenuItemTextNamed(id, text)));
        action->setEnabled(enabled);
    }
}

void CMainFrame::EnableCommand(int id, bool enabled)
{
    if (QAction* action = Action(id))
        action->setEnabled(enabled);
}

void CMainFrame::SendUndoKeysFrom(QWidget* box) { box->installEventFilter(this); }

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    // Left unaccepted, the override lets the window's shortcut act; a key press that gets this
    // far (nothing to undo) is dropped, so the box never undoes its own text.
    if (res::KeyOverridesBox(KeyPressOf(*static_cast<QKeyEvent*>(event))))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetTitle(const std::string& title)
{
    setWindowTitle(FromUtf8Path(title));
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths)
{
    if (!m_fileMenu)
        return;
    for (QAction* action : m_recentActions) {
        m_actions.erase(action->objectName().toInt());
        m_fileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int id = ids::kFileMru1 + static_cast<int>(i);
        const std::string text = shell::RecentFileList::MenuText(i, paths[i]);
        QAction* action = QtChild<QAction>(FromUtf8Path(text), m_fileMenu);
        Wire(action, id);
        m_fileMenu->insertAction(m_recentPlaceholder, action);
        m_recentActions.push_back(action);
    }
    m_recentPlaceholder->setVisible(paths.empty());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_canClose && !m_canClose()) {
        event->ignore();
        return;
    }
    if (m_settings)
        StoreLayout(*m_settings);
    event->accept();
}
