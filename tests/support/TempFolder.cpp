#include "support/TempFolder.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 strings, as in the program; a narrow fs::path would take the ANSI code page on
// Windows.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

TempFolder::TempFolder(Storage storage)
{
    static std::atomic<int> counter{0};
    std::random_device random;
    std::error_code ec;
    const bool memory = storage == Storage::Memory && fs::is_directory("/dev/shm", ec);
    const fs::path base = (memory ? fs::path("/dev/shm") : fs::temp_directory_path()) / "tendra-tests";
    fs::create_directories(base);
    fs::path folder;
    do {
        folder = base / ("t" + std::to_string(random()) + "-" + std::to_string(counter++));
    } while (!fs::create_directory(folder));
    m_path = Utf8Of(folder / "");
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Make everything writable again so that permission tests can be cleaned up.
    for (auto it = fs::recursive_directory_iterator(PathOf(m_path), ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(PathOf(m_path), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(PathOf(m_path), ec);
}

void TempFolder::Write(const std::string& name, std::string_view bytes) const
{
    std::ofstream out(PathOf(m_path + name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(const std::string& name) const
{
    std::ifstream in(PathOf(m_path + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(PathOf(m_path + name)); }

void TempFolder::Remove(const std::string& name) const
{
    std::error_code ec;
    fs::remove_all(PathOf(m_path + name), ec);
}

void TempFolder::CopyFrom(const std::string& folder) const
{
    for (const auto& entry : fs::directory_iterator(PathOf(folder)))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), PathOf(m_path) / entry.path().filename(), fs::copy_options::overwrite_existing);
}

static std::string FromEnvironment(const char* variable, const std::string& relative)
{
    const char* base = std::getenv(variable);
    return Utf8Of(PathOf(base ? base : ".") / PathOf(relative).make_preferred());
}

namespace {

constexpr auto kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Tried, not assumed: root writes what the permissions forbid, and so does wine run by root.
bool RefusesWriting(bool folder)
{
    const TempFolder probe;
    const fs::path target = PathOf(probe.File("probe"));
    if (folder)
        fs::create_directory(target);
    else
        probe.Write("probe", "");
    fs::permissions(target, kWriteBits, fs::perm_options::remove);
    const std::ofstream out(folder ? target / "file" : target, std::ios::app);
    return !out.is_open();
}

} // namespace

bool ReadOnlyFilesStopWrites()
{
    static const bool refused = RefusesWriting(false);
    return refused;
}

bool ReadOnlyFoldersStopWrites()
{
    static const bool refused = RefusesWriting(true);
    return refused;
}

std::string FixturePath(const std::string& relative) { return FromEnvironment("TENDRA_FIXTURES", relative); }
std::string ExamplePath(const std::string& relative) { return FromEnvironment("TENDRA_EXAMPLES", relative); }
