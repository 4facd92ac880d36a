// fw::native on POSIX: every name is resolved relative to the folder's open descriptor, so the
// folder is looked up once, by the path the engineer gave, and never again.
#ifndef _WIN32
#include "framework/FolderNative.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::native {

namespace {

int Fd(Handle handle) { return static_cast<int>(handle); }

// A name for the *at calls: the views handed in are whole names, never parts of a longer string.
std::string Name(std::string_view name) { return std::string(name); }

} // namespace

std::string LastErrorText() { return std::strerror(errno); }

std::string ExecutablePath()
{
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::ptrdiff_t File::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(Fd(m_handle), buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool File::Rewind() { return ::lseek(Fd(m_handle), 0, SEEK_SET) == 0; }

std::uint64_t File::Size() const
{
    struct stat status {};
    return ::fstat(Fd(m_handle), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

bool File::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(Fd(m_handle), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool File::Sync() { return ::fsync(Fd(m_handle)) == 0; }

void File::StartFlush()
{
#ifdef __linux__
    // Advisory: when it fails, Sync still writes everything.
    ::sync_file_range(Fd(m_handle), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

bool File::Close()
{
    if (m_handle == kNoHandle)
        return true;
    const int fd = Fd(std::exchange(m_handle, kNoHandle));
    return ::close(fd) == 0;
}

Folder::Folder(const std::string& path) : m_path(path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        m_handle = fd;
}

Folder::~Folder()
{
    if (m_handle != kNoHandle)
        ::close(Fd(m_handle));  // releases the lock with it
}

bool Folder::IsOpen() const { return m_handle != kNoHandle; }

bool Folder::StillAt(const std::string& path, std::string& cause) const
{
    struct stat opened {};
    struct stat named {};
    if (::fstat(Fd(m_handle), &opened) != 0 || ::stat(path.c_str(), &named) != 0) {
        cause = LastErrorText();
        return false;
    }
    if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        cause = "the folder was moved or replaced while the program ran";
        return false;
    }
    return true;
}

File Folder::OpenRegular(std::string_view name) const
{
    // Looked at before it is opened: opening a FIFO waits for a writer, opening a device may
    // act on it.
    struct stat status {};
    if (::fstatat(Fd(m_handle), Name(name).c_str(), &status, 0) != 0)
        return {};
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return {};
    }
    File file(::openat(Fd(m_handle), Name(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Swapped for something else between the look and the open: not read either.
    if (!file.IsOpen() || ::fstat(Fd(file.Native()), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return {};
    }
    return file;
}

bool Folder::Exists(std::string_view name) const
{
    struct stat status {};
    return ::fstatat(Fd(m_handle), Name(name).c_str(), &status, 0) == 0;
}

Folder::Entry Folder::KindOf(std::string_view name) const
{
    struct stat status {};
    if (::fstatat(Fd(m_handle), Name(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::Missing;
    if (S_ISREG(status.st_mode))
        return Entry::File;
    return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
}

std::string Folder::CheckReplaceable(std::string_view name) const
{
    struct stat status {};
    if (::fstatat(Fd(m_handle), Name(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::string() : LastErrorText();
    if (S_ISDIR(status.st_mode))
        return "a folder of that name exists";
    if (!S_ISREG(status.st_mode))
        return {};  // a link, FIFO or device entry: the entry is replaced, its target untouched
    // A file we may not write is not replaced either, as if it were opened for writing in place.
    const int fd = ::openat(Fd(m_handle), Name(name).c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LastErrorText();
    ::close(fd);
    return {};
}

File Folder::CreateNew(std::string_view name, std::string_view like) const
{
    struct stat old {};
    const bool keep = ::fstatat(Fd(m_handle), Name(like).c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    File file(::openat(Fd(m_handle), Name(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       keep ? 0600 : 0666));
    if (file.IsOpen() && keep) {
        // The group first: changing it may clear mode bits that the chmod then sets. Either may
        // be refused (a group this user is not in); the file is written all the same.
        const int fd = Fd(file.Native());
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // kept in the folder's group
        }
        ::fchmod(fd, old.st_mode & 0777);
    }
    return file;
}

bool Folder::Rename(std::string_view from, std::string_view to) const
{
    return ::renameat(Fd(m_handle), Name(from).c_str(), Fd(m_handle), Name(to).c_str()) == 0;
}

bool Folder::Remove(std::string_view name) const { return ::unlinkat(Fd(m_handle), Name(name).c_str(), 0) == 0; }

bool Folder::Sync() const { return ::fsync(Fd(m_handle)) == 0; }

std::vector<std::string> Folder::Names() const
{
    std::vector<std::string> names;
    const int fd = ::dup(Fd(m_handle));
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

bool Folder::TryLock() { return ::flock(Fd(m_handle), LOCK_EX | LOCK_NB) == 0; }

void Folder::Unlock() { ::flock(Fd(m_handle), LOCK_UN); }

} // namespace fw::native
#endif
