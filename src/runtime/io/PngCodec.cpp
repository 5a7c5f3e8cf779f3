/*
 * Encodes and decodes PNG through libpng's callbacks, keeping the compressed bytes in memory on
 * both sides. The public functions own the vectors and turn a false result into a CodecError; the
 * row functions beneath them do the libpng work and leave cleanup of those vectors to their
 * caller, because an error there ends in a longjmp. Encoding turns packed pixels into RGB or RGBA
 * rows one at a time. Decoding normalises the input to 8-bit RGBA, then either collects the full
 * picture for packing afterwards or sums boxes of pixels and emits a smaller picture as rows
 * arrive.
 */
#include "runtime/io/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/io/CodecError.h"

namespace runtime::io {

namespace {

// libpng reports errors through a callback; turn them into exceptions. The
// callback must not return, and longjmp past C++ frames is not allowed, so the
// error text is kept and libpng's own setjmp is the one that returns.
struct PngErrorState {
    // Owned by the calling encode or decode, so the text outlives the jump and can go into the
    // CodecError.
    std::string message;
};

// Runs inside libpng on a fatal error: stores the text, then jumps to the setjmp in encodeRows or
// decodeRows, which frees the libpng structs and returns false.
void pngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
    if (state) state->message = message ? message : "png error";
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Undoes premultiplication with rounding: channel 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. A channel larger than its alpha would pass 255, so the result is clamped; alpha 0 has no
// colour to recover and gives 0 instead of dividing by zero.
std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    if (alpha == 0) return 0;
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
std::uint8_t premultiplyChannel(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

struct WriteBuffer {
    std::vector<std::uint8_t>* bytes;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* buffer = static_cast<WriteBuffer*>(png_get_io_ptr(png));
    buffer->bytes->insert(buffer->bytes->end(), data, data + length);
}

void flushNothing(png_structp) {}

struct ReadBuffer {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
    png_bytep* rowPointers = nullptr;  // malloc'd: freed on both paths, longjmp included
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* buffer = static_cast<ReadBuffer*>(png_get_io_ptr(png));
    // The offset never passes the size, so this subtraction cannot wrap, while offset + length
    // could. png_error does not return, so the copy below runs only with enough bytes left.
    if (buffer->bytes.size() - buffer->offset < length) png_error(png, "truncated PNG data");
    std::memcpy(data, buffer->bytes.data() + buffer->offset, length);
    buffer->offset += length;
}

// Encodes with plain C locals only between setjmp and the end, so a longjmp
// skips no destructors.
bool encodeRows(const RasterView& image, bool withAlpha, int level, std::vector<std::uint8_t>& out,
                std::vector<std::uint8_t>& row, PngErrorState& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    if (!png) {
        error.message = "cannot create PNG writer";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error.message = "cannot create PNG info";
        return false;
    }
    WriteBuffer buffer{&out};
    // An error in a libpng call below lands here with a nonzero value. out may then hold part of a
    // file, which encode drops by throwing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &buffer, writeBytes, flushNothing);
    png_set_compression_level(png, level);
    if (level <= 1) {
        // Speed before size: no row filter at all instead of trying all five
        // per row (about twice as fast again, files a little larger).
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* source = image.pixels + static_cast<std::size_t>(y) * image.stride;
        std::uint8_t* target = row.data();
        if (!withAlpha) {
            // Opaque rows (every saved scene picture): three bytes a pixel, no
            // alpha to look at, in a loop the compiler keeps tight.
            for (int x = 0; x < image.width; ++x, target += 3) {
                const std::uint32_t p = source[x];
                target[0] = static_cast<std::uint8_t>(p >> 16);
                target[1] = static_cast<std::uint8_t>(p >> 8);
                target[2] = static_cast<std::uint8_t>(p);
            }
        } else {
            for (int x = 0; x < image.width; ++x, target += 4) {
                const std::uint32_t p = source[x];
                const std::uint32_t a = p >> 24;
                std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // PNG stores straight alpha, so premultiplied colours are divided back; at alpha
                // 255 both forms are equal.
                if (image.premultiplied && a != 255) {
                    r = unpremultiply(r, a);
                    g = unpremultiply(g, a);
                    b = unpremultiply(b, a);
                }
                target[0] = static_cast<std::uint8_t>(r);
                target[1] = static_cast<std::uint8_t>(g);
                target[2] = static_cast<std::uint8_t>(b);
                target[3] = static_cast<std::uint8_t>(a);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Where a decode puts its pixels: the full picture as RGBA rows, or (when
// scaled down) the finished picture, averaged box by box while the rows go
// by, so the full-size picture never exists in memory.
struct DecodeTarget {
    int maxSide = 0;
    bool premultiply = false;
    // The vectors are pointers to locals of decode, so a longjmp out of decodeRows skips no
    // destructor of theirs and their memory is still released.
    std::vector<std::uint8_t>* rows = nullptr;   // full size: every row, RGBA
    std::vector<std::uint8_t>* row = nullptr;    // scaled: one row, RGBA
    // 64 bits, since one channel of a box can gain 255 * 255 per pixel, which would overflow 32
    // bits beyond about 66000 pixels.
    std::vector<std::uint64_t>* sums = nullptr;  // scaled: per output pixel, a*r, a*g, a*b, a
    RasterImage* image = nullptr;
    // Input pixels per output pixel along each side; decodeRows sets it, and decode reads it to
    // learn whether image is already finished.
    int factor = 1;
};

std::uint32_t packPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a, bool premultiply) {
    if (premultiply && a != 255) {
        r = premultiplyChannel(r, a);
        g = premultiplyChannel(g, a);
        b = premultiplyChannel(b, a);
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One output row from the summed boxes of `rowsInBox` input rows.
void emitScaledRow(DecodeTarget& target, int outY, int inWidth, int rowsInBox) {
    RasterImage& image = *target.image;
    std::vector<std::uint64_t>& sums = *target.sums;
    for (int x = 0; x < image.width; ++x) {
        std::uint64_t* s = sums.data() + static_cast<std::size_t>(x) * 4;
        // The last box is narrower when the width is no multiple of the factor: for width 10 and
        // factor 4 the boxes are 4, 4 and 2 pixels wide.
        const int boxWidth = std::min(target.factor, inWidth - x * target.factor);
        const std::uint64_t count = static_cast<std::uint64_t>(boxWidth) * static_cast<std::uint64_t>(rowsInBox);
        const std::uint64_t alphaSum = s[3];
        std::uint32_t r = 0, g = 0, b = 0;
        if (alphaSum > 0) {
            // Colours weighted by their alpha, so clear pixels lend no colour.
            r = static_cast<std::uint32_t>((s[0] + alphaSum / 2) / alphaSum);
            g = static_cast<std::uint32_t>((s[1] + alphaSum / 2) / alphaSum);
            b = static_cast<std::uint32_t>((s[2] + alphaSum / 2) / alphaSum);
        }
        // Alpha averages over the whole box, clear pixels included. One opaque red pixel among
        // three clear ones gives red 65152 / 255 = 255 and alpha 257 / 4 = 64.
        const auto a = static_cast<std::uint32_t>((alphaSum + count / 2) / count);
        image.pixels[static_cast<std::size_t>(outY) * image.stride + x] = packPixel(r, g, b, a, target.premultiply);
        // The same sums serve the next row of boxes, so they must start again at zero.
        s[0] = s[1] = s[2] = s[3] = 0;
    }
}

bool decodeRows(std::span<const std::uint8_t> bytes, DecodeTarget& target, PngErrorState& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    if (!png) {
        error.message = "cannot create PNG reader";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error.message = "cannot create PNG info";
        return false;
    }
    ReadBuffer buffer{bytes, 0, nullptr};
    if (setjmp(png_jmpbuf(png))) {
        std::free(buffer.rowPointers);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &buffer, readBytes);
    // Guard against absurd sizes in a hostile or broken header.
    png_set_user_limits(png, 16384, 16384);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    // These transforms bring the different input formats to 8-bit RGBA, so the row loops handle a
    // single layout. Palette and grey become RGB, tRNS transparency becomes an alpha channel, and
    // the filler supplies 255 where no alpha exists.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Must come before png_read_update_info; it gives 1 for a plain picture and 7 for an
    // interlaced one.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The loops below step 4 bytes per pixel and the buffers are sized for that, so a differing
    // layout must stop here.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row size");

    const png_uint_32 longest = std::max(width, height);
    const auto maxSide = static_cast<png_uint_32>(target.maxSide);
    // Rounds up so the longer side fits: 5000 pixels with maxSide 2048 gives 7047 / 2048 = 3, and
    // 5000 / 3 rounded up is 1667.
    target.factor = maxSide > 0 && longest > maxSide ? static_cast<int>((longest + maxSide - 1) / maxSide) : 1;
    RasterImage& image = *target.image;
    if (target.factor > 1) {
        // An interlaced picture's rows come in several passes: it cannot be
        // scaled on the way, and at this size it is not read whole either.
        if (passes > 1) png_error(png, "interlaced picture too large");
        const int f = target.factor;
        image.width = static_cast<int>((width + f - 1) / f);
        image.height = static_cast<int>((height + f - 1) / f);
        image.stride = image.width;
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
        target.row->resize(static_cast<std::size_t>(width) * 4);
        target.sums->assign(static_cast<std::size_t>(image.width) * 4, 0);
        int rowsInBox = 0;
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, target.row->data(), nullptr);
            const std::uint8_t* p = target.row->data();
            std::uint64_t* sums = target.sums->data();
            for (png_uint_32 x = 0; x < width; ++x, p += 4) {
                std::uint64_t* s = sums + static_cast<std::size_t>(x / f) * 4;
                const std::uint64_t a = p[3];
                s[0] += a * p[0];
                s[1] += a * p[1];
                s[2] += a * p[2];
                s[3] += a;
            }
            // A row of boxes is complete after f input rows, or earlier at the bottom edge. With
            // height 10 and f 4, input rows 3, 7 and 9 emit output rows 0, 1 and 2, the last from
            // 2 input rows.
            if (++rowsInBox == f || y + 1 == height) {
                emitScaledRow(target, static_cast<int>(y / f), static_cast<int>(width), rowsInBox);
                rowsInBox = 0;
            }
        }
    } else {
        std::vector<std::uint8_t>& rows = *target.rows;
        rows.resize(static_cast<std::size_t>(width) * height * 4);
        buffer.rowPointers = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
        if (!buffer.rowPointers) png_error(png, "out of memory");
        for (png_uint_32 y = 0; y < height; ++y) {
            buffer.rowPointers[y] = rows.data() + static_cast<std::size_t>(y) * width * 4;
        }
        png_read_image(png, buffer.rowPointers);
        std::free(buffer.rowPointers);
        // png_read_end can still jump to the handler above, which frees this pointer too; freeing
        // null does nothing.
        buffer.rowPointers = nullptr;
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.stride = image.width;
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> PngCodec::encode(const RasterView& image, bool withAlpha, Compression compression) {
    // The row loop reads width pixels from each stride, so a shorter stride would read into the
    // next row or past the end.
    if (!image.pixels || image.width <= 0 || image.height <= 0 || image.stride < image.width) {
        throw CodecError("PNG encode: empty or malformed picture");
    }
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(image.width) * image.height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 4);
    PngErrorState error;
    const int level = compression == Compression::Fast ? 1 : Z_DEFAULT_COMPRESSION;
    if (!encodeRows(image, withAlpha, level, out, row, error)) throw CodecError("PNG encode: " + error.message);
    return out;
}

RasterImage PngCodec::decode(std::span<const std::uint8_t> bytes, bool premultiply, int maxSide) {
    if (!isPng(bytes)) throw CodecError("PNG decode: not a PNG file");
    RasterImage image;
    image.premultiplied = premultiply;
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> row;
    std::vector<std::uint64_t> sums;
    DecodeTarget target{maxSide, premultiply, &rows, &row, &sums, &image};
    PngErrorState error;
    if (!decodeRows(bytes, target, error)) throw CodecError("PNG decode: " + error.message);
    // The scaled path has already packed its pixels, and rows stayed empty.
    if (target.factor > 1) return image;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const std::uint8_t* p = rows.data();
    // stride equals width here, so pixels and RGBA bytes can be walked in step without row
    // offsets.
    for (std::uint32_t& pixel : image.pixels) {
        pixel = packPixel(p[0], p[1], p[2], p[3], premultiply);
        p += 4;
    }
    return image;
}

bool PngCodec::isPng(std::span<const std::uint8_t> bytes) {
    // The length is checked first because png_sig_cmp reads 8 bytes.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

}  // namespace runtime::io
