#pragma once
// The operating system's side of fw::Folder, one small file per platform (FolderPosix.cpp,
// FolderWindows.cpp). Internal to framework/: nothing above it sees a handle.
//
// Names are single file names inside the folder, UTF-8; on Windows a name that is not plain there
// (fw::IsEntryName: a device, a stream, another folder) fails as an invalid name. On POSIX every call is relative to the
// folder's open descriptor; on Windows to the folder's path as given (converted to wide
// characters at the call, long paths prefixed so that no name pushes them past the limit).
// Failures leave their cause for LastErrorText.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw::native {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// What the system said about the last call that failed, as a sentence fragment.
std::string LastErrorText();

// The full path of the running executable, UTF-8 ("" when the system cannot tell).
std::string ExecutablePath();

// An open file, closed when the object goes.
class File {
public:
    File() = default;
    explicit File(Handle handle) : m_handle(handle) {}
    File(File&& other) noexcept : m_handle(std::exchange(other.m_handle, kNoHandle)) {}
    File& operator=(File&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_handle = std::exchange(other.m_handle, kNoHandle);
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { Close(); }

    bool IsOpen() const { return m_handle != kNoHandle; }
    Handle Native() const { return m_handle; }
    // Bytes read (0 at the end), or -1.
    std::ptrdiff_t Read(char* buffer, std::size_t size);
    bool Rewind();
    std::uint64_t Size() const;
    bool Write(std::string_view bytes);  // every byte, or false
    bool Sync();                         // the bytes are on the disk
    // Starts writing the bytes out without waiting for them, where the system can: a Sync that
    // follows finds them on their way. Several files started before the first is synced reach
    // the disk together instead of one after the other.
    void StartFlush();
    bool Close();                        // false when closing reported an error
    // Closes without a word and without flushing anything of ours: a run that was stopped.
    void Abandon() { Close(); }

private:
    Handle m_handle = kNoHandle;
};

class Folder {
public:
    Folder() = default;
    // Opens the folder at `path`; IsOpen tells whether that worked.
    explicit Folder(const std::string& path);
    // A moved-to folder lets go of what it held as the destructor would (lock, then handle).
    Folder(Folder&& other) noexcept { Swap(other); }
    Folder& operator=(Folder&& other) noexcept
    {
        Folder released(std::move(other));
        Swap(released);
        return *this;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    bool IsOpen() const;
    // True when `path` still names the folder that was opened; else false with the cause.
    bool StillAt(const std::string& path, std::string& cause) const;

    // A regular file opened for reading (links followed); a FIFO, device or folder is not opened.
    File OpenRegular(std::string_view name) const;
    bool Exists(std::string_view name) const;  // links followed, as a reader sees it
    // What the entry `name` itself is, a link not followed: Other is a link, a FIFO or a device.
    enum class Entry { Missing, File, Folder, Other };
    Entry KindOf(std::string_view name) const;
    // "" when `name` may be replaced by a new file: missing, a link (the link is replaced), or a
    // regular file this process may write. Else the cause.
    std::string CheckReplaceable(std::string_view name) const;
    // Creates `name`, which must not exist yet; it takes the permission bits and group of
    // `like` when that is a regular file.
    File CreateNew(std::string_view name, std::string_view like) const;
    bool Rename(std::string_view from, std::string_view to) const;  // replaces `to`, whatever it is
    bool Remove(std::string_view name) const;
    bool Sync() const;  // the folder's entries are on the disk
    std::vector<std::string> Names() const;

    // An advisory lock that every run of this program on the folder takes; false when another
    // holds it. Released by Unlock or when the folder is closed.
    bool TryLock();
    void Unlock();

private:
    void Swap(Folder& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        std::swap(m_lock, other.m_lock);
        std::swap(m_path, other.m_path);
    }

    Handle m_handle = kNoHandle;
    Handle m_lock = kNoHandle;  // the lock's own handle where the platform needs one
    std::string m_path;         // as given, with a trailing separator
};

} // namespace fw::native
