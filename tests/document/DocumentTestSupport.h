#pragma once
// Helpers shared by the document tests: hand-over folders, documents built on them, and the
// layout archive in both directions.
#include "document/TendraDoc.h"
#include "framework/Archive.h"
#include "support/Locales.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <clocale>
#include <cstdint>
#include <memory>
#include <string>

// The beam line of beam.dat: code, quoted unit letter, height.
inline std::string BeamLine(int code, const std::string& units, const std::string& height = "1.5")
{
    return std::to_string(code) + " \"" + units + "\" " + height + "\n";
}

// A document on a folder holding beam.dat for `code`/`units`, a short location.dat and no
// coord.dat (so its one message is in ui.messages); ui is cleared afterwards.
inline std::unique_ptr<CTendraDoc> MakeDoc(const TempFolder& folder, RecordingUi& ui, int code,
                                           const std::string& units, const std::string& height = "1.5")
{
    folder.Write("beam.dat", BeamLine(code, units, height));
    folder.Write("location.dat", "0\n1\n");
    auto doc = std::make_unique<CTendraDoc>(ui, folder.Path());
    ui.Clear();
    return doc;
}

inline std::string StoreRecord(CTendraDoc& doc)
{
    fw::Archive archive = fw::Archive::ForStoring();
    doc.Serialize(archive);
    return archive.Bytes();
}

inline void LoadRecord(CTendraDoc& doc, std::string bytes)
{
    fw::Archive archive = fw::Archive::ForLoading(std::move(bytes));
    doc.Serialize(archive);
}

// Expected archive bytes, written item by item.
class RecordBytes {
public:
    RecordBytes& Int(std::int32_t value) { m_archive.WriteInt(value); return *this; }
    RecordBytes& Double(double value) { m_archive.WriteDouble(value); return *this; }
    RecordBytes& Text(const std::string& value) { m_archive.WriteText(value); return *this; }
    std::size_t Size() const { return m_archive.Bytes().size(); }
    const std::string& Bytes() const { return m_archive.Bytes(); }

private:
    fw::Archive m_archive = fw::Archive::ForStoring();
};

// Switches the process locale for one scope (numbers in files must not follow it).
class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleNames& names) : m_active(!SetLocaleByAnyName(names).empty()) {}
    ~ScopedLocale() { std::setlocale(LC_ALL, "C"); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active;
};
