// Auto Fill of the first class's whole timetable on a small and a large college, grouped
// by room and by tutor.
#include "BenchRunner.h"
#include "BenchWorld.h"
#include "WholeClassFill.h"
#include "wizards/AutoFillRun.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace College;

constexpr unsigned kSeed = 2026;

void RegisterRuns(const Size& size, BenchWorld& world)
{
    for (const auto& [label, groupBy] : {std::pair{"room", CAutoFillRun::kGroupByRoom},
                                         std::pair{"tutor", CAutoFillRun::kGroupByTutor}}) {
        const std::string name = std::string("AutoFillWholeClass/") + size.name + "/group-by-" + label;
        benchmark::RegisterBenchmark(name.c_str(), [&world, groupBy = groupBy](benchmark::State& state) {
            MeasureWholeClassFill(state, world, groupBy);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return RunOnBothColleges(argc, argv, kSeed, RegisterRuns);
}
