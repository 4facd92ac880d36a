#pragma once
// The framework's file services. Every file is named by full path; nothing here changes the
// process's current directory. Each operation opens, reads or writes, and closes its file.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// An open C file, closed when the handle goes.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Text file read line by line: a line ends at LF and a CR before the LF is dropped.
class TextFileReader {
public:
    static std::optional<TextFileReader> Open(const std::string& path);

    // Reads the next line into `line`. At the end of the file `line` is empty and the result false.
    bool ReadLine(std::string& line);
    void SeekToBegin();

private:
    static constexpr std::size_t kChunk = 65536;
    explicit TextFileReader(std::FILE* file) : m_file(file) {}
    FileHandle m_file;
    // Bytes read ahead of the caller: m_chunk[m_next..m_size). Allocated once, never zero-filled.
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_size = 0;
    std::size_t m_next = 0;
};

// A file created (or truncated) for writing; bytes go out as given, with no line-end translation.
// Closed when destroyed. A write that fails (a full disk) is remembered, so that Close reports a
// file that did not get all its bytes even when its writer looked only at Close.
class OutputFile {
public:
    // Nothing when the file cannot be created (missing folder, no access, a folder of that name).
    static std::optional<OutputFile> Create(const std::string& path);

    bool Write(std::string_view bytes);  // false when the bytes could not all be written
    bool Close();                        // false when any bytes could not be written

private:
    explicit OutputFile(std::FILE* file) : m_file(file) {}
    FileHandle m_file;
    bool m_failed = false;
};

// Replaces the file at `path` with `bytes` so that a failure never leaves a damaged file: the
// bytes go to a temporary file in the same folder, are flushed, and then take the target's
// place. Throws FileError (naming the file and the cause) when the folder is missing, the target
// exists but cannot be written, or any step fails; the old file is then untouched.
void ReplaceFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The folder of the running executable, ending in a path separator ("" when it cannot be found).
std::string ExecutableFolder();
// `folder` with a trailing separator added when it lacks one.
std::string WithTrailingSeparator(std::string folder);
// The last component of a path (the file name shown as a document title).
std::string FileNameOf(const std::string& path);
// `path` made absolute against the current folder and normalised; unchanged when that fails.
std::string AbsolutePath(const std::string& path);

} // namespace fw
