#include "shell/RecentFileList.h"

#include "framework/Files.h"
#include "framework/Folder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

// Where the system shows its devices and processes as files. Both spellings are refused on every
// system: neither names a folder of layouts anywhere.
constexpr std::string_view kSystemFolders[] = {"/proc", "/sys", "/dev"};
constexpr std::string_view kDevicePrefixes[] = {"\\\\.\\", "//./"};

bool StartsWithFolder(std::string_view path, std::string_view root)
{
    return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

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

bool RecentFileList::UsableDialogFolder(const std::string& folder)
{
    for (std::string_view prefix : kDevicePrefixes)
        if (StartsWithNoCase(folder, prefix))
            return false;
    for (std::string_view root : kSystemFolders)
        if (StartsWithFolder(folder, root))
            return false;
    return fw::Folder(folder).IsOpen();
}

void RecentFileList::UseFolderOf(const std::string& path)
{
    const std::string folder = path.empty() ? std::string() : fw::FolderOf(fw::AbsolutePath(path));
    if (folder.empty() || folder == m_lastFolder || !UsableDialogFolder(folder))
        return;
    m_lastFolder = folder;
    ++m_revision;
}

void RecentFileList::Assign(const std::vector<std::string>& paths, const std::string& lastFolder)
{
    m_lastFolder = lastFolder.empty() || !UsableDialogFolder(lastFolder) ? std::string() : fw::WithTrailingSeparator(lastFolder);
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
