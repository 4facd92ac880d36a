#include "shell/BatchRun.h"

#include "framework/Errors.h"
#include "shell/CommandLine.h"
#include "shell/Session.h"

#include <new>

namespace shell {

int RunOnStartedSession(const std::string& programFolder, fw::Ui& ui, std::chrono::milliseconds lockWait,
                        const std::function<int(Session&)>& then)
{
    fw::Folder folder(programFolder);
    if (folder.IsOpen() && !folder.Lock(lockWait)) {
        ui.ShowMessage(fw::FolderBusyMessage(folder.Path()));
        return kExitFolderBusy;
    }
    try {
        Session session(ui, std::move(folder));
        session.Start(std::nullopt);
        if (session.Document().HasUnrestoredLayout())
            return kExitLayoutNotRestored;
        return then(session);
    } catch (const fw::FrameworkError& error) {
        // Continue reports its own failures; a file error that still escapes is a failed write.
        ui.ShowMessage(error.what());
    } catch (const std::bad_alloc&) {
        // Nothing was put in place: the staged files went with the run.
        ui.ShowMessage(fw::kOutOfMemoryMessage);
    }
    return kExitWriteFailed;
}

int RunBatch(const std::string& programFolder, fw::Ui& ui, std::chrono::milliseconds lockWait, const LayoutIntent& intent)
{
    return RunOnStartedSession(programFolder, ui, lockWait, [&intent](Session& session) {
        if (!ApplyLayoutIntent(session.View(), intent))
            return kExitRefused;
        switch (session.View().OnContinue()) {
        case CTendraView::ContinueResult::Completed:
            return kExitCompleted;
        case CTendraView::ContinueResult::Refused:
            return kExitRefused;
        case CTendraView::ContinueResult::StoreFailed:
        case CTendraView::ContinueResult::CompletedWithFailures:
            break;
        }
        return kExitWriteFailed;
    });
}

} // namespace shell
