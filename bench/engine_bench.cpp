// Time of one check on the worked example, by every edition and kind, with
// and without its working, and of the stirrup design table (12 arrangements
// × up to 26 spacings).

#include "engine/shear_check.h"
#include "engine/stirrup_design.h"

#include <benchmark/benchmark.h>

namespace {

tovrane::DesignInputs workedExample()
{
    tovrane::DesignInputs inputs = tovrane::openingInputs();
    inputs.vv = "150";
    return inputs;
}

// Arguments: the edition's and the kind's places in their tables.
void BM_RunCheck(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    const auto edition = tovrane::kEditionNames[static_cast<std::size_t>(state.range(0))].edition;
    const auto kind =
        state.range(1) == 0 ? tovrane::CheckKind::General : tovrane::CheckKind::Concentrated;
    state.SetLabel(std::string(tovrane::editionName(edition)) + " " +
                   std::string(tovrane::checkKindName(kind)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runCheck(edition, kind, inputs));
}
BENCHMARK(BM_RunCheck)->ArgsProduct({{0, 1, 2}, {0, 1}});

void BM_ExplainGeneralCheck(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tovrane::explainCheck(tovrane::kDefaultEdition, tovrane::CheckKind::General, inputs));
}
BENCHMARK(BM_ExplainGeneralCheck);

void BM_DesignStirrups(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tovrane::designStirrups(tovrane::kDefaultEdition, tovrane::CheckKind::General, inputs));
}
BENCHMARK(BM_DesignStirrups)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
