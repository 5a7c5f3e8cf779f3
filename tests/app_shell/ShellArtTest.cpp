/*
 * Checks the application's own art symbols through ClipUtility: that the names exist, that the
 * named children are there, that the cover hides the view, and that a tween ends exactly on its
 * target. The symbols are the application's real ones, so renaming a symbol or a child that is
 * looked up here fails the test. The cover is judged by its drawn pixels, one frame at a time,
 * because its structure would not show whether anything peeks through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/ArtLibraryError.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/geom/Matrix.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::display::PixelBuffer;
using wendmoor::api::utils::ClipUtility;

namespace {

// Whether every sampled pixel of the area that layouts may show
// (x -20..340, y -110..590) is opaque (or, with `opaque` false, empty).
bool visibleAreaIs(const runtime::display::Clip& clip, bool opaque) {
    PixelBuffer pixels(360, 700, true, 0x00000000);
    // The shift by (20, 110) brings the area's top left corner, (-20, -110), to pixel (0, 0), as a
    // buffer has no negative coordinates. Samples lie 7 pixels apart in both directions, so 360 by
    // 700 pixels need about 5200 reads.
    pixels.draw(clip, runtime::geom::Matrix(1, 0, 0, 1, 20, 110));
    for (int y = 0; y < 700; y += 7) {
        for (int x = 0; x < 360; x += 7) {
            const std::uint32_t alpha = pixels.getPixel32(x, y) >> 24;
            if (opaque ? alpha != 0xFF : alpha != 0) return false;
        }
    }
    return true;
}

}  // namespace

TEST(ShellArtTest, ClipFactoryMakesNamedSymbolsAndRefusesUnknownOnes) {
    for (const char* name : {"border_overlay", "editorMessageMC", "ad_placeholder", "gameTransitionMC", "loader_spinner"}) {
        auto clip = ClipUtility::getNewMovieClip(name, false, true);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->mouseEnabled());
        EXPECT_TRUE(clip->mouseChildren());
        EXPECT_NE(clip, ClipUtility::getNewMovieClip(name)) << "a new instance per call";
    }
    EXPECT_THROW(ClipUtility::getNewMovieClip("no_such_symbol"), art::ArtLibraryError);
    EXPECT_THROW(ClipUtility::getNewDisplayObject("no_such_symbol"), art::ArtLibraryError);

    auto bar = ClipUtility::getNewMovieClip("editorMessageMC");
    // The cast gives null both for an absent child and for one that is not a text field, so one
    // check covers both cases.
    EXPECT_NE(std::dynamic_pointer_cast<runtime::display::TextField>(bar->getChildByName("msg_txt")), nullptr);
    auto border = ClipUtility::getNewMovieClip("border_overlay");
    EXPECT_NE(border->getChildByName("navcover"), nullptr);
    auto strip = ClipUtility::getNewMovieClip("ad_placeholder");
    EXPECT_NE(strip->getChildByName("bg"), nullptr);
    EXPECT_NE(strip->getChildByName("logo"), nullptr);
}

TEST(ShellArtTest, CoverHidesEverythingOnItsClosedFramesAndNothingAtTheEnds) {
    auto cover = ClipUtility::getNewMovieClip("gameTransitionMC");
    ASSERT_GE(cover->totalFrames(), 17);
    for (int frame : {15, 16, 17}) {
        cover->gotoAndStop(frame);
        EXPECT_TRUE(visibleAreaIs(*cover, true)) << "frame " << frame;
    }
    cover->gotoAndStop(1);
    EXPECT_TRUE(visibleAreaIs(*cover, false));
    cover->gotoAndStop(cover->totalFrames());
    EXPECT_TRUE(visibleAreaIs(*cover, false));
    // The first advance reaches the last frame. The second would move on or wrap round if the
    // cover were still playing.
    cover->gotoAndPlay(cover->totalFrames() - 1);
    cover->advanceFrame();
    cover->advanceFrame();
    EXPECT_EQ(cover->currentFrame(), cover->totalFrames()) << "the cover stops on its last frame";
}

TEST(ShellArtTest, TweenStepsTowardTheTargetAndSnaps) {
    auto clip = ClipUtility::getNewMovieClip("loader_spinner");
    // The target is 50 away, so a step of 10 covers a fifth of each distance: (6, 8). Four calls
    // reach about (24, 32) and the fifth lands. The last checks compare exactly, so the final step
    // has to set the target itself and not a rounded sum.
    EXPECT_FALSE(ClipUtility::tweenToTarget(*clip, 30, 40, 10));
    EXPECT_NEAR(clip->x(), 6, 1e-9);
    EXPECT_NEAR(clip->y(), 8, 1e-9);
    for (int i = 0; i < 3; ++i) ClipUtility::tweenToTarget(*clip, 30, 40, 10);
    EXPECT_TRUE(ClipUtility::tweenToTarget(*clip, 30, 40, 10));  // the last, shorter step lands
    EXPECT_EQ(clip->x(), 30);
    EXPECT_EQ(clip->y(), 40);
}
