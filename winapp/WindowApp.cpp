#include "winapp/WindowApp.h"

#include "resources/ControlIds.h"
#include "resources/AboutDialog.h"
#include "resources/FormDialog.h"
#include "resources/IntentBoxes.h"
#include "section/CheckSettingsForm.h"
#include "section/ExportSheet.h"
#include "section/GridKeys.h"
#include "shell/Screen.h"
#include "shell/Session.h"
#include "winapp/CheckSettingsDialog.h"
#include "winapp/Console.h"
#include "winapp/DialogBuilder.h"
#include "winapp/FormDialog.h"
#include "winapp/FormHints.h"
#include "winapp/GridInput.h"
#include "winapp/IntentBoxes.h"
#include "winapp/MainFrame.h"
#include "winapp/PictureExport.h"
#include "winapp/PicturePanel.h"
#include "winapp/Settings.h"
#include "winapp/WheelTarget.h"
#include "winapp/WideText.h"
#include "winapp/WinUi.h"

#include <windows.h>

#include <memory>
#include <ostream>

namespace winapp {
namespace {

constexpr const wchar_t* kRecentGroup = L"Recent File List";
constexpr const wchar_t* kLastFolderName = L"Last Folder";

std::wstring RecentName(std::size_t index) { return L"File" + std::to_wstring(index + 1); }

class WindowApp {
public:
    WindowApp()
        : m_settings(L"Software\\" + WideFromLatin1(shell::kSettingsOrganization) + L'\\' + WideFromLatin1(shell::AppTitle()))
    {
    }

    ~WindowApp()
    {
        m_ui.SetOwner(nullptr);
        m_ui.SetFocusHandler(nullptr);
        m_hints.reset();
        m_intent.reset();
        m_grid.reset();
        m_picture.reset();
        m_form.reset();  // stops observing the view before the session goes
        m_frame.reset();
    }

    bool Start(const std::string& programFolder, const std::optional<std::string>& layoutFile)
    {
        std::vector<std::string> recentFiles;
        for (std::size_t i = 0; i < shell::RecentFileList::kSize; ++i)
            recentFiles.push_back(m_settings.Text(kRecentGroup, RecentName(i)).value_or(""));
        m_session = std::make_unique<shell::Session>(m_ui, programFolder);
        m_session->RecentFiles().Assign(recentFiles, m_settings.Text(kRecentGroup, kLastFolderName).value_or(""));
        m_storedRecentRevision = m_session->RecentFiles().Revision();
        // The file dialogs start in the program folder, then in the folder last used.
        m_ui.SetDialogFolder(
            [this] { return m_session->RecentFiles().DialogFolder(m_session->Document().m_programFolder); },
            [this](const std::string& chosen) {
                m_session->RecentFiles().UseFolderOf(chosen);
                StoreRecentFilesWhenChanged();
            });
        // The hand-over messages and the form's initial update come before the window.
        if (!m_session->Start(layoutFile))
            return false;

        m_frame = std::make_unique<MainFrame>([this](int id) { OnCommand(id); }, [this] { return m_session->CanCloseFrame(); });
        m_form = std::make_unique<FormDialog>(m_frame->Window(), m_session->View().Controls(), res::kFormDialog,
                                              res::IntentBoxes(), [this](int id) { OnCommand(id); });
        m_frame->SetForm(m_form->Window(), [this] { return m_form->Size(); });
        m_grid = std::make_unique<GridInput>(*m_form, m_session->View(), m_frame->Window());
        // A click on a strand position focuses its entry cell as a message's focus does.
        m_picture = std::make_unique<PicturePanel>(m_frame->Window(), m_session->View(),
                                                   [this](int cellId) { m_ui.FocusControl(cellId); });
        m_frame->SetPanel(m_picture->Window());
        m_intent = std::make_unique<IntentBoxes>(*m_form, m_session->View(), *m_picture);
        m_form->OnEnter([this](int id) {
            if (m_intent->OnEnter(id))
                AfterCommand();
        });
        m_hints = std::make_unique<FormHints>(*m_form, m_session->View(), m_frame->Status());
        const std::wstring checks = WideFromLatin1(section::kCheckSettingsGroup);
        m_picture->SetCheckSettings(section::LoadCheckSettings(
            [&](std::string_view key) { return m_settings.Text(checks.c_str(), WideFromLatin1(key)); }));
        m_frame->OnMenuOpening([this] { EnableEditCommands(); });
        m_frame->Place(m_settings);
        m_ui.SetOwner(m_frame->Window());
        m_ui.SetFocusHandler([this](int id) {
            if (m_form)
                m_form->FocusControl(id);
        });
        m_session->View().Changes().Listen([this] {
            ShowState();
            if (m_grid)
                m_grid->OnChanged();
            if (m_picture)
                m_picture->Refresh();
        });
        AfterCommand();
        ::ShowWindow(m_frame->Window(), SW_SHOW);
        ::UpdateWindow(m_frame->Window());
        return true;
    }

    int Loop()
    {
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            SendWheelToWindowUnder(message);
            if (m_hints)
                m_hints->OnQueued(message);
            // The grid first, then the window's keys, unless the focused box takes the key itself.
            if (m_grid && m_grid->OnKeyDown(message))
                continue;
            const HWND frame = m_frame ? m_frame->Window() : nullptr;
            const bool toBox = m_grid && m_grid->LeaveKeyToBox(message);
            if (frame && !toBox && ::TranslateAcceleratorW(frame, m_frame->Accelerators(), &message))
                continue;
            const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB;
            if (m_grid)
                m_grid->SetTabbing(tab);
            const bool dialogs = m_form && ::IsDialogMessageW(m_form->Window(), &message);
            if (m_grid)
                m_grid->SetTabbing(false);
            if (!dialogs) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            if (m_form)
                m_form->FollowFocus();
        }
        return shell::kExitCompleted;
    }

private:
    void OnCommand(int id)
    {
        if (m_intent && m_intent->OnCommand(id)) {
            // the fill or the debonding, or the focus in its box
        } else if (section::IsBlockCommand(id)) {
            if (m_grid)
                m_grid->Command(id);
        } else if (id == ids::kFileExportPicture && m_picture) {
            // The panel follows every change: it shows what the form shows.
            const section::SectionInput& input = m_picture->Input();
            ExportSectionPicture(m_ui, m_picture->Fonts(), input, m_picture->CheckSettings(),
                                 section::SheetTitle(input.beamType, m_session->View().Form().m_beamTypeName,
                                                     m_session->Document().GetTitle()));
        } else if (id == ids::kViewCheckSettings && m_picture) {
            if (const auto chosen = AskCheckSettings(m_frame->Window(), m_picture->CheckSettings(), m_picture->Input().usUnits)) {
                const std::wstring group = WideFromLatin1(section::kCheckSettingsGroup);
                section::StoreCheckSettings(*chosen, [&](std::string_view key, const std::string& value) {
                    m_settings.SetText(group.c_str(), WideFromLatin1(key), value);
                });
                m_picture->SetCheckSettings(*chosen);
            }
        } else if (id == ids::kViewLargerPicture && m_picture) {
            m_picture->ShowLarger();
        } else if (id == ids::kViewSectionPicture) {
            const bool shown = !m_frame->IsChecked(id);
            m_frame->CheckCommand(id, shown);
            m_frame->ShowPanel(shown);
        } else if (!m_session->OnCommand(id) && id == ids::kAppAbout) {
            ShowAboutBox();
        }
        AfterCommand();
    }

    // The block commands can be chosen when the grid or the focused box can carry them out.
    void EnableEditCommands()
    {
        if (!m_frame || !m_grid)
            return;
        for (const int id : section::BlockCommands())
            m_frame->EnableCommand(id, m_grid->Applies(id));
    }

    // The about dialog, modal over the main window; OK or Escape closes it.
    void ShowAboutBox()
    {
        const std::vector<WORD> dialog = BuildDialogTemplate(res::kAboutDialog, false);
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialog.data()),
                                  m_frame->Window(), &AboutProc, 0);
    }

    static INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
    {
        if (message == WM_INITDIALOG)
            return TRUE;
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            ::EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    }

    void ShowState()
    {
        if (!m_frame)
            return;
        const CTendraDoc& document = m_session->Document();
        m_frame->SetTitle(shell::FrameTitle(document.GetTitle() + (document.IsModified() ? "*" : "")));
        const form::UndoHistory& history = m_session->View().History();
        m_frame->ShowCommand(ids::kEditUndo, history.UndoText(), history.CanUndo());
        m_frame->ShowCommand(ids::kEditRedo, history.RedoText(), history.CanRedo());
    }

    void AfterCommand()
    {
        if (!m_frame || !m_frame->Window())
            return;
        ShowState();
        StoreRecentFilesWhenChanged();
        const shell::RecentFileList& recent = m_session->RecentFiles();
        if (m_shownRecentRevision != recent.Revision()) {
            m_frame->SetRecentFiles(recent.Entries());
            m_shownRecentRevision = recent.Revision();
        }
    }

    void StoreRecentFilesWhenChanged()
    {
        const shell::RecentFileList& recent = m_session->RecentFiles();
        if (m_storedRecentRevision == recent.Revision())
            return;
        m_storedRecentRevision = recent.Revision();
        m_settings.RemoveGroup(kRecentGroup);
        for (std::size_t i = 0; i < recent.Entries().size(); ++i)
            m_settings.SetText(kRecentGroup, RecentName(i), recent.Entries()[i]);
        if (!recent.LastFolder().empty())
            m_settings.SetText(kRecentGroup, kLastFolderName, recent.LastFolder());
    }

    GdiPlusSession m_gdiPlus;  // before every window, after the last
    Settings m_settings;
    WinUi m_ui;
    std::unique_ptr<shell::Session> m_session;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<FormDialog> m_form;
    std::unique_ptr<GridInput> m_grid;
    std::unique_ptr<PicturePanel> m_picture;
    std::unique_ptr<IntentBoxes> m_intent;
    std::unique_ptr<FormHints> m_hints;
    unsigned m_storedRecentRevision = 0;
    unsigned m_shownRecentRevision = ~0u;
};

} // namespace

int RunWindow(const shell::CommandLine& line)
{
    std::string error;
    const std::optional<std::string> folder = shell::ProgramFolderOf(line, error);
    if (!folder) {
        AttachToParentConsole();
        ConsoleError() << shell::UsageErrorLine(error) << '\n';
        return shell::kExitUsage;
    }
    WindowApp app;
    if (!app.Start(*folder, line.layout))
        return shell::kExitRefused;
    return app.Loop();
}

} // namespace winapp
