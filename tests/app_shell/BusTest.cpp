/*
 * Exercises the event bus and the ad facade that share one APIHelper. Listeners write each
 * delivery into the global call list, while the console sink collects the log lines, so a test can
 * compare both the order of calls and the text logged. The fixture builds the helper without its
 * extensions, which is why ad requests fail until a test calls initExtensions. Other tests replace
 * the clock or the screen metrics to steer the refresh interval and the device class.
 */
#include "customerGame/utils/APIHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/UserData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/AdOffsetEvent.h"
#include "customerGame/utils/AppPromoLoader.h"
#include "runtime/events/Event.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

using customerGame::core::GameModule;
using customerGame::events::AdDimensionEvent;
using customerGame::events::AdOffsetEvent;
using customerGame::utils::APIHelper;
using runtime::events::Event;
using runtime::loop::DebugConsole;

namespace {

// Shared by all listeners so that the order between them shows; SetUp empties it because it
// outlives each test.
std::vector<std::string> calls;

// Subscribes with its own address as the owner, so it must stay at that address while subscribed
// and call destroy before it is freed in the middle of a send.
struct Listener {
    Listener(std::string n, APIHelper* b) : name(std::move(n)), bus(b) {}
    std::string name;
    APIHelper* bus = nullptr;
    // Optional action run after the call is recorded, used to send or unsubscribe from inside a
    // delivery.
    std::function<void()> extra;
    void onEvent(Event& e) {
        calls.push_back(name + ":" + e.type());
        if (extra) extra();
    }
    void subscribe(const std::string& type) { bus->addEventListener(type, this, &Listener::onEvent); }
    void destroy() { bus->removeListenersOf(this); }
};

class BusTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        wendmoor::api::utils::Tracer::reset();
        // The sink captures the fixture, so TearDown has to put the previous one back before the
        // fixture goes away.
        previous = DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game.apiHelper = std::make_shared<APIHelper>(&game);
        bus = game.apiHelper.get();
    }
    void TearDown() override { DebugConsole::setSink(previous); }
    GameModule game;
    // Not an owner: the helper is kept alive by game.apiHelper.
    APIHelper* bus = nullptr;
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
};

}  // namespace

TEST_F(BusTest, DeliveryOrderDuplicatesAndNesting) {
    Listener a{"a", bus}, b{"b", bus}, c{"c", bus};
    a.subscribe("ping");
    b.subscribe("ping");
    a.subscribe("ping");  // kept once
    c.subscribe("pong");
    b.extra = [&] {
        // The size is 2 here because a:ping and b:ping are already recorded, so the nested send
        // happens once, on this first ping.
        if (calls.size() == 2) bus->broadcastEvent("pong");  // delivered at once, inside the send
    };
    bus->broadcastEvent("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:ping", "b:ping", "c:pong"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Broadcast an event: ping", "Broadcast an event: pong"}));

    bus->broadcastEvent("nobody");  // still logged
    EXPECT_EQ(lines.back(), "Broadcast an event: nobody");

    b.extra = nullptr;
    // Removal goes by type, object and method together, so b's subscription with the same method
    // stays.
    bus->removeEventListener("ping", &a, &Listener::onEvent);
    bus->removeEventListener("ping", &c, &Listener::onEvent);  // not subscribed: nothing happens
    calls.clear();
    bus->broadcastEvent("ping");
    EXPECT_EQ(calls, std::vector<std::string>{"b:ping"});
}

TEST_F(BusTest, OwnerDestroyedEarlierInTheSameSendIsNotCalled) {
    auto doomed = std::make_unique<Listener>("doomed", bus);
    Listener killer{"killer", bus};
    Listener after{"after", bus};
    killer.subscribe("go");
    doomed->subscribe("go");
    after.subscribe("go");
    // The killer subscribed first and therefore runs before the doomed listener, whose turn in
    // this send is still to come when it is freed.
    killer.extra = [&] {
        doomed->destroy();
        doomed.reset();  // freed while the send still runs
    };
    bus->broadcastEvent("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"killer:go", "after:go"}));
}

TEST_F(BusTest, BubblingFlagChangesNothingAndTypedEventsKeepTheirPayload) {
    double seen = -1;
    bus->addEventListener(AdDimensionEvent::DIMENSIONS, [&](Event& e) {
        seen = dynamic_cast<AdDimensionEvent&>(e).height;
    });
    AdDimensionEvent quiet(AdDimensionEvent::DIMENSIONS, 120, true, false);
    bus->dispatchEvent(quiet);
    EXPECT_EQ(seen, 120);
    AdDimensionEvent loud(AdDimensionEvent::DIMENSIONS, 90, true, true);
    bus->dispatchEvent(loud);
    EXPECT_EQ(seen, 90);

    // Set on the original only to show that clone does not carry the text over, while height,
    // isDefaultAd and the bubbling flag do pass to the copy.
    loud.text = "set";
    auto copy = loud.clone();
    auto& typed = dynamic_cast<AdDimensionEvent&>(*copy);
    EXPECT_EQ(typed.height, 90);
    EXPECT_TRUE(typed.isDefaultAd);
    EXPECT_TRUE(typed.bubbles());
    EXPECT_EQ(typed.text, "");
    AdOffsetEvent offset(AdOffsetEvent::OFFSET, 30, true);
    EXPECT_EQ(dynamic_cast<AdOffsetEvent&>(*offset.clone()).y, 30);
}

TEST_F(BusTest, FacadeWithoutHelperSendsFailureNotices) {
    Listener l{"l", bus};
    // Each of the three ad requests below reports its failure under its own event type, so the
    // order of the calls list shows which request sent which notice.
    for (const char* type : {"bannerFail", "staticInterstitialFail", "interstitialFail"}) l.subscribe(type);
    EXPECT_FALSE(bus->supportsAdConsent());
    EXPECT_FALSE(bus->canShowAds());
    EXPECT_FALSE(bus->isAdAvailable());
    bus->showBannerAd();
    bus->showInterstitial();
    bus->showAd();
    bus->showInterstitial(true);  // straight to the house ads: no failure notice
    bus->removeBannerAd();
    bus->setAdConsent(true);
    bus->shareImage(nullptr, "t", 5, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"l:bannerFail", "l:staticInterstitialFail", "l:interstitialFail"}));
    EXPECT_FALSE(bus->isShowingInterstitial());
}

TEST_F(BusTest, RefreshOnlyWhenDueAndRecordsIt) {
    game.userData = std::make_shared<customerGame::data::UserData>(&game);
    double now = 1'000'000;
    game.userData->setClock([&] { return now; });
    Listener l{"l", bus};
    l.subscribe("bannerFail");
    bus->refreshBannerAd();
    // Taken as a baseline, so the test depends only on whether later calls add a notice.
    const auto afterFirst = calls.size();
    bus->refreshBannerAd();  // just refreshed: not due, nothing at all
    EXPECT_EQ(calls.size(), afterFirst);
    // The clock counts milliseconds and the interval is in seconds; one second more puts the
    // refresh clearly past due.
    now += 1000 * (customerGame::data::UserData::BANNER_REFRESH_SECONDS + 1);
    bus->refreshBannerAd();
    EXPECT_EQ(calls.size(), afterFirst + 1);
}

TEST_F(BusTest, ExtensionsAndGameKeyFollowTheDeviceClass) {
    // At 200 dpi this is 6.5 by 4.875 inches, and the root of 42.25 + 23.77 is about 8.125.
    game.screenMetrics = [] { return GameModule::ScreenMetrics{1300, 1300 * 0.75, 200}; };  // 8.125" diagonal
    EXPECT_EQ(bus->getGameSKU(), "mirthwick_tablet");
    // 390 / 100 and 520 / 100 give 3.9 by 5.2 inches; the limit itself counts as a tablet.
    game.screenMetrics = [] { return GameModule::ScreenMetrics{390, 520, 100}; };  // exactly 6.5"
    EXPECT_TRUE(game.isTablet());
    EXPECT_EQ(lines[lines.size() - 3], "Check if this device is a tablet:  390x520 @ 100dpi.");
    EXPECT_EQ(lines[lines.size() - 2], "-- 3.9\" x 5.2\" -- Diagonal = 6.5\"");
    EXPECT_EQ(lines.back(), "-- Probably a Tablet.");
    // About 2.45 by 4.36 inches, a diagonal near 5, which falls below the limit.
    game.screenMetrics = [] { return GameModule::ScreenMetrics{1080, 1920, 440}; };
    EXPECT_EQ(bus->getGameSKU(), "mirthwick_phone");
    // The flag wins over the metrics, which still describe the phone.
    game.deviceIsTablet = true;
    EXPECT_EQ(bus->getGameSKU(), "mirthwick_tablet");

    bus->initExtensions();
    ASSERT_NE(bus->androidHelper, nullptr);
    ASSERT_NE(bus->promoLoader, nullptr);
    ASSERT_NE(bus->defaultAds, nullptr);
    EXPECT_EQ(bus->promoLoader->gameSKU, "mirthwick_tablet");
    EXPECT_TRUE(bus->canShowAds());
    EXPECT_TRUE(bus->isAdAvailable());
    EXPECT_FALSE(bus->supportsAdConsent());
    Listener l{"l", bus};
    l.subscribe("bannerFail");
    bus->showBannerAd();  // handled by the helper: no failure notice
    EXPECT_TRUE(calls.empty());
}
