#include "AppFixture.h"

#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/TextConversions.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

std::unique_ptr<AppFixture> AppFixture::OnExample(const std::string& example)
{
    auto fixture = std::make_unique<AppFixture>();
    fixture->folder.CopyFrom(ExamplePath(example));
    return fixture;
}

std::unique_ptr<AppFixture> AppFixture::OnHandOver(const std::string& beamLine)
{
    auto fixture = std::make_unique<AppFixture>();
    fixture->folder.Write("beam.dat", beamLine + "\r\n");
    fixture->folder.Write("location.dat", "0\r\n0.75\r\n10\r\n50\r\n90\r\n99.25\r\n100\r\n");
    fixture->folder.Write("coord.dat", "0 0\r\n26 0\r\n26 54\r\n0 54\r\n");
    return fixture;
}

AppFixture::AppFixture()
    : settings(std::make_unique<QSettings>(QString::fromStdString(settingsFolder.File("settings.ini")), QSettings::IniFormat)),
      m_app(std::make_unique<CTendraApp>(*settings))
{
    m_app->Ui().SetDialogRunner([this](QDialog& dialog) { return Answer(dialog); });
}

AppFixture::~AppFixture() = default;

int AppFixture::Answer(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const bool windowVisible = m_app->MainFrame() && m_app->MainFrame()->isVisible();
        boxes.push_back({ToLatin1(box->windowTitle()), ToUtf8Path(box->text()), box->icon(), static_cast<int>(box->standardButtons()),
                         box->windowModality() != Qt::NonModal, windowVisible});
        if (box->standardButtons() & QMessageBox::Yes) {
            const int answer = questionAnswers.empty() ? QMessageBox::No : questionAnswers.front();
            if (!questionAnswers.empty())
                questionAnswers.pop_front();
            return answer;
        }
        return QMessageBox::Ok;
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        fileDialogModes.push_back(files->acceptMode());
        fileDialogFilters.push_back(ToLatin1(files->nameFilters().join(';')));
        fileDialogFolders.push_back(ToUtf8Path(files->directory().absolutePath()) + "/");
        if (filePaths.empty())
            return QDialog::Rejected;
        files->selectFile(QString::fromStdString(filePaths.front()));
        filePaths.pop_front();
        return QDialog::Accepted;
    }
    ShownDialog shown{ToLatin1(dialog.windowTitle()), {}, false};
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        shown.buttons.push_back(ToLatin1(button->text()));
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown.showsIcon = shown.showsIcon || !label->pixmap().isNull();
    dialogs.push_back(shown);
    return QDialog::Accepted;
}

bool AppFixture::Start(const std::optional<std::string>& layoutFile)
{
    if (!m_app->InitInstance(folder.Path(), layoutFile))
        return false;
    return QTest::qWaitForWindowExposed(&Frame());
}

CMainFrame& AppFixture::Frame() const { return *m_app->MainFrame(); }

QWidget* AppFixture::Control(int id) const
{
    return Frame().findChild<QWidget*>(QString::number(id));
}

bool AppFixture::Shown(int id) const
{
    const QWidget* widget = Control(id);
    return widget && widget->isVisible();
}

QLineEdit* AppFixture::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }

void AppFixture::Type(int id, const QString& keys)
{
    QLineEdit* edit = Edit(id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

void AppFixture::PressEnter(int id) { QTest::keyClick(Edit(id), Qt::Key_Return); }

void AppFixture::Command(int id) { Frame().Action(id)->trigger(); }

void AppFixture::Click(int id)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(Control(id)), Qt::LeftButton);
}

std::string AppFixture::WindowTitle() const
{
    // As shown: the placeholder "[*]" becomes "*" while the window is marked modified.
    QString title = Frame().windowTitle();
    title.replace(QStringLiteral("[*]"), Frame().isWindowModified() ? QStringLiteral("*") : QString());
    return title.toStdString();
}
