// Continue's writing: the result run (input.inp, the four section files, strand.dat, dgn.dat in
// its outline form) against the floor of writing the same bytes from
// memory in one loop, once plainly and once with input.inp replaced as durably as the run does.
#include "BenchSupport.h"
#include "Measured.h"
#include "support/RunFiles.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench::Form;

// A KIB 120 layout ready for Continue: 299 stations, a 1,000-point outline.
void Prepare(Form& form)
{
    form.View().UpdateData(true);
    form.View().ValidateInputs();
    form.View().TransferFormToDocument();
}

std::size_t TotalBytes(const measured::NamedBytes& files)
{
    std::size_t total = 0;
    for (const auto& file : files)
        total += file.second.size();
    return total;
}

void BM_ResultRun(benchmark::State& state)
{
    Form form(Form::Kind::Kib120);
    Prepare(form);
    for (auto _ : state)
        measured::WriteResults(form.Doc());
    if (form.Doc().FailedResultFiles() != 0)
        state.SkipWithError("a result file could not be written");
    measured::NamedBytes files;
    for (const std::string& name : kRunFiles)
        files.emplace_back(name, form.Folder().Read(name));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(files)));
}
BENCHMARK(BM_ResultRun)->Unit(benchmark::kMicrosecond);

void BM_ResultBytes(benchmark::State& state, bool durableLayout)
{
    Form form(Form::Kind::Kib120);
    Prepare(form);
    form.Doc().WriteAllResultFiles();
    measured::NamedBytes files;
    for (const std::string& name : kRunFiles)
        files.emplace_back(form.Folder().Path() + name, form.Folder().Read(name));
    for (auto _ : state) {
        if (!measured::WriteBytes(files, durableLayout)) {
            state.SkipWithError("a file could not be written");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(files)));
}
BENCHMARK_CAPTURE(BM_ResultBytes, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResultBytes, durable_layout, true)->Unit(benchmark::kMicrosecond);

} // namespace
