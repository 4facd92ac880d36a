#include "framework/Folder.h"

#include "framework/Errors.h"

#include <algorithm>
#include <new>
#include <thread>

namespace fw {

namespace {

// Temporary files are named ~tpg?.t: one character in place of the ?, never a name longer than
// the shortest file the program writes, so no temporary name makes a path too long where the
// final one fits. The commit note uses one reserved character; the rest count through kSlots.
constexpr std::string_view kTemporaryPrefix = "~tpg";
constexpr std::string_view kTemporarySuffix = ".t";
constexpr std::string_view kSlots = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr char kNoteSlot = '$';
// The largest commit note Recover reads: far above seven lines of two short names.
constexpr std::uint64_t kMaxNoteBytes = 4096;
constexpr std::string_view kNoteEnd = "end\n";
// While a folder's buffer of written bytes is below this, nothing goes to the disk.
constexpr std::size_t kWriteChunk = 65536;
constexpr auto kLockPoll = std::chrono::milliseconds(50);

std::string TemporaryName(char slot)
{
    return std::string(kTemporaryPrefix) + slot + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name)
{
    return name.size() == kTemporaryPrefix.size() + 1 + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
           name.ends_with(kTemporarySuffix) &&
           (kSlots.find(name[kTemporaryPrefix.size()]) != std::string_view::npos ||
            name[kTemporaryPrefix.size()] == kNoteSlot);
}

std::string WithSeparator(std::string path)
{
#ifdef _WIN32
    if (!path.empty() && path.back() != '\\' && path.back() != '/')
        path.push_back('\\');
#else
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
#endif
    return path;
}

} // namespace

std::string FolderBusyMessage(const std::string& folderPath)
{
    return "Another run of the program is using the folder " + folderPath +
           "\nTry again when it has finished.";
}

Folder::Folder(std::string path) : m_path(WithSeparator(std::move(path))), m_native(m_path) {}

void Folder::FailToWrite(std::string_view name, const std::string& cause) const
{
    throw FileError("Unable to write " + PathOf(name) + ": " + cause + ".");
}

void Folder::CheckStillThere(std::string_view name) const
{
    std::string cause;
    if (!m_native.IsOpen()) {
        const native::Folder again(m_path);
        FailToWrite(name, again.IsOpen() ? "the folder was created while the program ran" : native::LastErrorText());
    }
    if (!m_native.StillAt(m_path, cause))
        FailToWrite(name, cause);
}

std::optional<std::string> Folder::ReadWhole(std::string_view name, std::uint64_t maxBytes, ReadFailure* why) const
{
    ReadFailure ignored;
    ReadFailure& failure = why ? *why : ignored;
    failure = ReadFailure::None;
    if (!m_native.IsOpen()) {
        failure = ReadFailure::Missing;
        return std::nullopt;
    }
    native::File file = m_native.OpenRegular(name);
    if (!file.IsOpen()) {
        failure = m_native.Exists(name) ? ReadFailure::NotAFile : ReadFailure::Missing;
        return std::nullopt;
    }
    // The size is only a first guess: the file may grow while it is read. Never more than
    // `maxBytes` + 1 bytes are read, so a file that grew past the limit is still refused.
    if (file.Size() > maxBytes) {
        failure = ReadFailure::TooLarge;
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), maxBytes) + 1));
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (bytes.size() > maxBytes) {
                failure = ReadFailure::TooLarge;
                return std::nullopt;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() * 2, maxBytes + 1)));
        }
        const std::ptrdiff_t n = file.Read(bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            failure = ReadFailure::Unreadable;
            return std::nullopt;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

bool Folder::Lock(std::chrono::milliseconds wait)
{
    if (m_lockDepth > 0) {
        ++m_lockDepth;
        return true;
    }
    if (!m_native.IsOpen())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!m_native.TryLock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kLockPoll);
    }
    m_lockDepth = 1;
    return true;
}

void Folder::Unlock()
{
    if (m_lockDepth > 0 && --m_lockDepth == 0)
        m_native.Unlock();
}

int Folder::Recover()
{
    FolderLock lock(*this, std::chrono::milliseconds(0));
    if (!lock.Held())
        return 0;
    int handled = 0;
    // A complete note means every staged file was on the disk before the first rename: the
    // sequence is finished. An incomplete note was cut short before any rename began.
    const std::string note = TemporaryName(kNoteSlot);
    if (std::optional<std::string> text = ReadWhole(note, kMaxNoteBytes); text && text->ends_with(kNoteEnd)) {
        std::string_view lines(*text);
        lines.remove_suffix(kNoteEnd.size());
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            const std::string_view line = lines.substr(0, end);
            lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos)
                continue;
            const std::string_view temporary = line.substr(0, tab);
            if (IsTemporaryName(temporary) && m_native.Exists(temporary) &&
                m_native.Rename(temporary, line.substr(tab + 1)))
                ++handled;
        }
        m_native.Sync();
    }
    for (const std::string& name : m_native.Names())
        if (IsTemporaryName(name) && name != note && m_native.Remove(name))
            ++handled;
    if (m_native.Remove(note))
        ++handled;
    m_native.Sync();
    return handled;
}

void Folder::Step(std::string_view operation)
{
    if (m_stopHook && m_stopHook(operation)) {
        m_stopped = true;
        throw RunStopped();
    }
}

native::File Folder::CreateTemporary(std::string_view finalName, std::string& temporary)
{
    if (!m_native.IsOpen())
        FailToWrite(finalName, native::LastErrorText());
    if (const std::string cause = m_native.CheckReplaceable(finalName); !cause.empty())
        FailToWrite(finalName, cause);
    for (std::size_t tried = 0; tried < kSlots.size(); ++tried) {
        temporary = TemporaryName(kSlots[static_cast<std::size_t>(m_nextTemporary)]);
        m_nextTemporary = (m_nextTemporary + 1) % static_cast<int>(kSlots.size());
        native::File file = m_native.CreateNew(temporary, finalName);
        if (file.IsOpen()) {
            Step("create " + temporary + " for " + std::string(finalName));
            return file;
        }
        if (!m_native.Exists(temporary))
            break;  // not taken: the folder refuses new files
    }
    FailToWrite(finalName, native::LastErrorText());
}

// --- OutputFile ---

OutputFile::OutputFile(Folder& folder, FileSet* set, std::string name, std::string temporary, native::File file)
    : m_folder(&folder), m_set(set), m_name(std::move(name)), m_temporary(std::move(temporary)), m_file(std::move(file))
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : m_ownFolder(std::move(other.m_ownFolder)),
      m_folder(std::exchange(other.m_folder, nullptr)),
      m_set(std::exchange(other.m_set, nullptr)),
      m_name(std::move(other.m_name)),
      m_temporary(std::move(other.m_temporary)),
      m_file(std::move(other.m_file)),
      m_buffer(std::move(other.m_buffer)),
      m_failed(other.m_failed),
      m_closed(other.m_closed)
{
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this != &other) {
        this->~OutputFile();
        new (this) OutputFile(std::move(other));
    }
    return *this;
}

std::optional<OutputFile> OutputFile::Stage(Folder& folder, FileSet* set, std::string_view name)
{
    std::string temporary;
    try {
        native::File file = folder.CreateTemporary(name, temporary);
        return OutputFile(folder, set, std::string(name), temporary, std::move(file));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<OutputFile> OutputFile::Create(Folder& folder, std::string_view name)
{
    return Stage(folder, nullptr, name);
}

std::optional<OutputFile> OutputFile::Create(const std::string& path)
{
    const std::size_t cut = path.find_last_of(
#ifdef _WIN32
        "\\/"
#else
        "/"
#endif
    );
    auto folder = std::make_unique<Folder>(cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1));
    std::optional<OutputFile> file = Create(*folder, cut == std::string::npos ? path : path.substr(cut + 1));
    if (file)
        file->m_ownFolder = std::move(folder);
    return file;
}

OutputFile::~OutputFile()
{
    if (!m_folder || m_closed)
        return;
    if (m_folder->Stopped()) {
        m_file.Abandon();
        return;
    }
    try {
        Close();
    } catch (const RunStopped&) {
        // stopped while unwinding: nothing more is done
    }
}

bool OutputFile::Drain()
{
    if (m_buffer.empty())
        return true;
    const bool written = m_file.Write(m_buffer);
    m_buffer.clear();
    m_failed = m_failed || !written;
    m_folder->Step("write " + m_temporary);
    return written;
}

bool OutputFile::Write(std::string_view bytes)
{
    if (m_closed || !m_file.IsOpen())
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < kWriteChunk || Drain() ? !m_failed : false;
}

bool OutputFile::Close()
{
    if (m_closed || !m_folder)
        return !m_failed;
    m_closed = true;
    Drain();
    m_failed = !m_file.Sync() || m_failed;
    m_folder->Step("sync " + m_temporary);
    m_failed = !m_file.Close() || m_failed;
    m_folder->Step("close " + m_temporary);
    if (m_set) {
        m_set->Keep(m_name, m_temporary);
        return !m_failed;
    }
    native::Folder& folder = m_folder->m_native;
    if (!folder.Rename(m_temporary, m_name)) {
        m_failed = true;
        folder.Remove(m_temporary);
        return false;
    }
    m_folder->Step("rename " + m_temporary + " to " + m_name);
    folder.Sync();
    m_folder->Step("sync the folder");
    return !m_failed;
}

// --- FileSet ---

FileSet::~FileSet()
{
    if (m_folder.Stopped())
        return;
    for (const auto& [name, temporary] : m_staged)
        m_folder.m_native.Remove(temporary);
}

std::optional<OutputFile> FileSet::Create(std::string_view name)
{
    return OutputFile::Stage(m_folder, this, name);
}

void FileSet::Stage(std::string_view name, std::string_view bytes)
{
    std::string temporary;
    native::File file = m_folder.CreateTemporary(name, temporary);
    bool ok = file.Write(bytes);
    m_folder.Step("write " + temporary);
    ok = ok && file.Sync();
    m_folder.Step("sync " + temporary);
    std::string cause = ok ? std::string() : native::LastErrorText();
    if (!file.Close() && ok) {
        ok = false;
        cause = native::LastErrorText();
    }
    m_folder.Step("close " + temporary);
    if (!ok) {
        m_folder.m_native.Remove(temporary);
        m_folder.FailToWrite(name, cause);
    }
    Keep(std::string(name), temporary);
}

void FileSet::Keep(const std::string& name, const std::string& temporary)
{
    for (auto& [staged, previous] : m_staged) {
        if (staged == name) {
            m_folder.m_native.Remove(previous);
            m_folder.Step("remove " + previous);
            previous = temporary;
            return;
        }
    }
    m_staged.emplace_back(name, temporary);
}

std::vector<std::string> FileSet::Commit(std::string_view last)
{
    std::vector<std::string> failures;
    if (m_staged.empty())
        return failures;
    native::Folder& folder = m_folder.m_native;
    std::stable_partition(m_staged.begin(), m_staged.end(), [&](const auto& entry) { return entry.first != last; });

    // The note names every rename to come; once it is complete on the disk, a run cut short
    // from here on is finished by the next start rather than undone.
    std::string note;
    for (const auto& [name, temporary] : m_staged)
        note += temporary + "\t" + name + "\n";
    note += kNoteEnd;
    const std::string noteName = TemporaryName(kNoteSlot);
    folder.Remove(noteName);
    native::File noteFile = folder.CreateNew(noteName, "");
    const bool noted = noteFile.IsOpen() && noteFile.Write(note) && noteFile.Sync() && noteFile.Close();
    m_folder.Step("write the commit note");
    folder.Sync();
    m_folder.Step("sync the folder");

    for (const auto& [name, temporary] : m_staged) {
        if (!folder.Rename(temporary, name)) {
            failures.push_back("Unable to write " + m_folder.PathOf(name) + ": " + native::LastErrorText() + ".");
            folder.Remove(temporary);
        }
        m_folder.Step("rename " + temporary + " to " + name);
    }
    m_staged.clear();
    folder.Sync();
    m_folder.Step("sync the folder");
    if (noted || folder.Exists(noteName))
        folder.Remove(noteName);
    m_folder.Step("remove the commit note");
    return failures;
}

} // namespace fw
