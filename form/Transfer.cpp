// TransferFormToDocument: the working layout becomes the document's stored layout, before a save or
// the result files. It checks nothing: the callers have read the controls already.
#include "form/TendraView.h"


void CTendraView::TransferFormToDocument()
{
    CTendraDoc& doc = GetDocument();
    doc.Stored() = Working();
    doc.m_drapeEndDepth = DocumentDrapeEndDepth();
}

double CTendraView::DocumentDrapeEndDepth() const
{
    return StoredDrapeEndDepth(m_drapeEndDepth, GetDocument().IsUsUnits());
}
