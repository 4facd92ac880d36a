#include "form/TendraView.h"

#include "framework/DataExchange.h"
#include "resources/ControlIds.h"

bool CTendraView::UpdateData(bool save)
{
    // Text changes made here are the program's own: they must not run a change handler, and a
    // handler that calls UpdateData must not be re-entered through it.
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), save);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CTendraView::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(ids::kBeamTypeCombo);

    // The grid cells in member order: column 0 rows 1 to 9, then column 1, ... to column 20.
    for (int k = 0; k < kCells; ++k)
        dx.Text(ids::GridCellId(k % 9 + 1, k / 9), FormCell(k), 1);

    dx.Double(ids::kBottomCover, m_bottomCover);
    dx.Double(ids::kSideCover, m_sideCover);
    dx.Double(ids::kVertSpacing, m_vertSpacing);
    dx.Int(ids::kStrandCount, m_strandCount);
    dx.Double(ids::kHoldDownDistance, m_holdDownDistance);
    dx.Double(ids::kDrapeEndDepth, m_drapeEndDepth);
    dx.Double(ids::kDrapeEndSpacing, m_drapeEndSpacing);
    for (int group = 0; group < 10; ++group)
        dx.Double(ids::kDebondLengthBoxes[group], m_debondLength[group]);
    dx.Double(ids::kBeamLength, m_beamLength);
    dx.Double(ids::kBearingDistance, m_bearingDistance);
    dx.Radio(ids::kStrandTypeRadios[0], m_strandType);
    dx.Text(ids::kBeamTypeName, m_beamTypeName);
    dx.Double(ids::kBeamHeight, m_beamHeight);

    dx.Int(ids::kColumns, m_columns, 1, kMaxCustomColumns);
    dx.Int(ids::kRows, m_rows, 1, kMaxCustomRows);
    dx.Double(ids::kHorzSpacing, m_horzSpacing);
}
