#pragma once
// CTendraView: the form on which the engineer lays out the strands, as a model.
//
// It owns the form's state (a FormState, private: the working layout, whose grid's first 21
// columns and 9 rows are the form's 189 cells, and the form's settings beside it; read through
// Form()) and the control model of dialog 101. Nothing outside the view writes the state but the
// undo history, which puts back states it kept. The document's stored layout is assigned to the
// working one by the refresh and back by the transfer. Members
// and controls meet only in UpdateData; every handler that reads input starts with
// UpdateData(true) and every operation that changes members for display ends with
// UpdateData(false). While UpdateData runs, change notifications are suppressed, so no rule ever
// runs because the program changed a control.
//
// Every change of the working layout, whatever its source, raises the one change notice
// (Changes()); whatever shows the layout beside the form listens to it, not to widgets.
//
// The operations live in files named for what they do: data exchange, grid templates, custom grid,
// cell rules, refresh, validation, transfer, commands and Continue.
#include "document/TendraDoc.h"
#include "form/CellClipboard.h"
#include "form/CellRules.h"
#include "form/CellSelection.h"
#include "form/ChangeNotice.h"
#include "form/DebondCodes.h"
#include "form/FillByCount.h"
#include "form/FormBoxes.h"
#include "form/FormState.h"
#include "form/UndoHistory.h"
#include "framework/ControlModel.h"
#include "framework/Document.h"

#include <array>
#include <string>

namespace fw {
class DataExchange;
}

class CTendraView : public fw::View, private FormState {
public:
    static constexpr int kCells = 189;  // 21 columns x 9 rows, column by column
    static constexpr int kRuleColumns = form::kRuleColumns;
    static constexpr int kMaxCustomRows = form::kMaxCustomRows;
    static constexpr int kMaxCustomColumns = form::kMaxCustomColumns;

    // Builds the control model from dialog 101 and attaches the view to the document.
    explicit CTendraView(CTendraDoc& document);
    ~CTendraView() override;
    CTendraView(const CTendraView&) = delete;
    CTendraView& operator=(const CTendraView&) = delete;

    CTendraDoc& GetDocument() const { return *m_document; }
    fw::ControlModel& Controls() { return m_controls; }
    const fw::ControlModel& Controls() const { return m_controls; }

    // What the form holds, and the working layout the engineer edits (a part of it).
    const FormState& Form() const { return *this; }
    const Layout& Working() const { return *this; }
    // Heard after every change of the working layout or of what the form shows of it: an edit of
    // any box or cell, a command, the refresh after New and Open.
    form::ChangeNotice& Changes() { return m_changes; }
    // Undo and redo of the engineer's changes (Edit menu: Undo, Redo and their texts).
    form::UndoHistory& History() { return m_history; }
    const form::UndoHistory& History() const { return m_history; }

    // --- data exchange ---
    bool UpdateData(bool save);
    // Binds the members to their controls, in the form's fixed order (a read stops at the first
    // control that fails).
    void DoDataExchange(fw::DataExchange& dx);
    // Reads the one box `id` into its member, as the form reads it, showing why it failed when it
    // does (false then). A control the form binds to no member reads as true.
    bool ReadBox(int id);
    // Shows what changed since `before`: every cell whose control differs from the layout (of
    // `cells`, GridIndex numbers, when given), and every box whose member changed. A box the
    // engineer typed into keeps its text otherwise.
    void ShowChanges(const FormValues& before, const std::vector<int>* cells = nullptr);
    // Shows the member of box `id` in it.
    void ShowBox(int id);

    // --- refresh ---
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;
    void OnInitialUpdate() override;

    // --- grid templates ---
    // Shows the beam type's grid template; true when the template cleared the grid first.
    bool ApplyGridTemplate(int beamType);
    void ResetGrid();
    void EnableAllStrands();
    void SetDrapeEnabled(bool enable);
    void RefreshDebondBoxes();

    // --- custom grid ---
    // The size box holding a custom grid size out of range (columns before rows), or 0.
    static int CustomSizeBox(int rows, int columns);
    // Gives back the length box of every debond group the working grid uses.
    void EnableDebondBoxesOfGrid();
    void LayOutCustomGrid(int rows, int columns);
    // The engineer finished an edit of the rows or the columns box (Enter, or leaving it): the
    // box is read (its range checked) and the size typed is applied once, as ApplyGridSize does.
    // Typing alone changes no layout.
    void OnGridSizeFinish(int box);
    // The size the form's members hold (as typed into the boxes) becomes the custom grid's size, when
    // it differs from the one laid out. The codes that fit the new size stay, mirrored about its
    // centre; when any strand would go, the engineer is asked first, and No (or a size out of
    // range) puts the laid-out size back in the boxes. Afterwards the strand count, the debond
    // group counts with their boxes and the draped strands agree with the grid.
    void ApplyGridSize();
    void OnFileNew();

    // --- cell rules ---
    // The engineer changed a cell of columns 0 to 13: the form is read, the cell rules run on the
    // working layout, and their effects are applied.
    void OnGridCellChange(int row, int column);
    // Shows what the rules asked for: boxes switched, the form shown, the messages in order, the
    // focus. The document is marked modified when the layout took or gave up a code.
    // `before` is what the form held before the rules ran: only what they changed is shown.
    void ApplyRuleEffects(const form::CellRuleEffects& effects, const FormValues& before);

    // --- blocks of cells (copy, paste, delete) ---
    // The clipboard text of a block: what the form shows, a hidden cell as an empty field.
    std::string CopyCells(const form::CellRange& range) const;
    // Pastes clipboard text with its top-left code at (topRow, leftColumn): every code goes
    // through the cell rules as though typed, and whatever they refused or warned about is told
    // in one message. One change of the layout.
    void PasteCells(const std::string& text, int topRow, int leftColumn);
    // Paste over the engineer's selection (see form::BlockToPaste); false, changing nothing, for a
    // single code into a single cell, which the cell's box takes as typing.
    bool PasteIntoSelection(const std::string& text, const form::CellRange& selection);
    // Delete (or the clearing half of Cut) over a selection: every cell of the block the engineer
    // could type into is cleared through the rules.
    void ClearCells(const form::CellRange& range, bool cut = false);
    // A cell the engineer can type into now: shown and enabled.
    bool CellTakesCode(int row, int column) const;

    // --- laying out by intent ---
    // Fills the grid with `count` strands in the beam type's fill order (form/FillByCount.h), as
    // one undo step; a count that does not fit is refused with a message and changes nothing.
    bool FillByCount(form::FillCount count);
    // Takes a debonding into the layout: its codes typed through the rules and its lengths into
    // the groups' boxes, as one undo step.
    void TakeDebonding(const form::DebondCodes& codes);

    // --- validation, transfer, commands ---
    bool ValidateInputs();
    void TransferFormToDocument();
    // The drape end depth in the document's units (feet where the form shows inches).
    double DocumentDrapeEndDepth() const;
    // Refused: a box could not be read, or the input check failed. StoreFailed: input.inp could not be stored (nothing else
    // written). Completed: every file written. CompletedWithFailures: the run went on past a
    // result file that could not be created (the writers reported which).
    enum class ContinueResult { Refused, StoreFailed, Completed, CompletedWithFailures };
    ContinueResult OnContinue();
    // Reads the whole form, applies a grid size typed but not applied, and stores the working
    // layout in the document: what Continue, Save, Save As and the save question all do first.
    // False, storing nothing, when a box cannot be read (the read has told why and taken the
    // focus there) or, with FormCheck::Inputs, when the input check refused the form.
    enum class FormCheck { None, Inputs };
    bool TakeForm(FormCheck check);
    void OnEnableAllStrands();
    void OnFileSave();
    void OnFileSaveAs();
    // The question "Save changes to <title>?" for a modified layout, asked before New, Open, a
    // recent file and closing. Yes stores what the form shows: the form is taken into the document
    // first, as Save does. False when a box cannot be read, the engineer cancels or the save fails.
    bool SaveModified();
    void OnAppExit() { GetUi().CloseMainWindow(); }
    void RunContinue() { OnContinue(); }
    // Routes a command or button identifier; false when the view does not handle it. Framework
    // errors of a command (a file that cannot be written) are reported through the Ui here.
    bool OnCommand(int id);
    // Routes a change notification of a control (the grid cells of columns 0 to 13).
    void OnControlChange(int id);
    // Routes the end of an edit of a box (the rows and the columns box).
    void OnControlFinish(int id);

private:
    friend class form::UndoHistory;  // puts back the states it kept
    friend struct FormProbe;         // tests set up a state directly

    Layout& WorkingLayout() { return *this; }
    // The engineer typed into box `id`: its text, read as a number where it is one, becomes its
    // member; a text that is not one yet changes nothing and tells nothing.
    void ReadTypedBox(int id);
    // The engineer typed into a cell that has no rule (columns 14 to 20, opened by Enable All
    // Strands): its code becomes the layout's as it stands.
    void ReadTypedCell(int row, int column);
    FormState& State() { return *this; }

    // Runs a paste or a clear of a block as one undo step and shows its effects, with one message
    // for its notes.
    template <typename Edit>
    void ApplyBlockEdit(const char* stepName, Edit edit);
    void PasteBlock(const form::CellBlock& block, int topRow, int leftColumn);

    fw::Ui& GetUi() const { return m_document->GetUi(); }

    CTendraDoc* m_document;
    fw::ControlModel m_controls;
    form::ChangeNotice m_changes;
    form::UndoHistory m_history{*this};
};
