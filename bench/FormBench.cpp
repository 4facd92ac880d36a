// The form's paths that run while the engineer works: one cell edit (the change handler with its
// form reads and writes), the refresh from the document, and the input check with the transfer
// that Continue runs before it writes.
#include "BenchSupport.h"
#include "Measured.h"

#include "resources/ControlIds.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using bench::Form;

// One edit per iteration: the cell takes the two codes in turn, so every edit changes the cell
// and runs its rule in full (release of the old code, count of the new one, mirror, strand count).
struct CellEdit {
    Form::Kind kind;
    int row;
    int column;
    std::array<std::string, 2> codes;  // codes[1] is the code the filled grid holds there
    int editsBefore = 0;  // uncounted edits first: with 200 the undo history is full and recycles its states
};

void BM_CellEdit(benchmark::State& state, CellEdit edit)
{
    Form form(edit.kind);
    fw::ControlModel& controls = form.View().Controls();
    const int id = ids::GridCellId(edit.row, edit.column);
    if (controls.GetText(id) != edit.codes[1]) {
        state.SkipWithError("the filled grid does not hold the expected code");
        return;
    }
    std::size_t turn = 0;
    for (int before = 0; before < edit.editsBefore; ++before) {
        controls.UserEditText(id, edit.codes[turn]);
        turn ^= 1;
    }
    for (auto _ : state) {
        measured::TypeInto(controls, id, edit.codes[turn]);
        turn ^= 1;
    }
    if (form.View().Form().Cell(edit.row, edit.column) != edit.codes[turn ^ 1])
        state.SkipWithError("the rule refused an edit");
}

// The undo history's memory: after one typed code, and after a full history of typed codes.
void BM_UndoMemory(benchmark::State& state, Form::Kind kind)
{
    Form form(kind);
    fw::ControlModel& controls = form.View().Controls();
    const int id = ids::GridCellId(1, 0);
    form::UndoHistory& history = form.View().History();
    history.Reset();  // the form as it stands, no steps: what is left is the history's copy of it
    const std::size_t empty = history.MemoryBytes();
    std::size_t afterOne = 0;
    std::size_t afterAll = 0;
    for (auto _ : state) {
        for (std::size_t step = 0; step < form::UndoHistory::kDepth; ++step) {
            measured::TypeInto(controls, id, step % 2 == 0 ? "S" : "1");
            if (step == 0)
                afterOne = history.MemoryBytes();
        }
        afterAll = history.MemoryBytes();
    }
    state.counters["bytes_form_copy"] = static_cast<double>(empty);
    state.counters["bytes_first_step"] = static_cast<double>(afterOne - empty);
    state.counters["bytes_per_step"] = static_cast<double>(afterAll - empty) / form::UndoHistory::kDepth;
    state.counters["bytes_100_steps"] = static_cast<double>(afterAll);
}
BENCHMARK_CAPTURE(BM_UndoMemory, kib120, Form::Kind::Kib120)->Iterations(1);
BENCHMARK_CAPTURE(BM_UndoMemory, custom9x28, Form::Kind::Custom9x28)->Iterations(1);
// A paired cell with a debond group (its mirror cell follows), a web column cell (the order check
// reads the form once more), and a free cell of the custom grid (mirrored in the document grid).
BENCHMARK_CAPTURE(BM_CellEdit, kib120_paired, CellEdit{Form::Kind::Kib120, 1, 0, {"S", "1"}});
BENCHMARK_CAPTURE(BM_CellEdit, kib120_web, CellEdit{Form::Kind::Kib120, 4, 8, {"2", "S"}});
BENCHMARK_CAPTURE(BM_CellEdit, custom9x28_free, CellEdit{Form::Kind::Custom9x28, 1, 0, {"S", "5"}});
BENCHMARK_CAPTURE(BM_CellEdit, kib120_paired_full_history, CellEdit{Form::Kind::Kib120, 1, 0, {"S", "1"}, 200});
BENCHMARK_CAPTURE(BM_CellEdit, kib120_web_full_history, CellEdit{Form::Kind::Kib120, 4, 8, {"2", "S"}, 200});

// A block as wide and high as the grid pasted over it, every cell taking another code at each
// paste (the two blocks in turn): the rules run for every cell of the block.
void BM_PasteWholeGrid(benchmark::State& state, Form::Kind kind)
{
    Form form(kind);
    std::array<std::string, 2> blocks;
    for (std::size_t which = 0; which < blocks.size(); ++which)
        for (int row = 9; row >= 1; --row) {
            for (int column = 0; column < CTendraView::kRuleColumns; ++column)
                blocks[which] += std::string(column == 0 ? "" : "\t") + ((row + column + static_cast<int>(which)) % 2 ? "S" : "");
            blocks[which] += "\r\n";
        }
    std::size_t turn = 0;
    for (auto _ : state) {
        measured::Paste(form.View(), blocks[turn], 9, 0);
        turn ^= 1;
    }
}
BENCHMARK_CAPTURE(BM_PasteWholeGrid, custom9x28, Form::Kind::Custom9x28)->Unit(benchmark::kMicrosecond);

void BM_Refresh(benchmark::State& state, Form::Kind kind)
{
    Form form(kind);
    form.View().TransferFormToDocument();  // the document holds the whole layout
    for (auto _ : state)
        measured::Refresh(form.View());
}
BENCHMARK_CAPTURE(BM_Refresh, kib120, Form::Kind::Kib120);
BENCHMARK_CAPTURE(BM_Refresh, custom9x28, Form::Kind::Custom9x28);

void BM_ValidateAndTransfer(benchmark::State& state, Form::Kind kind)
{
    Form form(kind);
    for (auto _ : state) {
        if (!measured::ValidateAndTransfer(form.View())) {
            state.SkipWithError("the input check refused the form");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_ValidateAndTransfer, kib120, Form::Kind::Kib120);
BENCHMARK_CAPTURE(BM_ValidateAndTransfer, custom9x28, Form::Kind::Custom9x28);

} // namespace
