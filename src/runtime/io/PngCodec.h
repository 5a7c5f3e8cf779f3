#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/io/RasterImage.h"

namespace runtime::io {

// PNG encoding and decoding (8 bits per channel). Round trips are pixel-exact
// for straight (not premultiplied) pixels. Errors throw CodecError.
class PngCodec {
public:
    enum class Compression {
        Fast,            // zlib level 1: speed before size (what the application saves with)
        LibraryDefault   // zlib's default level
    };

    // withAlpha false writes an opaque RGB file (alpha ignored).
    static std::vector<std::uint8_t> encode(const RasterView& image, bool withAlpha = true,
                                            Compression compression = Compression::Fast);

    // Decodes any PNG (palette, grey, 16-bit are converted) to 8-bit ARGB.
    // With maxSide > 0 a picture wider or taller than that is scaled down
    // while it is read, by the smallest whole factor that brings both sides
    // within it (each pixel the average of its box), so the full-size
    // picture is never held in memory; an interlaced one that large is
    // refused. Sides above 16384 are always refused.
    static RasterImage decode(std::span<const std::uint8_t> bytes, bool premultiply = false, int maxSide = 0);

    // True when the bytes start with the PNG signature.
    static bool isPng(std::span<const std::uint8_t> bytes);
};

}  // namespace runtime::io
