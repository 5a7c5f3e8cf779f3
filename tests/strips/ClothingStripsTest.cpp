/*
 * Checks the strips that choose clothes, body colours, freckles and saved outfits by building them
 * over made-up shirt rows, tapping items and comparing the events that come out. The fixture's
 * listeners copy events into sent, and the tests read it after tapStripItem. Rows, limits and
 * packs have to be set before make, because creating a strip draws its thumbs and picks their
 * first colours. Those colours live in a TintGroupsColorSet that the test owns and the strip
 * shares, so both sides can look at it or change it. The tests finish with destroy, and some then
 * check what the strip has let go of.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "ClothingArtStandIn.h"
#include "StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ScrollingBodySet.h"
#include "customerGame/models/ScrollingBookmarkSet.h"
#include "customerGame/models/ScrollingClothingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::TintGroupsColorSet;
using customerGame::data::WorkerData;
using customerGame::models::ScrollingBodySet;
using customerGame::models::ScrollingBookmarkSet;
using customerGame::models::ScrollingClothingSet;
using customerGame::models::ScrollingSet;
using customerGame::models::ScrollingThumb;

namespace {

// Fixture rows of the clothing catalogue, drawn by stand-in part art, and the
// clothing and outfit events recorded.
class ClothingStrips : public strips_test::StripsFixture {
protected:
    // The base SetUp has to come first, since the managers and listeners added here are built on
    // its game and apiHelper.
    void SetUp() override {
        StripsFixture::SetUp();
        game->clothingData = std::make_shared<ClothingData>(game.get());
        game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());
        game->bookmarkManager = std::make_shared<customerGame::managers::BookmarkManager>(game.get());
        using customerGame::events::BookmarkEvent;
        using customerGame::events::ChangeClothingEvent;
        // The empty second value is the category, which a clothing event does not carry; sku and
        // clothingType keep their own fields.
        game->apiHelper->addEventListener(ChangeClothingEvent::CHANGE_CLOTHING, [this](runtime::events::Event& e) {
            auto& c = dynamic_cast<ChangeClothingEvent&>(e);
            sent.push_back({c.type(), std::nullopt, c.sku, c.clothingType});
        });
        // The three outfit events share one handler and are told apart by the recorded type. Their
        // bookmarkID is stored in the sku field, so outfit tests read identifiers from sku.
        for (const auto& type :
             {BookmarkEvent::SAVE_BOOKMARK, BookmarkEvent::LOAD_BOOKMARK, BookmarkEvent::LOAD_NEWEST}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                auto& b = dynamic_cast<BookmarkEvent&>(e);
                sent.push_back({b.type(), std::nullopt, b.bookmarkID, std::nullopt});
            });
        }
    }


    // A shirt row of our own; `tints` says which of the four slots it tints.
    std::shared_ptr<ClothingItem> shirt(const std::string& tag, std::array<bool, 4> tints = {true, true, false, false}) {
        return addShirtRow(tag, tints, "striptest_");
    }

    // A strip made again after each stand-in part is added, so its arguments are copied, never moved.
    template <class T, class... Args>
    std::shared_ptr<T> make(const Args&... args) {
        std::shared_ptr<T> strip;
        // The lambda runs again after each part that had to be stood in for. A create that throws
        // never reaches the assignment, so the strip returned comes from the attempt that found
        // all its art.
        art.run([&] {
            if (strip) strip->destroy();
            strip = ScrollingSet::create<T>(game.get(), game->gameStage, args...);
        });
        return strip;
    }

    // The tag with the colour codes of the four colours.
    std::string coded(const std::string& tag, std::array<double, 4> c) {
        // The row must already be in the catalogue, because the lookup result is dereferenced
        // unchecked. The code comes from generateTintCode itself, so the tests pin down which
        // colours are sent and not how they are spelled.
        return tag + clothing().generateTintCode(*clothing().getItemFromSKU(tag), c[0], c[1], c[2], c[3]);
    }
    // Finds the slot now showing an item, or -1 when it is not on display. Slots and items differ
    // once a strip opens further along: opened at item 4, item 7 is in slot 3.
    int slotOf(const ScrollingSet& strip, int item) {
        for (std::size_t k = 0; k < strip.panelIndexes.size(); ++k) {
            if (strip.panelIndexes[k] == item) return static_cast<int>(k);
        }
        return -1;
    }

    strips_test::ClothingArtStandIn art;
};

TEST_F(ClothingStrips, NoneItemHasTheNonePictureNoBadgeAndTakesTheSlotOff) {
    auto packShirt = shirt("striptest_pack");
    // The pack is set through the shared row before the strip exists, because the badge is chosen
    // while the thumbs are made.
    packShirt->customerPack = "wombrel";
    auto strip = make<ScrollingClothingSet>(list({"", "striptest_pack"}), std::make_shared<TintGroupsColorSet>("jacket"),
                                            "male", "jacket", 0xFF0000, 0);
    EXPECT_DOUBLE_EQ(strip->screenWidth, 320 - 36);
    EXPECT_EQ(strip->thumbs[0]->themeClip, nullptr);
    ASSERT_NE(strip->thumbs[1]->themeClip, nullptr);
    EXPECT_EQ(strip->thumbs[1]->themeClip->currentFrameLabel(), "wombrel");
    EXPECT_TRUE(strip->thumbs[0]->isSelected);
    tapStripItem(*strip, 0);
    ASSERT_EQ(sent.size(), 1u);
    // Taking a garment off is an ordinary clothes update with an empty sku, so clothingType is
    // what says which slot to clear.
    EXPECT_EQ(sent[0].type, "updateClothes");
    EXPECT_EQ(sent[0].sku, "");
    EXPECT_EQ(sent[0].clothingType, "jacket");
    strip->destroy();
}

// The stand-in garment fills its box to the corners, so its torso picture
// reaches under the badge: a pack item is drawn smaller toward the top-left,
// just clear of it, and the same item without a pack keeps the whole box.
TEST_F(ClothingStrips, APackItemsPictureLeavesTheBadgeCornerClearAndOthersKeepTheWholeBox) {
    shirt("striptest_plain");
    shirt("striptest_pack")->customerPack = "wombrel";
    auto strip = make<ScrollingClothingSet>(list({"striptest_plain", "striptest_pack"}),
                                            std::make_shared<TintGroupsColorSet>("shirt"), "male", "shirt", 0xFF0000, 0);
    // The checks inside are EXPECT because ASSERT cannot be used in a lambda that returns a value.
    // A null picture is stopped by the ASSERT_TRUE below, before anything dereferences it.
    const auto pictureOf = [&](int slot) {
        auto bitmap = std::dynamic_pointer_cast<runtime::display::Bitmap>(strip->thumbs[slot]->content);
        EXPECT_NE(bitmap, nullptr);
        return bitmap;
    };
    const auto plain = pictureOf(0), pack = pictureOf(1);
    ASSERT_TRUE(plain && pack);
    // The longer side is 52 units, which in a 57-unit thumb leaves 2.5 on either side.
    EXPECT_NEAR(std::max(plain->width(), plain->height()), 52, 0.5);
    // scaleClearOf gives 1 for a picture already clear of the disc and less when it would have to
    // shrink. This first check proves the garment really reaches the badge; without it the pack
    // checks below could pass with nothing to avoid.
    EXPECT_LT(ClothingData::scaleClearOf(*plain, ScrollingThumb::badgeDisc()), 1)
        << "the plain picture would reach under a badge";
    const double side = std::max(pack->width(), pack->height());
    // The shrunk side must land between 31.2 and 51 units: visibly smaller than the plain 52, yet
    // not reduced to a speck.
    EXPECT_LT(side, 51);
    EXPECT_GT(side, 52 * 0.6);
    EXPECT_NEAR(pack->x(), plain->x(), 0.5) << "shrunk toward its top-left corner";
    EXPECT_NEAR(pack->y(), plain->y(), 0.5);
    EXPECT_DOUBLE_EQ(ClothingData::scaleClearOf(*pack, ScrollingThumb::badgeDisc()), 1);
    // No seen pixel of it lies under the badge.
    const auto disc = ScrollingThumb::badgeDisc();
    const auto& pixels = *pack->bitmapData();
    int under = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            // Turns a pixel into thumb units, using its centre so that the test does not lean
            // toward one edge. At a scale of 0.5, pixel 10 lies 5.25 units from the picture's left
            // edge.
            const double bx = pack->x() + (x + 0.5) * pack->scaleX(), by = pack->y() + (y + 0.5) * pack->scaleY();
            // The top byte is the alpha. Pixels below 0x50, or 80 of 255, are too faint to count,
            // so a soft edge brushing the disc does not fail the test.
            if ((pixels.getPixel32(x, y) >> 24) >= 0x50 && std::hypot(bx - disc.x, by - disc.y) < disc.radius) ++under;
        }
    EXPECT_EQ(under, 0);
    // The badge sits inside the box, in its lower right corner.
    EXPECT_GT(disc.x - disc.radius, 57 / 2.0);
    EXPECT_LE(disc.x + disc.radius, 57);
    EXPECT_LE(disc.y + disc.radius, 57);
    strip->destroy();
}

TEST_F(ClothingStrips, FirstSightColoursComeFromThePaletteAtTheSlotCorrectedToLimitsAndStay) {
    // Twelve tinting shirts opened at item 4, so slot k shows item 4 + k: item i takes palette
    // i mod 20 + 1 (or its holiday bonus) read from its slot number, not its position.
    auto items = std::make_shared<strips_test::Items>();
    for (int i = 0; i < 12; ++i) items->push_back("striptest_s" + std::to_string(i));
    // Rows are added from 11 down to 0 while the item list runs upward, so colours that followed
    // the order of adding would not match those that follow the item number.
    for (int i = 11; i >= 0; --i) shirt("striptest_s" + std::to_string(i), {true, true, true, true});
    // The catalogue hands out const rows, so the cast is needed to change one in place. Both
    // changes come before make, because a first colour, once remembered, is not picked again.
    const auto row = [&](int i) {
        return std::const_pointer_cast<ClothingItem>(clothing().getItemFromSKU("striptest_s" + std::to_string(i)));
    };
    row(7)->limitColor1 = std::make_shared<const std::vector<std::uint32_t>>(std::vector<std::uint32_t>{0x123456});
    row(5)->tintHolidayBonus = 7;
    auto memory = std::make_shared<TintGroupsColorSet>("shirt");
    auto strip = make<ScrollingClothingSet>(items, memory, "male", "shirt", 0xFF0000, 4);
    std::map<int, std::array<double, 4>> wanted;
    for (int i : {5, 7, 8}) {
        const int s = slotOf(*strip, i);
        // Items 5, 7 and 8 sit in slots 1, 3 and 4.
        ASSERT_EQ(s, i - 4);
        // Item 5 uses palette 7 from its bonus instead of 5 + 1 = 6; items 7 and 8 have no bonus
        // and use palettes 8 and 9.
        const auto& palette = clothing().getHolidayPalette(i == 5 ? 7 : i % 20 + 1);
        auto& want = wanted[i];
        // The four colours are neighbours in the palette, starting at the slot number and wrapping
        // at the end. Item 7 in slot 3 takes entries 3, 4, 5 and 6; with a palette of five those
        // would be 3, 4, 0 and 1.
        for (int k = 0; k < 4; ++k) want[k] = palette[static_cast<std::size_t>(s + k) % palette.size()];
        // A limit list with a single colour forces that colour, and it applies to the first colour
        // alone; the other three stay as the palette gave them.
        if (i == 7) want[0] = 0x123456;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(memory->get(k + 1, i), want[k]) << i << " slot " << k + 1;
        sent.clear();
        tapStripItem(*strip, i);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].sku, coded("striptest_s" + std::to_string(i), want)) << i;
        EXPECT_EQ(sent[0].clothingType, "shirt");
    }
    // Drawn again from another slot, an item keeps its colours.
    const auto shown = strip->panelIndexes;
    for (const auto& [i, want] : wanted) {
        // Two slots along, the palette would be read from another entry: item 5 moves from slot 1
        // to slot 3. Unchanged colours therefore show that the memory was used and not a fresh
        // pick.
        const int other = (slotOf(*strip, i) + 2) % strip->numPanels;
        strip->panelIndexes[static_cast<std::size_t>(other)] = i;
        art.run([&] { strip->updatePanel(other); });
        for (int k = 0; k < 4; ++k) EXPECT_EQ(memory->get(k + 1, i), want[k]) << i << " after redraw";
        // Puts the item list back so that slotOf finds the next item where the strip first had it.
        strip->panelIndexes = shown;
    }
    strip->destroy();
    EXPECT_EQ(strip->colorSet, nullptr);
    EXPECT_TRUE(memory->get(1, 5).has_value()) << "the owner keeps its memory";
}

TEST_F(ClothingStrips, PreviewColoursShowAsTheyAreAndAMissingFourthIsCodeZero) {
    auto row = shirt("striptest_preview", {true, true, false, true});
    row->previewColors = std::vector<std::int64_t>{0xAA0000, 0x00BB00};
    // The limit does not contain the first preview colour, so a preview corrected to limits would
    // show up as 0x123456 below.
    row->limitColor1 = std::make_shared<const std::vector<std::uint32_t>>(std::vector<std::uint32_t>{0x123456});
    shirt("striptest_flat", {false, false, false, false})->tintSKU = std::nullopt;
    auto memory = std::make_shared<TintGroupsColorSet>("shirt");
    auto strip = make<ScrollingClothingSet>(list({"striptest_flat", "striptest_preview"}), memory, "female", "shirt",
                                            0xFF0000, 1);
    EXPECT_EQ(memory->get(1, 1), 0xAA0000);
    EXPECT_EQ(memory->get(2, 1), 0x00BB00);
    // Both missing colours are stored as -1, for different reasons: slot 3 is not tinted at all,
    // while slot 4 is tinted but the preview list has just two entries.
    EXPECT_EQ(memory->get(3, 1), -1);
    EXPECT_EQ(memory->get(4, 1), -1);
    EXPECT_FALSE(memory->get(1, 0).has_value()) << "an item that does not tint is not remembered";
    tapStripItem(*strip, 1);
    tapStripItem(*strip, 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sku, coded("striptest_preview", {0xAA0000, 0x00BB00, -1, -1}));
    EXPECT_EQ(sent[0].sku->substr(sent[0].sku->size() - 2), "-0");
    // A row without tinting goes out as its bare tag, with no colour codes added.
    EXPECT_EQ(sent[1].sku, "striptest_flat");

    // The owner recolours the worn item and redraws its slot: the tap sends the new string.
    memory->set(1, 1, 0x0000CC);
    art.run([&] { strip->updatePanel(slotOf(*strip, 1)); });
    sent.clear();
    tapStripItem(*strip, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sku, coded("striptest_preview", {0x0000CC, 0x00BB00, -1, -1}));
    strip->destroy();
}

TEST_F(ClothingStrips, BodyColourListsDrawSwatchesAndNoneArtAndSendDecimalText) {
    auto eyes = std::make_shared<strips_test::Items>(WorkerData::eyeColorOptionsLight.begin(),
                                                     WorkerData::eyeColorOptionsLight.end());
    auto strip = make<ScrollingBodySet>(eyes, "male", "eyeColor", 0, 0);
    // The none art is a container placed near the middle of the thumb, while a colour is a Shape
    // drawn from the corner across all 57 units; the casts tell the two apart.
    const auto* none = strip->thumbs[0]->content->asContainer();
    ASSERT_NE(none, nullptr) << "the first eye colour shows the none art";
    EXPECT_DOUBLE_EQ(none->x(), 28);
    auto swatch = std::dynamic_pointer_cast<runtime::display::Shape>(strip->thumbs[1]->content);
    ASSERT_NE(swatch, nullptr);
    const auto b = swatch->getBounds(swatch.get());
    EXPECT_DOUBLE_EQ(b.width, 57);
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_TRUE(strip->thumbs[0]->isSelected);
    EXPECT_EQ(strip->thumbs[1]->themeClip, nullptr);
    tapStripItem(*strip, 0);
    strip->destroy();

    auto skins = std::make_shared<strips_test::Items>(WorkerData::skinToneOptions.begin(),
                                                      WorkerData::skinToneOptions.end());
    // A skin tone missing from the list gives -1: the strip opens at its start with nothing lit.
    strip = make<ScrollingBodySet>(skins, "female", "skinTone", 0, -1);
    EXPECT_EQ(strip->panelIndexes[0], 0);
    for (const auto& thumb : strip->thumbs) EXPECT_FALSE(thumb->isSelected);
    tapStripItem(*strip, 2);
    strip->destroy();

    // sent is not cleared between the two strips, so the eye tap is entry 0 and the skin tap entry
    // 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sku, std::to_string(WorkerData::eyeColorOptionsLight[0]));
    EXPECT_EQ(sent[0].clothingType, "eyeColor");
    EXPECT_EQ(sent[1].sku, std::to_string(WorkerData::skinToneOptions[2]));
    EXPECT_EQ(sent[1].clothingType, "skinTone");
}

TEST_F(ClothingStrips, FrecklePatternZeroIsTheNoneArtAndSendsZero) {
    auto patterns = std::make_shared<strips_test::Items>();
    for (int i = 0; i <= 13; ++i) patterns->push_back(std::to_string(i));
    auto strip = make<ScrollingBodySet>(patterns, "female", "freckles", 0, 0);
    // The cast is null because the none art is not a bitmap, while real patterns are drawn into
    // one.
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::Bitmap>(strip->thumbs[0]->content), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<runtime::display::Bitmap>(strip->thumbs[1]->content), nullptr);
    tapStripItem(*strip, 0);
    ASSERT_EQ(sent.size(), 1u);
    // Unlike the none item of a clothing strip, which sends an empty sku, no freckles is a pattern
    // number of its own.
    EXPECT_EQ(sent[0].sku, "0");
    EXPECT_EQ(sent[0].clothingType, "freckles");
    strip->destroy();
}

TEST_F(ClothingStrips, NewestOfADeletedTaviIsAnEmptyBoxThatStillLoads) {
    // A 13-digit identifier: it must reach the event whole.
    auto strip = make<ScrollingBookmarkSet>(list({"save", "newest"}), "male", 1, 1766851200123.0, -1);
    EXPECT_EQ(strip->thumbs[1]->content, nullptr);
    EXPECT_FALSE(strip->thumbs[1]->isSelected);
    tapStripItem(*strip, 1);
    tapStripItem(*strip, 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "loadBookmarkNewest");
    // The identifier travels as a double, which holds whole numbers exactly up to 2^53, so 13
    // digits fit. The text must show them all, with no exponent or rounding.
    EXPECT_EQ(sent[0].sku, "1766851200123");
    EXPECT_EQ(sent[1].type, "saveBookmark");
    // Saving names no existing outfit, so the event carries no identifier.
    EXPECT_EQ(sent[1].sku, std::nullopt);
    strip->destroy();
}

TEST_F(ClothingStrips, GreyedSaveItemStartsLitAndDoesNothing) {
    auto strip = make<ScrollingBookmarkSet>(list({"disabled", "1766851200999"}), "female");
    EXPECT_TRUE(strip->thumbs[0]->isSelected);
    ASSERT_NE(strip->thumbs[1]->content, nullptr) << "an outfit the store lacks draws the fallback outfit";
    tapStripItem(*strip, 0);
    // Being lit does not make the item active. sent staying empty here also means the single event
    // counted below belongs to the second item.
    EXPECT_TRUE(sent.empty());
    tapStripItem(*strip, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "loadBookmark");
    EXPECT_EQ(sent[0].sku, "1766851200999");
    strip->destroy();
}

}  // namespace
