#pragma once
// The one source of random draws for everything that plays. It is seeded again at every scene load
// from the run's seed and the number of loads so far, so a run recorded with its seed replays to the
// same end, and a scene played twice in one run does not repeat the first play's draws.
//
// The draws are made from the raw output of std::mt19937, whose sequence the standard fixes, and
// not through the standard distributions, which differ between standard libraries: the desktop and
// the browser build draw the same numbers.
#include <cstdint>
#include <random>

namespace starhop {

class RandomSource {
public:
    // Starts the sequence that belongs to the given load of a scene in a run with that seed.
    void reseed(uint32_t runSeed, uint32_t sceneLoad);
    // The seed a scene's draws come from, as the first scene of a run with that seed: the run's own
    // seed for its first load, a seed mixed from it and the load's number for every later one. A
    // level entered after the menus can so be replayed alone, as the first scene of a fresh run.
    // Always from 0 to 2147483647, the seeds a run can be given.
    static uint32_t sceneSeed(uint32_t runSeed, uint32_t sceneLoad);

    // A whole number from low to high, both included. Returns low when high < low.
    int range(int low, int high);
    // A real number from low to high, both ends included.
    float range(float low, float high);

private:
    std::mt19937 engine_;
};

} // namespace starhop
