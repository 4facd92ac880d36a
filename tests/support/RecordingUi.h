#pragma once
// A Ui that records what the program shows and answers with what the test queued.
#include "framework/Ui.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class RecordingUi : public fw::Ui {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void FocusControl(int controlId) override { focus.push_back(controlId); }
    std::optional<std::string> AskSavePath() override;
    std::optional<std::string> AskOpenPath() override;
    fw::SaveChangesAnswer AskSaveChanges(const std::string& title) override;
    bool AskYesNo(const std::string& text) override;
    void AddToRecentFileList(const std::string& path) override { recentFiles.push_back(path); }
    void CloseMainWindow() override { ++closeRequests; }

    // Forget everything recorded so far (not the queued answers).
    void Clear();

    std::vector<std::string> messages;
    std::vector<int> focus;
    std::vector<std::string> recentFiles;
    std::vector<std::string> saveQuestions;  // titles asked about
    std::vector<std::string> questions;      // Yes/No questions asked
    int saveDialogs = 0;
    int openDialogs = 0;
    int closeRequests = 0;

    // Answers, used in order; an empty queue cancels the dialog / answers No.
    std::deque<std::optional<std::string>> savePaths;
    std::deque<std::optional<std::string>> openPaths;
    std::deque<fw::SaveChangesAnswer> saveAnswers;
    std::deque<bool> yesNoAnswers;
};
