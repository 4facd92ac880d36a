#include "app/QtUi.h"

#include "app/TextConversions.h"
#include "shell/Screen.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

QtUi::QtUi() : m_runner([](QDialog& dialog) { return dialog.exec(); }) {}

QWidget* QtUi::Parent() const
{
    // Before the window appears (the start-up messages) a box stands on its own.
    return m_window && m_window->isVisible() ? m_window : nullptr;
}

void QtUi::ShowMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, FromLatin1(shell::AppTitle()), MessageText(text),
                    QMessageBox::Ok, Parent());
    box.setWindowModality(Qt::ApplicationModal);
    RunDialog(box);
}

std::optional<std::string> QtUi::RunFileDialog(QFileDialog& dialog) const
{
    if (m_startFolder)
        dialog.setDirectory(FromUtf8Path(m_startFolder()));
    if (RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return ToUtf8Path(files.front());
}

void QtUi::FocusControl(int controlId)
{
    if (m_focus)
        m_focus(controlId);
}

std::optional<std::string> QtUi::AskSavePath()
{
    QFileDialog dialog(Parent(), QStringLiteral("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    return RunFileDialog(dialog);
}

std::optional<std::string> QtUi::AskOpenPath()
{
    QFileDialog dialog(Parent(), QStringLiteral("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Every file, with or without an extension: a pattern of "*.*" would hide names without a dot.
    dialog.setNameFilter(QStringLiteral("All Files (*)"));
    dialog.setWindowModality(Qt::ApplicationModal);
    return RunFileDialog(dialog);
}

fw::SaveChangesAnswer QtUi::AskSaveChanges(const std::string& title)
{
    QMessageBox box(QMessageBox::Question, FromLatin1(shell::AppTitle()), MessageText(shell::SaveChangesQuestion(title)),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Parent());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    switch (RunDialog(box)) {
    case QMessageBox::Yes:
        return fw::SaveChangesAnswer::Yes;
    case QMessageBox::No:
        return fw::SaveChangesAnswer::No;
    default:
        return fw::SaveChangesAnswer::Cancel;
    }
}

bool QtUi::AskYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, FromLatin1(shell::AppTitle()), MessageText(text),
                    QMessageBox::Yes | QMessageBox::No, Parent());
    // Enter and Escape both keep things as they are: the change needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    return RunDialog(box) == QMessageBox::Yes;
}

void QtUi::CloseMainWindow()
{
    if (m_close)
        m_close();
}
