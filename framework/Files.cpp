#include "framework/Files.h"

#include "framework/Errors.h"

#include <cstring>
#include <filesystem>
#include <string_view>

namespace fw {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/";
#else
constexpr std::string_view kSeparators = "/";
#endif

// std::filesystem reads and gives a narrow string in the local code page on Windows; the core's
// strings are UTF-8 everywhere.
fs::path PathOf(const std::string& utf8)
{
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

} // namespace

std::optional<TextFileReader> TextFileReader::Open(const Folder& folder, std::string_view name, ReadLimits limits)
{
    if (!folder.IsOpen())
        return std::nullopt;
    native::File file = folder.m_native.OpenRegular(name);
    if (!file.IsOpen())
        return std::nullopt;
    return TextFileReader(std::move(file), limits);
}

std::optional<TextFileReader> TextFileReader::Open(const std::string& path, ReadLimits limits)
{
    const Folder folder(FolderOf(path).empty() ? std::string(".") : FolderOf(path));
    return Open(folder, FileNameOf(path), limits);
}

bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (m_next == m_size) {
            if (!m_chunk)
                m_chunk = std::make_unique_for_overwrite<char[]>(kChunk);
            const std::uint64_t left = m_limits.maxBytes - m_consumed;
            const std::ptrdiff_t n = left == 0 ? 0 : m_file.Read(m_chunk.get(), static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, left)));
            m_size = n > 0 ? static_cast<std::size_t>(n) : 0;
            m_consumed += m_size;
            m_next = 0;
            if (m_size == 0)
                break;
        }
        any = true;
        const char* begin = m_chunk.get() + m_next;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', m_size - m_next));
        const std::size_t length = lf ? static_cast<std::size_t>(lf - begin) : m_size - m_next;
        // Keeps one byte past the limit at most, so that a CR before the LF can still be dropped.
        const std::size_t room = m_limits.maxLineBytes + 1 > line.size() ? m_limits.maxLineBytes + 1 - line.size() : 0;
        line.append(begin, std::min(length, room));
        m_next += length;
        if (!lf)
            continue;
        ++m_next;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > m_limits.maxLineBytes)
            line.resize(m_limits.maxLineBytes);
        break;
    }
    if (line.size() > m_limits.maxLineBytes)
        line.resize(m_limits.maxLineBytes);
    return any;
}

void TextFileReader::SeekToBegin()
{
    m_file.Rewind();
    m_consumed = 0;
    m_size = 0;
    m_next = 0;
}

void ReplaceFile(const std::string& path, std::string_view bytes)
{
    const std::string folderPath = FolderOf(path);
    Folder folder(folderPath.empty() ? std::string(".") : folderPath);
    if (!folder.IsOpen())
        throw FileError("Unable to write " + path + ": " + native::LastErrorText() + ".");
    FileSet set(folder);
    const std::string name = FileNameOf(path);
    set.Stage(name, bytes);  // its FileError names the whole path: the folder's path is the path's own
    const std::vector<std::string> failures = set.Commit(name);
    if (!failures.empty())
        throw FileError(failures.front());
}

bool FileExists(const std::string& path)
{
    const std::string folderPath = FolderOf(path);
    return Folder(folderPath.empty() ? std::string(".") : folderPath).Exists(FileNameOf(path));
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t maxBytes, ReadFailure* why)
{
    const std::string folderPath = FolderOf(path);
    return Folder(folderPath.empty() ? std::string(".") : folderPath).ReadWhole(FileNameOf(path), maxBytes, why);
}

std::string WithTrailingSeparator(std::string folder)
{
    if (!folder.empty() && kSeparators.find(folder.back()) == std::string_view::npos)
        folder.push_back(kSeparators.front());
    return folder;
}

std::string ExecutableFolder()
{
    const std::string executable = native::ExecutablePath();
    return executable.empty() ? std::string() : FolderOf(executable);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string AbsolutePath(const std::string& path)
{
#ifdef _WIN32
    // Network (\\server\share) and extended-length (\\?\) paths are kept exactly as given.
    if (path.starts_with("\\\\") || path.starts_with("//"))
        return path;
#endif
    std::error_code ec;
    const fs::path absolute = fs::absolute(PathOf(path), ec);
    return ec ? path : Utf8Of(absolute.lexically_normal());
}

bool SameFile(const std::string& first, const std::string& second)
{
    std::error_code ec;
    return fs::equivalent(PathOf(first), PathOf(second), ec) && !ec;
}

} // namespace fw
