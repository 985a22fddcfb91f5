#pragma once
// Auto Fill of the first class's whole timetable, emptied before each run: every subject
// entry of the class, every room and every tutor offered, so that each cell tries the
// tutors in turn until one teaches its subject and is free. The cost grows with the
// candidates tried, which the statement counter shows.
#include "BenchWorld.h"

#include <benchmark/benchmark.h>

namespace College {

// The measured run: times the run alone and counts its statements and filled cells.
void MeasureWholeClassFill(benchmark::State& state, BenchWorld& world, int groupBy);

}  // namespace College
