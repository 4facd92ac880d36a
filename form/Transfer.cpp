// TransferFormToDocument: the form's working copy of the layout into the document, before a save
// or the result files. It checks nothing: the callers have read the controls already.
#include "form/TendraView.h"

#include "document/BeamTypes.h"

void CTendraView::TransferFormToDocument()
{
    CTendraDoc& doc = GetDocument();

    doc.m_beamType = m_beamType;
    doc.m_filledCount = m_filledCount;
    doc.m_drapedCount = m_drapedCount;
    doc.m_carriedInt = m_carriedInt;
    doc.m_debondGroupCount = m_debondGroupCount;

    if (!DocumentGridIsMaster(m_beamType)) {
        doc.m_formCells = m_cell;
        OverlayFormCells(doc.m_grid);
    }

    doc.m_bottomCover = m_bottomCover;
    doc.m_beamHeight = m_beamHeight;
    doc.m_sideCover = m_sideCover;
    doc.m_vertSpacing = m_vertSpacing;
    doc.m_horzSpacing = m_horzSpacing;
    doc.m_strandCount = m_strandCount;
    doc.m_holdDownDistance = m_holdDownDistance;
    doc.m_drapeEndDepth = DocumentDrapeEndDepth();
    doc.m_drapeEndSpacing = m_drapeEndSpacing;
    doc.m_debondLength = m_debondLength;
    doc.m_strandType = m_strandType;
    doc.m_columns = m_columns;
    doc.m_rows = m_rows;
    doc.m_beamTypeName = m_beamTypeName;
}

void CTendraView::OverlayFormCells(CTendraDoc::Grid& grid) const
{
    if (DocumentGridIsMaster(m_beamType))
        return;
    for (int column = 0; column < CTendraDoc::kFormColumns; ++column)
        for (int row = 1; row <= CTendraDoc::kFormRows; ++row)
            grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row - 1)] = Cell(row, column);
}

double CTendraView::DocumentDrapeEndDepth() const
{
    // The form shows inches; the document holds feet.
    return GetDocument().IsUsUnits() ? m_drapeEndDepth / 12.0 : m_drapeEndDepth;
}
