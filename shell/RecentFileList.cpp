#include "shell/RecentFileList.h"

#include "framework/Files.h"

#include <algorithm>

#ifdef _WIN32
#include <filesystem>
#include <windows.h>
#endif

namespace shell {
namespace {

#ifdef _WIN32
// Windows file systems ignore case: C:\Jobs\Girder.inp and c:\jobs\girder.inp are one file.
// The comparison is the file system's own (ordinal, each letter upper-cased), not a language's.
bool SameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    const std::wstring wideA = fs::path(std::u8string(a.begin(), a.end())).wstring();
    const std::wstring wideB = fs::path(std::u8string(b.begin(), b.end())).wstring();
    return CompareStringOrdinal(wideA.data(), static_cast<int>(wideA.size()), wideB.data(),
                                static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}
#else
bool SameFile(const std::string& a, const std::string& b) { return a == b; }
#endif

bool Holds(const std::vector<std::string>& entries, const std::string& path)
{
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return SameFile(e, path); });
}

} // namespace

void RecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    const std::string entry = fw::AbsolutePath(path);
    std::erase_if(m_entries, [&](const std::string& e) { return SameFile(e, entry); });
    m_entries.insert(m_entries.begin(), entry);
    if (m_entries.size() > kSize)
        m_entries.resize(kSize);
    ++m_revision;
}

void RecentFileList::Remove(std::size_t index)
{
    if (index >= m_entries.size())
        return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    ++m_revision;
}

void RecentFileList::UseFolderOf(const std::string& path)
{
    const std::string folder = path.empty() ? std::string() : fw::FolderOf(fw::AbsolutePath(path));
    if (folder.empty() || folder == m_lastFolder)
        return;
    m_lastFolder = folder;
    ++m_revision;
}

void RecentFileList::Assign(const std::vector<std::string>& paths, const std::string& lastFolder)
{
    m_lastFolder = lastFolder.empty() ? std::string() : fw::WithTrailingSeparator(lastFolder);
    m_entries.clear();
    for (const std::string& path : paths) {
        if (m_entries.size() == kSize)
            break;
        if (!path.empty() && !Holds(m_entries, path))
            m_entries.push_back(path);
    }
    ++m_revision;
}

std::string RecentFileList::MenuText(std::size_t index, const std::string& path)
{
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : path) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

} // namespace shell
