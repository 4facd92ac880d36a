#pragma once
// What the benchmarks share: a Ui that ignores everything, a scratch folder (TempFolder),
// the hand-over files of a beam, and the forms the benchmarks edit (a full KIB 120 grid and a full
// 9 x 28 custom grid), each started as the program starts.
//
// Every measured operation is called through a function of namespace `measured` that is never
// inlined, so that bench/count-instructions can count the instructions of exactly those calls.
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Ui.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>
#include <string>

namespace bench {

class QuietUi : public fw::Ui {
public:
    void ShowMessage(const std::string&) override {}
    void FocusControl(int) override {}
    std::optional<std::string> AskSavePath() override { return std::nullopt; }
    std::optional<std::string> AskOpenPath() override { return std::nullopt; }
    fw::SaveChangesAnswer AskSaveChanges(const std::string&) override { return fw::SaveChangesAnswer::No; }
    bool AskYesNo(const std::string&) override { return false; }
    void AddToRecentFileList(const std::string&) override {}
    void CloseMainWindow() override {}
};

// The hand-over files of a beam: beam.dat, location.dat with `stations` stations evenly over a
// 120 ft (or 36 m) beam, and coord.dat with an outline of `outlinePoints` points (none when 0).
struct HandOver {
    int beamType = 18;
    bool metric = false;
    double beamHeight = 10.0;
    int stations = 299;
    int outlinePoints = 1000;
};
void WriteHandOver(const TempFolder& folder, const HandOver& handOver);

// The files of a bundled example folder, with its coord.dat drawn again through `outlinePoints`
// points (each edge cut into pieces in proportion to its length; the same section).
void WriteExample(const TempFolder& folder, const std::string& example, int outlinePoints);

// A document loaded from layout record bytes in memory (for the setup of the benchmarks; the
// measured calls are in Measured.h).
void LoadLayout(CTendraDoc& doc, const std::string& bytes);

// Fills every entry cell of a KIB grid, typing each code with `type(controlId, code)`: straight
// strands, debond groups 1 to 4 in the bottom row, draped strands on top of the web column.
void FillKib(const CTendraView& view, const std::function<void(int, const std::string&)>& type);

// The document on a scratch folder and the form view on it, after the form's initial update.
class Form {
public:
    enum class Kind {
        Kib120,    // beam type 18, US units: every entry cell filled
        Custom9x28  // beam type 99, metric: 9 rows, 28 columns, every entry cell filled
    };
    explicit Form(Kind kind, int stations = 299, int outlinePoints = 1000);

    CTendraDoc& Doc() { return *m_doc; }
    CTendraView& View() { return *m_view; }
    const TempFolder& Folder() const { return m_folder; }

    // The engineer types `text` into the cell of row 1..9 and column 0..20.
    void Type(int row, int column, const std::string& text);

private:
    QuietUi m_ui;
    TempFolder m_folder;
    std::unique_ptr<CTendraDoc> m_doc;
    std::unique_ptr<CTendraView> m_view;
};

} // namespace bench
