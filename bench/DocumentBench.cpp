// The document's paths: the layout archive stored and loaded, the hand-over reads of a program
// folder, and the core of the start-up (document, form view, initial update).
#include "BenchSupport.h"
#include "Measured.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench::Form;

// The layout record of a filled form, and a document without a view to store it from and load it
// into (the refresh that follows a load in the program has a benchmark of its own).
struct ArchiveCase {
    explicit ArchiveCase(Form::Kind kind) : form(kind)
    {
        form.View().TransferFormToDocument();
        bytes = form.Doc().StoredBytes();
        bench::LoadLayout(doc, bytes);
    }
    Form form;
    std::string bytes;
    bench::QuietUi ui;
    CTendraDoc doc{ui, form.Folder().Path()};
};

void BM_ArchiveStore(benchmark::State& state, Form::Kind kind)
{
    ArchiveCase archive(kind);
    for (auto _ : state)
        benchmark::DoNotOptimize(measured::StoreLayout(archive.doc));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archive.bytes.size()));
}
BENCHMARK_CAPTURE(BM_ArchiveStore, kib120, Form::Kind::Kib120);
BENCHMARK_CAPTURE(BM_ArchiveStore, custom9x28, Form::Kind::Custom9x28);

void BM_ArchiveLoad(benchmark::State& state, Form::Kind kind)
{
    ArchiveCase archive(kind);
    for (auto _ : state)
        measured::LoadLayout(archive.doc, archive.bytes);
    if (archive.doc.StoredBytes() != archive.bytes)
        state.SkipWithError("the loaded layout differs from the stored one");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archive.bytes.size()));
}
BENCHMARK_CAPTURE(BM_ArchiveLoad, kib120, Form::Kind::Kib120);
BENCHMARK_CAPTURE(BM_ArchiveLoad, custom9x28, Form::Kind::Custom9x28);

// A program folder with 299 stations and a 1,000-point outline; with the layout of a previous
// run (input.inp) when `withLayout` is set.
void BM_HandOverReads(benchmark::State& state, bool withLayout)
{
    Form form(Form::Kind::Kib120);
    if (withLayout) {
        form.View().TransferFormToDocument();
        form.Folder().Write("input.inp", form.Doc().StoredBytes());
    }
    bench::QuietUi ui;
    for (auto _ : state) {
        if (measured::ReadHandOver(ui, form.Folder().Path()) != 299 + 1000) {
            state.SkipWithError("the hand-over files were not read whole");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_HandOverReads, first_run, false);
BENCHMARK_CAPTURE(BM_HandOverReads, with_layout, true);

void BM_StartUpCore(benchmark::State& state)
{
    Form form(Form::Kind::Kib120);
    form.View().TransferFormToDocument();
    form.Folder().Write("input.inp", form.Doc().StoredBytes());
    bench::QuietUi ui;
    for (auto _ : state)
        benchmark::DoNotOptimize(measured::StartUp(ui, form.Folder().Path()));
}
BENCHMARK(BM_StartUpCore);

} // namespace
