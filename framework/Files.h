#pragma once
// The framework's file services over fw::Folder (framework/Folder.h): text files read line by
// line within limits, whole-file reads and replaces by full path, and the path helpers.
// Paths are UTF-8; on POSIX a path is the bytes the user gave and only '/' separates folders.
#include "framework/Folder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// A line of a hand-over file longer than this keeps only its first bytes: no sound line comes
// near it, and a file of one endless line must not fill the memory.
inline constexpr std::size_t kMaxLineBytes = 4096;

// The most of a file a reader looks at.
struct ReadLimits {
    std::size_t maxLineBytes = kMaxLineBytes;  // the rest of a longer line is skipped
    std::uint64_t maxBytes = UINT64_MAX;       // beyond this the file reads as ended
};

// Text file read line by line: a line ends at LF and a CR before the LF is dropped. Only regular
// files are opened.
class TextFileReader {
public:
    static std::optional<TextFileReader> Open(const Folder& folder, std::string_view name, ReadLimits limits = {});
    static std::optional<TextFileReader> Open(const std::string& path, ReadLimits limits = {});

    // Reads the next line into `line`. At the end of the file `line` is empty and the result false.
    bool ReadLine(std::string& line);
    void SeekToBegin();
    std::uint64_t Size() const { return m_file.Size(); }

private:
    static constexpr std::size_t kChunk = 65536;
    TextFileReader(native::File file, ReadLimits limits) : m_file(std::move(file)), m_limits(limits) {}
    native::File m_file;
    ReadLimits m_limits;
    std::uint64_t m_consumed = 0;  // bytes read from the file so far
    // Bytes read ahead of the caller: m_chunk[m_next..m_size). Allocated once, never zero-filled.
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_size = 0;
    std::size_t m_next = 0;
};

// Replaces the file at `path` with `bytes` so that a failure never leaves a damaged file: the
// bytes go to a temporary file in the same folder, are flushed, and then take the target's
// place (a link there is replaced, not written through). Throws FileError (naming the file and
// the cause) when the folder is missing, the target exists but cannot be written, or any step
// fails; the old file is then untouched.
void ReplaceFile(const std::string& path, std::string_view bytes);

// The largest layout file the program reads: far above the largest record it can hold (741 cells
// of one character and a beam type name), so a larger file is damaged.
inline constexpr std::uint64_t kMaxLayoutFileBytes = 1 << 20;

bool FileExists(const std::string& path);
// The whole of a regular file of at most `maxBytes` bytes, or nothing (`why` tells the cause).
std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t maxBytes = kMaxLayoutFileBytes,
                                         ReadFailure* why = nullptr);

// The folder of the running executable, ending in a path separator ("" when it cannot be found).
std::string ExecutableFolder();
// `folder` with a trailing separator added when it lacks one.
std::string WithTrailingSeparator(std::string folder);
// The folder part of a path, with its separator ("" for a bare name), and the last component
// (the file name shown as a document title).
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
// `path` made absolute against the current folder and normalised; unchanged when that fails.
std::string AbsolutePath(const std::string& path);
// Whether both paths name one existing file, however they spell it (case, links, relative parts).
bool SameFile(const std::string& first, const std::string& second);

} // namespace fw
