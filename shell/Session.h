#pragma once
// One run of the program without its window: the one document (read from the hand-over files of
// the program folder), the one form view on it and the recent-file list, with the start-up
// sequence and the commands the application itself handles (Open, the recent files, closing).
// The Qt shell puts a window around it; the batch run uses it as it is.
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Ui.h"
#include "shell/RecentFileList.h"

#include <memory>
#include <optional>
#include <string>

namespace shell {

class Session {
public:
    // Constructs the document, which reads the hand-over files of `programFolder` and shows
    // their messages through `ui`, then the form view on it. Nothing is shown on screen yet.
    Session(fw::Ui& ui, const std::string& programFolder);
    // The same on a folder the caller opened (and perhaps locked) already.
    Session(fw::Ui& ui, fw::Folder programFolder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Without a layout file: a new document (the layout read at construction stays). With one:
    // the file is opened into the document. Then the form's initial update runs. False when the
    // layout file could not be opened (the message has been shown; the program should end).
    bool Start(const std::optional<std::string>& layoutFile);

    enum class OpenResult { Opened, Cancelled, Failed };
    // File Open: the open dialog, then (for a modified layout) the save question, then the load.
    OpenResult OnFileOpen();
    // Loads `path` into the document after the save question. On success the file joins the
    // recent-file list and the form shows the loaded layout. A file that could be read but not
    // as a whole layout leaves the defaults of the beam type on the document and the form, so
    // the two never disagree.
    OpenResult OpenDocumentFile(const std::string& path);
    // Opens entry `index` of the recent-file list; an entry that fails to open is removed.
    OpenResult OpenRecentFile(std::size_t index);

    // Routes a command: the form view first, then Open and the recent files. False when neither
    // handles it (the about box belongs to the screen). Memory that runs out in a command is
    // reported and the command given up; the program goes on.
    bool OnCommand(int id);
    // Before the main window closes: the save question for a modified layout. False to keep
    // the program running.
    bool CanCloseFrame();

    // The main window's title for the document's current title.
    std::string FrameTitle() const;

    CTendraDoc& Document() { return *m_document; }
    CTendraView& View() { return *m_view; }
    RecentFileList& RecentFiles() { return m_recent; }

private:
    class RecentFileUi;
    bool RouteCommand(int id);

    RecentFileList m_recent;
    std::unique_ptr<RecentFileUi> m_ui;
    std::unique_ptr<CTendraDoc> m_document;
    std::unique_ptr<CTendraView> m_view;
};

} // namespace shell
