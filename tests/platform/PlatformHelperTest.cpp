/*
 * Exercises picture sharing and ad display through the game's facade, watching console lines, ad
 * notices and the display children of one game module. Sharing hands a file to an external opener
 * process, so those tests run a task loop until the outcome is logged. The ad tests put either the
 * live helper, started by initExtensions, or a separately built ExtensionDebugHelper in front of
 * the house ads in defaultAds. A debug helper without ad support sends failure notices to the
 * facade, and the live helper answers such notices with house ads. Simulated ads advance on
 * enter-frame broadcasts, so their tests count ticks instead of waiting.
 */
#include "customerGame/utils/ExtensionAndroidHelper.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "customerGame/utils/ExtensionDebugHelper.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/ShareSheet.h"
#include "runtime_io/LoopQueue.h"
#include "runtime_io/TempDir.h"

using customerGame::events::AdDimensionEvent;
using customerGame::utils::ExtensionDebugHelper;
using runtime::events::Event;

namespace {

// Leaves initExtensions to the individual tests, because the live helper it starts answers failure
// notices with house ads. A test that wants to see the bare notices must not call it. The expected
// sizes of the simulated ads further down depend on the screen size and upscaleAmount set here.
class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setSink hands back the sink it replaces. The lambda captures this fixture, so TearDown
        // has to restore the old sink before the fixture is destroyed.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        game->deviceIsTablet = false;
        game->screenWidth = 1080;
        game->screenHeight = 1920;
        game->upscaleAmount = 3.375;
        // Notices are kept in order of arrival and with repeats, so a test can compare the whole
        // sequence and not just whether a notice came.
        for (const char* type : {"interstitialFinish", "staticInterstitialFinish", "interstitialFail",
                                 "staticInterstitialFail", "bannerFail"}) {
            game->apiHelper->addEventListener(type, [this](Event& e) { notices.push_back(e.type()); });
        }
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }
    // Looks for a substring in everything logged since SetUp, so callers can leave out whatever
    // precedes the message in its line.
    bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::vector<std::string> lines;
    std::vector<std::string> notices;
    runtime::loop::DebugConsole::Sink previous;
};

TEST_F(PlatformHelperTest, AShareWritesThePictureAloneAndOpensIt) {
    TempDir dir;
    LoopQueue loop;
    // Stands in for the desktop's opener: notes the one argument it was given.
    const auto opener = dir / "opener.sh";
    // The script writes to a .tmp name and renames it afterwards, so opened.txt never exists half
    // written. printf '%s' adds no newline, and && lets the rename run only after a successful
    // write.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "opened.txt").string() << ".tmp\" && mv \""
                          << (dir / "opened.txt").string() << ".tmp\" \"" << (dir / "opened.txt").string() << "\"\n";
    ::chmod(opener.c_str(), 0700);
    // The sheet must be in place before initExtensions, which logs that sharing is not supported
    // when the game has none.
    game->shareSheet = std::make_shared<runtime::platform::ShareSheet>(dir / "Shared", loop.poster(),
                                                                       runtime::platform::DesktopOpener(opener.string()));
    game->apiHelper->initExtensions();
    auto picture = std::make_shared<runtime::display::PixelBuffer>(12, 9, false, 0xFFAA3322);
    game->apiHelper->shareImage(picture, "Look at my scene", 10, 20);
    const auto shared = game->shareSheet->lastFile();
    ASSERT_FALSE(shared.empty());
    EXPECT_EQ(shared.parent_path(), dir / "Shared");
    EXPECT_TRUE(std::filesystem::exists(shared));
    // Completed once the opener has done its work and exited.
    ASSERT_TRUE(loop.runUntil([&] { return logged("Share completed."); }));
    EXPECT_TRUE(std::filesystem::exists(dir / "opened.txt"));
    std::string argument;
    std::getline(std::ifstream(dir / "opened.txt"), argument);
    EXPECT_EQ(argument, shared.string());

    // Nothing to share or no service: nothing happens and the caller hears nothing.
    game->apiHelper->shareImage(nullptr, "");
    // The sheet is dropped after initExtensions has already run with one, so this covers a service
    // that disappears later, not one that was absent from the start.
    game->shareSheet.reset();
    game->apiHelper->shareImage(picture, "");
    game->apiHelper->showAppSettings();
    EXPECT_FALSE(game->apiHelper->androidHelper->openDeviceApplicationSettings());
}

// /bin/false ignores its arguments and exits with status 1, which makes the failure predictable.
// The logged reason names the opener's path and that status, and the completion message must not
// appear as well.
TEST_F(PlatformHelperTest, AShareWhoseOpenerFailsIsReportedAsAFailureWithTheReason) {
    TempDir dir;
    LoopQueue loop;
    game->shareSheet = std::make_shared<runtime::platform::ShareSheet>(dir / "Shared", loop.poster(),
                                                                       runtime::platform::DesktopOpener("/bin/false"));
    game->apiHelper->initExtensions();
    game->apiHelper->shareImage(std::make_shared<runtime::display::PixelBuffer>(12, 9, false, 0xFFAA3322), "");
    ASSERT_TRUE(loop.runUntil([&] { return logged("Share failed."); }));
    EXPECT_TRUE(logged("3:Error sharing: /bin/false exited with status 1"));
    EXPECT_FALSE(logged("Share completed."));
}

TEST_F(PlatformHelperTest, TheLiveHelperAnswersAndRoutesEveryAdToTheHouseAds) {
    game->apiHelper->initExtensions();
    auto& bus = *game->apiHelper;
    EXPECT_TRUE(bus.canShowAds());
    EXPECT_TRUE(bus.isAdAvailable());
    EXPECT_FALSE(bus.supportsAdConsent());
    EXPECT_TRUE(logged("Sharing is not supported."));
    EXPECT_TRUE(logged("CameraRollHelper is not supported."));
    bus.setAdConsent(true, true, false);
    bus.showBannerAd();
    EXPECT_TRUE(bus.defaultAds->isShowingBannerAd());
    bus.hideBannerAd();
    EXPECT_FALSE(bus.defaultAds->isShowingBannerAd());
    // The failure notices of a missing network answer with the house ads.
    bus.broadcastEvent("bannerFail");
    EXPECT_TRUE(bus.defaultAds->isShowingBannerAd());
    bus.broadcastEvent("staticInterstitialFail");
    EXPECT_TRUE(bus.isShowingInterstitial());
    bus.showAd();  // one is open: no second
    int interstitials = 0;
    // Each comparison adds 0 or 1. The staticInterstitialFail broadcast opened one interstitial
    // and showAd must not add another, so the sum is 1.
    for (const auto& child : game->children()) interstitials += child->name() == "house_interstitial";
    EXPECT_EQ(interstitials, 1);
}

TEST_F(PlatformHelperTest, DebugHelperFlagsDecideBetweenHouseAdsAndFailureNotices) {
    // The house ads alone: no live helper answers the failure notices.
    game->apiHelper->defaultAds = std::make_shared<customerGame::utils::DefaultAds>(game.get());
    // Support alone decides where a request goes: in the second row no ad is available, yet the
    // house ads are still reached. In the third row showAd gives interstitialFail,
    // showInterstitial gives staticInterstitialFail, and showBannerAd and refreshBannerAd give one
    // bannerFail each. Removing or hiding the banner adds no notice, which makes four.
    struct Case {
        bool supported, available;
        bool canShow, isAvailable;
        std::vector<std::string> notices;
        bool reachesHouseAds;
    } cases[] = {
        {true, true, true, true, {}, true},
        {true, false, true, false, {}, true},
        {false, true, false, false, {"interstitialFail", "staticInterstitialFail", "bannerFail", "bannerFail"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.supported) + std::to_string(c.available));
        notices.clear();
        // The house ads belong to the shared facade and outlive the debug helper of each case, so
        // whatever the previous case left open is closed first.
        game->apiHelper->defaultAds->removeInterstitialAd(false);
        game->apiHelper->defaultAds->removeBannerAd();
        ExtensionDebugHelper debug(game.get());
        debug.isHeyzapSupported = c.supported;
        debug.isHeyzapAdAvailable = c.available;
        EXPECT_EQ(debug.canShowAds(), c.canShow);
        EXPECT_EQ(debug.isAdAvailable(), c.isAvailable);
        EXPECT_FALSE(debug.supportsAdConsent());
        debug.showAd();
        EXPECT_EQ(game->apiHelper->isShowingInterstitial(), c.reachesHouseAds);
        // Closes the ad opened by showAd, so that the next check can only be met by
        // showInterstitial itself.
        game->apiHelper->defaultAds->removeInterstitialAd(false);
        debug.showInterstitial();
        EXPECT_EQ(game->apiHelper->isShowingInterstitial(), c.reachesHouseAds);
        game->apiHelper->defaultAds->removeInterstitialAd(false);
        debug.showBannerAd();
        debug.refreshBannerAd();
        EXPECT_EQ(game->apiHelper->defaultAds->isShowingBannerAd(), c.reachesHouseAds);
        debug.removeBannerAd();
        debug.hideBannerAd();
        EXPECT_FALSE(game->apiHelper->defaultAds->isShowingBannerAd() && c.reachesHouseAds);
        EXPECT_EQ(notices, c.notices);
        debug.saveToCameraRoll(nullptr, "x");
        EXPECT_TRUE(logged("(Debug, Save To Camera Roll)"));
    }
}

TEST_F(PlatformHelperTest, SimulatedAdCountsDown150TicksThenSendsItsNotice) {
    // The kind "reward" selects the interstitial notices, while "interstitial" and the empty kind
    // select the staticInterstitial ones. debugAdSuccess then chooses between Finish and Fail.
    struct Case {
        const char* kind;
        bool success;
        const char* notice;
    } cases[] = {
        {"reward", true, "interstitialFinish"},
        {"interstitial", true, "staticInterstitialFinish"},
        {"reward", false, "interstitialFail"},
        {"", false, "staticInterstitialFail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        notices.clear();
        ExtensionDebugHelper debug(game.get());
        debug.debugAdSuccess = c.success;
        // This first ad gets one tick before it is replaced, so the timer value of 0 checked below
        // proves a restart and not just a fresh helper.
        debug.showDebugAd("other");
        runtime::display::DisplayObject::broadcastEnterFrame();
        debug.showDebugAd(c.kind);  // replaces the first without a notice and starts over
        ASSERT_NE(debug.debugAdClip, nullptr);
        EXPECT_EQ(debug.debugAdClip->parent(), game.get());
        EXPECT_EQ(debug.debugAdTimer, 0);
        EXPECT_EQ(debug.debugAdTextField->text(), "5");
        EXPECT_NEAR(debug.debugAdClip->width(), 1080, 1e-9);
        // Sends ticks 1 to 149. Five counts over 150 ticks make 30 ticks a count, so the text has
        // gone from 5 to 1 and the notice is still one tick away.
        for (int tick = 1; tick < 150; ++tick) runtime::display::DisplayObject::broadcastEnterFrame();
        EXPECT_EQ(debug.debugAdTextField->text(), "1");
        EXPECT_TRUE(notices.empty());
        runtime::display::DisplayObject::broadcastEnterFrame();
        EXPECT_EQ(debug.debugAdClip, nullptr);
        EXPECT_EQ(game->numChildren(), 0);
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    }
}

TEST_F(PlatformHelperTest, SimulatedBannerSpansTheScreenTopAndReportsItsHeight) {
    std::vector<double> heights;
    game->apiHelper->addEventListener(AdDimensionEvent::DIMENSIONS, [&](Event& e) {
        // Casting to a reference throws std::bad_cast if the event is of another type, so a wrong
        // event cannot pass unnoticed.
        const auto& d = dynamic_cast<AdDimensionEvent&>(e);
        EXPECT_FALSE(d.isDefaultAd);
        heights.push_back(d.height);
    });
    game->screenPaddingTop = 30;  // not applied to the simulation
    ExtensionDebugHelper debug(game.get());
    debug.showDebugBannerAd();
    debug.showDebugBannerAd();
    EXPECT_EQ(game->numChildren(), 1);
    ASSERT_NE(debug.debugBannerClip, nullptr);
    EXPECT_DOUBLE_EQ(debug.debugBannerClip->width(), 1080);
    // 168.75 is 50 times the upscaleAmount of 3.375.
    EXPECT_DOUBLE_EQ(debug.debugBannerClip->height(), 168.75);
    EXPECT_DOUBLE_EQ(debug.debugBannerClip->x(), 0);
    EXPECT_DOUBLE_EQ(debug.debugBannerClip->y(), 0);
    // The second call leaves a single banner on the game but reports the height again, hence two
    // equal entries.
    EXPECT_EQ(heights, (std::vector<double>{168.75, 168.75}));
    debug.removeDebugBannerAd();
    EXPECT_EQ(game->numChildren(), 0);
}

}  // namespace
