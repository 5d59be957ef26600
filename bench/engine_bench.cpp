// Time of one check on the worked example.

#include "engine/concentrated_load_check.h"
#include "engine/general_check.h"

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

} // namespace

BENCHMARK_MAIN();
