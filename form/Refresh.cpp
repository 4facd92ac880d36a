// The refresh: shows the document on the form, in the document's unit system, with the grid of
// its beam type. The initial update runs it and then restores the enabled state that depends on
// the cell codes (blocked cells, debond groups found in the full grid).
#include "form/TendraView.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "form/UndoStepNames.h"
#include "resources/ControlIds.h"

#include <array>

namespace {

// The label texts by unit system.
struct Label {
    int id;
    const char* us;
    const char* metric;
};
constexpr std::array<Label, 11> kLabels{{
    {ids::kLblBeamLength, "Beam Length (ft)", "Beam Length (m)"},
    {ids::kLblBearingDistance, "Bearing Distance (in)", "Bearing Distance (m)"},
    {ids::kLblDebondLength, "Debonding Length (ft) by Group", "Debonding Length (m) by Group"},
    // The form shows the draped-strand depth in inches although the document holds feet.
    {ids::kLblDrapeEndDepth, "Top of Beam to Bottom Draped Strand at Beam End (in)",
     "Top of Beam to Bottom Draped Strand at Beam End (m)"},
    {ids::kLblDrapeEndSpacing, "Vertical Spacing Between Strands (in)", "Vertical Spacing Between Strands (mm)"},
    {ids::kLblHoldDown, "Distance from Hold-down to End of Beam (ft)", "Distance from Hold-down to End of Beam (m)"},
    {ids::kLblBeamHeight, "Beam Height (ft)", "Beam Height (m)"},
    {ids::kLblBottomCover, "Center of Lowest Strand to Bottom of Beam (in)",
     "Center of Lowest Strand to Bottom of Beam (mm)"},
    {ids::kLblSideCover, "Center of Left Strand to Side of Beam (in)", "Center of Left Strand to Side of Beam (mm)"},
    {ids::kLblVertSpacing, "Vert. Strand Spacing (in)", "Vert. Strand Spacing (mm)"},
    {ids::kLblHorzSpacing, "Horz. Strand Spacing (in)", "Horz. Strand Spacing (mm)"},
}};

// The strand type captions, in radio order (index = m_strandType).
struct Caption {
    const char* us;
    const char* metric;
};
constexpr std::array<Caption, 8> kStrandTypeCaptions{{
    {"1/2\"  Low-Lax", "12.70mm Low-Lax"},
    {"1/2\"  Low-Lax Special", "12.70mm Low-Lax Special"},
    {"1/2\"  Stress Relieved", "12.70mm Stress Relieved"},
    {"9/16\" Low-Lax", "14.29mm Low-Lax"},
    {"9/16\" Low-Lax Special", "14.29mm Low-Lax Special"},
    {"9/16\" Stress Relieved", "14.29mm Stress Relieved"},
    {"0.6\"  Low-Lax", "15.24mm Low-Lax"},
    {"0.6\"  Stress Relieved", "15.24mm Stress Relieved"},
}};

// Shown for the custom beam type only (and never hidden again, apart from the group box).
constexpr int kCustomControlsShown[] = {ids::kRows, ids::kColumns, ids::kLblRows, ids::kLblColumns, ids::kCustomNote};
constexpr int kCustomBoxesEnabled[] = {ids::kVertSpacing, ids::kBottomCover, ids::kBeamTypeName, ids::kSideCover,
                                       ids::kHorzSpacing};

} // namespace

void CTendraView::OnUpdate(fw::View*, long, void*)
{
    // Showing the document is one step (New and Open name theirs), undone with the document's name.
    form::UndoStep step(*this, form::kOpenStepName);
    m_history.NoteRefresh();
    CTendraDoc& doc = GetDocument();

    m_metric = !doc.IsUsUnits();
    m_beamType = doc.m_beamType;
    Controls().SetCurSel(ids::kBeamTypeCombo, m_beamType);
    Controls().Show(ids::kCustomGroup, false);

    // The stored grid, before the template: the custom grid's layout reads it. A template that
    // clears the grid keeps only the form's 21 columns and 9 rows of it (below).
    m_grid = doc.m_grid;
    const bool templateClears = ApplyGridTemplate(m_beamType);

    if (m_beamType == kCustomGridType) {
        m_columns = doc.m_columns;
        m_rows = doc.m_rows;
        m_beamHeight = doc.m_beamHeight;
        m_beamTypeName = doc.m_beamTypeName;
        for (int id : kCustomControlsShown)
            Controls().Show(id, true);
        for (int id : kCustomBoxesEnabled)
            Controls().Enable(id, true);
        Controls().Show(ids::kCustomGroup, true);
        Controls().Show(ids::kEnableAllStrands, true);
        LayOutCustomGrid(m_rows, m_columns);
    }

    m_filledCount = doc.m_filledCount;
    m_drapedCount = doc.m_drapedCount;
    m_archiveSpare = doc.m_archiveSpare;
    m_debondGroupCount = doc.m_debondGroupCount;

    if (templateClears)
        for (int k = 0; k < kFormCells; ++k)
            FormCell(k) = doc.FormCell(k);

    m_bottomCover = doc.m_bottomCover;
    m_sideCover = doc.m_sideCover;
    m_vertSpacing = doc.m_vertSpacing;
    m_horzSpacing = doc.m_horzSpacing;
    m_strandCount = doc.m_strandCount;
    m_holdDownDistance = doc.m_holdDownDistance;

    // The document holds feet; the form shows inches.
    m_drapeEndDepth = WorkingDrapeEndDepth(doc.m_drapeEndDepth, doc.IsUsUnits());
    if (m_drapeEndDepth > 0.0)
        SetDrapeEnabled(true);

    m_drapeEndSpacing = doc.m_drapeEndSpacing;
    m_debondLength = doc.m_debondLength;
    RefreshDebondBoxes();

    m_beamLength = doc.m_beamLength;
    m_bearingDistance = doc.m_bearingDistance;
    m_strandType = doc.m_strandType;

    for (const Label& label : kLabels)
        Controls().SetText(label.id, m_metric ? label.metric : label.us);
    for (std::size_t i = 0; i < kStrandTypeCaptions.size(); ++i)
        Controls().SetText(ids::kStrandTypeRadios[i], m_metric ? kStrandTypeCaptions[i].metric : kStrandTypeCaptions[i].us);

    UpdateData(false);
    m_changes.Raise();
}

void CTendraView::OnInitialUpdate()
{
    form::ChangeNotice::Batch batch(m_changes);
    // Outside any step this is the start of the program: the history begins with what it shows.
    const bool starts = !m_history.InStep();
    form::UndoStep step(*this, form::kOpenStepName);
    UpdateData(false);
    OnUpdate(nullptr, 0, nullptr);
    // (Fitting the frame to the form is the shell's business.)

    // Blocked positions of the fixed form columns stay blocked.
    constexpr int kBlockableColumns = 18;
    for (int column = 0; column < kBlockableColumns; ++column)
        for (int row = 1; row <= CTendraDoc::kFormRows; ++row)
            if (IsLetterCode(Cell(row, column), 'X'))
                Controls().Enable(ids::GridCellId(row, column), false);

    // The length box of every debond group the full grid uses.
    EnableDebondBoxesOfGrid();
    if (starts)
        m_history.Reset();
}
