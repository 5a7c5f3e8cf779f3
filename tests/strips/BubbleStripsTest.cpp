#include <gtest/gtest.h>

#include <cmath>

#include "StripsFixture.h"
#include "art/ScopedSymbol.h"
#include "customerGame/models/BubbleThumbArt.h"
#include "customerGame/models/ScrollingBGSet.h"
#include "customerGame/models/ScrollingBubbleSet.h"
#include "customerGame/models/ScrollingBubbleStyleSet.h"
#include "customerGame/models/ScrollingBubbleTailSet.h"
#include "customerGame/models/ScrollingFontSet.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

using customerGame::models::BubbleThumbArt;
using customerGame::models::ScrollingSet;
using runtime::display::Clip;

namespace {

class BubbleStrips : public strips_test::StripsFixture {
protected:
    static Clip& part(Clip& bubble, const char* name) {
        return *dynamic_cast<Clip*>(bubble.getChildByName(name).get());
    }
};

TEST_F(BubbleStrips, KindAndTailThumbsPickTheirFrames) {
    struct Case {
        int kind;
        int kindBg;   // background frame in the kind strip
        int kindTail; // 0: hidden
        int tailBg;   // background frame in the tail strip
    };
    const Case cases[] = {{1, 1, 1, 1}, {2, 1, 2, 1}, {4, 1, 4, 1}, {5, 2, 0, 2}, {6, 3, 0, 3},
                          {7, 4, 1, 4}, {8, 6, 0, 5}, {9, 7, 0, 5}};
    for (const auto& c : cases) {
        auto kind = BubbleThumbArt::kindThumb(c.kind);
        EXPECT_EQ(part(*kind, "bg").currentFrame(), c.kindBg) << "kind " << c.kind;
        EXPECT_EQ(part(*kind, "tail").visible(), c.kindTail != 0) << "kind " << c.kind;
        if (c.kindTail) {
            EXPECT_EQ(part(*kind, "tail").currentFrame(), c.kindTail) << "kind " << c.kind;
        }
        EXPECT_FALSE(kind->getChildByName("bubble_txt")->visible());
        auto tail = BubbleThumbArt::tailThumb(c.kind, 1);
        EXPECT_EQ(part(*tail, "bg").currentFrame(), c.tailBg) << "kind " << c.kind;
    }
    // Tailed kinds: odd positions keep the style, even ones take its second
    // form; the shout always shows frame 5; position 9 and the text-only kinds show none.
    EXPECT_EQ(part(*BubbleThumbArt::tailThumb(3, 3), "tail").currentFrame(), 3);
    EXPECT_EQ(part(*BubbleThumbArt::tailThumb(3, 4), "tail").currentFrame(), 7);
    EXPECT_EQ(part(*BubbleThumbArt::tailThumb(7, 1), "tail").currentFrame(), 5);
    EXPECT_FALSE(part(*BubbleThumbArt::tailThumb(2, 9), "tail").visible());
    EXPECT_FALSE(part(*BubbleThumbArt::tailThumb(8, 1), "tail").visible());

    // The tail table: mirrored on 3 and 7, turned on 4 to 8.
    auto three = BubbleThumbArt::tailThumb(1, 3);
    EXPECT_LT(part(*three, "tail").scaleX(), 0);
    EXPECT_LT(part(*three, "tail").x(), 0);
    EXPECT_GT(part(*three, "tail").y(), 0);
    EXPECT_DOUBLE_EQ(part(*BubbleThumbArt::tailThumb(1, 8), "tail").rotation(), -90);
    EXPECT_DOUBLE_EQ(part(*BubbleThumbArt::tailThumb(1, 6), "tail").rotation(), 180);
    EXPECT_DOUBLE_EQ(part(*BubbleThumbArt::tailThumb(1, 1), "tail").scaleX(), 1);
    EXPECT_DOUBLE_EQ(three->scaleX(), 0.2);
    EXPECT_DOUBLE_EQ(three->x(), 28);
}

TEST_F(BubbleStrips, CaptionsSitOnTheirEdgesAndCorners) {
    // Every picture keeps 2.5 units clear of the 57-unit thumb's edges (52 across).
    constexpr double near = 2.5, far = 57 - 2.5;
    // The full-width bar: across the thumb, at the top for 1 and the bottom for 2.
    for (int n : {1, 2}) {
        auto bar = BubbleThumbArt::tailThumb(5, n);
        const auto b = bar->getBounds(nullptr);
        EXPECT_NEAR(b.width, 52, 0.5);
        EXPECT_NEAR(b.height, 52 * 0.3, 0.5);
        EXPECT_NEAR(n == 1 ? b.y : b.y + b.height, n == 1 ? near : far, 0.5) << n;
    }
    // The corner box in top-left, top-right, bottom-left, bottom-right order.
    const struct {
        int n;
        bool right, bottom;
    } corners[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, true, true}};
    for (const auto& c : corners) {
        auto box = BubbleThumbArt::tailThumb(6, c.n);
        const auto b = box->getBounds(nullptr);
        EXPECT_NEAR(c.right ? b.x + b.width : b.x, c.right ? far : near, 0.5) << c.n;
        EXPECT_NEAR(c.bottom ? b.y + b.height : b.y, c.bottom ? far : near, 0.5) << c.n;
    }
    // The kind strip shows both captions at the top; the corner one at the left.
    const auto bar = BubbleThumbArt::kindThumb(5)->getBounds(nullptr);
    EXPECT_NEAR(bar.y, near, 0.5);
    EXPECT_NEAR(bar.width, 52, 0.5);
    const auto corner = BubbleThumbArt::kindThumb(6)->getBounds(nullptr);
    EXPECT_NEAR(corner.x, near, 0.5);
    EXPECT_NEAR(corner.width, 52 * 0.6, 0.5);
    // Any other kind: its longer side is 52 and it stands in the thumb's middle.
    for (int kind : {1, 4, 7, 8}) {
        const auto balloon = BubbleThumbArt::kindThumb(kind)->getBounds(nullptr);
        EXPECT_NEAR(std::max(balloon.width, balloon.height), 52, 0.5) << kind;
        EXPECT_NEAR(balloon.x + balloon.width / 2, 28.5, 0.5) << kind;
        EXPECT_NEAR(balloon.y + balloon.height / 2, 28.5, 0.5) << kind;
    }
}

TEST_F(BubbleStrips, PlacedBubblesAreDrawnUprightAndFitted) {
    // Stand-ins for placed bubbles: a wide box, the same box turned, a tall box.
    const auto box = [](double w, double h) {
        auto clip = std::make_shared<runtime::display::Container>();
        auto shape = std::make_shared<runtime::display::Shape>();
        shape->graphics().beginFill(0x2B2238);
        shape->graphics().drawRect(-w / 2, -h / 2, w, h);
        shape->graphics().endFill();
        clip->addChild(shape);
        return clip;
    };
    auto wide = box(200, 100);
    auto turned = box(200, 100);
    turned->setRotation(45);
    turned->setScaleX(1.5);
    turned->setScaleY(1.5);
    auto tall = box(60, 150);
    auto clips = std::make_shared<customerGame::models::ScrollingBubbleSet::ClipList>();
    clips->assign({wide, turned, tall});
    auto strip = ScrollingSet::create<customerGame::models::ScrollingBubbleSet>(
        game.get(), game->gameStage, list({1767000000001.0, 1767000000002.0, 1767000000003.0}), 0, clips);
    EXPECT_DOUBLE_EQ(strip->clip->x(), 136);

    const auto extentOf = [&](int slot) {
        auto* bitmap = dynamic_cast<runtime::display::Bitmap*>(strip->thumbs[slot]->content.get());
        EXPECT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->bitmapData()->width(), 114);  // 57 units at 2 pixels each
        EXPECT_DOUBLE_EQ(bitmap->scaleX(), 0.5);
        return drawnExtent(*bitmap->bitmapData());
    };
    const auto w = extentOf(0);
    EXPECT_NEAR(w.width(), 114, 2);    // a wide one fills the width...
    EXPECT_NEAR(w.top + w.height() / 2.0, 57, 2);  // ...centred down
    const auto t = extentOf(1);
    EXPECT_LT(t.width(), w.width() - 4);  // turned: upright but smaller
    EXPECT_NEAR(t.width() / double(t.height()), 2, 0.1);
    const auto h = extentOf(2);
    EXPECT_NEAR(h.height(), 114, 2);  // a tall one fills the height against the left edge
    EXPECT_LE(h.left, 1);

    // The identifier goes out whole.
    tapStripItem(*strip, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "selectBubble");
    EXPECT_EQ(sent[0].sku, "1767000000003");
    strip->destroy();
    EXPECT_EQ(strip->clipArray, nullptr);
    EXPECT_EQ(wide->parent(), nullptr);  // the scene's clips are drawn, never taken
}

TEST_F(BubbleStrips, FontsFollowTheirPlaceInTheList) {
    auto fonts = list({"Hey Gorgeous", "Bramblyn Regular", "Source Sans Pro Bold", "Another Face"});
    auto strip = ScrollingSet::create<customerGame::models::ScrollingFontSet>(game.get(), game->gameStage, fonts, -1);
    // By index: the first thumb is the first sample whatever the name.
    auto* first = strip->thumbs[0]->content->asContainer();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getChildByName("sample_txt"), nullptr);
    auto* fourth = strip->thumbs[3]->content->asContainer();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->numChildren(), 0);  // a fourth font gets an empty thumb
    for (const auto& thumb : strip->thumbs) EXPECT_FALSE(thumb->isSelected);  // -1 highlights none
    tapStripItem(*strip, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "changeFont");
    EXPECT_EQ(sent[0].sku, "Hey Gorgeous");
    strip->destroy();
}

TEST_F(BubbleStrips, KindAndTailStripsReportNumbers) {
    auto kinds = list({1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto style = ScrollingSet::create<customerGame::models::ScrollingBubbleStyleSet>(game.get(), game->gameStage, kinds, 4);
    for (std::size_t k = 0; k < style->thumbs.size(); ++k) {
        EXPECT_EQ(style->thumbs[k]->isSelected, style->panelIndexes[k] == 4);
    }
    tapStripItem(*style, 5);
    style->destroy();
    auto tails = ScrollingSet::create<customerGame::models::ScrollingBubbleTailSet>(game.get(), game->gameStage,
                                                                                    list({1, 2, 3, 4}), 0, 6);
    tapStripItem(*tails, 3);
    tails->destroy();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "changeBubbleStyle");
    EXPECT_EQ(sent[0].sku, "6");
    EXPECT_EQ(sent[1].type, "changeBubblePosition");
    EXPECT_EQ(sent[1].sku, "4");
}

TEST_F(BubbleStrips, BackgroundStripOpensAtTheCategoryItShows) {
    const auto categories = game->gameData->getBackgroundCategories();
    const struct {
        const char* what;
        double selected;
        double holderX;
    } cases[] = {
        {"outside", 0, 0},
        {"patterns", 2, 0},
        {"a pack", 6, -67 * 6},
        {"the last pack: pulled back to the end", 19, 320 - 10 - 67 * 20.0},
    };
    for (const auto& c : cases) {
        auto items = std::make_shared<strips_test::Items>(categories.begin(), categories.end());
        auto strip = ScrollingSet::create<customerGame::models::ScrollingBGSet>(game.get(), game->gameStage, items,
                                                                                c.selected);
        EXPECT_NEAR(strip->holder->x(), c.holderX, 1e-6) << c.what;
        EXPECT_DOUBLE_EQ(strip->selectedPanelIndex, c.selected) << c.what;
        for (std::size_t k = 0; k < strip->thumbs.size(); ++k) {
            EXPECT_EQ(strip->thumbs[k]->isSelected, strip->panelIndexes[k] == c.selected) << c.what;
        }
        strip->destroy();
    }
    // Built-in categories show their buttons, packs their pictures; a tap asks for the grid.
    auto items = std::make_shared<strips_test::Items>(categories.begin(), categories.end());
    auto strip = ScrollingSet::create<customerGame::models::ScrollingBGSet>(game.get(), game->gameStage, items, 0);
    EXPECT_NE(strip->thumbs[0]->content->asContainer()->getChildByName("sky"), nullptr);
    EXPECT_NE(strip->thumbs[3]->content->asContainer()->getChildByName("emblem"), nullptr);
    tapStripItem(*strip, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "showScroller");
    EXPECT_EQ(sent[0].category, categories[3]);
    EXPECT_EQ(sent[0].sku, std::nullopt);
    strip->destroy();
}

}  // namespace
