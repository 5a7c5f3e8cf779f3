#pragma once

#include <cstdint>
#include <vector>

namespace runtime::io {

// A picture as rows of 32-bit pixels, each 0xAARRGGBB in a native-endian
// uint32_t (the layout of a Cairo ARGB32 surface). `premultiplied` says whether
// the colour channels are already multiplied by alpha, as in Cairo surfaces;
// codecs convert as needed.
struct RasterImage {
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row in `pixels` (>= width)
    bool premultiplied = false;
    std::vector<std::uint32_t> pixels;

    RasterImage() = default;
    RasterImage(int w, int h, bool premultipliedAlpha = false)
        : width(w), height(h), stride(w), premultiplied(premultipliedAlpha),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * stride + x]; }
};

// A read-only view of pixels owned elsewhere (a surface, a buffer).
struct RasterView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row
    bool premultiplied = false;

    RasterView() = default;
    RasterView(const std::uint32_t* p, int w, int h, int s, bool pre)
        : pixels(p), width(w), height(h), stride(s), premultiplied(pre) {}
    RasterView(const RasterImage& image)  // NOLINT: a view of an image is natural
        : pixels(image.pixels.data()), width(image.width), height(image.height), stride(image.stride),
          premultiplied(image.premultiplied) {}
};

}  // namespace runtime::io
