#include "app/TendraApp.h"

#include "app/AboutDlg.h"
#include "app/DialogWidgets.h"
#include "app/FormHints.h"
#include "app/FormWindow.h"
#include "app/GridEditing.h"
#include "app/IntentBoxes.h"
#include "app/MainFrm.h"
#include "app/ChecksSettings.h"
#include "app/PictureDock.h"
#include "app/QtChild.h"
#include "app/TendraIcon.h"
#include "resources/ControlIds.h"
#include "resources/FormDialog.h"
#include "section/GridKeys.h"
#include "shell/Screen.h"
#include "shell/StandardStreams.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>

#include <ostream>

namespace {

const QString kRecentGroup = QStringLiteral("Recent File List");
// Beside the files: the folder the file dialogs last used.
const QString kLastFolderKey = QStringLiteral("Recent File List/Last Folder");

QString RecentKey(std::size_t index) { return QStringLiteral("File%1").arg(index + 1); }

} // namespace

CTendraApp::CTendraApp(QSettings& settings) : m_settings(settings) {}

CTendraApp::~CTendraApp()
{
    m_ui.SetWindow(nullptr);
    m_ui.SetFocusHandler(nullptr);
    m_ui.SetCloseHandler(nullptr);
    m_ui.SetDialogFolder(nullptr);
    m_form = nullptr;
    m_picture = nullptr;
    m_hints = nullptr;
    m_intent = nullptr;
    m_frame.reset();  // the form stops observing the view before the session goes
}

bool CTendraApp::InitInstance(const std::string& programFolder, const std::optional<std::string>& layoutFile)
{
    const std::vector<std::string> recentFiles = LoadRecentFiles();

    m_session = std::make_unique<shell::Session>(m_ui, programFolder);
    m_session->RecentFiles().Assign(recentFiles, ToUtf8Path(m_settings.value(kLastFolderKey).toString()));
    m_storedRecentRevision = m_session->RecentFiles().Revision();
    // The file dialogs start in the program folder, then in the folder of the last file opened or saved.
    m_ui.SetDialogFolder([this] { return m_session->RecentFiles().DialogFolder(m_session->Document().m_programFolder); });

    // The document, its hand-over messages and the form's initial update come before any window:
    // the form then creates the widgets of the controls the beam type shows, and no others.
    if (!m_session->Start(layoutFile))
        return false;

    // Icon 128, drawn once: every window of the program takes the application's icon.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(TendraIcon());
    m_frame = std::make_unique<CMainFrame>([this](int id) { OnCommand(id); },
                                           [this] { return m_session->CanCloseFrame(); });
    m_form = QtChild<FormWindow>(m_session->View().Controls(), res::kFormDialog, [this](int id) { OnCommand(id); },
                                 m_frame.get());
    m_frame->SetForm(m_form);
    m_form->AddWidgetHook([this](int, QWidget* widget) { m_frame->SendUndoKeysFrom(widget); });
    m_gridEditing = QtChild<GridEditing>(*m_form, m_session->View(), m_form);
    m_picture = QtChild<PictureDock>(*m_frame, *m_form, m_session->View(), m_ui);
    m_hints = QtChild<FormHints>(*m_frame, *m_form, m_session->View());
    m_intent = QtChild<IntentBoxes>(*m_form, m_session->View(), *m_picture->Panel());
    AddChecksMenu(*m_frame, *m_picture, m_ui, m_settings);
    m_frame->KeepLayoutIn(m_settings);  // as last closed, or fitted to the screen
    m_ui.SetWindow(m_frame.get());
    m_ui.SetFocusHandler([this](int id) {
        if (m_form)
            m_form->FocusControl(id);
    });
    m_ui.SetCloseHandler([this] {
        if (m_frame)
            m_frame->close();
    });

    // An edit of a cell or a box marks the layout modified without any command.
    m_session->View().Changes().Listen([this] {
        ShowModified();
        ShowUndoRedo();
        ShowEditCommands();
    });
    // The block commands follow the focus, the clipboard and the selection.
    QObject::connect(qApp, &QApplication::focusChanged, m_frame.get(), [this] { ShowEditCommands(); });
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, m_frame.get(), [this] { ShowEditCommands(); });
    m_frame->BeforeMenuShows([this] { ShowEditCommands(); });
    AfterCommand();
    m_frame->show();
    return true;
}

void CTendraApp::ShowModified()
{
    if (!m_frame)
        return;
    // The platform's mark of unsaved changes stands after the document's title.
    m_frame->SetTitle(shell::FrameTitle(m_session->Document().GetTitle() + "[*]"));
    m_frame->setWindowModified(m_session->Document().IsModified());
}

void CTendraApp::ShowUndoRedo()
{
    if (!m_frame)
        return;
    const form::UndoHistory& history = m_session->View().History();
    m_frame->ShowCommand(ids::kEditUndo, history.UndoText(), history.CanUndo());
    m_frame->ShowCommand(ids::kEditRedo, history.RedoText(), history.CanRedo());
}

void CTendraApp::ShowEditCommands()
{
    if (!m_frame || !m_gridEditing)
        return;
    for (const int id : section::BlockCommands())
        m_frame->EnableCommand(id, m_gridEditing->Applies(id));
}

void CTendraApp::OnCommand(int id)
{
    if (m_intent && m_intent->OnCommand(id)) {
        // Only the focus moves: the box's button does the work.
    } else if (section::IsBlockCommand(id)) {
        if (m_gridEditing)
            m_gridEditing->Command(id);
    } else if (!m_session->OnCommand(id) && id == ids::kAppAbout) {
        ShowAboutBox();
    }
    AfterCommand();
}

void CTendraApp::ShowAboutBox()
{
    CAboutDlg dialog(m_frame.get());
    m_ui.RunDialog(dialog);
}

void CTendraApp::AfterCommand()
{
    if (!m_frame)
        return;
    ShowModified();
    ShowUndoRedo();
    ShowEditCommands();
    StoreRecentFilesWhenChanged();
    const shell::RecentFileList& recent = m_session->RecentFiles();
    if (m_shownRecentRevision != recent.Revision()) {
        m_frame->SetRecentFiles(recent.Entries());
        m_shownRecentRevision = recent.Revision();
    }
}

std::vector<std::string> CTendraApp::LoadRecentFiles() const
{
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < shell::RecentFileList::kSize; ++i) {
        paths.push_back(ToUtf8Path(m_settings.value(kRecentGroup + '/' + RecentKey(i)).toString()));
    }
    return paths;
}

void CTendraApp::StoreRecentFilesWhenChanged()
{
    const shell::RecentFileList& recent = m_session->RecentFiles();
    if (m_storedRecentRevision == recent.Revision())
        return;
    m_storedRecentRevision = recent.Revision();
    m_settings.remove(kRecentGroup);
    for (std::size_t i = 0; i < recent.Entries().size(); ++i)
        m_settings.setValue(kRecentGroup + '/' + RecentKey(i), FromUtf8Path(recent.Entries()[i]));
    if (!recent.LastFolder().empty())
        m_settings.setValue(kLastFolderKey, FromUtf8Path(recent.LastFolder()));
    m_settings.sync();
}

int CTendraApp::Run(int argc, char* argv[], const shell::CommandLine& line)
{
    std::string error;
    const std::optional<std::string> folder = shell::ProgramFolderOf(line, error);
    if (!folder) {
        shell::StandardError() << shell::UsageErrorLine(error) << '\n';
        return shell::kExitUsage;
    }
    QApplication application(argc, argv);
    QSettings settings(QString::fromLatin1(kSettingsKey), FromLatin1(shell::AppTitle()));
    CTendraApp app(settings);
    if (!app.InitInstance(*folder, line.layout))
        return shell::kExitRefused;
    return QApplication::exec();
}
