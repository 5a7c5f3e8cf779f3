/*
 * Checks the built-in banner and full-screen ads: their size and place, which rows a device draws,
 * the close delay, and what a press does. Calls go through the API helper or straight to the ads
 * object it owns. Results are read from the display tree and from the links, sounds, heights and
 * finish notices that the fixture records. Time moves only through loop.advance, so the
 * five-second delay is exact. An interstitial takes the banner away, and its normal end sends one
 * finish notice and brings a new banner.
 */
#include "customerGame/utils/DefaultAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime_io/RecordingSoundService.h"

using customerGame::events::AdDimensionEvent;
using customerGame::utils::DefaultAds;
using runtime::events::Event;

namespace {

// A game module with the real facade and helpers, a manual clock for the
// close timer, recorded links, sounds and bus notices.
class HouseAdsTest : public ::testing::Test {
protected:
    // The sound service is set before the sound manager is made, and the screen size before
    // initExtensions. The ads object is fetched only after initExtensions, and the pointer stays
    // owned by the helper.
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game->soundService = sounds;
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        game->openLink = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        game->deviceIsTablet = false;
        screen(1080, 1920, 3.375);
        game->apiHelper->initExtensions();
        ads = game->apiHelper->defaultAds.get();
        game->apiHelper->addEventListener(AdDimensionEvent::DIMENSIONS, [this](Event& e) {
            const auto& d = dynamic_cast<AdDimensionEvent&>(e);
            // Applies to whatever sends a dimensions notice, including the one a test dispatches
            // by hand, so that one has to carry the flag too.
            EXPECT_TRUE(d.isDefaultAd);
            heights.push_back(d.height);
        });
        game->apiHelper->addEventListener(DefaultAds::INTERSTITIAL_FINISH, [this](Event&) { ++finished; });
    }
    // The sink is shared by the whole process, so the earlier one is put back for the tests that
    // follow.
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    void screen(double width, double height, double upscale) {
        game->screenWidth = width;
        game->screenHeight = height;
        game->upscaleAmount = upscale;
    }
    // Gives null when no interstitial is up, which press() then reports as a failure.
    std::shared_ptr<runtime::display::DisplayObject> part(const std::string& name) const {
        return ads->interstitialGraphic ? ads->interstitialGraphic->getChildByName(name) : nullptr;
    }
    // The event goes straight to the target without a hit test, so even a hidden button can be
    // pressed. That is how the held-back close button is tried. A failed assertion here leaves
    // only this helper, and the calling test goes on.
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        ASSERT_NE(target, nullptr);
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    // Counts the sounds whose name begins with bigclick, whatever follows it.
    int clicks() const {
        int n = 0;
        for (const auto& play : sounds->plays) n += play.what.rfind("bigclick", 0) == 0;
        return n;
    }

    // The order matters: the loop keeps to this clock, and members are destroyed in reverse, so
    // the game with its timers goes before the loop and the clock.
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<RecordingSoundService> sounds = std::make_shared<RecordingSoundService>();
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    DefaultAds* ads = nullptr;
    std::vector<std::string> opened;
    std::vector<double> heights;
    int finished = 0;
    runtime::loop::DebugConsole::Sink previous;
};

// The scale is the smaller of width / 320 and height / 480, and the banner is eight times as wide
// as it is high. For 1000 x 1000 the scale is 1000 / 480 = 2.0833; the frame plus 20 units each
// side is 360 * 2.0833 = 750 wide, so the banner is 93.75 high and starts at (1000 - 750) / 2 =
// 125.
TEST_F(HouseAdsTest, BannerSizeAndPlaceOnEveryScreenShape) {
    struct Case {
        double width, height, paddingTop;
        double bannerWidth, bannerHeight, x, y;
    } cases[] = {
        {1080, 1920, 0, 1080, 135, 0, 0},             // 40 units high, full width
        {1080, 1920, 20, 1080, 135, 0, 67.5},         // below the top padding
        {1536, 2048, 0, 1536, 192, 0, 0},             // squatter: higher, still full width
        // Wider than the screens lay out on (the frame and 20 units each
        // side): the banner spans that much, centred over the frame.
        {1000, 1000, 0, 750, 93.75, 125, 0},
        {1280, 1024, 0, 768, 96, 256, 0},
        // Taller than the screens lay out on (110 units above the frame):
        // the banner starts at that edge, below the border's band.
        {400, 900, 38, 400, 50, 0, 12.5 + 38 * 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        game->handleResize(nullptr, c.width, c.height);
        game->screenPaddingTop = c.paddingTop;
        // Cleared after the resize, because from the second case on the previous banner is still
        // up and reports its height during the resize.
        heights.clear();
        game->apiHelper->showBannerAd();
        ASSERT_TRUE(ads->isShowingBannerAd());
        EXPECT_EQ(ads->banner->parent(), game.get());
        EXPECT_NEAR(ads->banner->width(), c.bannerWidth, 0.01);
        EXPECT_NEAR(ads->banner->height(), c.bannerHeight, 0.01);
        EXPECT_NEAR(ads->banner->x(), c.x, 0.01);
        EXPECT_NEAR(ads->banner->y(), c.y, 0.01);
        ASSERT_EQ(heights.size(), 1u);
        EXPECT_NEAR(heights[0], c.bannerHeight, 0.01);
    }
    // A resize lays the banner on view out again and reports it.
    heights.clear();
    game->handleResize(nullptr, 1080, 1920);
    EXPECT_NEAR(ads->banner->width(), 1080, 0.01);
    EXPECT_NEAR(ads->banner->x(), 0, 0.01);
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_NEAR(heights[0], 135, 0.01);
}

TEST_F(HouseAdsTest, OneBannerAtATimeAndAPressOpensItsPage) {
    game->apiHelper->removeBannerAd();  // none on view: nothing happens
    game->apiHelper->showBannerAd();
    game->apiHelper->showBannerAd();
    int banners = 0;
    // Counts by name among the game's direct children, so a second banner left underneath the
    // first would be found.
    for (const auto& child : game->children()) banners += child->name() == "house_banner";
    EXPECT_EQ(banners, 1);
    press(ads->banner);
    ASSERT_EQ(opened.size(), 1u);
    // The page is named by the sku without its last two letters: grendleQX leads to the page for
    // grendle.
    EXPECT_EQ(opened[0], "https://apps.mirthwick.example/android/" + ads->bannerSku.substr(0, ads->bannerSku.size() - 2));
    EXPECT_TRUE(ads->isShowingBannerAd());  // the banner stays after a press
    EXPECT_EQ(clicks(), 0);
    game->apiHelper->removeBannerAd();
    EXPECT_FALSE(ads->isShowingBannerAd());
    // The banner was the game's only child, so nothing of it may be left behind.
    EXPECT_EQ(game->numChildren(), 0);
}

// The lists hold both device classes, 11 banners and 9 interstitials for each, hence 22 and 18
// rows. Some tablet rows still carry the QX ending, so the class cannot be told from the sku.
TEST_F(HouseAdsTest, EachDeviceClassDrawsOnlyItsOwnRows) {
    struct Case {
        bool tablet;
        std::set<std::string> banners, interstitials;
    } cases[] = {
        {false,
         {"yarrowinQX", "marloftQX", "wombrelQX", "thimbrookQX", "grendleQX", "lumpkitQX", "kavrelQX", "belmorrQX",
          "nestovarQX", "fenwoldQX", "rovalindQX"},
         {"quistorQX", "skellanQX", "grendleQX", "lumpkitQX", "kavrelQX", "belmorrQX", "nestovarQX", "fenwoldQX",
          "rovalindQX"}},
        {true,
         {"yarrowinHD", "marloftHD", "wombrelHD", "thimbrookHD", "grendleQX", "lumpkitQX", "kavrelQX", "belmorrQX",
          "nestovarQX", "fenwoldQX", "rovalindQX"},
         {"quistorHD", "skellanHD", "grendleQX", "lumpkitQX", "kavrelQX", "belmorrQX", "nestovarQX", "fenwoldQX",
          "rovalindQX"}},
    };
    EXPECT_EQ(ads->bannerAds.size(), 22u);
    EXPECT_EQ(ads->interstitialAds.size(), 18u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        game->deviceIsTablet = c.tablet;
        std::set<std::string> banners, interstitials;
        for (int k = 0; k < 40; ++k) {
            // Forty even steps of 0.025 from 0 to 0.975 are finer than one part in 22, so an even
            // pick over the rows reaches each of them. The lambda takes k by value and gives the
            // same number however often it is asked.
            ads->random = [k] { return k / 40.0; };
            ads->showBannerAd();
            banners.insert(ads->bannerSku);
            ads->showInterstitialAd();
            ASSERT_TRUE(ads->isShowingInterstitialAd()) << ads->interstitialSku;
            interstitials.insert(ads->interstitialSku);
            // Taken down in each round so that the next one draws a new ad.
            ads->removeInterstitialAd(false);
        }
        EXPECT_EQ(banners, c.banners);
        EXPECT_EQ(interstitials, c.interstitials);
    }
}

TEST_F(HouseAdsTest, InterstitialHoldsItsCloseButtonForFiveSecondsThenBringsABannerBack) {
    game->apiHelper->showBannerAd();
    // Drops the first banner's report, so the count at the end covers only what follows.
    heights.clear();
    game->apiHelper->showInterstitial();
    ASSERT_TRUE(ads->isShowingInterstitialAd());
    EXPECT_FALSE(ads->isShowingBannerAd());
    EXPECT_EQ(ads->interstitial->parent(), game.get());
    const auto sku = ads->interstitialSku;
    const auto timer = ads->interstitialTimer;
    // The unchanged timer shows that a second request does not restart the five seconds.
    game->apiHelper->showInterstitial();  // one is on view: nothing changes
    EXPECT_EQ(ads->interstitialSku, sku);
    EXPECT_EQ(ads->interstitialTimer, timer);
    EXPECT_FALSE(ads->isShowingBannerAd());

    EXPECT_FALSE(part("close_btn")->visible());
    EXPECT_TRUE(part("clock")->visible());
    press(part("close_btn"));  // held back: not pressable yet
    // One millisecond short of the limit, the button is still held; the next millisecond makes it
    // 5000.
    loop.advance(4999);
    press(part("close_btn"));
    EXPECT_FALSE(part("close_btn")->visible());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(ads->isShowingInterstitialAd());
    loop.advance(1);
    EXPECT_TRUE(part("close_btn")->visible());
    EXPECT_FALSE(part("clock")->visible());

    press(part("close_btn"));
    EXPECT_EQ(finished, 1);
    // One click in all: the two presses made while the button was held back were silent.
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(ads->isShowingInterstitialAd());
    EXPECT_TRUE(ads->isShowingBannerAd());
    EXPECT_EQ(heights.size(), 1u);  // the new banner reports its height
}

// The picture and the button act alike, and neither waits for the close delay. The second round
// starts with the banner that the first one brought back.
TEST_F(HouseAdsTest, AnEarlyPressOnGetItOpensTheStoreAndEndsTheInterstitial) {
    for (const char* target : {"getit", "ad"}) {
        SCOPED_TRACE(target);
        opened.clear();
        finished = 0;
        game->apiHelper->showInterstitial();
        loop.advance(1000);
        // Copied before the press, since the press ends the ad.
        const auto sku = ads->interstitialSku;
        press(part(target));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], "https://apps.mirthwick.example/android/" + sku.substr(0, sku.size() - 2));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(ads->isShowingInterstitialAd());
        EXPECT_TRUE(ads->isShowingBannerAd());
        // Goes well past the five seconds, so a timer still running would fire on an ad that is
        // gone.
        loop.advance(10000);  // the stopped timer finds nothing
    }
}

TEST_F(HouseAdsTest, InterstitialLayoutKeepsGetItClearOfTheBottom) {
    struct Case {
        double height;  // device pixels, at 2 pixels per unit
        double paddingTop, paddingBottom;
    } cases[] = {{1200, 0, 0}, {1200, 12, 0}, {640, 0, 10}};  // 600 units high; 320 units: too short for both
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        screen(640, c.height, 2);
        // The art is moved right by 10 units, 20 pixels, and its background starts at -10 units,
        // which puts the background's left edge at pixel 0.
        game->OFFSCREEN_LEFT = -10;
        game->screenPaddingTop = c.paddingTop;
        game->screenPaddingBottom = c.paddingBottom;
        ads->showInterstitialAd();
        const auto bg = part("bg");
        const auto ad = part("ad");
        const auto getit = part("getit");
        EXPECT_DOUBLE_EQ(ads->interstitialGraphic->x(), 20);
        EXPECT_DOUBLE_EQ(ads->interstitialGraphic->scaleX(), 2);
        EXPECT_DOUBLE_EQ(bg->x(), -10);
        EXPECT_NEAR(bg->width(), 320, 1e-9);
        EXPECT_NEAR(bg->height(), c.height / 2, 1e-9);
        // The spare height is what the picture and the button leave over. Half of it, rounded
        // down, goes between them, unless that would push the button below its lowest place. On a
        // screen too short for both, the spare height is 0 and the lowest place may win, so the
        // button can overlap the picture.
        const double free = std::max(0.0, bg->height() - ad->height() - getit->height());
        const double lowest = bg->height() - getit->height() - c.paddingBottom;
        const double expected = std::min(ad->y() + ad->height() + std::floor(free / 2), lowest);
        EXPECT_NEAR(getit->y(), expected, 1e-9);
        EXPECT_LE(getit->y() + getit->height(), bg->height() - c.paddingBottom + 1e-9);

        // A banner notice while it is shown lays it out again from the art's own places.
        const double adY = ad->y();
        game->adAreaHeight = 40;
        // The notice is 80 pixels, which is the 40 units of adAreaHeight at this scale. It is sent
        // twice: a layout that added to the current place would end at adY + 80.
        AdDimensionEvent notice(AdDimensionEvent::DIMENSIONS, 80, true, true);
        game->apiHelper->dispatchEvent(notice);
        game->apiHelper->dispatchEvent(notice);
        EXPECT_DOUBLE_EQ(ad->y(), adY + 40);
        ads->removeInterstitialAd(false);
        // Put back so that the next case starts from the same ad area.
        game->adAreaHeight = 50;
    }
}

TEST_F(HouseAdsTest, AnInterstitialThatCannotBeBuiltEndsAtOnce) {
    // Both values of the device flag get a row without art, so the draw cannot find a usable one
    // on either class.
    ads->interstitialAds = {{"missingQX", false, "", "", ""}, {"missingQX", true, "", "", ""}};
    game->apiHelper->showInterstitial();
    // Whoever waits for the finish notice must still get it, exactly once, or the flow would hang.
    // The timer id stays 0 because none was started.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->isShowingInterstitialAd());
    EXPECT_TRUE(ads->isShowingBannerAd());
    EXPECT_EQ(ads->interstitialTimer, 0u);
}

}  // namespace
