/*
 * Converts between packed 32-bit ARGB pixels and JPEG data through libjpeg, one scanline at a
 * time. The public methods check the input, own the buffers and throw CodecError. The inner
 * compress and decompress do the library calls and report failure by a false return and a text.
 * libjpeg errors arrive there by longjmp, which is why objects with destructors stay in the
 * callers.
 */
#include "runtime/io/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

#include "runtime/io/CodecError.h"

namespace runtime::io {

namespace {

// base must stay the first member: libjpeg only knows a pointer to it, and jpegErrorExit casts
// that pointer back to the whole struct.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // error_exit must not return to the library, and its default version ends the process. The
    // jump lands in the setjmp branch of the running compress or decompress.
    std::longjmp(manager->jump, 1);
}

// Replaces the handler that would print warnings and trace messages to stderr.
void jpegSilent(j_common_ptr, int) {}

// Flattens onto white: what a photo of a transparent picture looks like.
void toRgbRow(const std::uint32_t* source, int width, bool premultiplied, std::uint8_t* target) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = source[x];
        const std::uint32_t a = p >> 24;
        std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a != 255) {
            const std::uint32_t white = 255 - a;
            // Premultiplied channels already contain their alpha share, so only the white
            // remainder is added. At alpha 128 a stored 64 becomes 64 + 127 = 191. The clamp
            // catches channels larger than their alpha.
            if (premultiplied) {
                r = std::min<std::uint32_t>(255, r + white);
                g = std::min<std::uint32_t>(255, g + white);
                b = std::min<std::uint32_t>(255, b + white);
            } else {
                // Straight channels are weighted first, and 127 rounds to nearest. At alpha 128 a
                // value of 128 gives (16384 + 32385 + 127) / 255 = 191.
                r = (r * a + 255 * white + 127) / 255;
                g = (g * a + 255 * white + 127) / 255;
                b = (b * a + 255 * white + 127) / 255;
            }
        }
        target[0] = static_cast<std::uint8_t>(r);
        target[1] = static_cast<std::uint8_t>(g);
        target[2] = static_cast<std::uint8_t>(b);
        target += 3;
    }
}

// C locals only between setjmp and the end: longjmp must skip no destructor.
bool compress(const RasterView& image, int quality, unsigned char** out, unsigned long* outSize,
              std::uint8_t* row, char* errorText) {
    jpeg_compress_struct info{};
    JpegErrorManager error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.emit_message = jpegSilent;
    // setjmp returns 0 on the first pass and 1 after a library error. It must be armed before
    // jpeg_create_compress, the first call that can fail.
    if (setjmp(error.jump)) {
        std::snprintf(errorText, JMSG_LENGTH_MAX, "%s", error.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // The output pointer comes in null, so the library allocates the buffer itself and enlarges it
    // as needed.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Defaults depend on the input colour space, so they follow it, and they would overwrite a
    // quality set earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which drives the loop.
    while (info.next_scanline < info.image_height) {
        // stride counts pixels, not bytes, and may exceed the width.
        toRgbRow(image.pixels + static_cast<std::size_t>(info.next_scanline) * image.stride, image.width,
                 image.premultiplied, row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool decompress(std::span<const std::uint8_t> bytes, int maxSide, RasterImage& image, std::uint8_t** row,
                char* errorText) {
    jpeg_decompress_struct info{};
    JpegErrorManager error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.emit_message = jpegSilent;
    if (setjmp(error.jump)) {
        std::snprintf(errorText, JMSG_LENGTH_MAX, "%s", error.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // The library reads straight from these bytes without copying, so they must outlive the
    // decoding.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Asking for RGB makes greyscale files come out with three bytes per pixel too, as the row
    // buffer and the unpacking loop expect.
    info.out_color_space = JCS_RGB;
    if (maxSide > 0) {
        // The library scales by n/8 while it decodes: take the largest n
        // that brings both sides within the limit.
        const auto limit = static_cast<JDIMENSION>(maxSide);
        // With a limit of 2048, a 5000 by 3000 picture fails at n = 4 (2500 wide) and settles at n
        // = 3, 1875 by 1125. If nothing fits, the fields keep the 1/8 size for the check below.
        for (unsigned n = 8; n >= 1; --n) {
            info.scale_num = n;
            info.scale_denom = 8;
            jpeg_calc_output_dimensions(&info);
            if (info.output_width <= limit && info.output_height <= limit) break;
        }
        if (info.output_width > limit || info.output_height > limit) {
            std::snprintf(errorText, JMSG_LENGTH_MAX, "picture too large");
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    jpeg_start_decompress(&info);
    // This ceiling holds even when no maxSide was given, and it comes before the row and pixel
    // buffers are allocated.
    if (info.output_width > 16384 || info.output_height > 16384) {
        std::snprintf(errorText, JMSG_LENGTH_MAX, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    *row = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(info.output_width) * 3));
    // The row is handed out through the pointer, so decode can free it on every return, including
    // the one after a longjmp.
    if (!*row) {
        std::snprintf(errorText, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.stride = image.width;
    image.premultiplied = false;
    // The vector is sized before any scanline is read, so a longjmp from
    // jpeg_read_scanlines leaves it valid (the caller discards it).
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0xff000000u);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        const JDIMENSION y = info.output_scanline;
        JSAMPROW rows[1] = {*row};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint32_t* target = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        const std::uint8_t* p = *row;
        for (int x = 0; x < image.width; ++x, p += 3) {
            target[x] = 0xff000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

int JpegCodec::libraryQuality(double quality) {
    if (!(quality >= 0)) quality = 0;  // also NaN
    // Exactly 1.0 still counts as a fraction and means 100 percent, while 1.5 is read as 1.5
    // percent and rounds to 2.
    const double percent = quality <= 1.0 ? quality * 100.0 : quality;
    const int rounded = static_cast<int>(percent + 0.5);
    return std::clamp(rounded, 1, 100);
}

std::vector<std::uint8_t> JpegCodec::encode(const RasterView& image, double quality) {
    if (!image.pixels || image.width <= 0 || image.height <= 0 || image.stride < image.width) {
        throw CodecError("JPEG encode: empty or malformed picture");
    }
    // Allocated here rather than in compress, so a longjmp there cannot skip its destructor.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    char errorText[JMSG_LENGTH_MAX] = {};
    const bool ok = compress(image, libraryQuality(quality), &out, &outSize, row.data(), errorText);
    std::vector<std::uint8_t> bytes;
    if (ok && out) bytes.assign(out, out + outSize);
    std::free(out);
    if (!ok) throw CodecError(std::string("JPEG encode: ") + errorText);
    return bytes;
}

RasterImage JpegCodec::decode(std::span<const std::uint8_t> bytes, int maxSide) {
    if (!isJpeg(bytes)) throw CodecError("JPEG decode: not a JPEG file");
    RasterImage image;
    std::uint8_t* row = nullptr;
    char errorText[JMSG_LENGTH_MAX] = {};
    const bool ok = decompress(bytes, maxSide, image, &row, errorText);
    std::free(row);
    if (!ok) throw CodecError(std::string("JPEG decode: ") + errorText);
    return image;
}

bool JpegCodec::isJpeg(std::span<const std::uint8_t> bytes) {
    // The size test comes first, so short or empty input is never indexed.
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

}  // namespace runtime::io
