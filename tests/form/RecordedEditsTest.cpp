// Seeded edit scripts replayed against the whole program without its window, compared step by
// step with a recording kept in tests/fixtures/form/edit-recording.txt.
//
// Each script runs on one beam type in one unit system: codes typed into the cells (accepted and
// refused), box edits, grid sizes typed key by key, Enable All Strands, New, Save As, Save, Open
// of a saved and of a damaged layout, and Continue. After each step everything the form and the
// document hold is written out as text and hashed: every control's text, shown, enabled, check and
// selection; the form's members; the layout as it stands (the grid the result files would read);
// the document's stored members; the messages, focus moves and questions of the step; the bytes
// of a saved layout and of every file Continue wrote.
//
// A line of the recording is one script: beam type, units, then per step the action and the
// step's hash. To record anew (only when a change of behaviour is intended and explained):
//   TENDRA_WRITE_RECORDING=/path/to/edit-recording.txt form_tests --gtest_filter='RecordedEdits.*'
// To see what differs, TENDRA_DUMP_RECORDING=FILE writes every step's state as text; dumps of two
// builds compare with diff.
#include "support/RecordingUi.h"
#include "support/RunFiles.h"
#include "support/TempFolder.h"

#include "document/BeamTypes.h"
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Files.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"
#include "shell/Session.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kStepsPerScript = 24;

struct Script {
    int beamType;
    std::string units;
    unsigned seed;
};

std::vector<Script> AllScripts()
{
    // Every built-in beam type of the catalogue, then the custom grid.
    std::vector<int> codes;
    for (const BeamKind& kind : kBeamKinds)
        for (int code = kind.firstCode; code <= kind.lastCode; ++code)
            codes.push_back(code);
    codes.push_back(kCustomGridType);
    std::vector<Script> scripts;
    for (int code : codes)
        for (const char* units : {"e", "m"})
            scripts.push_back({code, units, static_cast<unsigned>(1000 + code * 2 + (units[0] == 'm'))});
    // The custom grid has the most to try (its size as well as its cells): more seeds.
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (const char* units : {"e", "m"})
            scripts.push_back({99, units, 5000 + seed * 2 + (units[0] == 'm')});
    return scripts;
}

// --- the text of a state ---

class StateText {
public:
    void Put(const std::string& label, const std::string& value) { m_out << label << '=' << value << '\n'; }
    void Put(const std::string& label, double value)
    {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        Put(label, std::string(buffer, end));
    }
    void Put(const std::string& label, int value) { Put(label, std::to_string(value)); }
    void Put(const std::string& label, bool value) { Put(label, std::string(value ? "1" : "0")); }
    template <typename T, std::size_t N>
    void Put(const std::string& label, const std::array<T, N>& values)
    {
        for (std::size_t i = 0; i < N; ++i)
            Put(label + std::to_string(i), values[i]);
    }
    std::string Text() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex32(std::uint64_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(8, '0');
    const auto folded = static_cast<std::uint32_t>(value ^ (value >> 32));
    for (int i = 0; i < 8; ++i)
        text[static_cast<std::size_t>(7 - i)] = kDigits[(folded >> (4 * i)) & 0xF];
    return text;
}

// --- one script ---

const std::vector<std::string> kCodes = {"", " ", "S", "s", "D", "d", "X", "x", "Q", "*",
                                         "0", "1", "2", "3", "5", "9"};
const std::vector<std::string> kBoxTexts = {"12", "0", "7.5", "25", "12x", "", "-3", "8", "1e3"};
const std::vector<std::string> kSizeTexts = {"3", "4", "9", "12", "0", "x", "27", "28", "29", "1", "", "5"};
const std::vector<int> kBoxes = {1039, 1044, 1046, 1048, 1050, 1052, 1054, 1035, 1036, 1037,  // debond lengths
                                 1007, 1009, 1011,                                              // drape
                                 ids::kBottomCover, ids::kSideCover, ids::kVertSpacing, ids::kHorzSpacing,
                                 ids::kBeamLength, ids::kBearingDistance, ids::kBeamHeight, ids::kBeamTypeName};

std::string Shown(const std::string& code)
{
    if (code.empty())
        return "_";
    if (code == " ")
        return "~";
    return code;
}

class ScriptRun {
public:
    explicit ScriptRun(const Script& script) : m_script(script), m_random(script.seed)
    {
        m_folder.Write("beam.dat", std::to_string(script.beamType) + " \"" + script.units + "\" 4.5\r\n");
        m_folder.Write("location.dat", "0\r\n0.75\r\n10\r\n50\r\n90\r\n99.25\r\n100\r\n");
        m_session = std::make_unique<shell::Session>(m_ui, m_folder.Path());
        m_session->Start(std::nullopt);
        m_ui.Clear();
    }

    // Runs one step: returns its action and the text of the state after it.
    std::pair<std::string, std::string> Step()
    {
        m_extra.clear();
        const std::string action = Act();
        return {action, State()};
    }

private:
    CTendraView& View() { return m_session->View(); }
    CTendraDoc& Doc() { return m_session->Document(); }
    fw::ControlModel& Controls() { return View().Controls(); }
    bool Usable(int id) { return Controls().IsShown(id) && Controls().IsEnabled(id); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <typename T>
    const T& PickFrom(const std::vector<T>& values) { return values[static_cast<std::size_t>(Pick(static_cast<int>(values.size())))]; }

    std::string Act()
    {
        const int roll = Pick(100);
        if (roll < 12)
            return EditBox();
        if (roll < 30 && m_script.beamType == 99)
            return TypeSize();
        if (roll < 21)
            return Command("A", ids::kEnableAllStrands);
        if (roll < 24)
            return Command("N", ids::kFileNew);
        if (roll < 28)
            return SaveAs();
        if (roll < 30)
            return Save();
        if (roll < 35)
            return Open();
        if (roll < 38)
            return Continue();
        return TypeCode();
    }

    std::string TypeCode()
    {
        std::vector<int> cells;
        for (int column = 0; column < CTendraDoc::kFormColumns; ++column)
            for (int row = 1; row <= CTendraDoc::kFormRows; ++row)
                if (Usable(ids::GridCellId(row, column)))
                    cells.push_back(row * 100 + column);
        const std::string& code = PickFrom(kCodes);
        if (cells.empty())
            return "t";
        const int cell = PickFrom(cells);
        Controls().UserEditText(ids::GridCellId(cell / 100, cell % 100), code);
        return "T" + std::to_string(cell / 100) + "." + std::to_string(cell % 100) + "=" + Shown(code);
    }

    std::string EditBox()
    {
        std::vector<int> boxes;
        for (int id : kBoxes)
            if (Usable(id))
                boxes.push_back(id);
        const std::string& text = PickFrom(kBoxTexts);
        if (boxes.empty())
            return "b";
        const int box = PickFrom(boxes);
        Controls().UserEditText(box, text);
        return "B" + std::to_string(box) + "=" + Shown(text);
    }

    // Typed key by key, as the engineer would: every prefix is an edit of its own; then the box is
    // left, which applies the size. A size that removes strands asks first: every other such
    // question is answered Yes.
    std::string TypeSize()
    {
        const int box = Pick(2) == 0 ? ids::kRows : ids::kColumns;
        const std::string& text = PickFrom(kSizeTexts);
        if (text.empty())
            Controls().UserEditText(box, text);
        for (std::size_t length = 1; length <= text.size(); ++length)
            Controls().UserEditText(box, text.substr(0, length));
        m_ui.yesNoAnswers.push_back(m_sizeQuestions % 2 == 0);
        Controls().UserFinishEdit(box);
        if (m_ui.yesNoAnswers.empty())
            ++m_sizeQuestions;
        m_ui.yesNoAnswers.clear();
        return std::string(box == ids::kRows ? "R" : "C") + "=" + Shown(text);
    }

    std::string Command(const std::string& name, int id)
    {
        m_session->OnCommand(id);
        return name;
    }

    std::string SaveAs()
    {
        const std::string name = "layout" + std::to_string(Pick(2)) + ".tpg";
        m_ui.savePaths.push_back(m_folder.File(name));
        m_session->OnCommand(ids::kFileSaveAs);
        m_ui.savePaths.clear();
        m_extra += "saved=" + m_folder.Read(name) + "\n";
        return "V" + name.substr(6, 1);
    }

    std::string Save()
    {
        m_ui.savePaths.push_back(m_folder.File("layout0.tpg"));
        m_session->OnCommand(ids::kFileSave);
        m_ui.savePaths.clear();
        m_extra += "saved=" + m_folder.Read("layout0.tpg") + "\n";
        return "W";
    }

    // A layout saved before (or missing), or one cut short after 200 bytes.
    std::string Open()
    {
        const int which = Pick(3);
        std::string name = "layout" + std::to_string(which % 2) + ".tpg";
        if (which == 2 && m_folder.Exists(name)) {
            m_folder.Write("cut.tpg", m_folder.Read(name).substr(0, 200));
            name = "cut.tpg";
        }
        m_ui.openPaths.push_back(m_folder.File(name));
        m_session->OnCommand(ids::kFileOpen);
        m_ui.openPaths.clear();
        return "O" + std::to_string(which);
    }

    std::string Continue()
    {
        m_session->OnCommand(ids::kContinue);
        for (const std::string& file : kRunFiles) {
            m_extra += file + "=" + m_folder.Read(file) + "\n";
            m_folder.Remove(file);
        }
        return "G";
    }

    // Paths of the scratch folder differ from run to run, and a document's path is made absolute
    // (on Windows a drive letter may come in front of the folder as the test names it).
    std::string Local(std::string text) const
    {
        for (const std::string& folder : {fw::AbsolutePath(m_folder.Path()), m_folder.Path()})
            for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder))
                text.replace(at, folder.size(), "<folder>/");
        return text;
    }

    std::string State()
    {
        StateText out;
        const fw::ControlModel& controls = Controls();
        for (int id : controls.Ids()) {
            const fw::ControlModel::Control& control = controls.Get(id);
            out.Put("c" + std::to_string(id), control.text + "|" + (control.shown ? "v" : "h") +
                                                    (control.enabled ? "e" : "d") + (control.checked ? "x" : "o") +
                                                    std::to_string(control.selection));
        }

        const CTendraView& v = View();
        for (int column = 0; column < CTendraDoc::kFormColumns; ++column)
            for (int row = 1; row <= CTendraDoc::kFormRows; ++row)
                out.Put("cell" + std::to_string(row) + "." + std::to_string(column), v.Form().Cell(row, column));
        out.Put("bottomCover", v.Form().m_bottomCover);
        out.Put("sideCover", v.Form().m_sideCover);
        out.Put("vertSpacing", v.Form().m_vertSpacing);
        out.Put("strandCount", v.Form().m_strandCount);
        out.Put("holdDown", v.Form().m_holdDownDistance);
        out.Put("drapeEndDepth", v.Form().m_drapeEndDepth);
        out.Put("drapeEndSpacing", v.Form().m_drapeEndSpacing);
        out.Put("debond", v.Form().m_debondLength);
        out.Put("beamLength", v.Form().m_beamLength);
        out.Put("bearing", v.Form().m_bearingDistance);
        out.Put("strandType", v.Form().m_strandType);
        out.Put("beamTypeName", v.Form().m_beamTypeName);
        out.Put("beamHeight", v.Form().m_beamHeight);
        // The unit labels, as the form shows them.
        for (int label : {ids::kLblBeamLength, ids::kLblBearingDistance, ids::kLblDebondLength, ids::kLblDrapeEndDepth,
                          ids::kLblDrapeEndSpacing, ids::kLblHoldDown, ids::kLblBeamHeight, ids::kLblBottomCover,
                          ids::kLblSideCover, ids::kLblVertSpacing, ids::kLblHorzSpacing})
            out.Put("label", controls.GetText(label));
        out.Put("columns", v.Form().m_columns);
        out.Put("rows", v.Form().m_rows);
        out.Put("horzSpacing", v.Form().m_horzSpacing);
        out.Put("beamType", v.Form().m_beamType);
        out.Put("filled", v.Form().m_filledCount);
        out.Put("draped", v.Form().m_drapedCount);
        out.Put("carried", v.Form().m_archiveSpare);  // labels as recorded
        out.Put("groups", v.Form().m_debondGroupCount);
        out.Put("drapeEnabled", v.Form().m_drapeEnabled);
        out.Put("metric", v.Form().m_metric);
        out.Put("centreLine", v.Form().m_centreLine);

        // The layout as it stands: the grid the result files would read if the form were stored now.
        const Layout::Grid& grid = v.Working().m_grid;
        for (std::size_t column = 0; column < grid.size(); ++column)
            for (std::size_t row = 0; row < grid[column].size(); ++row)
                if (!grid[column][row].empty())
                    out.Put("grid" + std::to_string(column) + "." + std::to_string(row), grid[column][row]);
        out.Put("drapeEndDepthStored", v.DocumentDrapeEndDepth());

        // What the document stores (its full grid is in the saved bytes and the result files).
        const CTendraDoc& d = Doc();
        if (d.m_beamType != 99 && d.m_beamType != 30)
            for (int k = 0; k < Layout::kFormCells; ++k)
                out.Put("doc.cell" + std::to_string(k), d.FormCell(k));
        out.Put("doc.bottomCover", d.m_bottomCover);
        out.Put("doc.beamHeight", d.m_beamHeight);
        out.Put("doc.sideCover", d.m_sideCover);
        out.Put("doc.vertSpacing", d.m_vertSpacing);
        out.Put("doc.strandCount", d.m_strandCount);
        out.Put("doc.holdDown", d.m_holdDownDistance);
        out.Put("doc.drapeEndDepth", d.m_drapeEndDepth);
        out.Put("doc.drapeEndSpacing", d.m_drapeEndSpacing);
        out.Put("doc.horzSpacing", d.m_horzSpacing);
        out.Put("doc.debond", d.m_debondLength);
        out.Put("doc.beamLength", d.m_beamLength);
        out.Put("doc.bearing", d.m_bearingDistance);
        out.Put("doc.strandType", d.m_strandType);
        out.Put("doc.beamType", d.m_beamType);
        out.Put("doc.filled", d.m_filledCount);
        out.Put("doc.draped", d.m_drapedCount);
        out.Put("doc.carried", d.m_archiveSpare);
        out.Put("doc.groups", d.m_debondGroupCount);
        out.Put("doc.rows", d.m_rows);
        out.Put("doc.columns", d.m_columns);
        out.Put("doc.beamTypeName", d.m_beamTypeName);
        out.Put("doc.modified", d.IsModified());
        out.Put("doc.title", Local(d.GetTitle()));
        out.Put("doc.path", Local(d.GetPathName()));

        for (const std::string& message : m_ui.messages)
            out.Put("message", Local(message));
        for (int id : m_ui.focus)
            out.Put("focus", id);
        for (const std::string& title : m_ui.saveQuestions)
            out.Put("question", Local(title));
        for (const std::string& question : m_ui.questions)
            out.Put("asked", question);
        for (const std::string& path : m_ui.recentFiles)
            out.Put("recent", Local(path));
        out.Put("closes", m_ui.closeRequests);
        m_ui.Clear();
        return out.Text() + Local(m_extra);
    }

    Script m_script;
    std::mt19937 m_random;
    RecordingUi m_ui;
    TempFolder m_folder{TempFolder::Storage::Memory};
    std::unique_ptr<shell::Session> m_session;
    std::string m_extra;
    int m_sizeQuestions = 0;
};

std::string ScriptHeader(const Script& script) { return std::to_string(script.beamType) + " " + script.units; }

std::string RecordingPath() { return FixturePath("form/edit-recording.txt"); }

} // namespace

TEST(RecordedEdits, EveryScriptReplaysAsRecorded)
{
    std::vector<std::string> recorded;
    {
        std::ifstream in(RecordingPath());
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                recorded.push_back(line);
    }
    const char* writeTo = std::getenv("TENDRA_WRITE_RECORDING");
    const char* dumpTo = std::getenv("TENDRA_DUMP_RECORDING");
    std::ofstream dump;
    if (dumpTo)
        dump.open(dumpTo, std::ios::binary);
    std::string written =
        "# Seeded edit scripts (tests/form/RecordedEditsTest.cpp): beam type, units, then per step\n"
        "# the action and the hash of the form's and the document's state after it.\n";

    const std::vector<Script> scripts = AllScripts();
    if (!writeTo) {
        ASSERT_EQ(recorded.size(), scripts.size()) << "the recording at " << RecordingPath() << " is incomplete";
    }
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        const Script& script = scripts[s];
        ScriptRun run(script);
        std::string line = ScriptHeader(script);
        std::istringstream expected(writeTo ? std::string() : recorded[s]);
        std::string token;
        expected >> token >> token;  // the header
        for (int step = 0; step < kStepsPerScript; ++step) {
            const auto [action, state] = run.Step();
            const std::string entry = action + ":" + Hex32(Fnv1a(state));
            line += " " + entry;
            if (dumpTo)
                dump << "=== " << ScriptHeader(script) << " seed " << script.seed << " step " << step << " " << action
                     << "\n" << state;
            if (writeTo || dumpTo)
                continue;
            expected >> token;
            ASSERT_EQ(token, entry) << "beam type " << script.beamType << " units " << script.units << ", step "
                                    << step << "; the state after it:\n"
                                    << state;
        }
        written += line + "\n";
    }
    if (dumpTo)
        GTEST_SKIP() << "states written to " << dumpTo;
    if (writeTo) {
        std::ofstream(writeTo, std::ios::binary) << written;
        GTEST_SKIP() << "recording written to " << writeTo;
    }
}
