// Throughput of the CSV batch on generated rows that cycle through the
// outcomes: capacity short, enough capacity, detailing, section limit.

#include "cli/batch.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

std::string generatedBatch(long rows)
{
    std::string csv = "check,vv,b,h,c,aa\n";
    const char* samples[] = {"general,150,240,350,20,1000\n", "concentrated,80,240,350,20,600\n",
                             "general,50,240,350,20,1000\n", "general,300,120,1200,25,1000\n"};
    for (long i = 0; i < rows; ++i)
        csv += samples[i % 4];
    return csv;
}

void BM_RunBatch(benchmark::State& state)
{
    const std::string csv = generatedBatch(state.range(0));
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(tovrane::cli::runBatch(csv, out));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(csv.size()));
}
BENCHMARK(BM_RunBatch)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
