#include "form/TendraView.h"

#include "framework/DataExchange.h"
#include "resources/ControlIds.h"

bool CTendraView::UpdateData(bool save, int* failedControl)
{
    // Text changes made here are the program's own: they must not run a change handler, and a
    // handler that calls UpdateData must not be re-entered through it.
    fw::ControlModel::ScopedSuppression quiet(m_controls);
    fw::DataExchange dx(m_controls, GetUi(), save);
    DoDataExchange(dx);
    if (failedControl)
        *failedControl = dx.FailedControl();
    return !dx.Failed();
}

void CTendraView::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(m_beamTypeCombo);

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

    dx.Text(ids::kLblBeamLength, m_lblBeamLength);
    dx.Text(ids::kLblBearingDistance, m_lblBearingDistance);
    dx.Text(ids::kLblDebondLength, m_lblDebondLength);
    dx.Text(ids::kLblDrapeEndDepth, m_lblDrapeEndDepth);
    dx.Text(ids::kLblDrapeEndSpacing, m_lblDrapeEndSpacing);
    dx.Text(ids::kLblHoldDown, m_lblHoldDown);
    dx.Text(ids::kLblBeamHeight, m_lblBeamHeight);
    dx.Text(ids::kLblBottomCover, m_lblBottomCover);
    dx.Text(ids::kLblSideCover, m_lblSideCover);
    dx.Text(ids::kLblVertSpacing, m_lblVertSpacing);

    dx.Int(ids::kColumns, m_columns, 1, kMaxCustomColumns);
    dx.Int(ids::kRows, m_rows, 1, kMaxCustomRows);
    dx.Double(ids::kHorzSpacing, m_horzSpacing);
    dx.Text(ids::kLblHorzSpacing, m_lblHorzSpacing);
}
