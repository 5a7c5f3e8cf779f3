/*
 * Checks the prop strip and the character category strip: how a prop drawing is fitted into its
 * thumb, which thumb gets a pack badge and what a tap sends. Each strip is built on the game
 * stage, tapped through the fixture's tapStripItem and destroyed at the end of its test. The taps
 * reach the fixture's sent list by way of its event listeners, so the entries follow tap order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "StripsFixture.h"
#include "art/ScopedSymbol.h"
#include "customerGame/models/ScrollingCharacterSet.h"
#include "customerGame/models/ScrollingPropSet.h"

using customerGame::models::ScrollingPropSet;
using customerGame::models::ScrollingSet;

namespace {

class FigureStrips : public strips_test::StripsFixture {};

// A prop drawing of `frames` frames, w by h from (10, -5).
art::ArtLibrary::Build propArt(int frames, double w, double h) {
    // Captures by value, because the builder runs after propArt has returned.
    return [=](art::SymbolBuilder& s) {
        s.frames(frames);
        s.shape("body").fill(0x3A8ACB).noOutline().rect(10, -5, w, h);
    };
}

TEST_F(FigureStrips, PropThumbsFitAndPickTheirFrame) {
    const struct {
        int frames;
        double w, h;
        int frame;
        double width, height;
    } cases[] = {
        {1, 200, 100, 1, 52, 26}, {3, 40, 80, 3, 26, 52}, {5, 30, 30, 3, 52, 52}, {4, 10, 10, 1, 52, 52},
        {2, 300, 60, 1, 52, 10.4},
    };
    // The longer side becomes 52 and the other keeps the ratio: 300 by 60 gives 52 by 60 * 52 /
    // 300 = 10.4, and 10 by 10 is enlarged. The centre must be (28, 28) although the drawing
    // starts at (10, -5).
    for (const auto& c : cases) {
        art::ScopedSymbol symbol("prop_strip_fixture", propArt(c.frames, c.w, c.h));
        auto thumb = ScrollingPropSet::propThumb("strip_fixture");
        EXPECT_EQ(thumb->currentFrame(), c.frame) << c.frames;
        const auto b = thumb->getBounds(nullptr);
        EXPECT_NEAR(b.width, c.width, 1e-6) << c.frames;
        EXPECT_NEAR(b.height, c.height, 1e-6) << c.frames;
        EXPECT_NEAR(b.x + b.width / 2, 28, 1e-6) << c.frames;
        EXPECT_NEAR(b.y + b.height / 2, 28, 1e-6) << c.frames;
    }
}

TEST_F(FigureStrips, NoPropComesFirstWithoutABadgeAndSendsNull) {
    const auto& props = game->gameData->props;
    const auto packProp = std::find_if(props.begin(), props.end(), [](const auto& p) { return p.customerPack.has_value(); });
    ASSERT_NE(packProp, props.end());
    std::optional<art::ScopedSymbol> art;
    // Held in an optional outside the if, so that an added drawing lives until the test ends.
    if (!art::ArtLibrary::instance().has("prop_" + packProp->sku)) art.emplace("prop_" + packProp->sku, propArt(1, 20, 20));
    auto strip = ScrollingSet::create<ScrollingPropSet>(game.get(), game->gameStage, list({nullptr, packProp->sku}), -1);
    EXPECT_DOUBLE_EQ(strip->screenWidth, 320 - 36);
    EXPECT_EQ(strip->thumbs[0]->themeClip, nullptr);
    ASSERT_NE(strip->thumbs[1]->themeClip, nullptr);
    EXPECT_EQ(strip->thumbs[1]->themeClip->currentFrameLabel(), *packProp->customerPack);
    tapStripItem(*strip, 0);
    tapStripItem(*strip, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "changeProp");
    EXPECT_EQ(sent[0].sku, std::nullopt);
    EXPECT_EQ(sent[1].sku, packProp->sku);
    strip->destroy();
}

TEST_F(FigureStrips, CharacterCategoriesAskForTheirGrid) {
    const auto categories = game->gameData->getCharacterCategories();
    auto strip = ScrollingSet::create<customerGame::models::ScrollingCharacterSet>(
        game.get(), game->gameStage, std::make_shared<strips_test::Items>(categories.begin(), categories.end()), 0);
    EXPECT_NE(strip->thumbs[0]->content->asContainer()->getChildByName("front_head"), nullptr);
    tapStripItem(*strip, 0);
    tapStripItem(*strip, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "showScroller");
    EXPECT_EQ(sent[0].category, "mine");
    // Item 2 must exist, so the category list needs at least three entries.
    EXPECT_EQ(sent[1].category, categories[2]);
    EXPECT_EQ(sent[1].sku, std::nullopt);
    strip->destroy();
}

}  // namespace
