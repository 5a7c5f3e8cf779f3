#include "runtime/loop/RandomSource.h"

#include <algorithm>

namespace runtime::loop {

std::mt19937& RandomSource::engine() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

double RandomSource::uniform() {
    // Worked out from the raw draw, so a seed gives the same numbers with
    // every standard library.
    return static_cast<double>(engine()()) / 4294967296.0;
}

int RandomSource::between(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<double>(hi) - lo + 1;
    return std::min(hi, lo + static_cast<int>(uniform() * span));
}

void RandomSource::seed(std::uint32_t value) { engine().seed(value); }

void RandomSource::seedFromDevice() { engine().seed(std::random_device{}()); }

}  // namespace runtime::loop
