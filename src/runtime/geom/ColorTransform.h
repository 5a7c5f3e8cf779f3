#pragma once

#include <cstdint>

namespace runtime::geom {

// Per-channel colour change applied to drawn pixels (straight, not
// premultiplied, 0..255 channels):
//   channel' = clamp(channel * multiplier + offset, 0, 255)
// Offsets are in channel units (-255..255 are meaningful).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    constexpr ColorTransform() = default;
    constexpr ColorTransform(double rm, double gm, double bm, double am = 1, double ro = 0, double go = 0,
                             double bo = 0, double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
          redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // The transform that paints everything in one 0xRRGGBB colour (alpha kept).
    static ColorTransform solid(std::uint32_t rgb);
    // The colour of a solid transform: the offsets as 0xRRGGBB.
    std::uint32_t color() const;

    // this := "inner first, then this" (a child's transform is the inner one
    // when transforms concatenate down the display tree).
    ColorTransform& concat(const ColorTransform& inner);
    static ColorTransform combine(const ColorTransform& outer, const ColorTransform& inner);

    // Applies the transform to one straight 0xAARRGGBB pixel.
    std::uint32_t apply(std::uint32_t argb) const;
    // True when the transform changes only alpha by a multiplier (the renderer
    // then needs no per-pixel pass).
    bool isAlphaOnly() const;
    bool isIdentity() const;
    constexpr bool operator==(const ColorTransform&) const = default;
};

}  // namespace runtime::geom
