/*
 * Computes colour changes on packed pixels: each channel is scaled, offset and clamped on its own,
 * and two transforms can be folded into one before any pixel is touched.
 */
#include "runtime/geom/ColorTransform.h"

#include <cmath>

namespace runtime::geom {

namespace {
// Clamping comes before the cast because converting an out-of-range double to an integer is
// undefined. For example, 200 * 0.5 + 10 gives 110.
std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
    const double v = std::floor(value * multiplier + offset);
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    return static_cast<std::uint32_t>(v);
}
}  // namespace

ColorTransform ColorTransform::solid(std::uint32_t rgb) {
    // Zero multipliers drop the source colour and the offsets supply the new one: 0x336699 becomes
    // offsets 51, 102, 153.
    return {0, 0, 0, 1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF), 0};
}

std::uint32_t ColorTransform::color() const {
    auto c = [](double o) { return channel(0, 0, o); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

// Substitutes the inner formula into the outer one. Inner (x2, +20) and outer (x0.5, +10) give x1,
// +20, so 40 becomes 60. Nothing is clamped in between: with x2 then x0.5, 200 stays 200, while
// two separate apply calls would give 127.
ColorTransform ColorTransform::combine(const ColorTransform& o, const ColorTransform& i) {
    return {o.redMultiplier * i.redMultiplier,
            o.greenMultiplier * i.greenMultiplier,
            o.blueMultiplier * i.blueMultiplier,
            o.alphaMultiplier * i.alphaMultiplier,
            o.redMultiplier * i.redOffset + o.redOffset,
            o.greenMultiplier * i.greenOffset + o.greenOffset,
            o.blueMultiplier * i.blueOffset + o.blueOffset,
            o.alphaMultiplier * i.alphaOffset + o.alphaOffset};
}

ColorTransform& ColorTransform::concat(const ColorTransform& inner) { return *this = combine(*this, inner); }

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    return (channel(argb >> 24, alphaMultiplier, alphaOffset) << 24) |
           (channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16) |
           (channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8) |
           channel(argb & 0xFF, blueMultiplier, blueOffset);
}

// The alpha multiplier itself is not tested, so the identity passes too; an alpha offset does not.
bool ColorTransform::isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

bool ColorTransform::isIdentity() const { return isAlphaOnly() && alphaMultiplier == 1; }

}  // namespace runtime::geom
