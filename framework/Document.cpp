#include "framework/Document.h"

#include "framework/Errors.h"
#include "framework/Files.h"

#include <algorithm>

namespace fw {

bool Document::OnNewDocument()
{
    m_pathName.clear();
    m_title = kUntitled;
    m_modified = false;
    return true;
}

void Document::SetPathName(const std::string& path)
{
    m_pathName = path;
    m_title = FileNameOf(path);
}

bool Document::OnOpenDocument(const std::string& path)
{
    m_loadRefused = false;
    ReadFailure failure = ReadFailure::None;
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxLayoutFileBytes, &failure);
    if (!bytes) {
        // A file larger than any layout is a damaged one; a pipe or a device is never opened.
        if (failure == ReadFailure::TooLarge)
            m_ui->ShowMessage(kUnexpectedFileFormat);
        else if (failure == ReadFailure::NotAFile)
            m_ui->ShowMessage(NotAFileMessage(path));
        else
            m_ui->ShowMessage("Failed to open document.");
        return false;
    }
    if (!bytes->empty()) {
        try {
            Archive archive = Archive::ForLoading(*bytes);
            Serialize(archive);
        } catch (const ArchiveError&) {
            m_ui->ShowMessage(kUnexpectedFileFormat);
            return false;
        } catch (const FileError&) {
            m_ui->ShowMessage("Failed to open document.");
            return false;
        }
    }
    if (m_loadRefused) {
        m_modified = !m_pathName.empty();
        return true;
    }
    SetPathName(path);
    m_modified = false;
    return true;
}

std::string Document::StoredBytes()
{
    Archive archive = Archive::ForStoring();
    Serialize(archive);
    return archive.Bytes();
}

void Document::WriteTo(const std::string& path) { ReplaceFile(path, StoredBytes()); }

bool Document::StoreTo(const std::string& path)
{
    try {
        WriteTo(path);
    } catch (const FrameworkError& error) {
        m_ui->ShowMessage(error.what());
        return false;
    }
    m_modified = false;
    return true;
}

bool Document::SaveModified()
{
    if (!m_modified)
        return true;
    switch (m_ui->AskSaveChanges(m_title)) {
    case SaveChangesAnswer::Cancel:
        return false;
    case SaveChangesAnswer::No:
        return true;
    case SaveChangesAnswer::Yes:
        break;
    }
    std::string path = m_pathName;
    if (path.empty()) {
        const std::optional<std::string> chosen = m_ui->AskSavePath();
        if (!chosen)
            return false;
        path = *chosen;
    }
    return StoreTo(path);
}

void Document::AddView(View* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void Document::RemoveView(View* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void Document::UpdateAllViews(View* sender, long hint, void* hintObject)
{
    for (View* view : m_views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

} // namespace fw
