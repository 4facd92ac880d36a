#include "shell/RecentFileList.h"

#include "framework/Files.h"

#include <algorithm>

namespace shell {
void RecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    const std::string entry = fw::AbsolutePath(path);
    std::erase(m_entries, entry);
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

void RecentFileList::Assign(const std::vector<std::string>& paths)
{
    m_entries.clear();
    for (const std::string& path : paths) {
        if (m_entries.size() == kSize)
            break;
        if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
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
