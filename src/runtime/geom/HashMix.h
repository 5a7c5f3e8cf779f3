#pragma once

#include <bit>
#include <cstdint>

namespace runtime::geom {

// Folds a value into a running 64-bit hash (a splitmix-style finaliser), for
// the signatures that tell whether a drawing changed from frame to frame.
inline std::uint64_t hashMix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}
inline std::uint64_t hashMix(std::uint64_t h, double v) { return hashMix(h, std::bit_cast<std::uint64_t>(v)); }

}  // namespace runtime::geom
