#include "shell/Session.h"

#include "form/UndoStepNames.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "resources/ControlIds.h"
#include "shell/Screen.h"

#include <new>


namespace shell {
namespace {

constexpr int kRecentFileCommands = 16;  // 57616 to 57631

} // namespace

// Passes everything on to the screen's Ui and keeps the recent-file list on the way: a save
// under a new name adds its file here, as an open does, and the file dialogs start in its folder
// from then on (a folder where nothing was opened or saved is never remembered).
class Session::RecentFileUi : public fw::Ui {
public:
    RecentFileUi(fw::Ui& ui, RecentFileList& recent) : m_ui(ui), m_recent(recent) {}

    void ShowMessage(const std::string& text) override { m_ui.ShowMessage(text); }
    void FocusControl(int controlId) override { m_ui.FocusControl(controlId); }
    std::optional<std::string> AskSavePath() override { return m_ui.AskSavePath(); }
    std::optional<std::string> AskOpenPath() override { return m_ui.AskOpenPath(); }
    fw::SaveChangesAnswer AskSaveChanges(const std::string& title) override { return m_ui.AskSaveChanges(title); }
    bool AskYesNo(const std::string& text) override { return m_ui.AskYesNo(text); }
    void AddToRecentFileList(const std::string& path) override
    {
        m_recent.Add(path);
        m_recent.UseFolderOf(path);
        m_ui.AddToRecentFileList(path);
    }
    void CloseMainWindow() override { m_ui.CloseMainWindow(); }

private:
    fw::Ui& m_ui;
    RecentFileList& m_recent;
};

Session::Session(fw::Ui& ui, const std::string& programFolder) : Session(ui, fw::Folder(programFolder)) {}

Session::Session(fw::Ui& ui, fw::Folder programFolder)
    : m_ui(std::make_unique<RecentFileUi>(ui, m_recent)),
      m_document(std::make_unique<CTendraDoc>(*m_ui, std::move(programFolder))),
      m_view(std::make_unique<CTendraView>(*m_document))
{
}

Session::~Session() = default;

bool Session::Start(const std::optional<std::string>& layoutFile)
{
    if (layoutFile) {
        const std::string path = fw::AbsolutePath(*layoutFile);
        if (!m_document->OnOpenDocument(path))
            return false;
        if (!m_document->LastOpenRefused())
            m_ui->AddToRecentFileList(path);
    } else {
        m_document->OnNewDocument();
    }
    m_view->OnInitialUpdate();
    return true;
}

Session::OpenResult Session::OnFileOpen()
{
    const std::optional<std::string> path = m_ui->AskOpenPath();
    if (!path)
        return OpenResult::Cancelled;
    return OpenDocumentFile(*path);
}

Session::OpenResult Session::OpenDocumentFile(const std::string& file)
{
    // The save question, the load and the refreshes are one undo step.
    form::UndoStep step(*m_view, form::kOpenStepName);
    if (!m_view->SaveModified())
        return OpenResult::Cancelled;
    const std::string path = fw::AbsolutePath(file);
    // A file that can be read and is not empty is loaded into the document; if it then turns
    // out incomplete, the document holds part of it and must not stay that way.
    const std::optional<std::string> bytes = fw::ReadWholeFile(path);
    const bool loadStarts = bytes && !bytes->empty();
    // A layout of another beam type is read but not restored: it is not the document's file either.
    if (!m_document->OnOpenDocument(path) || m_document->LastOpenRefused()) {
        if (loadStarts) {
            m_document->m_beamType = m_document->m_requestedBeamType;
            m_document->ResetLayout();
            m_view->OnInitialUpdate();
        }
        return OpenResult::Failed;
    }
    m_ui->AddToRecentFileList(path);
    m_view->OnInitialUpdate();
    return OpenResult::Opened;
}

Session::OpenResult Session::OpenRecentFile(std::size_t index)
{
    if (index >= m_recent.Entries().size())
        return OpenResult::Cancelled;
    const std::string path = m_recent.Entries()[index];
    const OpenResult result = OpenDocumentFile(path);
    if (result == OpenResult::Failed) {
        const auto& entries = m_recent.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == path) {
                m_recent.Remove(i);
                break;
            }
    }
    return result;
}

bool Session::OnCommand(int id)
{
    try {
        return RouteCommand(id);
    } catch (const std::bad_alloc&) {
        m_ui->ShowMessage(fw::kOutOfMemoryMessage);
        return true;
    }
}

bool Session::RouteCommand(int id)
{
    if (m_view->OnCommand(id))
        return true;
    if (id == ids::kFileOpen) {
        OnFileOpen();
        return true;
    }
    if (id >= ids::kFileMru1 && id < ids::kFileMru1 + kRecentFileCommands) {
        OpenRecentFile(static_cast<std::size_t>(id - ids::kFileMru1));
        return true;
    }
    return false;
}

bool Session::CanCloseFrame() { return m_view->SaveModified(); }

std::string Session::FrameTitle() const { return shell::FrameTitle(m_document->GetTitle()); }

} // namespace shell
