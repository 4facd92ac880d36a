#pragma once
// CTendraView: the form on which the engineer lays out the strands, as a model.
//
// It owns the form's members (the working copy of the layout) and the control model of dialog
// 101. Members and controls meet only in UpdateData; every handler that reads input starts with
// UpdateData(true) and every operation that changes members for display ends with
// UpdateData(false). While UpdateData runs, change notifications are suppressed, so no rule ever
// runs because the program changed a control.
//
// The operations live in files named for what they do: data exchange, grid templates, custom grid,
// cell rules, refresh, validation, transfer, commands and Continue.
#include "document/TendraDoc.h"
#include "framework/ControlModel.h"
#include "framework/Document.h"

#include <array>
#include <string>

namespace fw {
class DataExchange;
}

class CTendraView : public fw::View {
public:
    static constexpr int kCells = 189;  // 21 columns x 9 rows, column by column
    static constexpr int kRuleColumns = 14;  // columns 0 to 13 have cell rules
    static constexpr int kMaxCustomRows = 9;
    static constexpr int kMaxCustomColumns = 28;

    // Builds the control model from dialog 101 and attaches the view to the document.
    explicit CTendraView(CTendraDoc& document);
    ~CTendraView() override;
    CTendraView(const CTendraView&) = delete;
    CTendraView& operator=(const CTendraView&) = delete;

    CTendraDoc& GetDocument() const { return *m_document; }
    fw::ControlModel& Controls() { return m_controls; }
    const fw::ControlModel& Controls() const { return m_controls; }

    // m_cell of row 1..9 (from the bottom) and column 0..20.
    std::string& Cell(int row, int column) { return m_cell[column * 9 + (row - 1)]; }
    const std::string& Cell(int row, int column) const { return m_cell[column * 9 + (row - 1)]; }

    // --- data exchange ---
    bool UpdateData(bool save);
    // Binds the members to their controls, in the form's fixed order (a read stops at the first
    // control that fails).
    void DoDataExchange(fw::DataExchange& dx);

    // --- refresh ---
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;
    void OnInitialUpdate() override;

    // --- grid templates ---
    void ApplyGridTemplate(int beamType);
    void ResetGrid();
    void EnableAllStrands();
    void SetDrapeEnabled(bool enable);
    void RefreshDebondBoxes();
    void CountDebondGroup(char code);  // any character; only '0'..'9' count

    // --- custom grid ---
    // The size box holding a custom grid size out of range (columns before rows), or 0.
    static int CustomSizeBox(int rows, int columns);
    // Gives back the length box of every debond group the document's full grid uses.
    void EnableDebondBoxesOfGrid();
    void LayOutCustomGrid(int rows, int columns);
    void OnRowsChange();
    void OnColumnsChange();
    void OnFileNew();

    // --- cell rules ---
    void OnGridCellChange(int row, int column);
    bool ValidateCellCode(const std::string& previous, const std::string& code);
    bool ValidateUndrapedCode(const std::string& previous, const std::string& code);
    void ReleaseDebondGroup(char code);
    void UpdateDrapedCount(const std::string& previous, const std::string& code, int k, int boxId);
    bool CheckDrapedColumn(int column, int topRow);
    void WarnDebondLocation(const std::string& code);
    int CountStrands();

    // --- validation, transfer, commands ---
    bool ValidateInputs();
    void TransferFormToDocument();
    // What the transfer writes, for those who need it without writing: the form's cells laid over
    // `grid` (unless the beam type's document grid is the master), and the drape end depth in the
    // document's units (feet where the form shows inches).
    void OverlayFormCells(CTendraDoc::Grid& grid) const;
    double DocumentDrapeEndDepth() const;
    // Refused: the input check failed. StoreFailed: input.inp could not be stored (nothing else
    // written). Completed: every file written. CompletedWithFailures: the run went on past a
    // result file that could not be created (the writers reported which).
    enum class ContinueResult { Refused, StoreFailed, Completed, CompletedWithFailures };
    ContinueResult OnContinue();
    void OnEnableAllStrands();
    void OnFileSave();
    void OnFileSaveAs();
    // Routes a command or button identifier; false when the view does not handle it. Framework
    // errors of a command (a file that cannot be written) are reported through the Ui here.
    bool OnCommand(int id);
    // Routes a change notification of a control (grid cells of columns 0 to 13, rows, columns).
    void OnControlChange(int id);

    // --- members, in declaration order ---
    int m_beamTypeCombo = 1002;  // the hidden combo box, addressed through the control model
    std::array<std::string, kCells> m_cell;
    double m_bottomCover = 76.0;
    double m_sideCover = 76.0;
    double m_vertSpacing = 50.0;
    int m_strandCount = 0;
    double m_holdDownDistance = 0.0;
    double m_drapeEndDepth = 0.0;
    double m_drapeEndSpacing = 0.0;
    std::array<double, 10> m_debondLength{};
    double m_beamLength = 0.0;
    double m_bearingDistance = 0.0;
    int m_strandType = -1;
    std::string m_beamTypeName;
    double m_beamHeight = 0.0;
    std::string m_lblBeamLength;
    std::string m_lblBearingDistance;
    std::string m_lblDebondLength;
    std::string m_lblDrapeEndDepth;
    std::string m_lblDrapeEndSpacing;
    std::string m_lblHoldDown;
    std::string m_lblBeamHeight;
    std::string m_lblBottomCover;
    std::string m_lblSideCover;
    std::string m_lblVertSpacing;
    int m_columns = 1;
    int m_rows = 1;
    double m_horzSpacing = 0.0;
    std::string m_lblHorzSpacing;
    int m_beamType = 0;
    int m_filledCount = 0;
    int m_drapedCount = 0;
    int m_carriedInt = 0;
    std::array<int, 10> m_debondGroupCount{};
    bool m_drapeEnabled = false;
    bool m_metric = false;
    double m_centreLine = 0.0;

private:
    fw::Ui& GetUi() const { return m_document->GetUi(); }

    CTendraDoc* m_document;
    fw::ControlModel m_controls;
};
