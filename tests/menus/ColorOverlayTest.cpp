/*
 * Checks how the colour panel turns a worn shirt's sku into tint buttons, palettes and tint
 * choices. A test adds shirt rows of its own, builds a sku from a tag and four channel colours,
 * shows the panel for it and then presses buttons or swatches at their places on the stage.
 * Choices come back as events on the helper's bus and are collected in picks. The palette moves
 * only when updateScreen is called, so a test that needs it on screen has to run the frames first.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../strips/ClothingArtStandIn.h"
#include "../strips/StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/models/ColorOverlay.h"
#include "runtime/display/Clip.h"

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::events::ColorEvent;
using customerGame::models::ColorOverlay;

namespace {

// The overlay gets raw pointers to game and record, so both have to outlive it.
class ColorOverlays : public strips_test::StripsFixture {
protected:
    // The bus listener is in place before the overlay exists, so no choice can go unrecorded. The
    // reference cast throws if another event type arrives under this name.
    void SetUp() override {
        StripsFixture::SetUp();
        game->OFFSCREEN_TOP = 0;
        game->OFFSCREEN_BOTTOM = 480;
        game->adAreaHeight = 50;
        game->clothingData = std::make_shared<ClothingData>(game.get());
        game->apiHelper->addEventListener(ColorEvent::SET_TINT_GROUP, [this](runtime::events::Event& e) {
            picks.push_back(dynamic_cast<ColorEvent&>(e));
        });
        overlay = std::make_unique<ColorOverlay>(game.get(), game->gameStage, &record);
    }
    // The overlay goes first, while the game and stage it was built on are still there.
    void TearDown() override {
        overlay->destroy();
        StripsFixture::TearDown();
    }

    // A shirt row of our own tinting the given channels.
    std::shared_ptr<ClothingItem> shirt(const std::string& tag, std::array<bool, 4> tints) {
        return addShirtRow(tag, tints, "overlaytest_");
    }
    // The row has to be added with shirt() before this is called, because the lookup result is
    // dereferenced at once. The tint code is appended straight after the tag.
    std::string sku(const std::string& tag, std::array<double, 4> c) {
        return tag + clothing().generateTintCode(*clothing().getItemFromSKU(tag), c[0], c[1], c[2], c[3]);
    }
    void show(const std::string& s, bool pulse = false) { art.run([&] { overlay->showColorPanel(s, pulse); }); }
    std::shared_ptr<runtime::display::DisplayObject> button(int k) {
        return overlay->colorpanel->getChildByName("color" + std::to_string(k));
    }
    // The target's bounds are read once, before the press goes down, so the release lands on the
    // same spot even if the press moves or removes the target. Bounds are in stage coordinates, so
    // a target that is still off screen would be pressed off screen.
    void pressOn(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        const auto r = target->getBounds(game->gameStage.get());
        down(r.x + r.width / 2, r.y + r.height / 2);
        up(r.x + r.width / 2, r.y + r.height / 2);
    }

    customerGame::data::WorkerData record;
    std::unique_ptr<ColorOverlay> overlay;
    std::vector<ColorEvent> picks;
    strips_test::ClothingArtStandIn art;
};

// Places are 41 units apart, counted up from y 123, and a hidden channel leaves no gap. With
// channels 1 and 3 tinted, channel 1 sits at 123 and channel 3 at 123 - 41 = 82, where channel 2
// would otherwise be.
TEST_F(ColorOverlays, ButtonsPackDownwardPastUntintedAndForcedChannels) {
    shirt("ov_one", {true, false, false, false});
    shirt("ov_onethree", {true, false, true, false});
    auto forced = shirt("ov_forced", {true, true, true, true});
    // The row ties a white channel 1 to a black channel 2. The sku shown below has 0xFFFFFF in
    // channel 1, so channel 2 is settled by the match and gets no button, although the shirt tints
    // it.
    forced->colorForceMatch = std::make_shared<const std::vector<ClothingItem::ColorForceRow>>(
        std::vector<ClothingItem::ColorForceRow>{{1, 0xFFFFFF, 2, 0x000000}});
    shirt("ov_decal", {false, true, false, true});
    const struct {
        std::string tag;
        std::array<double, 4> y;  // -1: hidden
    } cases[] = {
        {"ov_one", {123, -1, -1, -1}},
        {"ov_onethree", {123, -1, 82, -1}},
        {"ov_forced", {123, -1, 82, 41}},
        {"ov_decal", {-1, 123, -1, 82}},
    };
    for (const auto& c : cases) {
        show(sku(c.tag, {0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000}));
        EXPECT_TRUE(overlay->colorpanel->visible());
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(button(k)->visible(), c.y[k - 1] >= 0) << c.tag << " channel " << k;
            if (c.y[k - 1] >= 0) { EXPECT_DOUBLE_EQ(button(k)->y(), c.y[k - 1]) << c.tag << " channel " << k; }
        }
    }
    // These are the values left by the last case, ov_decal. Its channel 1 is not tinted, so it
    // reads -1 although the sku was built with white there.
    EXPECT_DOUBLE_EQ(overlay->currentColor2, 0x00FF00);
    EXPECT_DOUBLE_EQ(overlay->currentColor1, -1);

    // The hint sits on the lowest place whichever button is there.
    show(sku("ov_decal", {0, 0x00FF00, 0, 0xFF0000}), true);
    ASSERT_NE(overlay->hiliter, nullptr);
    EXPECT_DOUBLE_EQ(overlay->hiliter->y(), 123);
    show(sku("ov_decal", {0, 0x00FF00, 0, 0xFF0000}), false);
    EXPECT_EQ(overlay->hiliter, nullptr);

    show("no_such_item");
    EXPECT_FALSE(overlay->colorpanel->visible());
    EXPECT_TRUE(hasError("Error with showing color panel for no_such_item, hide it instead."));
}

TEST_F(ColorOverlays, PalettesLayOutInCentredRowsBelowTheBanner) {
    auto limited = shirt("ov_limited", {true, true, false, false});
    // Channel 1 may only use these four colours. Two of them are worn: the first by channel 1
    // itself, the third by channel 2.
    limited->limitColor1 = std::make_shared<const std::vector<std::uint32_t>>(
        std::vector<std::uint32_t>{0x111111, 0x222222, 0x00FF00, 0x444444});
    show(sku("ov_limited", {0x111111, 0x00FF00, 0, 0}));
    pressOn(button(1));
    ASSERT_EQ(overlay->colorSwatches.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // A short row is centred by shifting it half the width of its missing swatches. A full row
        // of seven starts at 6, three are missing here, and 6 + 3 * 45 / 2 = 73.5.
        EXPECT_DOUBLE_EQ(overlay->colorSwatches[i]->x(), 73.5 + 45.0 * i);
        EXPECT_DOUBLE_EQ(overlay->colorSwatches[i]->y(), overlay->colorSwatches[0]->y());
    }
    const auto mark = [&](std::size_t i, const char* name) {
        return overlay->colorSwatches[i]->getChildByName(name)->visible();
    };
    // The owned mark follows only the channel whose palette is open, while othercolor marks a
    // colour worn on either channel.
    EXPECT_TRUE(mark(0, "owned"));
    EXPECT_TRUE(mark(0, "othercolor"));
    EXPECT_FALSE(mark(2, "owned")) << "channel 2's colour in channel 1's palette";
    EXPECT_TRUE(mark(2, "othercolor"));
    EXPECT_FALSE(mark(1, "othercolor"));
    EXPECT_FALSE(mark(3, "unavailable"));

    // A second channel's button while a palette is open only closes it.
    pressOn(button(2));
    EXPECT_FALSE(overlay->colorPalette->visible());
    pressOn(button(2));
    ASSERT_TRUE(overlay->colorPalette->visible());
    EXPECT_EQ(overlay->colorPaletteColor, 2);
    ASSERT_EQ(overlay->colorSwatches.size(), 63u) << "the main palette";
    // Nine rows of seven from x 6, nudged down by half the spare height: (285 - 255) / 2.
    EXPECT_DOUBLE_EQ(overlay->colorSwatches[0]->x(), 6);
    EXPECT_DOUBLE_EQ(overlay->colorSwatches[0]->y(), 50 + 15);
    EXPECT_DOUBLE_EQ(overlay->colorSwatches[62]->x(), 6 + 6 * 45);
    EXPECT_DOUBLE_EQ(overlay->colorSwatches[62]->y(), 50 + 8 * 29 + 15);
    EXPECT_EQ(countLines("Vertical Space Available: 285, Used: 255, Nudge: 15"), 1);

    // It slides in from -340 and rests at 0 on the ninth frame.
    EXPECT_DOUBLE_EQ(overlay->colorPalette->x(), -340);
    for (int f = 0; f < 8; ++f) overlay->updateScreen();
    EXPECT_LT(overlay->colorPalette->x(), 0);
    overlay->updateScreen();
    EXPECT_DOUBLE_EQ(overlay->colorPalette->x(), 0);
}

TEST_F(ColorOverlays, ASwatchTapSendsOneTintChoiceAndClosesThePalette) {
    shirt("ov_pick", {true, false, true, false});
    const std::string worn = sku("ov_pick", {0xFFFFFF, 0, 0x0000FF, 0});
    show(worn);
    pressOn(button(3));
    ASSERT_FALSE(overlay->colorSwatches.empty());
    // The slide takes nine frames, so ten leave the palette at rest and the swatch's bounds on the
    // stage.
    for (int f = 0; f < 10; ++f) overlay->updateScreen();
    // Read before the press, because the press takes the palette down.
    const auto expected = overlay->colorPaletteData[5];
    pressOn(overlay->colorSwatches[5]);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].sku, worn);
    EXPECT_EQ(picks[0].whichColor, 3);
    // The picked colour travels in colorValue whichever channel it is for. Channel 3 is named by
    // whichColor, and colorValue3 stays at -1.
    EXPECT_EQ(picks[0].colorValue, expected);
    EXPECT_EQ(picks[0].colorValue2, -1);
    EXPECT_EQ(picks[0].colorValue3, -1);
    EXPECT_EQ(picks[0].colorValue4, -1);
    EXPECT_TRUE(overlay->colorSwatches.empty());
    EXPECT_EQ(overlay->colorPalette->parent(), nullptr);
}

}  // namespace
