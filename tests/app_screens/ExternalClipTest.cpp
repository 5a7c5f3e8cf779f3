/*
 * Tests how an external clip loads art from disk, sizes and places it in a box, takes a snapshot,
 * falls back on failure and shuts down. Each test writes small SVG files into its own folder,
 * creates clips on a shared holder, pumps until loading ends and then checks the size, position,
 * callbacks and log lines. Loading finishes only while the loop is pumped, so results must not be
 * read before settle.
 */
#include "customerGame/models/ExternalClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "ScreenFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/StorageDirectory.h"

using customerGame::models::ExternalClip;

namespace {

// Gives each test a fresh asset root and storage folder named after it, so files left by one test
// or by an earlier run cannot satisfy another's load.
class ExternalClipTest : public app_screens::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        root = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_screens" /
               ("external_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "art");
        // The roots belong to the class, not to a clip, so they must be set before the first
        // create.
        ExternalClip::setRoots(root, std::make_shared<runtime::io::StorageDirectory>(root / "storage"));
        holder = std::make_shared<runtime::display::Container>();
    }
    void TearDown() override {
        // Puts the real asset folder back, since the roots would otherwise still point at this
        // test's folder for whatever runs next.
        ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);
        ScreenFixture::TearDown();
    }
    // One solid rectangle fills the whole view box, so the natural size is known exactly and a
    // pixel taken anywhere inside has a known colour.
    void art(const std::string& name, int w, int h) {
        std::ofstream(root / "art" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 "
            << w << " " << h << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#3a8acb\"/></svg>";
    }
    // Waits for the end of loading, not for success; a failed load also ends the wait, so callers
    // check isLoaded or errorIcon themselves.
    void settle(const std::shared_ptr<ExternalClip>& clip) {
        pump([&] { return !clip->isLoading; });
    }

    std::filesystem::path root;
    std::shared_ptr<runtime::display::Container> holder;
};

// One row of the sizing table: art size, starting place and box, the three mode flags, then the
// expected size and place.
struct SizingCase {
    const char* what;
    int artW, artH;
    double x, y, box;
    bool constrain, toFit, ifTooSmall;
    double width, height, endX, endY;
};

// Fit scales by the smaller ratio and centres the rest: 200x100 in 89 becomes 89x44.5, and y is 2
// + 44.5 / 2 = 24.25. Cover uses the larger ratio: 178x89 with x at 2 - 44.5 = -42.5. In the last
// three rows the place is held between box minus size and 0, so 360 in 286 allows -74 to 0: x
// stays -70 and y moves from -85 to -74.
TEST_F(ExternalClipTest, SizingModesFitCoverAndCentre) {
    const SizingCase cases[] = {
        {"fit inside, wide", 200, 100, 2, 2, 89, true, false, false, 89, 44.5, 2, 24.25},
        {"fit inside, enlarged", 40, 80, 0, 0, 320, true, false, false, 160, 320, 80, 0},
        {"cover when larger, wide", 200, 100, 2, 2, 89, false, true, false, 178, 89, -42.5, 2},
        {"cover when larger, square", 360, 360, 2, 2, 89, false, true, false, 89, 89, 2, 2},
        {"cover when larger, small", 60, 40, 2, 2, 89, false, true, false, 60, 40, 2, 2},
        {"cover when smaller, large", 360, 360, -70, -85, 286, false, false, true, 360, 360, -70, -74},
        {"cover when smaller, wide", 200, 100, 0, 0, 286, false, false, true, 572, 286, 0, 0},
        {"cover when smaller, inside", 300, 300, 10, 10, 286, false, false, true, 300, 300, 0, 0},
    };
    for (const auto& c : cases) {
        // Rows with the same art size share a name and simply write the same file again.
        const std::string name = "a" + std::to_string(c.artW) + "x" + std::to_string(c.artH);
        art(name, c.artW, c.artH);
        int loaded = 0;
        auto clip = ExternalClip::create("art/" + name, holder, c.x, c.y, c.constrain, c.box, c.box, true, "svg",
                                         false, false, 1, c.toFit, c.ifTooSmall, [&] { ++loaded; });
        settle(clip);
        EXPECT_EQ(loaded, 1) << c.what;
        EXPECT_NEAR(clip->width(), c.width, 1e-6) << c.what;
        EXPECT_NEAR(clip->height(), c.height, 1e-6) << c.what;
        EXPECT_NEAR(clip->x(), c.endX, 1e-6) << c.what;
        EXPECT_NEAR(clip->y(), c.endY, 1e-6) << c.what;
        // contentWidth keeps the art's natural width whatever scale was applied.
        EXPECT_NEAR(clip->contentWidth, c.artW, 1e-6) << c.what;
        clip->destroy();
    }
    // Counted over the whole table, so a new row that takes one of these paths changes the
    // expected number.
    EXPECT_EQ(countLines(" -- W == H."), 1);
    EXPECT_EQ(countLines(" -- Not beyond bounds, don't bother changing any scaling"), 1);
    // Each clip was destroyed in the loop, so an empty holder shows that destroy also detaches.
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(ExternalClipTest, SnapshotReplacesTheArtAtTwiceTheBox) {
    art("square", 360, 360);
    auto clip = ExternalClip::create("art/square", holder, 2, 2, false, 89, 89, true, "svg", true, false, 1, true);
    settle(clip);
    ASSERT_NE(clip->rasterizedBMP, nullptr);
    // The buffer has twice the box's pixels, 2 * 89 = 178, while the clip still measures 89 on the
    // stage.
    EXPECT_EQ(clip->rasterizedBMP->width(), 178);
    EXPECT_EQ(clip->rasterizedBMP->height(), 178);
    // The loaded art must leave the display list once the snapshot stands in for it, or both would
    // be drawn.
    EXPECT_EQ(clip->loader->parent(), nullptr);
    EXPECT_NEAR(clip->width(), 89, 1e-9);
    EXPECT_NEAR(clip->x(), 2, 1e-9);
    // Edge to edge: the corners of the snapshot are the art's colour.
    EXPECT_EQ(clip->rasterizedBMP->getPixel32(1, 1) & 0xFFFFFF, 0x3A8ACBu);
    EXPECT_EQ(clip->rasterizedBMP->getPixel32(176, 176) & 0xFFFFFF, 0x3A8ACBu);
    // Keeps its own reference so the buffer can still be asked about disposal after destroy.
    auto buffer = clip->rasterizedBMP;
    clip->destroy();
    EXPECT_TRUE(buffer->disposed());
    clip->destroy();  // twice is harmless
}

TEST_F(ExternalClipTest, FailuresTryTheAlternateOnceThenShowTheIcon) {
    art("full", 120, 120);
    int failed = 0;
    // The first name has no file but the alternate does, so the clip must end up loaded, without
    // an icon and fitted to the box.
    auto found = ExternalClip::create("art/missing_b", holder, 2, 2, true, 89, 89, true, "svg", false, false, 1, false,
                                      false, nullptr, false, [&] { ++failed; }, true, std::string("art/full"));
    settle(found);
    EXPECT_TRUE(found->isLoaded);
    EXPECT_EQ(found->errorIcon, nullptr);
    EXPECT_NEAR(found->width(), 89, 1e-6);

    auto lost = ExternalClip::create("art/missing_b", holder, 2, 2, true, 89, 89, true, "svg", false, false, 1, false,
                                     false, nullptr, false, nullptr, true, std::string("art/missing"));
    settle(lost);
    ASSERT_NE(lost->errorIcon, nullptr);
    // The icon has to be the topmost child, and the next check holds its longer side to the box.
    EXPECT_EQ(lost->getChildAt(lost->numChildren() - 1), lost->errorIcon);
    EXPECT_NEAR(std::max(lost->width(), lost->height()), 89, 1e-6);
    EXPECT_EQ(countLines("Trying alternate clip.... art/missing"), 1);
    EXPECT_EQ(countLines("Trying alternate clip.... art/full"), 1);
    // Only the first clip was given this counter, so 0 means that a failure rescued by the
    // alternate is not reported.
    EXPECT_EQ(failed, 0);

    // A path that climbs out of the root, with no alternate given, ends as one reported failure
    // and an unloaded clip.
    auto outside = ExternalClip::create("../secret", holder, 0, 0, false, 89, 89, true, "svg", false, false, 1, false,
                                        false, nullptr, false, [&] { ++failed; });
    settle(outside);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(outside->isLoaded);
}

TEST_F(ExternalClipTest, CallbacksNeverOutliveDestroyAndTheirErrorsAreCaught) {
    art("page", 100, 50);
    int loaded = 0;
    auto early = ExternalClip::create("art/page", holder, 0, 0, true, 50, 50, true, "svg", false, false, 1, false,
                                      false, [&] { ++loaded; });
    // Destroyed before any pumping, so the load cannot have finished yet and its callback must
    // stay silent.
    early->destroy();
    auto throwing = ExternalClip::create("art/page", holder, 0, 0, true, 50, 50, true, "svg", false, false, 1, false,
                                         false, [] { throw std::runtime_error("owner failed"); });
    settle(throwing);
    // The condition never holds, so this pumps on to its limit and gives a late callback from the
    // destroyed clip the chance to show itself.
    pump([] { return false; }, 10);
    EXPECT_EQ(loaded, 0);
    // The owner's exception is logged once and must not undo the load: the clip stays loaded and
    // sized.
    EXPECT_TRUE(throwing->isLoaded);
    EXPECT_NEAR(throwing->width(), 50, 1e-6);
    EXPECT_EQ(countLines("Error with callback."), 1);
}

}  // namespace
