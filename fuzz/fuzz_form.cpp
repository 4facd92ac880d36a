// The form at the hands of an engineer who presses anything. Input: one byte that picks the beam
// type, the unit system and whether an outline is handed over; then actions, each an operation
// byte and its arguments:
//   0  type a cell code into a cell          1  type any one or two bytes into a cell
//   2  type a size into the rows or columns  3  Enable All Strands
//   4  New                                   5  Save As to a scratch file
//   6  Continue into the program folder      7  type a number into one of the numeric boxes
// Only boxes that are shown and enabled take typing, as on the screen. After every action:
//   - a template's mirror cells hold their entry cell's code (unless typed into directly);
//   - after an edit of a cell with rules, the number of strands is the occupied positions;
//   - each debond group counter is the number of rule cells holding that group (plus what a
//     change of the custom grid size leaves, which that change keeps by design);
//   - no cell holds more than one character;
//   - a saved layout and input.inp hold the document's record and load back into it;
//   - Continue writes the grid the form shows, and tendsect.dat keeps its 9 lines of 84
//     characters.
#include "FuzzSupport.h"

#include "document/TendraDoc.h"
#include "form/GridTemplates.h"
#include "form/TendraView.h"
#include "framework/Archive.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "resources/ControlIds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using fuzz::Folder;

constexpr std::array<int, 30> kBeamTypes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 14, 17, 18, 30, 50,
                                            51, 52, 60, 61, 62, 63, 74, 75, 86, 87, 98, 99, 9,  19, 100};
constexpr std::array<const char*, 17> kCodes = {"S", "D", "X", "s", "d", "x", "0", "1", "2",
                                                "3", "4", "5", "6", "7", "9", " ", ""};
constexpr std::array<const char*, 16> kSizes = {"1", "2", "3", "4", "5", "9", "10", "0",
                                                "-1", "27", "28", "14", "29", "100000", "abc", ""};
constexpr std::array<const char*, 22> kNumbers = {"0", "1", "2", "2.5", "3", "4", "6", "10", "12", "30", "50",
                                                  "76", "100", "-1", "1e308", "1e-300", "nan", "abc", "",
                                                  "  7  ", "3.5e1", "0.3"};
constexpr std::array<int, 9> kNumericBoxes = {ids::kBottomCover, ids::kSideCover,    ids::kVertSpacing,
                                              ids::kHorzSpacing, ids::kDrapeEndDepth, ids::kDrapeEndSpacing,
                                              ids::kHoldDownDistance, ids::kBeamHeight, ids::kBeamTypeName};

// Centre column of the paired rule of the template beam types (one-based column units), or
// nothing for the beam types whose cells all follow the free rule.
std::optional<double> TemplateCentre(int beamType)
{
    struct Family { int first; int last; double centre; };
    static constexpr Family kFamilies[] = {
        {0, 0, 3}, {1, 1, 4}, {2, 2, 5}, {3, 4, 5.5}, {5, 7, 6}, {8, 8, 5}, {10, 18, 8},
        {60, 62, 7}, {63, 74, 8}, {75, 86, 9}, {87, 98, 10},
    };
    for (const Family& family : kFamilies)
        if (beamType >= family.first && beamType <= family.last)
            return family.centre;
    return std::nullopt;
}

bool IsDigit(const std::string& code) { return code.size() == 1 && code[0] >= '0' && code[0] <= '9'; }
bool IsBlocked(const std::string& code) { return code == "x" || code == "X"; }
bool IsEmpty(const std::string& code) { return code.empty() || code == " "; }  // a blank counts as empty


class Session {
public:
    Session(int beamType, bool usUnits, bool outline)
    {
        const TempFolder& folder = Folder();
        folder.Write("beam.dat", fuzz::BeamFile(beamType, usUnits));
        folder.Write("location.dat", fuzz::LocationFile());
        if (outline)
            folder.Write("coord.dat", fuzz::CoordFile());
        else
            folder.Remove("coord.dat");
        folder.Remove("input.inp");
        folder.Remove("saved.layout");
        m_doc.emplace(m_ui, folder.Path());
        m_view.emplace(*m_doc);
        m_view->OnInitialUpdate();
        Rebase();
    }

    bool Closed() const { return m_ui.closeRequests > 0; }

    void Act(fuzz::ByteReader& in)
    {
        const int operation = in.Byte() % 8;
        if (std::getenv("TENDRA_FUZZ_TRACE"))
            std::fprintf(stderr, "action %d (beam type %d)\n", operation, m_view->Form().m_beamType);
        switch (operation) {
        case 0:
        case 1: {
            const int row = 1 + in.Byte() % 9;
            const int column = in.Byte() % 21;
            std::string text;
            if (operation == 0) {
                text = kCodes[in.Byte() % kCodes.size()];
            } else {
                // Any byte a keyboard gives (control characters never reach an edit box).
                const std::size_t length = 1 + in.Byte() % 2;
                for (std::size_t i = 0; i < length; ++i)
                    text += static_cast<char>(0x20 + in.Byte() % 0xE0);
            }
            if (std::getenv("TENDRA_FUZZ_TRACE"))
                std::fprintf(stderr, "  row %d column %d: '%s'\n", row, column, text.c_str());
            TypeCell(row, column, text);
            break;
        }
        case 2: {
            // A size is applied when the engineer leaves its box.
            const int box = in.Byte() % 2 == 0 ? ids::kRows : ids::kColumns;
            if (Type(box, kSizes[in.Byte() % kSizes.size()])) {
                m_view->Controls().UserFinishEdit(box);
                Rebase();
            }
            break;
        }
        case 3:
            m_view->OnCommand(ids::kEnableAllStrands);
            Rebase();
            break;
        case 4:
            m_view->OnCommand(ids::kFileNew);
            m_directMirrorEdit = false;
            m_typedMirrors.clear();
            // The document's reset keeps the form's last three columns, so their mirror cells
            // may hold codes whose entry cells are now empty, until those are typed again.
            for (int row = 1; row <= 9; ++row)
                for (int column = 18; column < CTendraDoc::kFormColumns; ++column)
                    m_staleMirrors.insert({row, column});
            Rebase();
            for (int g = 0; g < 10; ++g)
                fuzz::Check(m_baseline[static_cast<std::size_t>(g)] == 0, "New leaves no debond group counted");
            break;
        case 5:
            SaveAs();
            break;
        case 6:
            Continue();
            break;
        default:
            Type(kNumericBoxes[in.Byte() % kNumericBoxes.size()], kNumbers[in.Byte() % kNumbers.size()]);
            break;
        }
        CheckCells();
        CheckMirrors();
        CheckCounters();
    }

private:
    // Types into a box the engineer can reach; false when the box is hidden or disabled.
    bool Type(int id, const std::string& text)
    {
        fw::ControlModel& controls = m_view->Controls();
        if (!controls.Has(id) || !controls.IsShown(id) || !controls.IsEnabled(id))
            return false;
        controls.UserEditText(id, text);
        return true;
    }

    void TypeCell(int row, int column, const std::string& text)
    {
        const int beamType = m_view->Form().m_beamType;
        const bool mirror = form::IsMirrorCell(beamType, row, column);
        const int id = ids::GridCellId(row, column);
        // The box takes what fits; the same text again is no edit, and runs no rule.
        const int limit = m_view->Controls().GetLimitText(id);
        const std::string taken = limit > 0 && text.size() > static_cast<std::size_t>(limit) ? text.substr(0, static_cast<std::size_t>(limit)) : text;
        const bool edit = taken != m_view->Controls().GetText(id);
        if (!Type(id, text) || !edit)
            return;
        if (mirror) {
            m_typedMirrors.insert({row, column});
            m_directMirrorEdit = true;
        }
        if (column < CTendraView::kRuleColumns)
            fuzz::Check(m_view->Form().m_strandCount == OccupiedPositions(), "the strand count is the occupied positions");
    }

    // The occupied positions: the form grid for the template beam types, the whole working grid
    // (without blocked positions) for the others.
    int OccupiedPositions() const
    {
        const int beamType = m_view->Form().m_beamType;
        int count = 0;
        if ((beamType >= 0 && beamType <= 18) || (beamType >= 60 && beamType <= 98)) {
            for (int k = 0; k < Layout::kFormCells; ++k)
                count += IsEmpty(m_view->Form().FormCell(k)) ? 0 : 1;
        } else {
            for (const auto& column : m_view->Form().m_grid)
                for (const std::string& cell : column)
                    count += IsEmpty(cell) || IsBlocked(cell) ? 0 : 1;
        }
        return count;
    }

    // Rule cells holding each debond group: the shown cells of columns 0 to 13 without a
    // template's mirror cells. A hidden cell of a free-rule grid holds the mirror image the rule
    // wrote of an entry cell, which the counters do not count again.
    std::array<int, 10> CellsPerGroup() const
    {
        std::array<int, 10> cells{};
        const int beamType = m_view->Form().m_beamType;
        const fw::ControlModel& controls = m_view->Controls();
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < CTendraView::kRuleColumns; ++column) {
                const std::string& code = m_view->Form().Cell(row, column);
                const int id = ids::GridCellId(row, column);
                if (IsDigit(code) && !form::IsMirrorCell(beamType, row, column) && controls.Has(id) && controls.IsShown(id))
                    ++cells[static_cast<std::size_t>(code[0] - '0')];
            }
        return cells;
    }

    void Rebase()
    {
        const std::array<int, 10> cells = CellsPerGroup();
        for (std::size_t g = 0; g < 10; ++g)
            m_baseline[g] = m_view->Form().m_debondGroupCount[g] - cells[g];
    }

    void CheckCounters() const
    {
        if (m_directMirrorEdit)
            return;  // a mirror cell edited by hand counts on its own; a later copy over it does not release it
        const std::array<int, 10> cells = CellsPerGroup();
        for (std::size_t g = 0; g < 10; ++g)
            fuzz::Check(m_view->Form().m_debondGroupCount[g] == m_baseline[g] + cells[g],
                        "each debond group counter follows the cells holding the group");
    }

    void CheckCells() const
    {
        for (int k = 0; k < Layout::kFormCells; ++k)
            fuzz::Check(m_view->Form().FormCell(k).size() <= 1, "a form cell holds at most one character");
        for (const auto& column : m_doc->m_grid)
            for (const std::string& cell : column)
                fuzz::Check(cell.size() <= 1, "a document cell holds at most one character");
    }

    void CheckMirrors()
    {
        const int beamType = m_view->Form().m_beamType;
        const std::optional<double> centre = TemplateCentre(beamType);
        if (!centre)
            return;
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < CTendraDoc::kFormColumns; ++column) {
                if (!form::IsMirrorCell(beamType, row, column) || m_typedMirrors.count({row, column}))
                    continue;
                const int entry = static_cast<int>(2 * *centre) - column;
                if (entry < 0 || entry >= CTendraDoc::kFormColumns || m_typedMirrors.count({row, entry}))
                    continue;
                if (m_staleMirrors.count({row, column})) {
                    // In step again once the rule has copied the entry cell over it.
                    if (m_view->Form().Cell(row, column) == m_view->Form().Cell(row, entry))
                        m_staleMirrors.erase({row, column});
                    continue;
                }
                if (m_view->Form().Cell(row, column) != m_view->Form().Cell(row, entry))
                    fuzz::Fail("a mirror cell holds its entry cell's code: row " + std::to_string(row) + ", column " +
                               std::to_string(column) + " holds '" + m_view->Form().Cell(row, column) + "', column " +
                               std::to_string(entry) + " '" + m_view->Form().Cell(row, entry) + "'");
            }
    }

    // The saved file holds the document's record, and that record loads back into itself.
    void CheckStoredLayout(const std::string& path)
    {
        const std::optional<std::string> bytes = fw::ReadWholeFile(path);
        fuzz::Check(bytes.has_value(), "the saved layout exists");
        const std::string record = m_doc->StoredBytes();
        fuzz::Check(*bytes == record, "the saved layout is the document's record");

        // Loaded and stored again, the record reaches a fixed point at once (a fixed-grid record
        // forces some values, so the first store may differ from the file).
        fuzz::QuietUi ui;
        std::string again = record;
        for (int round = 0; round < 2; ++round) {
            CTendraDoc copy(ui, Folder().Path());
            try {
                fw::Archive archive = fw::Archive::ForLoading(again);
                copy.Serialize(archive);
            } catch (const fw::ArchiveError&) {
                fuzz::Fail("a saved layout loads back");
            }
            const std::string stored = copy.StoredBytes();
            fuzz::Check(round == 0 || stored == again, "a loaded layout stores the bytes it was loaded from");
            again = stored;
        }
    }

    // Save As reads the form first; a box it cannot read stops the save, as it stops Continue, and
    // then nothing is written.
    void SaveAs()
    {
        Folder().Remove("saved.layout");
        m_ui.nextSavePath = Folder().File("saved.layout");
        m_view->OnCommand(ids::kFileSaveAs);
        if (!Folder().Exists("saved.layout")) {
            fuzz::Check(!m_view->UpdateData(true), "a save that wrote nothing stopped at a box that cannot be read");
            return;
        }
        CheckStoredLayout(Folder().File("saved.layout"));
    }

    void Continue()
    {
        const CTendraDoc::Grid before = m_view->Form().m_grid;
        const CTendraView::ContinueResult result = m_view->OnContinue();
        if (std::getenv("TENDRA_FUZZ_TRACE"))
            std::fprintf(stderr, "  Continue: %d, last message: %s\n", static_cast<int>(result), m_ui.lastMessage.c_str());
        if (result == CTendraView::ContinueResult::Refused)
            return;
        // What is written is what the form shows: the form's cells for the template beam types,
        // the grid the cell rules kept for the others.
        if (TemplateCentre(m_view->Form().m_beamType)) {
            for (int column = 0; column < CTendraDoc::kFormColumns; ++column)
                for (int row = 1; row <= 9; ++row)
                    fuzz::Check(m_doc->m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row - 1)] ==
                                    m_view->Form().Cell(row, column),
                                "the document grid holds the form's cells");
        } else if (m_view->Form().m_beamType == 99 || m_view->Form().m_beamType == 30 ||
                   (m_view->Form().m_beamType >= 50 && m_view->Form().m_beamType <= 52)) {
            fuzz::Check(m_doc->m_grid == before, "Continue keeps the grid the cell rules wrote");
        }
        fuzz::Check(result == CTendraView::ContinueResult::Completed, "Continue writes every file in the scratch folder");
        CheckStoredLayout(Folder().File("input.inp"));
        const std::optional<std::string> section = fw::ReadWholeFile(Folder().File("tendsect.dat"));
        fuzz::Check(section && section->size() == 9 * 86, "tendsect.dat holds 9 lines of 84 characters");
    }

    fuzz::QuietUi m_ui;
    std::optional<CTendraDoc> m_doc;
    std::optional<CTendraView> m_view;
    std::array<int, 10> m_baseline{};
    bool m_directMirrorEdit = false;
    std::set<std::pair<int, int>> m_typedMirrors;
    std::set<std::pair<int, int>> m_staleMirrors;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const std::uint8_t choice = in.Byte();
    const int beamType = kBeamTypes[choice % kBeamTypes.size()];
    const bool usUnits = (choice / kBeamTypes.size()) % 2 != 0;
    const bool outline = (choice / kBeamTypes.size() / 2) % 2 != 0;

    Session session(beamType, usUnits, outline);
    constexpr int kMostActions = 64;
    for (int action = 0; action < kMostActions && !in.AtEnd() && !session.Closed(); ++action)
        session.Act(in);
    return 0;
}
