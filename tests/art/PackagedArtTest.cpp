#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SvgArt.h"

namespace {

std::vector<std::uint8_t> asset(const std::string& path) {
    std::ifstream in(std::filesystem::path(MW_SOURCE_ASSETS_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The help pages load as art the way the help window loads them, on a
// portrait page, and draw something.
TEST(PackagedArt, HelpPagesLoadAndDraw) {
    for (const char* page : {"videos/training_tavi_01.svg", "videos/training_scenes_01.svg"}) {
        SCOPED_TRACE(page);
        const auto bytes = asset(page);
        ASSERT_FALSE(bytes.empty());
        auto art = runtime::io::SvgArt::fromData(bytes, page);
        EXPECT_EQ(art->documentWidth(), 400);
        EXPECT_EQ(art->documentHeight(), 640);
        runtime::display::PixelBuffer buffer(100, 160, true, 0);
        buffer.draw(*art, runtime::geom::Matrix(0.25, 0, 0, 0.25, 0, 0));
        // The page's paper fills its middle.
        EXPECT_EQ(buffer.getPixel32(50, 80) >> 24, 0xFFu);
    }
}

// The start-up picture is portrait, wide enough for a 3:4 tablet.
TEST(PackagedArt, SplashPictureIsThere) {
    const auto bytes = asset("splash.png");
    ASSERT_TRUE(runtime::io::PngCodec::isPng(bytes));
    const auto picture = runtime::io::PngCodec::decode(bytes);
    EXPECT_EQ(picture.width, 768);
    EXPECT_EQ(picture.height, 1024);
}
