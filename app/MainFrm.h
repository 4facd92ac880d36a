#pragma once
// CMainFrame: the main window. Menu 128 and accelerators 128 from the resources, the form as its
// only content (no toolbar, no status bar), a size that fits the form, the document's title,
// and the recent-file entries in place of the grayed "Recent File" item.
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
public:
    using CommandHandler = std::function<void(int id)>;
    using CloseQuery = std::function<bool()>;

    // `onCommand` receives every menu and accelerator command; `canClose` decides whether the
    // window may close (the save question).
    CMainFrame(CommandHandler onCommand, CloseQuery canClose);

    void SetTitle(const std::string& title);
    // Shows these files (most recent first) as the recent-file entries of the File menu.
    void SetRecentFiles(const std::vector<std::string>& paths);

    // The menu action of a command identifier (a recent-file entry only while it is shown).
    QAction* Action(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    QAction* AddCommand(QMenu* menu, int id, const QString& text);
    // Names the action after its command, files it by identifier and sends its clicks to the
    // command handler.
    void Wire(QAction* action, int id);

    CommandHandler m_onCommand;
    CloseQuery m_canClose;
    std::map<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::vector<QAction*> m_recentActions;
};
