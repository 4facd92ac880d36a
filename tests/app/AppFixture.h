#pragma once
// The program with its window on a scratch hand-over folder, with its recent-file settings in a
// scratch file. Every dialog is answered here instead of waiting for the engineer: message boxes
// are recorded and confirmed, the save question and the file dialogs take queued answers.
#include "app/TendraApp.h"
#include "support/TempFolder.h"

#include <QSettings>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QLineEdit;
class QMessageBox;

struct ShownBox {
    std::string caption;
    std::string text;  // UTF-8, as the program hands every message over
    int icon;     // QMessageBox::Icon
    int buttons;  // QMessageBox::StandardButtons
    bool modal;
    bool windowVisible;  // whether the main window was on screen when the box appeared
};

// Any other dialog: its title, the captions of its buttons and whether it shows a picture.
struct ShownDialog {
    std::string title;
    std::vector<std::string> buttons;
    bool showsIcon;
};

class AppFixture {
public:
    // A scratch copy of the bundled example folder `example`.
    static std::unique_ptr<AppFixture> OnExample(const std::string& example);
    // A folder with beam.dat holding `beamLine`, a short location.dat and a coord.dat.
    static std::unique_ptr<AppFixture> OnHandOver(const std::string& beamLine);

    AppFixture();
    ~AppFixture();

    // Starts the program (and shows its window when the start succeeds).
    bool Start(const std::optional<std::string>& layoutFile = std::nullopt);

    CTendraApp& App() { return *m_app; }
    CMainFrame& Frame() const;
    // The widget of a control, or null while the form has never shown it.
    QWidget* Control(int id) const;
    // Whether the control is on screen: it has a widget and that widget is visible.
    bool Shown(int id) const;
    QLineEdit* Edit(int id) const;
    // The engineer clicks into the box and types `keys`.
    void Type(int id, const QString& keys);
    // The engineer ends the edit of a box with Enter.
    void PressEnter(int id);
    void Command(int id);
    // The button of a control, clicked with the mouse.
    void Click(int id);
    std::string WindowTitle() const;

    TempFolder folder;
    TempFolder settingsFolder;
    std::unique_ptr<QSettings> settings;

    std::vector<ShownBox> boxes;
    std::vector<int> fileDialogModes;  // QFileDialog::AcceptMode of each file dialog
    std::vector<std::string> fileDialogFilters;
    std::vector<std::string> fileDialogFolders;  // where each file dialog started, with a trailing '/'
    std::vector<ShownDialog> dialogs;
    std::deque<int> questionAnswers;   // QMessageBox::StandardButton; empty = No
    std::deque<std::string> filePaths; // empty = cancelled

private:
    int Answer(QDialog& dialog);
    std::unique_ptr<CTendraApp> m_app;
};
