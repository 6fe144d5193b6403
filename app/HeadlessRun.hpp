#pragma once
// Runs a scene with no window and no sound, with a fixed frame time and recorded controls, and
// reports what happened as one JSON object: tests, level checks and benchmarks read it.
#include "app/CommandLine.hpp"

#include <nlohmann/json.hpp>

namespace starhop {

class World;

// Exit status: 0 done, 1 broken scene or store, or progress that could not be saved, 2 bad input file.
int runHeadless(const Options& options);
nlohmann::json headlessReport(World& world, long frames);

} // namespace starhop
