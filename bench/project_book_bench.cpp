// A project of 200 beams: its book as the command line writes it (every
// beam checked with its working, the page made), and as the window saves it
// (the same beams laid out by Qt's text engine into one PDF).

#include "book/project_book.h"
#include "ui/book_document.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kBeams = 200;

std::vector<tovrane::book::BookContent> projectBeams()
{
    constexpr std::array vv{"50", "80", "100", "150", "200", "300"};
    constexpr std::array b{"200", "240", "250", "300"};
    constexpr std::array s{"100", "150", "200", "250"};
    std::vector<tovrane::book::BookContent> beams;
    for (int i = 0; i < kBeams; ++i) {
        tovrane::DesignInputs inputs = tovrane::openingInputs();
        inputs.vv = vv[i % vv.size()];
        inputs.b = b[i % b.size()];
        inputs.s = s[(i / 3) % s.size()];
        const auto edition = tovrane::kEditionNames[i % tovrane::kEditionNames.size()].edition;
        const auto kind =
            i % 5 == 0 ? tovrane::CheckKind::Concentrated : tovrane::CheckKind::General;
        tovrane::book::BookContent content =
            tovrane::book::bookOf(edition, kind, inputs, false, "2002.09.0007", "2026-12-13");
        content.heading = {"综合楼", "KL-" + std::to_string(i + 1), "张工"};
        beams.push_back(std::move(content));
    }
    return beams;
}

tovrane::book::ProjectBook project(std::vector<tovrane::book::BookContent> beams)
{
    return {{"综合楼", {}, "张工"}, std::move(beams), "2002.09.0007", "2026-12-13"};
}

// What tovrane-check --csv --book does once the file is read.
void BM_ProjectBookPage(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string html = tovrane::book::renderProjectBook(project(projectBeams()));
        benchmark::DoNotOptimize(html.data());
        state.counters["bytes"] = static_cast<double>(html.size());
    }
}
BENCHMARK(BM_ProjectBookPage)->Unit(benchmark::kMillisecond);

// What 计算过程's save does for a list of 200 beams.
void BM_ProjectBookPdf(benchmark::State& state)
{
    const tovrane::book::ProjectBook book = project(projectBeams());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.pdf"));
    for (auto _ : state) {
        const QString failure = tovrane::ui::writeProjectBookPdf(book, path);
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK(BM_ProjectBookPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
