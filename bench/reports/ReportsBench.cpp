// The reports and exports on a generated college: the tutor capacity report, the department
// timetable of every tutor (every booking of the college in one grid) and the web page and
// CSV of a full class timetable.
#include "BenchWorld.h"
#include "CollegeGenerator.h"
#include "timetable/CapacityReport.h"
#include "timetable/DepartmentTimetable.h"
#include "timetable/ExportText.h"
#include "timetable/TimetableExport.h"
#include "timetable/TimetableGrid.h"

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

using namespace College;

namespace {

constexpr unsigned kSeed = 7;

std::string Name(const char* measure, const Size& size) { return std::string(measure) + "/" + size.name; }

DepartmentReportRequest EveryTutor(const Size& size)
{
    DepartmentReportRequest request{QStringLiteral("Whole College"), {}};
    for (int t = 0; t < size.tutors; ++t)
        request.m_arrTutors << Plan::TutorName(t);
    return request;
}

void Register(const Size& size, BenchWorld& world)
{
    benchmark::RegisterBenchmark(Name("CapacityReport", size).c_str(), [&world](benchmark::State& state) {
        for (auto _ : state) {
            CCapacityReport::OpenCapacityReport();
            state.PauseTiming();
            world.CloseWindows();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
    const DepartmentReportRequest request = EveryTutor(size);
    benchmark::RegisterBenchmark(Name("DepartmentOfEveryTutor", size).c_str(), [&world, request](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(CDepartmentTimetable::OpenDepartmentTimetable(request));
            state.PauseTiming();
            world.CloseWindows();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name("WebPageAndCsvOfAFullClass", size).c_str(), [&world](benchmark::State& state) {
        CTimetableGrid* grid = world.OpenClass(0);
        if (!grid) {
            state.SkipWithError("the class timetable did not open");
            return;
        }
        for (auto _ : state) {
            const ExportText::Table table = CTimetableExport::ReadGrid(*grid);
            benchmark::DoNotOptimize(ExportText::WithCrLf(ExportText::HtmlPage(table)));
            benchmark::DoNotOptimize(ExportText::WithCrLf(ExportText::CsvText(table)));
        }
        world.CloseWindows();
    })->Unit(benchmark::kMicrosecond);
}

void RunCollege(const Size& size, const QString& cacheFolder, benchmark::BenchmarkReporter& reporter)
{
    QString error;
    const QString file = CachedCollege(cacheFolder, size, kSeed, error);
    if (file.isEmpty()) {
        std::fprintf(stderr, "the %s college could not be written: %s\n", size.name, qPrintable(error));
        std::exit(1);
    }
    BenchWorld world(file, size, kSeed);
    if (!world.Ok()) {
        std::fprintf(stderr, "the %s college cannot be measured\n", size.name);
        std::exit(1);
    }
    Register(size, world);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
    if (!world.services.shown.isEmpty())
        std::fprintf(stderr, "boxes shown while measuring: %s\n", qPrintable(world.services.shown.join(" | ")));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString cacheFolder = qEnvironmentVariable("SKEDRA_COLLEGE_CACHE",
                                                     QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
                                                         + QStringLiteral("/colleges"));
    // One reporter for both runs: the library's own is not meant to be made twice.
    benchmark::ConsoleReporter reporter;
    for (const Size& size : {kSmall, kLarge})
        RunCollege(size, cacheFolder, reporter);
    benchmark::Shutdown();
    return 0;
}
