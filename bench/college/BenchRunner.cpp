/*
 * Runs one set of benchmarks on two generated colleges, one after the other. For each size it gets
 * the cached database, opens a world on it, lets the caller's registrar add benchmarks and runs
 * them into a shared reporter. A college that cannot be written or opened ends the program with
 * code 1.
 */
#include "BenchRunner.h"

#include "BenchTable.h"
#include "DialogGuard.h"

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace College {
namespace {

void RunCollege(const Size& size, const QString& cacheFolder, unsigned seed, const Registrar& registrar,
                BenchTableReporter& reporter)
{
    QString error;
    const QString file = CachedCollege(cacheFolder, size, seed, error);
    if (file.isEmpty()) {
        std::fprintf(stderr, "the %s college could not be written: %s\n", size.name, qPrintable(error));
        std::exit(1);
    }
    BenchWorld world(file, size, seed);
    if (!world.Ok()) {
        std::fprintf(stderr, "the %s college cannot be measured\n", size.name);
        std::exit(1);
    }
    registrar(size, world);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry is global to the library: left filled, it would run this college's benchmarks
    // again in the next round, on a world that is gone.
    benchmark::ClearRegisteredBenchmarks();
    if (!world.services.shown.isEmpty())
        std::fprintf(stderr, "boxes shown while measuring: %s\n", qPrintable(world.services.shown.join(" | ")));
}

}  // namespace

int RunOnBothColleges(int argc, char** argv, unsigned seed, const Registrar& registrar)
{
    // Qt chooses its platform when the QApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const DialogGuard dialogs;
    benchmark::Initialize(&argc, argv);
    const QString cacheFolder = qEnvironmentVariable(
        "SKEDRA_COLLEGE_CACHE", QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/colleges"));
    // One reporter for both colleges: the library's own does not survive a second run.
    BenchTableReporter reporter;
    for (const Size& size : {kSmall, kLarge})
        RunCollege(size, cacheFolder, seed, registrar, reporter);
    benchmark::Shutdown();
    return std::max(DialogGuard::ExitCode(), reporter.ExitCode());
}

}  // namespace College
