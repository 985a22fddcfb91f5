// The reports and exports on a generated college: the tutor capacity report, the department
// timetable of every tutor (every booking of the college in one grid) and the web page and
// CSV of a full class timetable.
#include "BenchRunner.h"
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

// Size and seed alone determine the college, so a fixed seed keeps figures comparable between
// runs.
constexpr unsigned kSeed = 7;

// The size's name becomes the last part, as in CapacityReport/small, which keeps the two colleges'
// figures apart and lets a filter select one.
std::string Name(const char* measure, const Size& size) { return std::string(measure) + "/" + size.name; }

DepartmentReportRequest EveryTutor(const Size& size)
{
    DepartmentReportRequest request{QStringLiteral("Whole College"), {}};
    // Names come from the same function the plan uses, so the request matches the tutors in the
    // generated college.
    for (int t = 0; t < size.tutors; ++t)
        request.m_arrTutors << Plan::TutorName(t);
    return request;
}

// The lambdas run only when the benchmarks are run, after this function has returned. They hold
// the world by reference, so it must outlive the run, while the request, a local, is captured by
// value.
void Register(const Size& size, BenchWorld& world)
{
    benchmark::RegisterBenchmark(Name("CapacityReport", size).c_str(), [&world](benchmark::State& state) {
        for (auto _ : state) {
            CCapacityReport::OpenCapacityReport();
            // Closing the report is kept out of the figure, and each iteration opens its window
            // afresh instead of piling up windows.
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
        // The timetable is opened once, outside the loop: the figure covers reading the grid and
        // building both texts, not loading.
        CTimetableGrid* grid = world.OpenClass(0);
        if (!grid) {
            state.SkipWithError("the class timetable did not open");
            return;
        }
        for (auto _ : state) {
            // One reading of the grid serves both formats, so its cost is counted once per
            // iteration.
            const ExportText::Table table = CTimetableExport::ReadGrid(*grid);
            benchmark::DoNotOptimize(ExportText::WithCrLf(ExportText::HtmlPage(table)));
            benchmark::DoNotOptimize(ExportText::WithCrLf(ExportText::CsvText(table)));
        }
        world.CloseWindows();
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunOnBothColleges(argc, argv, kSeed, Register);
}
