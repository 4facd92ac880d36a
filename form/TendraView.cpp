#include "form/TendraView.h"

#include "resources/FormDialog.h"

CTendraView::CTendraView(CTendraDoc& document)
    : m_document(&document), m_controls(res::kFormDialog)
{
    // What the form shows before its first refresh.
    m_bottomCover = 76.0;
    m_sideCover = 76.0;
    m_vertSpacing = 50.0;
    m_strandType = -1;
    m_columns = 1;
    m_rows = 1;
    m_controls.SetChangeHandler([this](int id) { OnControlChange(id); });
    m_controls.SetFinishHandler([this](int id) { OnControlFinish(id); });
    m_document->AddView(this);
}

CTendraView::~CTendraView() { m_document->RemoveView(this); }
