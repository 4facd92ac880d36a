// The input.inp that could not be restored at start-up is kept beside it before anything replaces
// it: the defaults the program went on with must never destroy the engineer's earlier layout.
#include "document/TendraDoc.h"

#include "document/RunFileNames.h"

#include "framework/Errors.h"
#include "framework/Files.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// A damaged layout may be of any size: it is copied whole up to this, and never dropped beyond.
constexpr std::uint64_t kMaxKeptBytes = 256ull << 20;
constexpr int kMostKeptCopies = 9999;

// input.inp.kept, input.inp.kept2, input.inp.kept3, ...
std::string KeptName(int copy)
{
    std::string name = std::string(kStoredLayoutFile) + ".kept";
    return copy == 1 ? name : name + std::to_string(copy);
}

} // namespace

void CTendraDoc::KeepUnrestoredLayout()
{
    if (!m_unrestoredLayout)
        return;
    int copy = 1;
    while (copy <= kMostKeptCopies && m_folder.Exists(KeptName(copy)))
        ++copy;
    const std::string name = KeptName(copy);
    const std::string layout(kStoredLayoutFile);
    const auto cannotKeep = [&] {
        return fw::FileError(m_folder.PathOf(name) + " could not be written to keep " + layout + "; it is not replaced.");
    };
    if (copy > kMostKeptCopies)
        throw cannotKeep();
    if (m_folder.Exists(layout) && !m_folder.IsRegularEntry(layout)) {
        // A link is kept as the link: its target may be any file of the engineer's, and its bytes
        // must not be copied into a folder others read.
        if (!m_folder.RenameEntry(layout, name))
            throw cannotKeep();
    } else {
        const std::optional<std::string> bytes = m_folder.ReadWhole(layout, kMaxKeptBytes);
        if (!bytes)
            throw fw::FileError(m_folder.PathOf(layout) + " could not be read to be kept; it is not replaced.");
        std::optional<fw::OutputFile> kept = fw::OutputFile::Create(m_folder, name);
        if (!kept || !kept->Write(*bytes) || !kept->Close())
            throw cannotKeep();
    }
    m_unrestoredLayout = false;
    GetUi().ShowMessage("The layout input.inp that could not be restored at the start has been kept as\n" +
                        m_folder.PathOf(name));
}

void CTendraDoc::WriteTo(const std::string& path)
{
    const std::string layoutName(kStoredLayoutFile);
    if (m_unrestoredLayout && fw::SameFile(path, m_folder.PathOf(layoutName)))
        KeepUnrestoredLayout();
    fw::Document::WriteTo(path);
}
