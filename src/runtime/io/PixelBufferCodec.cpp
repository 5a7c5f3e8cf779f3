/*
 * Bridges display pixel buffers and the PNG and JPEG codecs. Encoding wraps the buffer's own
 * memory in a view and hands that on without a copy. Decoding picks a codec by content and copies
 * its picture into a fresh buffer, premultiplying where the codec left straight pixels.
 */
#include "runtime/io/PixelBufferCodec.h"

#include <cstring>

#include "runtime/io/CodecError.h"
#include "runtime/io/JpegCodec.h"

namespace runtime::io {

namespace {

// Premultiplies a straight pixel (what Cairo stores).
std::uint32_t premultiplied(std::uint32_t p) {
    // For example 0x80FF0000 has alpha 128, so red becomes (255 * 128 + 127) / 255 = 128 and the
    // result is 0x80800000.
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) | channel(p & 0xff);
}

}  // namespace

RasterView PixelBufferCodec::view(const display::PixelBuffer& buffer) {
    if (buffer.disposed()) throw CodecError("the pixel buffer was disposed");
    // The buffer counts its stride in bytes and RasterView in pixels, hence the division by 4.
    return RasterView(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(), buffer.height(),
                      buffer.stride() / 4, true);
}

std::vector<std::uint8_t> PixelBufferCodec::encodePng(const display::PixelBuffer& buffer,
                                                      PngCodec::Compression compression) {
    return PngCodec::encode(view(buffer), buffer.transparent(), compression);
}

std::vector<std::uint8_t> PixelBufferCodec::encodeJpeg(const display::PixelBuffer& buffer, double quality) {
    return JpegCodec::encode(view(buffer), quality);
}

std::shared_ptr<display::PixelBuffer> PixelBufferCodec::toPixelBuffer(const RasterImage& image) {
    auto buffer = std::make_shared<display::PixelBuffer>(image.width, image.height, true, 0);
    std::uint8_t* data = buffer->data();
    const int stride = buffer->stride();
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one by one because the two strides differ in unit and may differ in
        // length; image.stride counts pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint32_t* source = image.pixels.data() + static_cast<std::size_t>(y) * image.stride;
        if (image.premultiplied) {
            std::memcpy(row, source, static_cast<std::size_t>(image.width) * 4);
        } else {
            for (int x = 0; x < image.width; ++x) row[x] = premultiplied(source[x]);
        }
    }
    buffer->markDirty();
    return buffer;
}

std::shared_ptr<display::PixelBuffer> PixelBufferCodec::decode(std::span<const std::uint8_t> bytes) {
    // Asking for premultiplied pixels here lets toPixelBuffer copy whole rows.
    if (PngCodec::isPng(bytes)) return toPixelBuffer(PngCodec::decode(bytes, true));
    if (JpegCodec::isJpeg(bytes)) return toPixelBuffer(JpegCodec::decode(bytes));
    throw CodecError("not a PNG or JPEG picture");
}

}  // namespace runtime::io
