// Time of one check on the worked example, by every edition and kind, with
// and without its working, and of the stirrup design table (12 arrangements
// × up to 26 spacings).

#include "engine/check_family.h"
#include "engine/run_check.h"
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

// A seismic frame beam's end, its design shear from the end moments, by the
// two editions that have seismic clauses and both kinds.
void BM_RunSeismicCheck(benchmark::State& state)
{
    tovrane::DesignInputs inputs = tovrane::openingInputs();
    for (const auto& [field, text] : {std::pair{"seismic", "2"},
                                      {"b", "300"},
                                      {"h", "650"},
                                      {"a", "40"},
                                      {"c", "25"},
                                      {"fyv", "300"},
                                      {"s", "100"},
                                      {"ln", "6900"},
                                      {"mbl", "-420"},
                                      {"mbr", "393"},
                                      {"vgb", "110"}})
        inputs.*tovrane::findInputField(field)->text = text;
    const auto edition = tovrane::kEditionNames[static_cast<std::size_t>(state.range(0))].edition;
    const auto kind =
        state.range(1) == 0 ? tovrane::CheckKind::General : tovrane::CheckKind::Concentrated;
    state.SetLabel(std::string(tovrane::editionName(edition)) + " " +
                   std::string(tovrane::checkKindName(kind)) + " grade 2");
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runCheck(edition, kind, inputs));
}
BENCHMARK(BM_RunSeismicCheck)->ArgsProduct({{1, 2}, {0, 1}});

// A beam in shear and torsion, the published example quoted with the check,
// by the two editions that cover torsion and both kinds.
void BM_RunTorsionCheck(benchmark::State& state)
{
    tovrane::DesignInputs inputs = tovrane::openingInputs();
    for (const auto& [field, text] : {std::pair{"vv", "85"},
                                      {"t", "20"},
                                      {"b", "300"},
                                      {"h", "500"},
                                      {"c", "30"},
                                      {"s", "100"}})
        inputs.*tovrane::findInputField(field)->text = text;
    const auto edition = tovrane::kEditionNames[static_cast<std::size_t>(state.range(0))].edition;
    const auto kind =
        state.range(1) == 0 ? tovrane::CheckKind::Torsion : tovrane::CheckKind::ConcentratedTorsion;
    state.SetLabel(std::string(tovrane::editionName(edition)) + " " +
                   std::string(tovrane::checkKindName(kind)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runCheck(edition, kind, inputs));
}
BENCHMARK(BM_RunTorsionCheck)->ArgsProduct({{1, 2}, {0, 1}});

// A frame column 300 × 400 (V = 170 kN, N = 712 kN, Hn = 3 m) in compression
// and in tension, non-seismic and of grade 2 with its end moments, by the
// two editions that have a column's clauses.
void BM_RunColumnCheck(benchmark::State& state)
{
    tovrane::DesignInputs inputs = tovrane::openingInputs(tovrane::Family::Column);
    for (const auto& [field, text] : {std::pair{"vv", "170"},
                                      {"nn", "712"},
                                      {"hn", "3000"},
                                      {"b", "300"},
                                      {"h", "400"},
                                      {"a", "40"},
                                      {"c", "30"},
                                      {"fyv", "270"},
                                      {"s", "100"},
                                      {"dl", "20"}})
        inputs.*tovrane::findInputField(field)->text = text;
    if (state.range(2) != 0) {
        inputs.seismic = "2";
        inputs.mct = "150";
        inputs.mcb = "140";
    }
    const auto edition = tovrane::kEditionNames[static_cast<std::size_t>(state.range(0))].edition;
    const auto kind =
        state.range(1) == 0 ? tovrane::CheckKind::Compression : tovrane::CheckKind::Tension;
    state.SetLabel(std::string(tovrane::editionName(edition)) + " " +
                   std::string(tovrane::checkKindName(kind)) +
                   (state.range(2) != 0 ? " grade 2" : ""));
    for (auto _ : state)
        benchmark::DoNotOptimize(tovrane::runCheck(edition, kind, inputs));
}
BENCHMARK(BM_RunColumnCheck)->ArgsProduct({{1, 2}, {0, 1}, {0, 1}});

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
