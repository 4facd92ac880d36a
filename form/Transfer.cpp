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
        for (int column = 0; column < CTendraDoc::kFormColumns; ++column) {
            for (int row = 0; row < CTendraDoc::kFormRows; ++row) {
                const std::size_t k = static_cast<std::size_t>(column * CTendraDoc::kFormRows + row);
                doc.m_formCells[k] = m_cell[k];
                doc.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = m_cell[k];
            }
        }
    }

    doc.m_bottomCover = m_bottomCover;
    doc.m_beamHeight = m_beamHeight;
    doc.m_sideCover = m_sideCover;
    doc.m_vertSpacing = m_vertSpacing;
    doc.m_horzSpacing = m_horzSpacing;
    doc.m_strandCount = m_strandCount;
    doc.m_holdDownDistance = m_holdDownDistance;
    // The form shows inches; the document holds feet.
    doc.m_drapeEndDepth = doc.IsUsUnits() ? m_drapeEndDepth / 12.0 : m_drapeEndDepth;
    doc.m_drapeEndSpacing = m_drapeEndSpacing;
    doc.m_debondLength = m_debondLength;
    doc.m_strandType = m_strandType;
    doc.m_columns = m_columns;
    doc.m_rows = m_rows;
    doc.m_beamTypeName = m_beamTypeName;
}
