// The input.inp that could not be restored at start-up is kept beside it before anything replaces
// it: the defaults the program went on with must never destroy the engineer's earlier layout.
#include "document/TendraDoc.h"

#include "framework/Errors.h"
#include "framework/Files.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr const char* kStoredLayoutName = "input.inp";
// A damaged layout may be of any size: it is copied whole up to this, and never dropped beyond.
constexpr std::uint64_t kMaxKeptBytes = 256ull << 20;
constexpr int kMostKeptCopies = 9999;

// input.inp.kept, input.inp.kept2, input.inp.kept3, ...
std::string KeptName(int copy)
{
    std::string name = std::string(kStoredLayoutName) + ".kept";
    return copy == 1 ? name : name + std::to_string(copy);
}

} // namespace

void CTendraDoc::KeepUnrestoredLayout()
{
    if (!m_unrestoredLayout)
        return;
    const std::optional<std::string> bytes = m_folder.ReadWhole(kStoredLayoutName, kMaxKeptBytes);
    if (!bytes)
        throw fw::FileError(m_folder.PathOf(kStoredLayoutName) + " could not be read to be kept; it is not replaced.");
    int copy = 1;
    while (copy <= kMostKeptCopies && m_folder.Exists(KeptName(copy)))
        ++copy;
    const std::string name = KeptName(copy);
    std::optional<fw::OutputFile> kept = copy <= kMostKeptCopies ? fw::OutputFile::Create(m_folder, name) : std::nullopt;
    if (!kept || !kept->Write(*bytes) || !kept->Close())
        throw fw::FileError(m_folder.PathOf(name) + " could not be written to keep " + kStoredLayoutName +
                            "; it is not replaced.");
    m_unrestoredLayout = false;
    GetUi().ShowMessage("The layout input.inp that could not be restored at the start has been kept as\n" +
                        m_folder.PathOf(name));
}

void CTendraDoc::WriteTo(const std::string& path)
{
    if (m_unrestoredLayout && fw::SameFile(path, m_folder.PathOf(kStoredLayoutName)))
        KeepUnrestoredLayout();
    fw::Document::WriteTo(path);
}
