#include "framework/Folder.h"

#include "framework/Errors.h"
#include "framework/FileNames.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <thread>

namespace fw {

namespace {

// Temporary files are named ~tpg?.t: one character in place of the ?, never a name longer than
// the shortest file the program writes, so no temporary name makes a path too long where the
// final one fits. The commit note uses one reserved character; the rest count through kSlots.
// In a set of named files the slot is the file's place among the names: the note then needs to
// hold no name at all, so nothing in it can point anywhere.
constexpr std::string_view kTemporaryPrefix = "~tpg";
constexpr std::string_view kTemporarySuffix = ".t";
constexpr std::string_view kSlots = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr char kNoteSlot = '$';
// While a folder's buffer of written bytes is below this, nothing goes to the disk.
constexpr std::size_t kWriteChunk = 65536;
constexpr auto kLockPoll = std::chrono::milliseconds(50);

std::string TemporaryName(char slot)
{
    return std::string(kTemporaryPrefix) + slot + std::string(kTemporarySuffix);
}

// A staged file's name (the note's is not one).
bool IsStagedName(std::string_view name)
{
    return name.size() == kTemporaryPrefix.size() + 1 + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
           name.ends_with(kTemporarySuffix) && kSlots.find(name[kTemporaryPrefix.size()]) != std::string_view::npos;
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

Folder::Recovery Folder::Recover(std::span<const std::string_view> ourNames)
{
    FolderLock lock(*this, std::chrono::milliseconds(0));
    if (!lock.Held())
        return Recovery::Nothing;
    using Entry = native::Folder::Entry;
    const std::string note = TemporaryName(kNoteSlot);
    const Entry noteEntry = m_native.KindOf(note);
    Recovery recovery = Recovery::Nothing;
    bool changed = false;
    if (noteEntry != Entry::Missing) {
        // The note is an empty file, made once every staged file was on the disk: the renames
        // it stands for are finished. Anything else in its place is not the program's, and
        // neither are the temporary files beside it.
        bool trusted = noteEntry == Entry::File && ourNames.size() <= kSlots.size();
        if (trusted) {
            const native::File file = m_native.OpenRegular(note);
            trusted = file.IsOpen() && file.Size() == 0;
        }
        std::vector<std::size_t> renames;
        for (std::size_t slot = 0; trusted && slot < ourNames.size(); ++slot) {
            const Entry from = m_native.KindOf(TemporaryName(kSlots[slot]));
            if (from == Entry::Missing)
                continue;  // renamed before the run was cut short
            // Each rename moves a regular file of ours over a file or a link, never a folder.
            trusted = from == Entry::File && IsPlainName(ourNames[slot]) && m_native.KindOf(ourNames[slot]) != Entry::Folder;
            renames.push_back(slot);
        }
        if (trusted) {
            for (std::size_t slot : renames)
                changed = m_native.Rename(TemporaryName(kSlots[slot]), ourNames[slot]) || changed;
            if (changed)
                m_native.Sync();
        }
        recovery = trusted ? Recovery::Finished : Recovery::Discarded;
    }
    for (const std::string& name : m_native.Names())
        if (IsStagedName(name) && m_native.Remove(name))
            changed = true;
    if (noteEntry != Entry::Missing && m_native.Remove(note))
        changed = true;
    if (changed && recovery == Recovery::Nothing)
        recovery = Recovery::Undone;
    // Nothing done, nothing to put on the disk.
    if (changed)
        m_native.Sync();
    return recovery;
}

bool Folder::IsRegularEntry(std::string_view name) const
{
    return m_native.IsOpen() && m_native.KindOf(name) == native::Folder::Entry::File;
}

bool Folder::RenameEntry(std::string_view from, std::string_view to)
{
    if (!m_native.IsOpen() || !IsPlainName(to) || m_native.KindOf(to) != native::Folder::Entry::Missing)
        return false;
    if (!m_native.Rename(from, to))
        return false;
    m_native.Sync();
    return true;
}

void Folder::Step(std::string_view operation)
{
    if (m_stopHook && m_stopHook(operation)) {
        m_stopped = true;
        throw RunStopped();
    }
}

native::File Folder::CreateTemporary(std::string_view finalName, std::string& temporary, int slot)
{
    if (!m_native.IsOpen())
        FailToWrite(finalName, native::LastErrorText());
    if (const std::string cause = m_native.CheckReplaceable(finalName); !cause.empty())
        FailToWrite(finalName, cause);
    if (slot >= 0) {
        // The run holds the folder's lock: a file left under this name is no other run's.
        temporary = TemporaryName(kSlots[static_cast<std::size_t>(slot)]);
        native::File file = m_native.CreateNew(temporary, finalName);
        if (!file.IsOpen() && m_native.Exists(temporary) && m_native.Remove(temporary))
            file = m_native.CreateNew(temporary, finalName);
        if (!file.IsOpen())
            FailToWrite(finalName, native::LastErrorText());
        Step("create " + temporary + " for " + std::string(finalName));
        return file;
    }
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
        native::File file = folder.CreateTemporary(name, temporary, set ? set->SlotOf(name) : -1);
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
    if (m_set) {
        // Synced with the rest of its set when the set commits.
        m_file.StartFlush();
        m_set->Keep({m_name, m_temporary, std::move(m_file), false});
        return !m_failed;
    }
    m_failed = !m_file.Sync() || m_failed;
    m_folder->Step("sync " + m_temporary);
    m_failed = !m_file.Close() || m_failed;
    m_folder->Step("close " + m_temporary);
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
    for (Staged& staged : m_staged) {
        staged.file.Close();  // a file still open cannot be removed everywhere
        m_folder.m_native.Remove(staged.temporary);
    }
}

std::optional<OutputFile> FileSet::Create(std::string_view name)
{
    return OutputFile::Stage(m_folder, this, name);
}

FileSet::FileSet(Folder& folder, std::span<const std::string_view> names) : m_folder(folder)
{
    if (names.size() > kSlots.size())
        throw std::logic_error("a set of files has more names than temporary files");
    for (std::string_view name : names) {
        if (!IsPlainName(name))
            throw std::logic_error("a set of files names a file that is not plain: " + std::string(name));
        m_names.emplace_back(name);
    }
}

int FileSet::SlotOf(std::string_view name)
{
    // Staged again: the earlier staging goes first, its slot is taken again.
    const auto staged = std::find_if(m_staged.begin(), m_staged.end(), [&](const Staged& entry) { return entry.name == name; });
    if (staged != m_staged.end() && !m_names.empty()) {
        staged->file.Close();
        m_folder.m_native.Remove(staged->temporary);
        m_folder.Step("remove " + staged->temporary);
        m_staged.erase(staged);
    }
    if (m_names.empty())
        return -1;
    const auto named = std::find(m_names.begin(), m_names.end(), name);
    if (named == m_names.end())
        throw std::logic_error("a file outside its set was staged: " + std::string(name));
    return static_cast<int>(named - m_names.begin());
}

void FileSet::Stage(std::string_view name, std::string_view bytes)
{
    std::string temporary;
    native::File file = m_folder.CreateTemporary(name, temporary, SlotOf(name));
    const bool written = file.Write(bytes);
    const std::string cause = written ? std::string() : native::LastErrorText();
    m_folder.Step("write " + temporary);
    if (!written) {
        file.Close();
        m_folder.m_native.Remove(temporary);
        m_folder.FailToWrite(name, cause);
    }
    file.StartFlush();
    Keep({std::string(name), temporary, std::move(file), true});
}

void FileSet::Keep(Staged staged)
{
    for (Staged& entry : m_staged) {
        if (entry.name == staged.name) {
            entry.file.Close();
            m_folder.m_native.Remove(entry.temporary);
            m_folder.Step("remove " + entry.temporary);
            entry = std::move(staged);
            return;
        }
    }
    m_staged.push_back(std::move(staged));
}

std::vector<std::string> FileSet::Flush()
{
    std::vector<std::string> failures;
    for (Staged& staged : m_staged) {
        bool ok = staged.file.Sync();
        std::string cause = ok ? std::string() : native::LastErrorText();
        m_folder.Step("sync " + staged.temporary);
        if (!staged.file.Close() && ok) {
            ok = false;
            cause = native::LastErrorText();
        }
        m_folder.Step("close " + staged.temporary);
        if (ok)
            continue;
        // The layout that did not reach the disk stops the set, as when it could not be written;
        // the destructor removes what was staged.
        if (staged.ofStage)
            m_folder.FailToWrite(staged.name, cause);
        failures.push_back("Unable to write " + m_folder.PathOf(staged.name) + ": " + cause + ".");
    }
    return failures;
}

std::vector<std::string> FileSet::Commit(std::string_view last)
{
    if (m_staged.empty())
        return {};
    // Every file on the disk before any is renamed: a crash from here on leaves whole files.
    std::vector<std::string> failures = Flush();
    native::Folder& folder = m_folder.m_native;
    std::stable_partition(m_staged.begin(), m_staged.end(), [&](const Staged& entry) { return entry.name != last; });

    // With more than one file, an empty note marks the moment every staged file is on the disk:
    // a run cut short from here on is finished by the next start rather than undone. Its slots
    // tell which file each temporary becomes; one file needs no note, its rename is the commit.
    const bool noted = m_staged.size() > 1 && !m_names.empty();
    const std::string noteName = TemporaryName(kNoteSlot);
    if (noted) {
        folder.Remove(noteName);
        native::File noteFile = folder.CreateNew(noteName, "");
        noteFile.Close();
        m_folder.Step("write the commit note");
        folder.Sync();
        m_folder.Step("sync the folder");
    }

    for (const Staged& staged : m_staged) {
        if (!folder.Rename(staged.temporary, staged.name)) {
            failures.push_back("Unable to write " + m_folder.PathOf(staged.name) + ": " + native::LastErrorText() + ".");
            folder.Remove(staged.temporary);
        }
        m_folder.Step("rename " + staged.temporary + " to " + staged.name);
    }
    m_staged.clear();
    folder.Sync();
    m_folder.Step("sync the folder");
    if (noted) {
        folder.Remove(noteName);
        m_folder.Step("remove the commit note");
    }
    return failures;
}

} // namespace fw
