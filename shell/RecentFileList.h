#pragma once
// The recent-file list: the last 4 layout files opened or saved, most recent first, and the folder
// the file dialogs start in: the program folder, until a dialog chose a file in another folder.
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
    // kSize are kept. `lastFolder` is the folder last used in a file dialog ("" for none); one
    // that is gone, is no folder or is a system folder (UsableDialogFolder) is dropped.
    void Assign(const std::vector<std::string>& paths, const std::string& lastFolder = {});

    const std::vector<std::string>& Entries() const { return m_entries; }

    // A file was opened or saved at `path`: the next dialog starts in its folder, unless that is a
    // system folder.
    void UseFolderOf(const std::string& path);
    // Whether a file dialog may start in `folder`: it is a folder, and none of the system's folders
    // of devices and processes (/proc, /sys, /dev, or a \\.\ device path), where a dialog reading
    // an entry may block for good.
    static bool UsableDialogFolder(const std::string& folder);
    // The folder last used in a file dialog ("" before the first use), with its separator.
    const std::string& LastFolder() const { return m_lastFolder; }
    // Where a file dialog starts: the folder last used, else `programFolder`.
    const std::string& DialogFolder(const std::string& programFolder) const
    {
        return m_lastFolder.empty() ? programFolder : m_lastFolder;
    }
    // Counts the changes, so the screen knows when to store and redraw the list.
    unsigned Revision() const { return m_revision; }

    // The menu text of entry `index`: "&1 " and the path, with any "&" in the path doubled so
    // it shows as itself.
    static std::string MenuText(std::size_t index, const std::string& path);

private:
    std::vector<std::string> m_entries;
    std::string m_lastFolder;
    unsigned m_revision = 0;
};

} // namespace shell
