#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/io/RasterImage.h"

namespace runtime::io {

// JPEG encoding and decoding (baseline, 8-bit RGB). Errors throw CodecError.
class JpegCodec {
public:
    // Quality as a fraction 0..1 (0.9 is what the application uses) or as a
    // percentage above 1 up to 100; values outside are clamped. Alpha is
    // dropped: transparent pixels are flattened onto white.
    static std::vector<std::uint8_t> encode(const RasterView& image, double quality);

    // Library quality 1..100 for a quality given as above.
    static int libraryQuality(double quality);

    // Decodes to opaque ARGB (alpha 255). With maxSide > 0 a picture wider
    // or taller than that is scaled down while it is decoded (by n/8, the
    // largest n that fits); one that even an eighth does not bring within
    // the limit is refused.
    static RasterImage decode(std::span<const std::uint8_t> bytes, int maxSide = 0);

    static bool isJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace runtime::io
