// "Continue >>" and the form's other commands that read the form first: Enable All Strands, Save
// and Save As.
#include "form/TendraView.h"

#include "framework/Errors.h"

bool CTendraView::TakeForm(FormCheck check)
{
    // A box that cannot be read stops here: the exchange has shown its message and put the focus
    // on the box, and the members after it were never read, so nothing that follows may store or
    // write them (a save would lose what the engineer typed).
    if (!UpdateData(true))
        return false;
    // A grid size typed but not yet applied (its box still has the focus) is applied first, as
    // leaving the box would: the size stored always belongs to the grid stored.
    ApplyGridSize();
    if (check == FormCheck::Inputs && !ValidateInputs())
        return false;
    TransferFormToDocument();
    return true;
}

CTendraView::ContinueResult CTendraView::OnContinue()
{
    CTendraDoc& doc = GetDocument();
    if (!TakeForm(FormCheck::Inputs))
        return ContinueResult::Refused;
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
    if (TakeForm(FormCheck::None))
        GetDocument().SaveLayout();
}

void CTendraView::OnFileSaveAs()
{
    if (TakeForm(FormCheck::None))
        GetDocument().SaveLayoutAs();
}

bool CTendraView::SaveModified()
{
    // The layout asked about is the one the form shows: a box that cannot be read keeps the
    // window as it is, so the engineer can mend it.
    if (GetDocument().IsModified() && !TakeForm(FormCheck::None))
        return false;
    return GetDocument().SaveModified();
}
