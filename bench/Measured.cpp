#include "Measured.h"

#include "BenchSupport.h"

#include "framework/Files.h"

namespace measured {

void TypeInto(fw::ControlModel& controls, int id, const std::string& text) { controls.UserEditText(id, text); }

void Paste(CTendraView& view, const std::string& text, int topRow, int leftColumn)
{
    view.PasteCells(text, topRow, leftColumn);
}

void Refresh(CTendraView& view) { view.OnUpdate(nullptr, 0, nullptr); }

bool ValidateAndTransfer(CTendraView& view)
{
    if (!view.ValidateInputs())
        return false;
    view.TransferFormToDocument();
    return true;
}

void WriteResults(CTendraDoc& doc) { doc.WriteAllResultFiles(); }

bool WriteBytes(const NamedBytes& files, bool durableLayout)
{
    bool ok = true;
    for (const auto& [path, bytes] : files) {
        if (durableLayout && path.ends_with("input.inp")) {
            fw::ReplaceFile(path, bytes);
            continue;
        }
        std::optional<fw::OutputFile> file = fw::OutputFile::Create(path);
        ok = file && file->Write(bytes) && file->Close() && ok;
    }
    return ok;
}

// The counted calls wrap the setup helpers, so both run the same code.
std::string StoreLayout(CTendraDoc& doc) { return doc.StoredBytes(); }

void LoadLayout(CTendraDoc& doc, const std::string& bytes) { bench::LoadLayout(doc, bytes); }

int ReadHandOver(fw::Ui& ui, const std::string& folder)
{
    const CTendraDoc doc(ui, folder);
    return doc.m_locationCount + doc.m_outlineCount;
}

int StartUp(fw::Ui& ui, const std::string& folder)
{
    CTendraDoc doc(ui, folder);
    CTendraView view(doc);
    doc.OnNewDocument();
    view.OnInitialUpdate();
    return view.Form().m_filledCount;
}

} // namespace measured
