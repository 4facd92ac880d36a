// Laying out by intent on the largest layouts of the bundled beam types: the debonding search,
// when it finds a debonding and when it proves there is none (and looks for the nearest request
// that works), and the fill of a whole grid from a count.
#include "BenchSupport.h"

#include "section/DebondSearch.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A beam type's form with every strand position filled (straight strands), on a 120 ft beam with
// a section outline.
class FullForm {
public:
    FullForm(int beamType, double beamHeight)
    {
        bench::WriteHandOver(m_folder, {beamType, false, beamHeight, 30, 40});
        m_doc = std::make_unique<CTendraDoc>(m_ui, m_folder.Path());
        m_view = std::make_unique<CTendraView>(*m_doc);
        m_view->OnInitialUpdate();
        if (beamType == 99) {
            m_view->Controls().UserEditText(1030, "9");
            m_view->Controls().UserFinishEdit(1030);
            m_view->Controls().UserEditText(1032, "28");
            m_view->Controls().UserFinishEdit(1032);
        }
        const auto takesCode = [&](int row, int column) { return m_view->CellTakesCode(row, column); };
        m_view->FillByCount(form::PlanFill(m_view->Working(), m_view->Form().m_centreLine, {400, 0}, takesCode).largest);
    }
    CTendraView& View() { return *m_view; }

private:
    bench::QuietUi m_ui;
    TempFolder m_folder;
    std::unique_ptr<CTendraDoc> m_doc;
    std::unique_ptr<CTendraView> m_view;
};

struct Search {
    int beamType;
    double beamHeight;
    const char* text;
};

void BM_DebondSearch(benchmark::State& state, Search search)
{
    FullForm form(search.beamType, search.beamHeight);
    std::string error;
    const std::optional<section::DebondRequest> request =
        section::ParseDebondRequest(search.text, section::DebondEdition::Ninth2020, error);
    if (!request) {
        state.SkipWithError(error.c_str());
        return;
    }
    section::DebondAnswer answer;
    for (auto _ : state) {
        answer = section::FindDebonding(form.View(), *request, {});
        benchmark::DoNotOptimize(answer);
    }
    state.counters["strands"] = form.View().Form().m_strandCount;
    state.counters["found"] = answer.proposal ? 1 : 0;
    state.counters["rule_sets"] = static_cast<double>(answer.evaluations);
    state.SetLabel(answer.proposal ? "proposal" : "none: " + answer.rule.substr(0, 40) + "...; nearest "
                                                      + (answer.nearest ? section::DebondRequestText(*answer.nearest) : "none"));
}

// Found: what an engineer typically asks. None: more than the rules allow at one section or in a
// row, which the search must prove (and then find the nearest request that works).
BENCHMARK_CAPTURE(BM_DebondSearch, kib120_found_12_at_3_lengths, Search{18, 10.0, "4@6,4@12,4@18"});
BENCHMARK_CAPTURE(BM_DebondSearch, kib120_found_total_16, Search{18, 10.0, "16@5+10+15+20"});
BENCHMARK_CAPTURE(BM_DebondSearch, kib120_none_row_share, Search{18, 10.0, "6@5,6@10,6@15,6@20,6@25"});
BENCHMARK_CAPTURE(BM_DebondSearch, kib120_none_per_section, Search{18, 10.0, "12@6"});
BENCHMARK_CAPTURE(BM_DebondSearch, type_vi_found, Search{4, 6.0, "4@6,4@12"});
BENCHMARK_CAPTURE(BM_DebondSearch, type_vi_none, Search{4, 6.0, "6@5,6@10,6@15"});
BENCHMARK_CAPTURE(BM_DebondSearch, bulb_t78_found, Search{8, 6.5, "6@5,6@10,6@15"});
BENCHMARK_CAPTURE(BM_DebondSearch, ksb18x60_found, Search{98, 1.5, "4@6,4@12"});
BENCHMARK_CAPTURE(BM_DebondSearch, ksb18x60_none, Search{98, 1.5, "6@5,6@10,6@15"});
BENCHMARK_CAPTURE(BM_DebondSearch, ubeam_found, Search{30, 5.0, "6@5,6@10,6@15,6@20"});
BENCHMARK_CAPTURE(BM_DebondSearch, dblt30_none, Search{52, 2.5, "6@5,6@10,6@15"});
BENCHMARK_CAPTURE(BM_DebondSearch, custom9x28_found, Search{99, 6.0, "6@5,6@10,6@15"});
BENCHMARK_CAPTURE(BM_DebondSearch, custom9x28_none, Search{99, 6.0, "6@5,6@10,6@15,6@20,6@25,6@30"});

void BM_FillByCount(benchmark::State& state, int beamType)
{
    FullForm form(beamType, 10.0);
    const int total = form.View().Form().m_strandCount;
    for (auto _ : state) {
        form.View().FillByCount({total % 2 == 0 ? total - 2 : total - 1, 0});
        form.View().FillByCount({total, 0});
    }
}
BENCHMARK_CAPTURE(BM_FillByCount, kib120_two_fills, 18);

} // namespace
