#pragma once
// CMainFrame: the main window. Menu 128 and accelerators 128 built from the resources as they
// stand (nothing about a menu is decided here), the form and the picture panel as its content
// (no toolbar, no status bar), the document's title, and the recent-file entries in place of the
// grayed "Recent File" item.
//
// The form sits in a scroll area at its dialog-unit size and is never squeezed or covered: the
// panel shares the window with it across a divider the engineer can move, beside the form or
// below it as the screen allows (shell::PlanWindow), and takes whatever the window gains. The
// window's place, size and arrangement are kept with the user's settings.
#include "shell/Screen.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QScrollArea;
class QSettings;
class QSplitter;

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
    // Shows `text` as the item of command `id` (its mnemonic on the first letter, its keys kept at
    // the right) and whether it can be chosen: Undo and Redo name the step they act on.
    void ShowCommand(int id, const std::string& text, bool enabled);
    // Whether command `id` can be chosen.
    void EnableCommand(int id, bool enabled);
    // Runs `before` whenever a menu is about to open (to show which commands apply).
    void BeforeMenuShows(std::function<void()> before) { m_beforeMenu = std::move(before); }
    // The keys of Undo and Redo (as the accelerators say) reach the window's commands even from this box, which would
    // otherwise take them for its own text.
    void SendUndoKeysFrom(QWidget* box);

    // The form, the window's first pane, in a scroll area that never resizes it.
    void SetForm(QWidget* form);
    // The picture panel, the second pane; `onPlace` hears where it goes (true: below the form).
    void SetPanel(QWidget* panel, std::function<void(bool below)> onPlace);
    // Shows or hides the panel; hidden, the window fits the form alone and cannot grow.
    void ShowPanel(bool shown);
    // Sizes, places and arranges the window for a screen whose free area is `available`.
    void FitToScreen(const QRect& available);
    // Opens as last closed (kept inside the current screen), or fitted to the screen the first
    // time; the layout is written back to `settings` when the window closes.
    void KeepLayoutIn(QSettings& settings);
    // What the window needs on a screen, measured from its widgets.
    shell::WindowNeeds Needs() const;

    QSplitter* Splitter() const { return m_splitter; }
    QScrollArea* FormArea() const { return m_formArea; }
    QWidget* Panel() const { return m_panel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    QAction* AddCommand(QMenu* menu, int id, const QString& text);
    // Names the action after its command, files it by identifier and sends its clicks to the
    // command handler.
    void Wire(QAction* action, int id);
    void Arrange(shell::PanelPlace place);
    void RestoreLayout(QSettings& settings);
    void StoreLayout(QSettings& settings) const;
    QRect AvailableArea() const;

    CommandHandler m_onCommand;
    CloseQuery m_canClose;
    std::function<void()> m_beforeMenu;
    std::map<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::vector<QAction*> m_recentActions;
    QSplitter* m_splitter = nullptr;
    QScrollArea* m_formArea = nullptr;
    QWidget* m_form = nullptr;
    QWidget* m_panel = nullptr;
    std::function<void(bool below)> m_onPlace;
    QSettings* m_settings = nullptr;
};
