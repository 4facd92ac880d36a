#pragma once
// CTendraApp: the program with its window. Start-up runs in this order: the recent-file list from
// the user's settings; the document with its hand-over reads (every message before any window
// exists); a new document or the layout file from the command line; the form's initial update;
// then the main frame and the form's widgets, which mirror the updated form (only the controls it
// shows get a widget); the window shown. When the start fails no window is built. Commands go to the session (the form view first,
// then Open and the recent files) and then to the about box.
#include "app/QtUi.h"
#include "shell/CommandLine.h"
#include "shell/Screen.h"
#include "shell/Session.h"

#include <memory>
#include <optional>
#include <string>

class CMainFrame;
class FormHints;
class FormWindow;
class GridEditing;
class IntentBoxes;
class PictureDock;
class QSettings;

class CTendraApp {
public:
    // Organisation under which the user's settings (the recent-file list) are kept.
    static constexpr const char* kSettingsKey = shell::kSettingsOrganization;

    // `settings` keeps the recent-file list between runs.
    explicit CTendraApp(QSettings& settings);
    ~CTendraApp();
    CTendraApp(const CTendraApp&) = delete;
    CTendraApp& operator=(const CTendraApp&) = delete;

    // Starts the program on `programFolder`, opening `layoutFile` when given; false when that
    // file could not be opened (its message has been shown and the program should end).
    bool InitInstance(const std::string& programFolder, const std::optional<std::string>& layoutFile);

    void OnCommand(int id);
    void ShowAboutBox();

    QtUi& Ui() { return m_ui; }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    FormWindow* Form() const { return m_form; }
    PictureDock* Picture() const { return m_picture; }
    GridEditing* Grid() const { return m_gridEditing; }
    FormHints* Hints() const { return m_hints; }
    IntentBoxes* Intent() const { return m_intent; }
    shell::Session& Session() { return *m_session; }

    // The window program for a parsed command line: its exit code.
    static int Run(int argc, char* argv[], const shell::CommandLine& line);

private:
    void AfterCommand();
    // The title, with the modified mark shown while the layout has unsaved changes.
    void ShowModified();
    // Edit > Undo and Redo as the history names them.
    void ShowUndoRedo();
    // Edit > Cut, Copy, Paste, Delete and Select All enabled where they apply.
    void ShowEditCommands();
    std::vector<std::string> LoadRecentFiles() const;
    void StoreRecentFilesWhenChanged();  // the list and the last dialog folder into the settings

    QSettings& m_settings;
    QtUi m_ui;
    std::unique_ptr<shell::Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
    FormWindow* m_form = nullptr;  // owned by the frame
    PictureDock* m_picture = nullptr;  // the section picture beside the form; owned by the frame
    GridEditing* m_gridEditing = nullptr;  // selection and block edits of the grid; owned by the form
    FormHints* m_hints = nullptr;  // the form's tips and the status line; owned by the frame
    IntentBoxes* m_intent = nullptr;       // the fill and debonding boxes beside the grid; owned by the form
    std::optional<unsigned> m_shownRecentRevision;  // the recent-file list as the menu shows it
    unsigned m_storedRecentRevision = 0;            // ... and as the settings hold it
};
