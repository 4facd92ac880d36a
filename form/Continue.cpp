// "Continue >>" and the form's other commands that read the form first: Enable All Strands, Save
// and Save As.
#include "form/TendraView.h"

#include "framework/Errors.h"

CTendraView::ContinueResult CTendraView::OnContinue()
{
    CTendraDoc& doc = GetDocument();

    // A box that cannot be read stops Continue as the input check does: the exchange has shown
    // its message and put the focus on the box, and the members after it were never read, so
    // nothing that follows may store or write them.
    if (!UpdateData(true))
        return ContinueResult::Refused;
    // A grid size typed but not yet applied (its box still has the focus) is applied first, as
    // leaving the box would: the size stored always belongs to the grid stored.
    ApplyGridSize();
    if (!ValidateInputs())
        return ContinueResult::Refused;

    TransferFormToDocument();
    try {
        doc.WriteAllResultFiles();
    } catch (const fw::FrameworkError& error) {
        // input.inp could not be stored: nothing else was written and the form stays open.
        GetUi().ShowMessage(error.what());
        return ContinueResult::StoreFailed;
    }

    doc.SetModifiedFlag(false);
    GetUi().CloseMainWindow();
    return doc.FailedResultFiles() > 0 ? ContinueResult::CompletedWithFailures : ContinueResult::Completed;
}

void CTendraView::OnEnableAllStrands()
{
    UpdateData(true);
    EnableAllStrands();
}

// A file error of the save leaves here; the command routing reports it.
void CTendraView::OnFileSave()
{
    UpdateData(true);
    ApplyGridSize();
    TransferFormToDocument();
    GetDocument().SaveLayout();
}

bool CTendraView::SaveModified()
{
    if (GetDocument().IsModified()) {
        UpdateData(true);
        ApplyGridSize();
        TransferFormToDocument();
    }
    return GetDocument().SaveModified();
}

void CTendraView::OnFileSaveAs()
{
    UpdateData(true);
    ApplyGridSize();
    TransferFormToDocument();
    GetDocument().SaveLayoutAs();
}
