#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/RasterImage.h"

namespace runtime::io {

// The picture codecs for the display tree's pixel buffers, which hold
// premultiplied ARGB32 (Cairo's layout).
class PixelBufferCodec {
public:
    // A view of the buffer's pixels (valid while the buffer lives and is not disposed).
    static RasterView view(const display::PixelBuffer& buffer);

    static std::vector<std::uint8_t> encodePng(const display::PixelBuffer& buffer,
                                               PngCodec::Compression compression = PngCodec::Compression::Fast);
    // Opaque buffers are written without an alpha channel.
    static std::vector<std::uint8_t> encodeJpeg(const display::PixelBuffer& buffer, double quality);

    // A new transparent buffer holding the picture.
    static std::shared_ptr<display::PixelBuffer> toPixelBuffer(const RasterImage& image);
    // Decodes PNG or JPEG (by content) into a new buffer; throws CodecError.
    static std::shared_ptr<display::PixelBuffer> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace runtime::io
