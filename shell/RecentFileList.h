#pragma once
// The recent-file list: the last 4 layout files opened or saved, most recent first.
#include <cstddef>
#include <string>
#include <vector>

namespace shell {

class RecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    // Puts `path` (made absolute) at the top; an entry for the same file moves up instead of
    // appearing twice (on Windows a path that differs only in case is the same file), and the
    // oldest entry falls off a full list.
    void Add(const std::string& path);
    void Remove(std::size_t index);
    // Entries read back from the settings: empty and repeated entries are dropped, and at most
    // kSize are kept.
    void Assign(const std::vector<std::string>& paths);

    const std::vector<std::string>& Entries() const { return m_entries; }
    // Counts the changes, so the screen knows when to store and redraw the list.
    unsigned Revision() const { return m_revision; }

    // The menu text of entry `index`: "&1 " and the path, with any "&" in the path doubled so
    // it shows as itself.
    static std::string MenuText(std::size_t index, const std::string& path);

private:
    std::vector<std::string> m_entries;
    unsigned m_revision = 0;
};

} // namespace shell
