/*
 * Checks how GameModule::handleResize turns a window size in pixels into a scale, visible bounds
 * and paddings, measured against a frame of 320 by 480 units. The fixture collects DebugConsole
 * lines, so a test can check the messages as well as the resulting fields. The navigation offset
 * must be set before the resize that is to use it. Two tests resize the same module again to pin
 * down which paddings carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/UserData.h"
#include "customerGame/events/AdOffsetEvent.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

using customerGame::core::GameModule;
using customerGame::data::UserData;
using runtime::loop::DebugConsole;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // and its lines are destroyed.
        previous = DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override { DebugConsole::setSink(previous); }
    void navOffset(bool on) {
        if (!game.userData) game.userData = std::make_shared<UserData>(&game);
        game.userData->shouldOffsetForNav = on;
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    GameModule game;
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
};

}  // namespace

TEST_F(LayoutTest, WorkedScreenSizes) {
    // At 1080x1920 the scale is 1080 / 320 = 3.375 and the height 1920 / 3.375 = 568.9 units; half
    // of the spare 88.9, taken outward to a whole number, gives -45 and 525. The spare room stops
    // at 110 units above and below and 20 at each side, so 400x900, with 120 spare at each end,
    // gives -110 and 590.
    const struct {
        double w, h;
        bool nav;
        // The navigation offset takes 45 units from the bottom: at 1080x2340 the bound goes from
        // 587 to 542, and screenHeight to 2340 - 45 * 3.375 = 2188.125.
        double scale, top, bottom, left, right, padTop, padBottom, screenHeight;
    } cases[] = {
        {320, 480, false, 1, 0, 480, 0, 320, 0, 0, 480},
        {1080, 1920, false, 3.375, -45, 525, 0, 320, 0, 0, 1920},
        // Desktop windows as they stand: landscape and short ones show the
        // whole frame, scaled by their height, with margins at the sides.
        {1920, 1080, false, 2.25, 0, 480, -20, 340, 0, 0, 1080},
        {1280, 1024, false, 1024.0 / 480, 0, 480, -20, 340, 0, 0, 1024},
        {960, 640, false, 640.0 / 480, 0, 480, -20, 340, 0, 0, 640},
        {400, 900, false, 1.25, -110, 590, 0, 320, 38, 38, 900},
        {1080, 2340, false, 3.375, -107, 587, 0, 320, 38, 38, 2340},
        {1080, 2340, true, 3.375, -107, 542, 0, 320, 36, 38, 2188.125},
        {1080, 2640, false, 3.375, -110, 590, 0, 320, 38, 38, 2640},
        {1080, 2160, false, 3.375, -80, 560, 0, 320, 35, 38, 2160},
        {1080, 1080, false, 2.25, 0, 480, -20, 340, 0, 0, 1080},
    };
    for (const auto& c : cases) {
        // Each row gets a new module, because paddings can survive a resize and would leak into
        // the next size.
        GameModule fresh;
        if (c.nav) {
            fresh.userData = std::make_shared<UserData>(&fresh);
            fresh.userData->shouldOffsetForNav = true;
        }
        fresh.handleResize(nullptr, c.w, c.h);
        const std::string label = std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)) + (c.nav ? " nav" : "");
        EXPECT_DOUBLE_EQ(fresh.upscaleAmount, c.scale) << label;
        EXPECT_EQ(fresh.OFFSCREEN_TOP, c.top) << label;
        EXPECT_EQ(fresh.OFFSCREEN_BOTTOM, c.bottom) << label;
        EXPECT_EQ(fresh.OFFSCREEN_LEFT, c.left) << label;
        EXPECT_EQ(fresh.OFFSCREEN_RIGHT, c.right) << label;
        EXPECT_EQ(fresh.screenPaddingTop, c.padTop) << label;
        EXPECT_EQ(fresh.screenPaddingBottom, c.padBottom) << label;
        EXPECT_DOUBLE_EQ(fresh.screenHeight, c.screenHeight) << label;
        EXPECT_EQ(fresh.screenWidth, c.w) << label;
    }
}

TEST_F(LayoutTest, OffsetsAndLogLines) {
    game.handleResize(nullptr, 1080, 1920);
    EXPECT_EQ(game.appLeftOffset, 0);
    // Centring the scaled frame leaves (1920 - 480 * 3.375) / 2 = 150 pixels above it.
    EXPECT_EQ(game.appTopOffset, 150);
    EXPECT_TRUE(logged("W/H: 1080/1920.  Upscale = 3.375, Offset = 150"));
    EXPECT_TRUE(logged("OFFSCREEN TOP: -45, BOTTOM: 525"));

    lines.clear();
    game.handleResize(nullptr, 1080, 2640);
    EXPECT_TRUE(logged("TOO TALL! SET TO MAX: -110, 590"));
    EXPECT_TRUE(logged("NOTCHED.  Pad Top: 38, Pad Bottom: 38"));

    lines.clear();
    game.handleResize(nullptr, 1080, 1080);
    EXPECT_TRUE(logged("[[ SQUARE DEVICE ]] Change the upscale amount from 3.375 to 2.25"));
    EXPECT_TRUE(logged("TOO WIDE! SET TO MAX: -20, 340"));
    EXPECT_TRUE(logged("Also do Left/Right in case of square devices = LEFT: -20, RIGHT: 340"));
}

// The second resize moves the bottom bound from 560 to 515, yet both paddings stay as the first
// one set them.
TEST_F(LayoutTest, PaddingsKeepTheirValuesOnAShortLayout) {
    game.handleResize(nullptr, 1080, 2160);
    EXPECT_EQ(game.screenPaddingTop, 35);
    navOffset(true);
    game.handleResize(nullptr, 1080, 2160);  // ratio falls to 1.859
    EXPECT_EQ(game.OFFSCREEN_BOTTOM, 515);
    EXPECT_EQ(game.screenPaddingTop, 35);
    EXPECT_EQ(game.screenPaddingBottom, 38);
}

TEST_F(LayoutTest, BannerOffsetRaisesTheTopPaddingButNeverLowersTheLayoutsOwn) {
    game.handleResize(nullptr, 1080, 2340);  // own top padding 38
    // The event carries pixels: 67.5 / 3.375 is 20 units, which is below the layout's own 38, so
    // only adY changes. The later 170.4375 pixels are 50.5 units, which become a padding of 51.
    customerGame::events::AdOffsetEvent low(customerGame::events::AdOffsetEvent::OFFSET, 3.375 * 20);
    game.adjustTopPadding(low);
    EXPECT_EQ(game.adY, 20);
    EXPECT_EQ(game.screenPaddingTop, 38);
    customerGame::events::AdOffsetEvent high(customerGame::events::AdOffsetEvent::OFFSET, 3.375 * 50.5);
    game.adjustTopPadding(high);
    EXPECT_EQ(game.screenPaddingTop, 51);
    EXPECT_TRUE(logged("ADJUST TOP PADDING: 170.4375 --> 51"));
    game.handleResize(nullptr, 1080, 2340);  // a later layout keeps the larger banner offset
    EXPECT_EQ(game.screenPaddingTop, 51);
}

TEST_F(LayoutTest, NavigationBarCoverFollowsTheOffsetSetting) {
    game.blackBorder = wendmoor::api::utils::ClipUtility::getNewMovieClip("border_overlay");
    auto navcover = game.blackBorder->getChildByName("navcover");
    navOffset(true);
    game.handleResize(nullptr, 1080, 2340);
    EXPECT_TRUE(navcover->visible());
    EXPECT_NEAR(navcover->height(), 45, 1e-9);
    // The cover starts at the raised bottom bound, 587 - 45, and fills the 45 units given up.
    EXPECT_EQ(navcover->y(), 542);
    navOffset(false);
    game.handleResize(nullptr, 1080, 2340);
    EXPECT_FALSE(navcover->visible());
    EXPECT_EQ(navcover->y(), 587);
}
