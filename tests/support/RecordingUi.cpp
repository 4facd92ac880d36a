#include "support/RecordingUi.h"

namespace {
template <typename T>
T Next(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

std::optional<std::string> RecordingUi::AskSavePath()
{
    ++saveDialogs;
    return Next(savePaths, std::optional<std::string>());
}

std::optional<std::string> RecordingUi::AskOpenPath()
{
    ++openDialogs;
    return Next(openPaths, std::optional<std::string>());
}

fw::SaveChangesAnswer RecordingUi::AskSaveChanges(const std::string& title)
{
    saveQuestions.push_back(title);
    return Next(saveAnswers, fw::SaveChangesAnswer::No);
}

bool RecordingUi::AskYesNo(const std::string& text)
{
    questions.push_back(text);
    return Next(yesNoAnswers, false);
}

void RecordingUi::Clear()
{
    messages.clear();
    focus.clear();
    recentFiles.clear();
    saveQuestions.clear();
    questions.clear();
    saveDialogs = openDialogs = closeRequests = 0;
}
