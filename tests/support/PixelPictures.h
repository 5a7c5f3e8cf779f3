#pragma once

// Small pictures of art for tests that compare what things look like: the
// colours of a display object drawn into a buffer, and how many pixels of
// two such pictures differ visibly.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/Matrix.h"

namespace mw::testing {

// The 0xRRGGBB colours of `source` drawn with `matrix` over white, row by row.
inline std::vector<std::uint32_t> pictureOf(const runtime::display::DisplayObject& source, int width, int height,
                                            const runtime::geom::Matrix& matrix) {
    runtime::display::PixelBuffer buffer(width, height, false, 0xFFFFFFFF);
    buffer.draw(source, matrix, {}, true);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(buffer.getPixel(x, y));
    return pixels;
}

// Pixels whose colour differs by more than a faint shade in any channel.
inline int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d = std::max(d, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
        if (d > 40) ++n;
    }
    return n;
}

}  // namespace mw::testing
