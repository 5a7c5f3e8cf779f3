/*
 * Checks the promotion buttons that AppPromoLoader makes from built-in art, without any picture
 * fetcher, so a loading pass is finished when its call returns. A button takes its art from the
 * failsafe mode and its link from the default URL at the moment it is made, and keeps both through
 * later passes. Showing and removing only change where the button sits in the display tree.
 * Presses are sent as pointer events, and their effects are read from the recorded sounds, the
 * opened links and the console lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/AppPromoLoader.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime_io/RecordingSoundService.h"

using customerGame::utils::AppPromoLoader;
using runtime::display::Container;
using runtime::events::PointerEvent;

namespace {

// A game module with a recording sound service and an outside-link stub, the
// facade, a loader on it and the debug console captured line by line.
class PromoLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game->soundService = sounds;
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        // Records the link instead of opening it and reports success, so the order of entries in
        // opened is the order of effective presses.
        game->openLink = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        loader = std::make_unique<AppPromoLoader>(game->apiHelper.get(), "mirthwick_phone", "android");
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    // A null target ends only this helper, as ASSERT_NE returns from the function it stands in;
    // the calling test is marked failed but carries on. The pointer-down event alone counts as a
    // press, and no release is sent.
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        ASSERT_NE(target, nullptr);
        PointerEvent down(PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> out;
        for (const auto& play : sounds->plays) out.push_back(play.what);
        return out;
    }
    // regex_match must cover the whole line, so a pattern for part of a line needs .* at both
    // ends. Each match adds 1.
    int linesMatching(const std::string& pattern) const {
        const std::regex re(pattern);
        int n = 0;
        for (const auto& line : lines) n += std::regex_match(line, re);
        return n;
    }

    std::shared_ptr<RecordingSoundService> sounds = std::make_shared<RecordingSoundService>();
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    // Built on a raw pointer to the facade that game owns. Being declared after game, it is
    // destroyed first.
    std::unique_ptr<AppPromoLoader> loader;
    std::vector<std::string> opened;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

TEST_F(PromoLoaderTest, LoadingSettlesEveryPlaceWithTheBuiltInArtOfTheMode) {
    struct Case {
        const char* mode;
        const char* art;
    };
    const Case cases[] = {
        {"phone", "splash_failsafe_phone_promo"},
        {"tablet", "splash_failsafe_tablet_promo"},
        {"none", "splash_failsafe_tablet_promo"},
        {"Phone", "splash_failsafe_tablet_promo"},  // any other text counts as "none"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case needs a loader of its own, because a button that exists already would keep the
        // art of the earlier mode.
        AppPromoLoader promos(game->apiHelper.get(), "mirthwick_phone", "android");
        promos.setPromoFailsafeMode(c.mode);
        EXPECT_FALSE(promos.areAllIconsAvailable());
        promos.loadPromoButtonImages();
        EXPECT_TRUE(promos.areAllIconsAvailable());
        for (int n = 1; n <= 3; ++n) {
            ASSERT_NE(promos.promoButton(n), nullptr);
            EXPECT_EQ(promos.promoButton(n)->name(), c.art + std::to_string(n));
        }
    }
}

TEST_F(PromoLoaderTest, AnEmptyDefaultLinkLeavesTheButtonWithoutAPressAndIsLogged) {
    // Place 2 is deliberately left without a default URL between two places that have one.
    loader->setDefaultPromoURL(1, "market://details?id=puzzle");
    loader->setDefaultPromoURL(3, "market://details?id=race");
    loader->loadPromoButtonImages();

    // The pattern ends right after "= ", so it matches only when nothing follows, which is how the
    // empty URL shows up in the log.
    EXPECT_EQ(linesMatching(R"(\d+ \[AppPromoLoader\] \[ERROR\] Can't set link 2: default URL 2 = )"), 1);
    EXPECT_EQ(linesMatching(R"(.*Can't set link [13].*)"), 0);
    // The button exists and can be pressed, but without a link it neither plays the click, nor
    // logs, nor opens anything.
    press(loader->promoButton(2));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(linesMatching(R"(.*Click Promo.*)"), 0);
}

TEST_F(PromoLoaderTest, APressPlaysTheClickAndOpensTheLinkThroughTheFacade) {
    loader->setDefaultPromoURL(1, "market://details?id=puzzle");
    loader->setDefaultPromoURL(3, "market://details?id=race");
    loader->setDefaultPromoURL(4, "market://details?id=nothing");  // no such place
    loader->loadPromoButtonImages();

    // Pressing 3 before 1 shows that each button opens its own link and that the links do not
    // simply come in place order.
    press(loader->promoButton(3));
    press(loader->promoButton(1));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=race", "market://details?id=puzzle"}));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"buttonclick.wav", "buttonclick.wav"}));
    EXPECT_EQ(linesMatching(R"(\d+ \[AppPromoLoader\] Click Promo 3)"), 1);
}

TEST_F(PromoLoaderTest, ALaterPassKeepsTheButtonsAndTheirLinks) {
    loader->setPromoFailsafeMode("phone");
    loader->setDefaultPromoURL(1, "market://details?id=puzzle");
    loader->loadPromoButtonImages();
    // Held so that the pointer comparison after the second pass can tell the same button from a
    // new one that looks alike.
    const auto first = loader->promoButton(1);

    loader->setPromoFailsafeMode("tablet");
    loader->setDefaultPromoURL(1, "market://details?id=other");
    loader->loadPromoButtonImages();
    EXPECT_TRUE(loader->areAllIconsAvailable());
    EXPECT_EQ(loader->promoButton(1), first);
    EXPECT_EQ(loader->promoButton(1)->name(), "splash_failsafe_phone_promo1");
    press(first);
    // The default URL was changed after the button was made, yet the press still opens the earlier
    // link.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=puzzle"});
}

TEST_F(PromoLoaderTest, ShowingPlacesTheButtonOnceAndRemovingKeepsIt) {
    auto strip = std::make_shared<Container>();
    loader->setPromoFailsafeMode("phone");

    // Shown before any pass: the built-in button is made on the spot.
    loader->showPromoButton(2, strip, -28.5, -114.5, 0.4672131);
    loader->showPromoButton(2, strip, -28.5, -114.5, 0.4672131);
    const auto button = loader->promoButton(2);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "splash_failsafe_phone_promo2");
    // The second identical call must not add the button again.
    EXPECT_EQ(strip->numChildren(), 1);
    EXPECT_EQ(button->parent(), strip.get());
    EXPECT_DOUBLE_EQ(button->x(), -28.5);
    EXPECT_DOUBLE_EQ(button->y(), -114.5);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.4672131);
    EXPECT_DOUBLE_EQ(button->scaleY(), 0.4672131);

    // A button already held deeper in the container is not moved up.
    auto outer = std::make_shared<Container>();
    outer->addChild(strip);
    // The button is then a grandchild of outer. Had the loader checked only direct children, it
    // would have moved the button out of strip.
    loader->showPromoButton(2, outer, 1, 2);
    EXPECT_EQ(button->parent(), strip.get());

    loader->showPromoButton(7, strip, 0, 0);  // no such place: only logged
    EXPECT_EQ(strip->numChildren(), 1);

    // The second call finds no button on display and must change nothing.
    loader->removePromoButtons();
    loader->removePromoButtons();
    EXPECT_EQ(strip->numChildren(), 0);
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(loader->promoButton(2), button);

    // The loader kept the button when it was removed, so showing it again brings back the same
    // object.
    loader->showPromoButton(2, strip, 0, 0);
    EXPECT_EQ(strip->getChildAt(0), button);
}

TEST_F(PromoLoaderTest, AButtonThatOutlivesItsLoaderIgnoresPresses) {
    loader->setDefaultPromoURL(1, "market://details?id=puzzle");
    auto strip = std::make_shared<Container>();
    loader->showPromoButton(1, strip, 0, 0);
    auto button = loader->promoButton(1);
    // The test and the strip still own the button, so it outlives the loader. Its press handling
    // must therefore not reach into the destroyed object.
    loader.reset();
    press(button);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
