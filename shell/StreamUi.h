#pragma once
// The Ui of the run without a window: every message goes to a stream (standard error) as one
// line, dialogs are cancelled and the save question is answered No. A Yes/No question is printed
// with its answer, No (which changes nothing): no one is there to answer it.
#include "framework/Ui.h"

#include <functional>
#include <iosfwd>

namespace shell {

class StreamUi : public fw::Ui {
public:
    explicit StreamUi(std::ostream& out) : m_out([&out]() -> std::ostream& { return out; }) {}
    // The stream asked for at the first message.
    explicit StreamUi(std::function<std::ostream&()> out) : m_out(std::move(out)) {}

    void ShowMessage(const std::string& text) override;
    void FocusControl(int) override {}
    std::optional<std::string> AskSavePath() override { return std::nullopt; }
    std::optional<std::string> AskOpenPath() override { return std::nullopt; }
    fw::SaveChangesAnswer AskSaveChanges(const std::string&) override { return fw::SaveChangesAnswer::No; }
    bool AskYesNo(const std::string& text) override;
    void AddToRecentFileList(const std::string&) override {}
    void CloseMainWindow() override { m_closeRequested = true; }

    bool CloseRequested() const { return m_closeRequested; }

private:
    std::function<std::ostream&()> m_out;
    bool m_closeRequested = false;
};

} // namespace shell
