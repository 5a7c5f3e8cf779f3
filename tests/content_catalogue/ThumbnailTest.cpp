/*
 * Checks how the catalogue turns a scene picture into a 256 by 256 opaque thumbnail. The tests
 * paint a source in flat colours, pass it to createSceneThumb and read single pixels back, so
 * scale and placement are judged by which colour lands where. The expected values fit one rule:
 * the picture is scaled until it is 256 wide and set at the top, what reaches below row 255 is cut
 * off, and rows it doesn't reach stay white.
 */
#include <memory>
#include <stdexcept>

#include "CatalogueFixture.h"
#include "runtime/display/PixelBuffer.h"

using runtime::display::PixelBuffer;
using runtime::geom::Rectangle;

namespace {

// Alpha is the top byte, then red, green and blue. Full alpha in all four lets getPixel32 results
// be compared as whole values.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// A picture whose upper half is red and lower half blue.
std::shared_ptr<PixelBuffer> halves(int width, int height) {
    auto picture = std::make_shared<PixelBuffer>(width, height, false, RED);
    picture->fillRect(Rectangle{0, height / 2.0, double(width), height / 2.0}, BLUE);
    return picture;
}

}  // namespace

class SceneThumb : public CatalogueFixture {};

TEST_F(SceneThumb, TallSourceShowsItsUpperPartAtHalfSize) {
    const auto source = halves(512, 1024);
    const auto thumb = catalogue().createSceneThumb(source);
    ASSERT_EQ(thumb->width(), 256);
    ASSERT_EQ(thumb->height(), 256);
    EXPECT_FALSE(thumb->transparent());
    // Halved, the source would be 256 by 512, so the thumb shows source rows 0 to 511, all red.
    // Row 250 comes from about row 500, close above the blue half.
    for (int y : {0, 60, 128, 200, 250}) {
        for (int x : {0, 100, 255}) EXPECT_EQ(thumb->getPixel32(x, y), RED) << x << "," << y;
    }
    // The source is neither changed nor freed.
    EXPECT_FALSE(source->disposed());
    EXPECT_EQ(source->getPixel32(10, 10), RED);
    EXPECT_EQ(source->getPixel32(10, 1000), BLUE);
}

TEST_F(SceneThumb, SquareSceneIsReducedByFour) {
    auto source = std::make_shared<PixelBuffer>(1024, 1024, false, RED);
    source->fillRect(Rectangle{512, 0, 512, 512}, GREEN);
    source->fillRect(Rectangle{0, 512, 1024, 512}, BLUE);
    const auto thumb = catalogue().createSceneThumb(source);
    // At a quarter of the size, thumb point (192, 64) stands for source point (768, 256), which
    // lies in the green quarter.
    EXPECT_EQ(thumb->getPixel32(64, 64), RED);
    EXPECT_EQ(thumb->getPixel32(192, 64), GREEN);
    EXPECT_EQ(thumb->getPixel32(64, 192), BLUE);
    EXPECT_EQ(thumb->getPixel32(192, 192), BLUE);
}

TEST_F(SceneThumb, ReductionIsSmoothed) {
    // One-pixel stripes of red and blue blend when reduced, instead of
    // showing whichever stripe a pixel happens to land on.
    auto source = std::make_shared<PixelBuffer>(1024, 1024, false, RED);
    for (int x = 1; x < 1024; x += 2) source->fillRect(Rectangle{double(x), 0, 1, 1024}, BLUE);
    const auto thumb = catalogue().createSceneThumb(source);
    const std::uint32_t pixel = thumb->getPixel32(100, 100);
    // An even blend gives about 0x80 in both channels, while a single picked stripe would give
    // 0xFF in one and 0 in the other. The limit 0x40 leaves room for uneven filter weights.
    EXPECT_GT((pixel >> 16) & 0xFF, 0x40u);
    EXPECT_GT(pixel & 0xFF, 0x40u);
    EXPECT_EQ(pixel >> 24, 0xFFu);
}

TEST_F(SceneThumb, WideSourceLeavesWhiteBelow) {
    const auto thumb = catalogue().createSceneThumb(halves(1024, 512));
    // The picture becomes 256 by 128: red in rows 0 to 63, blue in rows 64 to 127, white from row
    // 128 on.
    EXPECT_EQ(thumb->getPixel32(100, 30), RED);
    EXPECT_EQ(thumb->getPixel32(100, 100), BLUE);
    EXPECT_EQ(thumb->getPixel32(100, 200), WHITE);
    EXPECT_EQ(thumb->getPixel32(255, 255), WHITE);
}

TEST_F(SceneThumb, MissingOrEmptySourceIsAnErrorForTheCaller) {
    EXPECT_THROW(catalogue().createSceneThumb(nullptr), std::invalid_argument);
    // A disposed buffer is still a non-null pointer, so a null check alone would let it through.
    auto disposed = std::make_shared<PixelBuffer>(64, 64, false);
    disposed->dispose();
    EXPECT_THROW(catalogue().createSceneThumb(disposed), std::invalid_argument);
}
