// fw::native on Windows. Paths are UTF-8 inside and wide at every call. A folder is held by its
// path as given (network \\server\share and extended \\?\ paths included) and by an open handle
// that tells whether the path still names the folder that was opened. Long paths are passed in
// their extended form, so no file name pushes them past the old limit. Renames write through to
// the disk and are retried briefly while another program (a reader, a virus scanner) holds the
// file without delete sharing.
#ifdef _WIN32
#include "framework/FolderNative.h"
#include "framework/WideText.h"

#include "framework/FileNames.h"

#include <windows.h>

#include <chrono>
#include <thread>

#undef ReplaceFile

namespace fw {

std::wstring WideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace fw

namespace fw::native {

namespace {

HANDLE H(Handle handle) { return reinterpret_cast<HANDLE>(handle); }
Handle Of(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? kNoHandle : reinterpret_cast<Handle>(handle); }

// The lock is an open file that no other program may share; it goes with its handle.
constexpr std::wstring_view kLockName = L"~tpg#.t";
constexpr int kSharingRetries = 20;  // 20 times 50 ms: a second at most
constexpr auto kSharingPause = std::chrono::milliseconds(50);
// Paths this long are handed over in their extended form (the old limit is 260 with the name).
constexpr std::size_t kLongPath = 240;

// `folder` (UTF-8, with a trailing separator) and `name` as one wide path for the file APIs.
std::wstring Full(const std::string& folder, std::string_view name)
{
    std::wstring path = WideFromUtf8(folder) + WideFromUtf8(name);
    if (path.size() < kLongPath || path.starts_with(L"\\\\?\\"))
        return path;
    const bool drive = path.size() > 2 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    const bool unc = path.starts_with(L"\\\\");
    if (!drive && !unc)
        return path;  // relative: the system resolves it, within its limit
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return unc ? L"\\\\?\\UNC\\" + path.substr(2) : L"\\\\?\\" + path;
}

// A name that would reach a device, a stream or another folder is not looked at at all.
bool Refused(std::string_view name)
{
    if (fw::IsEntryName(name))
        return false;
    ::SetLastError(ERROR_INVALID_NAME);
    return true;
}

bool IsSharingViolation(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

} // namespace

std::string LastErrorText()
{
    const DWORD error = ::GetLastError();
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(error) : Utf8FromWide(text);
}

std::string ExecutablePath()
{
    std::wstring buffer(512, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return Utf8FromWide(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::ptrdiff_t File::Read(char* buffer, std::size_t size)
{
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(size > 0x40000000 ? 0x40000000 : size);
    if (!::ReadFile(H(m_handle), buffer, wanted, &read, nullptr))
        return -1;
    return static_cast<std::ptrdiff_t>(read);
}

bool File::Rewind()
{
    LARGE_INTEGER zero{};
    return ::SetFilePointerEx(H(m_handle), zero, nullptr, FILE_BEGIN) != 0;
}

std::uint64_t File::Size() const
{
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(H(m_handle), &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

bool File::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(bytes.size() > 0x40000000 ? 0x40000000 : bytes.size());
        if (!::WriteFile(H(m_handle), bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool File::Sync() { return ::FlushFileBuffers(H(m_handle)) != 0; }

void File::StartFlush() {}  // FlushFileBuffers writes out and waits in one

bool File::Close()
{
    if (m_handle == kNoHandle)
        return true;
    return ::CloseHandle(H(std::exchange(m_handle, kNoHandle))) != 0;
}

Folder::Folder(const std::string& path) : m_path(path)
{
    // Opened to tell later whether the path still names this folder; it never stops others
    // from renaming or removing it.
    m_handle = Of(::CreateFileW(Full(m_path, "").c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (m_handle != kNoHandle &&
        (!::GetFileInformationByHandle(H(m_handle), &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
        ::CloseHandle(H(std::exchange(m_handle, kNoHandle)));
        ::SetLastError(ERROR_DIRECTORY);
    }
}

Folder::~Folder()
{
    Unlock();
    if (m_handle != kNoHandle)
        ::CloseHandle(H(std::exchange(m_handle, kNoHandle)));
}

bool Folder::IsOpen() const { return m_handle != kNoHandle; }

bool Folder::StillAt(const std::string& path, std::string& cause) const
{
    const Folder again(path);
    if (!again.IsOpen()) {
        cause = LastErrorText();
        return false;
    }
    BY_HANDLE_FILE_INFORMATION opened{};
    BY_HANDLE_FILE_INFORMATION named{};
    if (!::GetFileInformationByHandle(H(m_handle), &opened) || !::GetFileInformationByHandle(H(again.m_handle), &named)) {
        cause = LastErrorText();
        return false;
    }
    if (opened.dwVolumeSerialNumber != named.dwVolumeSerialNumber || opened.nFileIndexHigh != named.nFileIndexHigh ||
        opened.nFileIndexLow != named.nFileIndexLow) {
        cause = "the folder was moved or replaced while the program ran";
        return false;
    }
    return true;
}

File Folder::OpenRegular(std::string_view name) const
{
    if (Refused(name))
        return {};
    const std::wstring path = Full(m_path, name);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        ::SetLastError(ERROR_DIRECTORY);
        return {};
    }
    File file(Of(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    // A device or a pipe reached through a name is not a file on a disk.
    if (file.IsOpen() && ::GetFileType(H(file.Native())) != FILE_TYPE_DISK) {
        ::SetLastError(ERROR_INVALID_FUNCTION);
        return {};
    }
    return file;
}

bool Folder::Exists(std::string_view name) const
{
    return !Refused(name) && ::GetFileAttributesW(Full(m_path, name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

Folder::Entry Folder::KindOf(std::string_view name) const
{
    if (Refused(name))
        return Entry::Missing;
    // The attributes of a link are its own.
    const DWORD attributes = ::GetFileAttributesW(Full(m_path, name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Entry::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Entry::Other;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? Entry::Folder : Entry::File;
}

std::string Folder::CheckReplaceable(std::string_view name) const
{
    if (Refused(name))
        return LastErrorText();
    const std::wstring path = Full(m_path, name);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? std::string() : LastErrorText();
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return "a folder of that name exists";
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return {};  // a link: the link is replaced, its target untouched
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return LastErrorText();
    }
    return {};
}

File Folder::CreateNew(std::string_view name, std::string_view like) const
{
    if (Refused(name) || (!like.empty() && Refused(like)))
        return {};
    // Windows keeps access in lists that a new file inherits from its folder; the attributes
    // that matter to a reader (hidden, system) are passed on.
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (!like.empty()) {
        const DWORD old = ::GetFileAttributesW(Full(m_path, like).c_str());
        if (old != INVALID_FILE_ATTRIBUTES && !(old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            attributes = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
        if (attributes == 0)
            attributes = FILE_ATTRIBUTE_NORMAL;
    }
    return File(Of(::CreateFileW(Full(m_path, name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 attributes, nullptr)));
}

bool Folder::Rename(std::string_view from, std::string_view to) const
{
    if (Refused(from) || Refused(to))
        return false;
    const std::wstring source = Full(m_path, from);
    const std::wstring target = Full(m_path, to);
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        // A reader holding the file without delete sharing lets go soon, as a rule.
        if (!(IsSharingViolation(error) || error == ERROR_ACCESS_DENIED) || attempt >= kSharingRetries)
            return false;
        std::this_thread::sleep_for(kSharingPause);
        ::SetLastError(error);
    }
}

bool Folder::Remove(std::string_view name) const { return !Refused(name) && ::DeleteFileW(Full(m_path, name).c_str()) != 0; }

// Each rename wrote through to the disk already.
bool Folder::Sync() const { return true; }

std::vector<std::string> Folder::Names() const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Full(m_path, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        names.push_back(Utf8FromWide(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool Folder::TryLock()
{
    if (m_lock != kNoHandle)
        return true;
    const std::string lockName = Utf8FromWide(kLockName);
    // A link planted under the lock's name is opened itself, never its target: the lock file is
    // deleted when it is let go, and that must never delete a file elsewhere.
    m_lock = Of(::CreateFileW(Full(m_path, lockName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr));
    if (m_lock != kNoHandle)
        return true;
    // Only another run holding the lock file makes the folder busy. A folder that is gone (or
    // cannot be found) holds no other run: the run goes on and its writes report the folder.
    const DWORD error = ::GetLastError();
    return !IsSharingViolation(error) && error != ERROR_ACCESS_DENIED;
}

void Folder::Unlock()
{
    if (m_lock != kNoHandle)
        ::CloseHandle(H(std::exchange(m_lock, kNoHandle)));
}

} // namespace fw::native
#endif
