#include "form/GridTemplates.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

namespace form {
namespace {

constexpr ColumnSpan kNone{};
constexpr ColumnSpan Cols(int first, int last) { return {first, last}; }
constexpr ColumnSpan Col(int column) { return {column, column}; }

// Per band of rows: entry columns / mirror columns.
constexpr TemplateBand kTypeII[] = {
    {1, 2, Cols(0, 3), Cols(4, 6)}, {3, 3, Cols(1, 3), Cols(4, 5)}, {4, 4, Cols(2, 3), Col(4)},
    {5, 6, Col(3), kNone},
};
constexpr TemplateBand kTypeIII[] = {
    {1, 2, Cols(0, 4), Cols(5, 8)}, {3, 3, Cols(1, 4), Cols(5, 7)}, {4, 4, Cols(2, 4), Cols(5, 6)},
    {5, 5, Cols(3, 4), Col(5)}, {6, 7, Col(4), kNone},
};
constexpr TemplateBand kTypeIV[] = {
    {1, 3, Cols(0, 5), Cols(6, 10)}, {4, 4, Cols(1, 5), Cols(6, 9)}, {5, 5, Cols(2, 5), Cols(6, 8)},
    {6, 6, Cols(3, 5), Cols(6, 7)}, {7, 7, Cols(4, 5), Col(6)}, {8, 8, Col(5), kNone},
};
constexpr TemplateBand kTypeVandVI[] = {
    {1, 3, Cols(0, 5), Cols(6, 11)}, {4, 4, Cols(1, 5), Cols(6, 10)}, {5, 5, Cols(2, 5), Cols(6, 9)},
    {6, 6, Cols(3, 5), Cols(6, 8)}, {7, 7, Cols(4, 5), Cols(6, 7)}, {8, 8, Col(5), Col(6)},
};
constexpr TemplateBand kBulbT54to72[] = {
    {1, 2, Cols(0, 6), Cols(7, 12)}, {3, 3, Cols(1, 6), Cols(7, 11)}, {4, 4, Cols(4, 6), Cols(7, 8)},
    {5, 5, Col(6), kNone},
};
constexpr TemplateBand kBulbT78[] = {
    {1, 3, Cols(0, 5), Cols(6, 10)}, {4, 4, Cols(1, 5), Cols(6, 9)}, {5, 5, Cols(2, 5), Cols(6, 8)},
    {6, 6, Cols(3, 5), Cols(6, 7)}, {7, 7, Cols(4, 5), Col(6)}, {8, 9, Col(5), kNone},
};
constexpr TemplateBand kKib[] = {
    {1, 2, Cols(0, 8), Cols(9, 16)}, {3, 3, Cols(3, 8), Cols(9, 13)}, {4, 4, Cols(4, 8), Cols(9, 12)},
    {5, 5, Cols(5, 8), Cols(9, 11)}, {6, 6, Cols(6, 8), Cols(9, 10)}, {7, 7, Cols(7, 8), Col(9)},
    {8, 8, Col(8), kNone},
};
constexpr TemplateBand kKsb48[] = {{1, 2, Cols(0, 7), Cols(8, 14)}};
constexpr TemplateBand kKsb49to52[] = {{1, 2, Cols(0, 8), Cols(9, 16)}};
constexpr TemplateBand kKsb53to56[] = {{1, 2, Cols(0, 9), Cols(10, 18)}};
constexpr TemplateBand kKsb57to60[] = {{1, 2, Cols(0, 10), Cols(11, 20)}};
constexpr TemplateBand kUBeam[] = {{1, 3, Cols(0, 12), kNone}, {4, 9, Col(0), kNone}};
constexpr TemplateBand kDblT18[] = {{1, 6, Cols(0, 1), kNone}};
constexpr TemplateBand kDblT24[] = {{1, 7, Cols(0, 1), kNone}};
constexpr TemplateBand kDblT30[] = {{1, 9, Cols(0, 1), kNone}};

constexpr GridTemplate kTemplates[] = {
    {"Type II", true, kTypeII},
    {"Type III", true, kTypeIII},
    {"Type IV", true, kTypeIV},
    {"Type V and VI", true, kTypeVandVI},
    {"Bulb-T 54 to 72", true, kBulbT54to72},
    {"Bulb-T 78", true, kBulbT78},
    {"KIB", true, kKib},
    {"KSB 48", true, kKsb48},
    {"KSB 49 to 52", true, kKsb49to52},
    {"KSB 53 to 56", true, kKsb53to56},
    {"KSB 57 to 60", true, kKsb57to60},
    {"U-Beam", false, kUBeam},
    {"DblT 18", false, kDblT18},
    {"DblT 24", false, kDblT24},
    {"DblT 30", false, kDblT30},
};
enum TemplateIndex {
    kTplTypeII, kTplTypeIII, kTplTypeIV, kTplTypeVandVI, kTplBulbT54to72, kTplBulbT78, kTplKib,
    kTplKsb48, kTplKsb49to52, kTplKsb53to56, kTplKsb57to60, kTplUBeam, kTplDblT18, kTplDblT24, kTplDblT30,
};

// The girders, the U-beam and the double tees. Heights in ft and m; the U-beam and the double
// tees take the document's height.
struct BuiltInType {
    int code;
    std::string_view name;
    TemplateIndex grid;
    double usHeight;
    double metricHeight;
    bool heightFromDocument;
    bool setsSize;
    GridSize size;
};
constexpr GridSize kKeepSize{0, 0, 0.0};
constexpr BuiltInType kBuiltIn[] = {
    {0, "TypeII", kTplTypeII, 3.0, 0.915, false, false, kKeepSize},
    {1, "TypeIII", kTplTypeIII, 3.75, 1.143, false, false, kKeepSize},
    {2, "TypeIV", kTplTypeIV, 4.5, 1.372, false, false, kKeepSize},
    {3, "TypeV", kTplTypeVandVI, 5.25, 1.6, false, false, kKeepSize},
    {4, "TypeVI", kTplTypeVandVI, 6.0, 1.83, false, false, kKeepSize},
    {5, "Bulb-T 54", kTplBulbT54to72, 4.5, 1.372, false, false, kKeepSize},
    {6, "Bulb-T 63", kTplBulbT54to72, 5.25, 1.6, false, false, kKeepSize},
    {7, "Bulb-T 72", kTplBulbT54to72, 6.0, 1.83, false, false, kKeepSize},
    {8, "Bulb-T 78", kTplBulbT78, 6.5, 1.98, false, false, kKeepSize},
    {10, "KIB 36", kTplKib, 3.0, 0.914, false, false, kKeepSize},
    {11, "KIB 45", kTplKib, 3.75, 1.143, false, false, kKeepSize},
    {12, "KIB 54", kTplKib, 4.5, 1.372, false, false, kKeepSize},
    {13, "KIB 63", kTplKib, 5.25, 1.6, false, false, kKeepSize},
    {14, "KIB 72", kTplKib, 6.0, 1.83, false, false, kKeepSize},
    {15, "KIB 78", kTplKib, 6.5, 1.98, false, false, kKeepSize},
    {16, "KIB 84", kTplKib, 7.0, 2.134, false, false, kKeepSize},
    {17, "KIB 96", kTplKib, 8.0, 2.438, false, false, kKeepSize},
    {18, "KIB 120", kTplKib, 10.0, 3.048, false, false, kKeepSize},
    {30, "Ke. U-Beam", kTplUBeam, 0.0, 0.0, true, true, {9, 27, 13.5}},
    {50, "DblT 18", kTplDblT18, 0.0, 0.0, true, true, {7, 27, 13.5}},
    {51, "DblT 24", kTplDblT24, 0.0, 0.0, true, true, {8, 27, 13.5}},
    {52, "DblT 30", kTplDblT30, 0.0, 0.0, true, true, {9, 27, 13.5}},
};

// Slab beams, codes 60 to 98: code = 60 + 3 * (width - 48) + depth index. Each width family has
// its own template, columns and centre line; every slab beam has 2 rows.
constexpr int kFirstSlab = 60;
constexpr int kLastSlab = 98;
constexpr int kSlabRows = 2;
struct SlabFamily {
    int firstWidth;
    int lastWidth;
    TemplateIndex grid;
    int columns;
    double centreLine;
};
constexpr SlabFamily kSlabFamilies[] = {
    {48, 48, kTplKsb48, 15, 7.5},
    {49, 52, kTplKsb49to52, 17, 8.5},
    {53, 56, kTplKsb53to56, 19, 9.5},
    {57, 60, kTplKsb57to60, 21, 10.5},
};
constexpr int kSlabDepths[] = {12, 15, 18};
// Height (ft, and the same number in metres) by depth index; the 18 x 48 slab is the exception.
constexpr double kSlabHeights[] = {1.0, 1.25, 1.5};
constexpr int kSlab18x48 = 62;
constexpr double kSlab18x48Height = 1.6;

std::optional<BeamTypeInfo> FindSlab(int code)
{
    const int width = SlabWidth(code);
    const int depthIndex = (code - kFirstSlab) % 3;
    for (const SlabFamily& family : kSlabFamilies) {
        if (width < family.firstWidth || width > family.lastWidth)
            continue;
        const double height = code == kSlab18x48 ? kSlab18x48Height : kSlabHeights[depthIndex];
        return BeamTypeInfo{"KSB " + std::to_string(kSlabDepths[depthIndex]) + "x" + std::to_string(width),
                            &kTemplates[family.grid], false, height, height,
                            GridSize{kSlabRows, family.columns, family.centreLine}};
    }
    return std::nullopt;
}

const TemplateBand* FindBand(const GridTemplate& grid, int row)
{
    for (const TemplateBand& band : grid.bands)
        if (row >= band.firstRow && row <= band.lastRow)
            return &band;
    return nullptr;
}

// The grid control of row 1..9 and column 0..20.
int CellId(int row, int column) { return ids::GridCellId(row, column); }

constexpr int kGridRows = 9;
constexpr int kResetColumns = 18;  // columns 0 to 17; 18 to 20 are only ever mirror cells


} // namespace

ColumnSpan GridTemplate::EntryColumns(int row) const
{
    const TemplateBand* band = FindBand(*this, row);
    return band ? band->entry : kNone;
}

ColumnSpan GridTemplate::MirrorColumns(int row) const
{
    const TemplateBand* band = FindBand(*this, row);
    return band ? band->mirror : kNone;
}

std::optional<BeamTypeInfo> FindBeamType(int code)
{
    for (const BuiltInType& type : kBuiltIn)
        if (type.code == code)
            return BeamTypeInfo{std::string(type.name), &kTemplates[type.grid], type.heightFromDocument,
                                type.usHeight, type.metricHeight,
                                type.setsSize ? std::optional<GridSize>(type.size) : std::nullopt};
    if (code >= kFirstSlab && code <= kLastSlab)
        return FindSlab(code);
    return std::nullopt;
}

bool IsEntryCell(int beamType, int row, int column)
{
    const std::optional<BeamTypeInfo> type = FindBeamType(beamType);
    return type && type->grid->EntryColumns(row).Contains(column);
}

bool IsMirrorCell(int beamType, int row, int column)
{
    const std::optional<BeamTypeInfo> type = FindBeamType(beamType);
    return type && type->grid->MirrorColumns(row).Contains(column);
}

} // namespace form

bool CTendraView::ApplyGridTemplate(int beamType)
{
    const std::optional<form::BeamTypeInfo> type = form::FindBeamType(beamType);
    if (!type)
        return false;
    const form::GridTemplate& grid = *type->grid;
    if (grid.resetsGrid)
        ResetGrid();

    for (int row = 1; row <= form::kGridRows; ++row) {
        const form::ColumnSpan entry = grid.EntryColumns(row);
        const form::ColumnSpan mirror = grid.MirrorColumns(row);
        for (int column = entry.first; column <= entry.last; ++column)
            m_controls.Show(form::CellId(row, column), true);
        for (int column = mirror.first; column <= mirror.last; ++column)
            m_controls.Show(form::CellId(row, column), true);
    }
    for (int row = 1; row <= form::kGridRows; ++row) {
        const form::ColumnSpan mirror = grid.MirrorColumns(row);
        for (int column = mirror.first; column <= mirror.last; ++column)
            m_controls.Enable(form::CellId(row, column), false);
    }

    m_beamTypeName = type->name;
    if (type->heightFromDocument)
        m_beamHeight = GetDocument().m_beamHeight;
    else
        m_beamHeight = m_metric ? type->metricHeight : type->usHeight;
    if (type->size) {
        m_rows = type->size->rows;
        m_columns = type->size->columns;
        m_centreLine = type->size->centreLine;
    }
    return grid.resetsGrid;
}

void CTendraView::ResetGrid()
{
    for (auto& column : m_grid)
        for (std::string& cell : column)
            cell.clear();
    m_debondLength.fill(0.0);
    m_controls.Show(ids::kUBeamNote, false);
    for (int box : ids::kDebondLengthBoxes)
        m_controls.Enable(box, false);
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_holdDownDistance = 0.0;
    m_controls.Enable(ids::kDrapeEndDepth, false);
    m_controls.Enable(ids::kDrapeEndSpacing, false);
    m_controls.Enable(ids::kHoldDownDistance, false);
    for (int column = 0; column < form::kResetColumns; ++column)
        for (int row = 1; row <= form::kGridRows; ++row)
            m_controls.Show(form::CellId(row, column), false);
    EnableAllStrands();
    // The debond group counts are kept: a group still counted gets its box back at the next
    // RefreshDebondBoxes.
    m_drapedCount = 0;
    m_filledCount = 0;
    SetDrapeEnabled(false);
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_holdDownDistance = 0.0;
    UpdateData(false);
}

void CTendraView::EnableAllStrands()
{
    for (int column = 0; column < form::kResetColumns; ++column)
        for (int row = 1; row <= form::kGridRows; ++row)
            m_controls.Enable(form::CellId(row, column), true);
    for (auto& column : m_grid)
        for (std::string& cell : column)
            if (IsLetterCode(cell, 'X'))
                cell.clear();
    UpdateData(false);
}

void CTendraView::SetDrapeEnabled(bool enable)
{
    m_controls.Enable(ids::kHoldDownDistance, enable);
    m_controls.Enable(ids::kDrapeEndDepth, enable);
    m_controls.Enable(ids::kDrapeEndSpacing, enable);
    if (enable) {
        m_drapeEnabled = true;
        return;
    }
    m_holdDownDistance = 0.0;
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_drapeEnabled = false;
    for (int id : {ids::kHoldDownDistance, ids::kDrapeEndDepth, ids::kDrapeEndSpacing})
        ShowBox(id);
}

void CTendraView::RefreshDebondBoxes()
{
    for (int group = 0; group < 10; ++group) {
        const bool used = m_debondGroupCount[group] > 0;
        m_controls.Enable(ids::kDebondLengthBoxes[group], used);
        if (!used)
            m_debondLength[group] = 0.0;
    }
}
