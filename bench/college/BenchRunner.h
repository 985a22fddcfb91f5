#pragma once
// The main of a benchmark program over both generated colleges: writes (or reuses) each
// college, lets the program register its benchmarks on it, and runs them.
#include "BenchWorld.h"
#include "CollegeGenerator.h"

#include <functional>

namespace College {

using Registrar = std::function<void(const Size& size, BenchWorld& world)>;

// Runs on the small and then the large college; returns the program's exit code.
int RunOnBothColleges(int argc, char** argv, unsigned seed, const Registrar& registrar);

}  // namespace College
