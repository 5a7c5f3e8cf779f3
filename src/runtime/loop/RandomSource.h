#pragma once

#include <cstdint>
#include <random>

namespace runtime::loop {

// The program's one source of chance: every random choice (house ads and
// banners, the carousel's greetings, the editor's picks, shuffles) draws
// from it. It starts seeded from the device; a headless run seeds it from
// the command line, so that a run can be repeated exactly.
class RandomSource {
public:
    RandomSource() = delete;

    // The seed of a headless run that names none.
    static constexpr std::uint32_t DEFAULT_HEADLESS_SEED = 1;

    // Uniform in [0, 1).
    static double uniform();
    // Uniform over the whole numbers lo..hi (lo when hi < lo).
    static int between(int lo, int hi);
    // The engine itself, for shuffles and distributions of a caller's own.
    static std::mt19937& engine();

    static void seed(std::uint32_t value);
    static void seedFromDevice();
};

}  // namespace runtime::loop
