#include "framework/Files.h"

#include "framework/Errors.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
// windows.h would rename fw::ReplaceFile to ReplaceFileA.
#undef ReplaceFile
#else
#include <unistd.h>
#endif

namespace fw {

namespace fs = std::filesystem;

namespace {

// The file opened in `mode`, or null; a folder is never opened as a file.
std::FILE* OpenUnlessFolder(const std::string& path, const char* mode)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return nullptr;
    return std::fopen(path.c_str(), mode);
}

[[noreturn]] void FailToWrite(const std::string& path, const std::string& cause)
{
    throw FileError("Unable to write " + path + ": " + cause + ".");
}

std::string TemporaryNameBeside(const std::string& path)
{
    std::random_device random;
    return path + ".tmp" + std::to_string(random() % 1000000);
}

} // namespace

std::optional<TextFileReader> TextFileReader::Open(const std::string& path)
{
    std::FILE* file = OpenUnlessFolder(path, "rb");
    if (!file)
        return std::nullopt;
    return TextFileReader(file);
}

bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (m_next == m_size) {
            if (!m_chunk)
                m_chunk = std::make_unique_for_overwrite<char[]>(kChunk);
            m_size = std::fread(m_chunk.get(), 1, kChunk, m_file.get());
            m_next = 0;
            if (m_size == 0)
                break;
        }
        any = true;
        const char* begin = m_chunk.get() + m_next;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', m_size - m_next));
        if (!lf) {
            line.append(begin, m_size - m_next);
            m_next = m_size;
            continue;
        }
        line.append(begin, static_cast<std::size_t>(lf - begin));
        m_next = static_cast<std::size_t>(lf - m_chunk.get()) + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        break;
    }
    return any;
}

void TextFileReader::SeekToBegin()
{
    std::rewind(m_file.get());
    m_size = 0;
    m_next = 0;
}

std::optional<OutputFile> OutputFile::Create(const std::string& path)
{
    std::FILE* file = OpenUnlessFolder(path, "wb");
    if (!file)
        return std::nullopt;
    return OutputFile(file);
}

bool OutputFile::Write(std::string_view bytes)
{
    if (!m_file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size();
    m_failed = m_failed || !written;
    return written;
}

bool OutputFile::Close()
{
    if (!m_file)
        return !m_failed;
    const bool closed = std::fclose(m_file.release()) == 0;
    m_failed = m_failed || !closed;
    return !m_failed;
}

void ReplaceFile(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    const fs::path target(path);
    if (fs::is_directory(target, ec))
        FailToWrite(path, "a folder of that name exists");
    if (fs::exists(target, ec)) {
        // The target must itself be writable, as if it were opened for writing in place.
        std::FILE* probe = std::fopen(path.c_str(), "r+b");
        if (!probe)
            FailToWrite(path, std::strerror(errno));
        std::fclose(probe);
    }
    const std::string temporary = TemporaryNameBeside(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        FailToWrite(path, std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
    ok = ::fsync(fileno(file)) == 0 && ok;
#endif
    const int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        fs::remove(temporary, ec);
        FailToWrite(path, std::strerror(savedErrno ? savedErrno : EIO));
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        FailToWrite(path, ec.message());
    }
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const FileHandle file(OpenUnlessFolder(path, "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, n);
    if (std::ferror(file.get()) != 0)
        return std::nullopt;
    return bytes;
}

std::string WithTrailingSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder.push_back(static_cast<char>(fs::path::preferred_separator));
    return folder;
}

std::string ExecutableFolder()
{
    std::error_code ec;
#ifdef _WIN32
    std::wstring buffer(512, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const fs::path executable(buffer);
#else
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
#endif
    return WithTrailingSeparator(executable.parent_path().string());
}

std::string FileNameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    return ec ? path : absolute.lexically_normal().string();
}

} // namespace fw
