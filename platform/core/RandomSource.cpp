#include "platform/core/RandomSource.hpp"

namespace starhop {

void RandomSource::reseed(uint32_t runSeed, uint32_t sceneLoad) {
    // seed_seq's mixing is fixed by the standard too, and spreads neighbouring seeds apart.
    std::seed_seq mixed{runSeed, sceneLoad};
    engine_.seed(mixed);
}

uint32_t RandomSource::sceneSeed(uint32_t runSeed, uint32_t sceneLoad) {
    constexpr uint32_t kSeedBits = 0x7fffffffu;
    if (sceneLoad <= 1) return runSeed & kSeedBits;
    std::seed_seq mixed{runSeed, sceneLoad};
    uint32_t seed = 0;
    mixed.generate(&seed, &seed + 1);
    return seed & kSeedBits;
}

int RandomSource::range(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = uint64_t(int64_t(high) - int64_t(low)) + 1;
    // Draws above the last whole multiple of span are thrown back, so every value is equally likely.
    const uint64_t draws = uint64_t(std::mt19937::max()) + 1;
    const uint64_t limit = draws - draws % span;
    uint64_t draw = engine_();
    while (draw >= limit)
        draw = engine_();
    return int(int64_t(low) + int64_t(draw % span));
}

float RandomSource::range(float low, float high) {
    // Dividing by the largest draw (not one past it) lets both ends come up.
    const double unit = double(engine_()) / double(std::mt19937::max());
    return float(double(low) + (double(high) - double(low)) * unit);
}

} // namespace starhop
