// Time of one check on the worked example, with and without its working, and
// of the stirrup design table (12 arrangements × up to 26 spacings).

#include "engine/concentrated_load_check.h"
#include "engine/general_check.h"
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

void BM_RunGeneralCheck(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runGeneralCheck(inputs));
}
BENCHMARK(BM_RunGeneralCheck);

void BM_RunConcentratedLoadCheck(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runConcentratedLoadCheck(inputs));
}
BENCHMARK(BM_RunConcentratedLoadCheck);

void BM_ExplainGeneralCheck(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::explainCheck(tovrane::CheckKind::General, inputs));
}
BENCHMARK(BM_ExplainGeneralCheck);

void BM_DesignStirrups(benchmark::State& state)
{
    const tovrane::DesignInputs inputs = workedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::designStirrups(tovrane::CheckKind::General, inputs));
}
BENCHMARK(BM_DesignStirrups)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
