#include "app/MainFrm.h"

#include "app/DialogWidgets.h"
#include "app/QtChild.h"
#include "framework/Numbers.h"
#include "resources/Accelerators128.h"
#include "resources/ControlIds.h"
#include "resources/Menu128.h"
#include "shell/RecentFileList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>

namespace {

QKeySequence KeyOf(const res::Accelerator& accelerator)
{
    int key = 0;
    const std::string_view name = accelerator.key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        key = Qt::Key_A + (name[0] - 'A');
    else if (name == "Backspace")
        key = Qt::Key_Backspace;
    else if (name == "Delete")
        key = Qt::Key_Delete;
    else if (name == "Insert")
        key = Qt::Key_Insert;
    else if (name.size() >= 2 && name[0] == 'F' && fw::ReadIntPrefix(name.substr(1)) >= 1)
        key = Qt::Key_F1 + (fw::ReadIntPrefix(name.substr(1)) - 1);
    if (key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (accelerator.modifiers & res::kCtrl)
        modifiers |= Qt::ControlModifier;
    if (accelerator.modifiers & res::kShift)
        modifiers |= Qt::ShiftModifier;
    if (accelerator.modifiers & res::kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

// The editing commands, which act on the focused box as its own keys do.
struct EditCommand {
    int id;
    void (*apply)(QLineEdit& box);
};
constexpr EditCommand kEditCommands[] = {
    {ids::kEditUndo, [](QLineEdit& box) { box.undo(); }},
    {ids::kEditCut, [](QLineEdit& box) { box.cut(); }},
    {ids::kEditCopy, [](QLineEdit& box) { box.copy(); }},
    {ids::kEditPaste, [](QLineEdit& box) { box.paste(); }},
};

const EditCommand* FindEditCommand(int id)
{
    for (const EditCommand& command : kEditCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace

CMainFrame::CMainFrame(CommandHandler onCommand, CloseQuery canClose)
    : m_onCommand(std::move(onCommand)), m_canClose(std::move(canClose))
{
    // The window takes the application's icon (icon 128), set once at start-up.
    BuildMenu();
    BuildAccelerators();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    for (const res::MenuPopup& popup : res::kMenu128.popups) {
        QMenu* menu = menuBar()->addMenu(ControlText(popup.text));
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
        }
    }
}

void CMainFrame::BuildAccelerators()
{
    for (const res::Accelerator& accelerator : res::kAccelerators128.entries) {
        const QKeySequence key = KeyOf(accelerator);
        if (key.isEmpty())
            continue;
        const int command = accelerator.command;
        if (QAction* action = Action(command)) {
            QList<QKeySequence> keys = action->shortcuts();
            keys.append(key);
            action->setShortcuts(keys);
        } else if (const EditCommand* edit = FindEditCommand(command)) {
            // A box takes its standard editing keys itself; the others reach it through here.
            auto* shortcut = QtChild<QShortcut>(key, this);
            QObject::connect(shortcut, &QShortcut::activated, this, [apply = edit->apply] {
                if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                    apply(*box);
            });
        }
        // Next Pane and Previous Pane have no handler: their keys do nothing.
    }
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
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
    event->accept();
}
