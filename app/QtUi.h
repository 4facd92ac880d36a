#pragma once
// The Ui on screen: message boxes, the save and open dialogs and the save question as modal Qt
// dialogs. Every dialog runs through one replaceable runner, so tests answer them without an
// event loop. Every file dialog starts in the folder the shell names.
#include "framework/Ui.h"

#include <functional>
#include <optional>
#include <string>

class QDialog;
class QFileDialog;
class QWidget;

class QtUi : public fw::Ui {
public:
    // Runs a modal dialog and returns its result (QDialog::exec by default).
    using DialogRunner = std::function<int(QDialog&)>;

    QtUi();

    void SetDialogRunner(DialogRunner runner) { m_runner = std::move(runner); }
    // The main window: the parent of every box once it is on screen.
    void SetWindow(QWidget* window) { m_window = window; }
    void SetFocusHandler(std::function<void(int)> handler) { m_focus = std::move(handler); }
    void SetCloseHandler(std::function<void()> handler) { m_close = std::move(handler); }
    // Where a file dialog starts (the folder is remembered by the session once a file opened or
    // saved there, never merely because a dialog chose it).
    void SetDialogFolder(std::function<std::string()> startFolder) { m_startFolder = std::move(startFolder); }

    int RunDialog(QDialog& dialog) const { return m_runner(dialog); }
    // Runs a file dialog from the start folder: the file chosen (UTF-8), or nothing when cancelled.
    std::optional<std::string> RunFileDialog(QFileDialog& dialog) const;
    QWidget* Window() const { return m_window; }

    void ShowMessage(const std::string& text) override;
    void FocusControl(int controlId) override;
    std::optional<std::string> AskSavePath() override;
    std::optional<std::string> AskOpenPath() override;
    fw::SaveChangesAnswer AskSaveChanges(const std::string& title) override;
    bool AskYesNo(const std::string& text) override;
    // The session keeps the recent-file list; the window shows it after each command.
    void AddToRecentFileList(const std::string&) override {}
    void CloseMainWindow() override;

private:
    QWidget* Parent() const;

    DialogRunner m_runner;
    QWidget* m_window = nullptr;
    std::function<void(int)> m_focus;
    std::function<void()> m_close;
    std::function<std::string()> m_startFolder;
};
