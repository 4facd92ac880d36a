#pragma once
// Everything the program shows to the engineer or asks of the engineer goes through Ui. The Qt
// shell implements it with real dialogs, the tests with a recording fake, and the batch run prints
// messages to standard error. The core never opens a window itself.
//
// Every text given to Ui is UTF-8, as paths and the system's error texts are: a window converts
// it at its edge, the batch run prints its bytes. The form's texts (boxes, cells, tables, checks)
// are Latin-1, one byte a character: where one of them is quoted in a message it is converted
// there (fw::Utf8FromLatin1), never the whole message.
#include <optional>
#include <string>

namespace fw {

// Caption of every message box.
inline constexpr const char* kAppTitle = "Tendra Pattern Generator";

enum class SaveChangesAnswer { Yes, No, Cancel };

class Ui {
public:
    virtual ~Ui() = default;

    // Modal message box with the caption kAppTitle, the warning icon and an OK button; returns
    // when the engineer has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // Keyboard focus to a form control (by dialog identifier) with its whole text selected.
    virtual void FocusControl(int controlId) = 0;
    // The save dialog (hide read-only, prompt before overwrite, no filter): the chosen full path,
    // or nothing when cancelled.
    virtual std::optional<std::string> AskSavePath() = 0;
    // The open dialog with the filter "All Files (*.*)".
    virtual std::optional<std::string> AskOpenPath() = 0;
    // "Save changes to <title>?" with Yes, No and Cancel.
    virtual SaveChangesAnswer AskSaveChanges(const std::string& title) = 0;
    // A question with Yes and No, No being the answer that changes nothing; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    virtual void AddToRecentFileList(const std::string& path) = 0;
    // Ask the shell to close the main window (which ends the program).
    virtual void CloseMainWindow() = 0;
};

} // namespace fw
