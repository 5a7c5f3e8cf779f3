#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "runtime/io/CodecError.h"
#include "runtime/io/JpegCodec.h"
#include "runtime/io/PngCodec.h"

using runtime::io::CodecError;
using runtime::io::JpegCodec;
using runtime::io::PngCodec;
using runtime::io::RasterImage;

namespace {

// Smooth gradients with a hard-edged disc: something a JPEG can keep well,
// plus every alpha value for the PNG.
RasterImage testPicture(int width, int height, bool withAlpha) {
    RasterImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / (width - 1));
            const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / (height - 1));
            const bool inDisc = std::hypot(x - width / 2.0, y - height / 2.0) < width / 4.0;
            const std::uint32_t b = inDisc ? 220 : 40;
            const std::uint32_t a = withAlpha ? static_cast<std::uint32_t>((x + y) % 256) : 255;
            image.at(x, y) = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return image;
}

}  // namespace

TEST(PngCodecTest, RoundTripIsExactWithAndWithoutAlphaAtBothLevels) {
    for (bool alpha : {true, false}) {
        for (auto level : {PngCodec::Compression::Fast, PngCodec::Compression::LibraryDefault}) {
            SCOPED_TRACE(alpha);
            const RasterImage source = testPicture(97, 61, alpha);
            const auto bytes = PngCodec::encode(source, alpha, level);
            ASSERT_TRUE(PngCodec::isPng(bytes));
            const RasterImage back = PngCodec::decode(bytes);
            ASSERT_EQ(back.width, 97);
            ASSERT_EQ(back.height, 61);
            EXPECT_EQ(back.pixels, source.pixels);
        }
    }
}

TEST(PngCodecTest, OpaqueEncodingDropsAlphaAndPremultipliedInputIsUndone) {
    RasterImage premultiplied(2, 1, true);
    premultiplied.at(0, 0) = 0x80402010;  // half transparent, channels already halved
    premultiplied.at(1, 0) = 0x00000000;
    const RasterImage straight = PngCodec::decode(PngCodec::encode(premultiplied));
    EXPECT_EQ(straight.at(0, 0), 0x80804020u);
    EXPECT_EQ(straight.at(1, 0), 0x00000000u);
    const RasterImage again = PngCodec::decode(PngCodec::encode(premultiplied), true);
    EXPECT_EQ(again.at(0, 0), 0x80402010u);

    const RasterImage opaque = PngCodec::decode(PngCodec::encode(testPicture(8, 8, true), false));
    for (std::uint32_t pixel : opaque.pixels) EXPECT_EQ(pixel >> 24, 0xffu);
}

TEST(PngCodecTest, BadDataThrows) {
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    EXPECT_THROW(PngCodec::decode(junk), CodecError);
    EXPECT_THROW(PngCodec::decode(std::vector<std::uint8_t>{1, 2, 3}), CodecError);
    auto truncated = PngCodec::encode(testPicture(32, 32, true));
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(PngCodec::decode(truncated), CodecError);
    EXPECT_THROW(PngCodec::encode(RasterImage()), CodecError);
}

// Scaled while read: each pixel is the average of its box (partial boxes at
// the edges), colours weighted by alpha so clear pixels lend no colour.
TEST(PngCodecTest, LargePicturesAreScaledDownWhileDecoding) {
    RasterImage source(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) source.at(x, y) = 0xff204060;
    }
    source.at(0, 0) = 0x00ffffff;  // clear: no colour, a ninth less alpha
    source.at(6, 4) = 0xff000000;  // shares the last box, one column by two rows, with one other
    const auto bytes = PngCodec::encode(source);
    const RasterImage small = PngCodec::decode(bytes, false, 3);
    ASSERT_EQ(small.width, 3);
    ASSERT_EQ(small.height, 2);
    EXPECT_EQ(small.at(0, 0), 0xe3204060u);  // 8/9 of 255, rounded
    EXPECT_EQ(small.at(1, 0), 0xff204060u);
    EXPECT_EQ(small.at(2, 0), 0xff204060u);  // a box one column wide
    EXPECT_EQ(small.at(2, 1), 0xff102030u);
    // Premultiplied output from the same averages; within the limit nothing changes.
    EXPECT_EQ(PngCodec::decode(bytes, true, 3).at(0, 0), 0xe31c3955u);
    EXPECT_EQ(PngCodec::decode(bytes, false, 7).pixels, source.pixels);
}

TEST(JpegCodecTest, LargePicturesAreScaledDownWhileDecoding) {
    const auto bytes = JpegCodec::encode(testPicture(80, 48, false), 0.9);
    const RasterImage small = JpegCodec::decode(bytes, 20);
    EXPECT_EQ(small.width, 20);
    EXPECT_EQ(small.height, 12);
    EXPECT_EQ(JpegCodec::decode(bytes, 80).width, 80);
    // Not even an eighth fits: refused.
    EXPECT_THROW(JpegCodec::decode(bytes, 9), CodecError);
}

TEST(JpegCodecTest, QualityNinetyStaysCloseToTheSource) {
    const RasterImage source = testPicture(128, 96, false);
    const auto bytes = JpegCodec::encode(source, 0.9);
    ASSERT_TRUE(JpegCodec::isJpeg(bytes));
    const RasterImage back = JpegCodec::decode(bytes);
    ASSERT_EQ(back.width, 128);
    ASSERT_EQ(back.height, 96);
    double total = 0;
    for (std::size_t i = 0; i < source.pixels.size(); ++i) {
        for (int shift : {16, 8, 0}) {
            total += std::abs(int((source.pixels[i] >> shift) & 0xff) - int((back.pixels[i] >> shift) & 0xff));
        }
        EXPECT_EQ(back.pixels[i] >> 24, 0xffu);
    }
    EXPECT_LT(total / (source.pixels.size() * 3.0), 3.0);
    // Lower quality must really mean smaller files.
    EXPECT_LT(JpegCodec::encode(source, 0.3).size(), bytes.size());
}

TEST(JpegCodecTest, QualityScalesAndFlattening) {
    struct Case {
        double given;
        int library;
    } cases[] = {{0.9, 90}, {90, 90}, {1.0, 100}, {0.0, 1}, {-3, 1}, {250, 100}, {std::nan(""), 1}, {0.004, 1}};
    for (const auto& c : cases) EXPECT_EQ(JpegCodec::libraryQuality(c.given), c.library) << c.given;

    RasterImage clear(16, 16);  // fully transparent becomes white, not black
    const RasterImage back = JpegCodec::decode(JpegCodec::encode(clear, 0.9));
    EXPECT_GT((back.at(8, 8) >> 16) & 0xff, 250u);
    EXPECT_THROW(JpegCodec::decode(std::vector<std::uint8_t>{0xff, 0xd8, 0xff, 0}), CodecError);
}
