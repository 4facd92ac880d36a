#pragma once
// A folder the program reads and writes, opened once: every file is named relative to it, so a
// folder renamed or replaced while a run goes on cannot split one run's files between two folders.
//
// Invariants it keeps:
// - Only regular files are read, and no more of them than the caller allows; a FIFO, a device
//   or a folder in a file's place is a file that cannot be opened, and nothing ever blocks.
// - Nothing is written in place. A file is staged as a temporary file in the folder (a name of
//   the form ~tpg?.t, never longer than 7 characters), flushed to the disk, then renamed over
//   its final name. A link or any other entry of that name is replaced, never written through;
//   a regular file that is replaced passes its permission bits and group on.
// - A FileSet puts several staged files in place in one quick sequence, one chosen file last.
//   Its files are flushed to the disk together when it commits, every one before the first
//   rename: each is started on its way to the disk when it is staged and synced at the commit,
//   so that the disk takes them in one go rather than one sync after another.
//   Before the first rename of more than one file it leaves a commit note; Recover at the next
//   start finishes a sequence that was cut short and removes every other temporary file, so an
//   interrupted run leaves the previous set or the new one. The note holds no names, so that
//   nothing planted in the folder can point a rename elsewhere: a temporary file becomes only
//   the plain name of its slot, in this folder.
// - Every run of the program that writes a set holds the folder's advisory lock meanwhile.
#include "framework/FolderNative.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

// Thrown when a stop hook ends a run at a file operation, as if the process had been killed
// there: nothing after it touches the disk. Only the caller that set the hook catches it.
class RunStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the run was stopped"; }
};

enum class ReadFailure { None, Missing, NotAFile, TooLarge, Unreadable };

// What the engineer is told when another run of the program holds the folder.
std::string FolderBusyMessage(const std::string& folderPath);
// How long a run waits for another run on the same folder to finish before it gives up.
inline constexpr std::chrono::milliseconds kRunLockWait{5000};

class Folder {
public:
    // Opens the folder at `path`, taken literally (UTF-8; a separator is added when missing).
    // A folder that cannot be opened still has its path: reads fail and writes throw FileError.
    explicit Folder(std::string path);
    Folder(Folder&&) noexcept = default;
    Folder& operator=(Folder&&) noexcept = default;
    ~Folder() = default;

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path + std::string(name); }
    bool IsOpen() const { return m_native.IsOpen(); }
    // Throws FileError naming `name` when the folder was never opened, or no longer stands at
    // its path (then nothing may be written: the engineer would look for the files there).
    void CheckStillThere(std::string_view name) const;

    bool Exists(std::string_view name) const { return m_native.IsOpen() && m_native.Exists(name); }
    // The whole of a regular file of at most `maxBytes` bytes.
    std::optional<std::string> ReadWhole(std::string_view name, std::uint64_t maxBytes,
                                         ReadFailure* why = nullptr) const;

    // The folder's advisory lock, waiting up to `wait` for another run to let it go. Nested
    // calls on one Folder count; each true result needs one Unlock.
    bool Lock(std::chrono::milliseconds wait);
    void Unlock();
    bool IsLocked() const { return m_lockDepth > 0; }

    // What Recover found. Discarded: a commit note that is not the program's (not an empty
    // file, or beside a temporary that is not a regular file or whose name is a folder):
    // nothing was renamed and the temporary files are gone.
    enum class Recovery { Nothing, Finished, Undone, Discarded };
    // Finishes a commit that was cut short and removes every other temporary file of the
    // program's naming; skipped while another run holds the folder. `ourNames` are the names of
    // the set that was committed (FileSet): the only names a temporary file becomes.
    Recovery Recover(std::span<const std::string_view> ourNames);
    // Whether the entry `name` itself is a regular file (a link to one is not).
    bool IsRegularEntry(std::string_view name) const;
    // Renames the entry `from` (a link is moved, not followed) to the plain name `to`, which
    // must be free; false when that fails.
    bool RenameEntry(std::string_view from, std::string_view to);

    // Called after every file operation of a write with its description; returning true stops
    // the run there (RunStopped). For tests of interrupted runs.
    void SetStopHook(std::function<bool(std::string_view operation)> hook) { m_stopHook = std::move(hook); }
    bool Stopped() const { return m_stopped; }

private:
    friend class OutputFile;
    friend class FileSet;
    friend class TextFileReader;

    // After each file operation: the hook may stop the run.
    void Step(std::string_view operation);
    // A new temporary file for `finalName`; its name in `temporary`. Throws FileError naming the
    // final file when it cannot be created (or the final name may not be replaced).
    // `slot` is the file's place in its set of named files, or -1 for the first free temporary.
    native::File CreateTemporary(std::string_view finalName, std::string& temporary, int slot);
    [[noreturn]] void FailToWrite(std::string_view name, const std::string& cause) const;

    std::string m_path;
    native::Folder m_native;
    int m_lockDepth = 0;
    int m_nextTemporary = 0;
    bool m_stopped = false;
    std::function<bool(std::string_view)> m_stopHook;
};

class FileSet;

// A file being written: staged under a temporary name, put in place by Close (by itself, or with
// its FileSet's commit, which also flushes it). Bytes go out as given, with no line-end
// translation. A write that fails (a full disk) is remembered, so that Close reports a file that
// did not get all its bytes; such a file is still put in place, as a file written in place would
// stand.
class OutputFile {
public:
    // By itself in `folder`. Nothing when it cannot be created (no access, a folder of that name).
    static std::optional<OutputFile> Create(Folder& folder, std::string_view name);
    // By full path: the folder is the path's parent.
    static std::optional<OutputFile> Create(const std::string& path);

    OutputFile(OutputFile&&) noexcept;
    OutputFile& operator=(OutputFile&&) noexcept;
    ~OutputFile();

    bool Write(std::string_view bytes);  // false when the bytes could not all be written
    bool Close();                        // false when any bytes could not be written

private:
    friend class FileSet;
    // Created under a temporary name, for `set` or (without one) by itself.
    static std::optional<OutputFile> Stage(Folder& folder, FileSet* set, std::string_view name);
    OutputFile(Folder& folder, FileSet* set, std::string name, std::string temporary, native::File file);
    bool Drain();

    std::unique_ptr<Folder> m_ownFolder;  // when created by full path
    Folder* m_folder;
    FileSet* m_set;
    std::string m_name;
    std::string m_temporary;
    native::File m_file;
    std::string m_buffer;
    bool m_failed = false;
    bool m_closed = false;
};

// Files staged in one folder and put in place together. A set that puts several files in place
// names them all when it is made (plain names, at most 36, the same list Recover is given): the
// temporary file of the n-th name is always the n-th, so the commit note holds no name. A set
// without names puts one file in place.
class FileSet {
public:
    explicit FileSet(Folder& folder, std::span<const std::string_view> names = {});
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    // Removes the staged files that were not put in place (nothing when the run was stopped).
    ~FileSet();

    Folder& GetFolder() const { return m_folder; }
    // A file of the set. Nothing when it cannot be created; the old file then stays as it is.
    std::optional<OutputFile> Create(std::string_view name);
    // Stages `bytes` as `name` at once. Throws FileError (naming the file and the cause) when
    // that fails; nothing of it is then left behind.
    void Stage(std::string_view name, std::string_view bytes);
    // Flushes every staged file to the disk, then puts each in place, `last` last, and flushes
    // the folder. A file staged twice ends as its second staging. The messages of the files that
    // could not be put in place, or did not reach the disk whole (put in place all the same, as
    // OutputFile's are). Throws FileError, putting nothing in place, when a file of Stage does not
    // reach the disk, as Stage itself would.
    std::vector<std::string> Commit(std::string_view last);

private:
    friend class OutputFile;
    // A file written and closed by its writer, still open here until the commit flushes it.
    struct Staged {
        std::string name;
        std::string temporary;
        native::File file;
        bool ofStage = false;  // staged at once by Stage, not written through an OutputFile
    };
    // The slot of `name` (-1 in a set without names); a staging of it under way is dropped.
    int SlotOf(std::string_view name);
    void Keep(Staged staged);
    // Syncs and closes every staged file; the messages of those that did not reach the disk.
    std::vector<std::string> Flush();

    Folder& m_folder;
    std::vector<std::string> m_names;
    std::vector<Staged> m_staged;
};

// Holds a folder's lock for a scope; Held() is false when another run kept it past the wait.
class FolderLock {
public:
    FolderLock(Folder& folder, std::chrono::milliseconds wait) : m_folder(folder), m_held(folder.Lock(wait)) {}
    ~FolderLock()
    {
        if (m_held)
            m_folder.Unlock();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return m_held; }

private:
    Folder& m_folder;
    bool m_held;
};

} // namespace fw
