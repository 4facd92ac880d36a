// File Save and File Save As. The layout record is built in memory first and then replaces the
// target file as a whole, so a save that fails leaves the previous file as it was. The document
// (modified flag, title, recent files) changes only after the file is safely written; a failure
// propagates as fw::FileError for the command layer to report.
#include "document/TendraDoc.h"

#include <optional>
#include <string>

void CTendraDoc::SaveLayout()
{
    // The path name is set only by opening a file; a layout never opened asks for a path.
    const std::string path = GetPathName();
    if (path.empty()) {
        SaveLayoutAs();
        return;
    }
    WriteTo(path);
    SetModifiedFlag(false);
    SetTitle(path);
}

void CTendraDoc::SaveLayoutAs()
{
    const std::optional<std::string> path = GetUi().AskSavePath();
    if (!path)
        return;
    WriteTo(*path);
    // The chosen path becomes the title, not the path name: a later Save asks again.
    SetModifiedFlag(false);
    GetUi().AddToRecentFileList(*path);
    SetTitle(*path);
}
