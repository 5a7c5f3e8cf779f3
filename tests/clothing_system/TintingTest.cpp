/*
 * Tints small fixture drawings through ClothingData and reads the result back from rendered
 * pixels. A SKU's colour codes become one colour transform for each slot, which is set on the
 * part's child named "color" plus the slot number; as the art is white, a pixel shows what the
 * transform makes of 255. Symbols are registered under a name by ScopedSymbol objects, which must
 * exist before a part or decal of that name is made. Decal tests check which symbol is picked from
 * item, gender, part and SKU, and on which frame it stops.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/ScopedSymbol.h"
#include "customerGame/data/ClothingData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/Matrix.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Clip;
using runtime::display::PixelBuffer;
using C = ClothingItem;

// A 20 by 20 part in four quadrants, one white tint layer each (color1 top
// left, color2 top right, color3 bottom left, color4 bottom right), on four
// stopped frames, the way clothing parts are drawn.
void drawFixturePart(art::SymbolBuilder& s) {
    s.frames(4).stopOnEveryFrame();
    // Top-left corners by slot, with slot 1 in row 0. Slot 3, for instance, is drawn from (0, 10)
    // to (10, 20).
    const double corner[4][2] = {{0, 0}, {10, 0}, {0, 10}, {10, 10}};
    for (int slot = 1; slot <= 4; ++slot) {
        s.colorLayer(slot, [&](art::ShapeArt& a) {
            a.fill(art::Palette::TINT_BASE).noOutline().rect(corner[slot - 1][0], corner[slot - 1][1], 10, 10);
        });
    }
}

// A decal: a white square over the middle of the part, marked by the name
// of its one shape.
art::ArtLibrary::Build decal(int frames, std::string mark) {
    // Captures by value, since the returned builder is run after this function's arguments are
    // gone.
    return [frames, mark](art::SymbolBuilder& s) {
        s.frames(frames).stopOnEveryFrame();
        // Covers 6 to 14 both ways: it reaches the centre at (10, 10) but none of the points that
        // quadrantColors samples at 2 and 17.
        s.shape(mark).fill(art::Palette::TINT_BASE).noOutline().rect(6, 6, 8, 8);
    };
}

// The colour (0xRRGGBB) at the middle of each quadrant of a part drawn alone.
std::vector<std::uint32_t> quadrantColors(const Clip& part) {
    PixelBuffer pixels(20, 20, true, 0);
    pixels.draw(part);
    // The points lie well inside their quadrants, away from the shared edges at 10 where
    // neighbouring layers could mix.
    return {pixels.getPixel(2, 2), pixels.getPixel(17, 2), pixels.getPixel(2, 17), pixels.getPixel(17, 17)};
}

// Channels may differ by one where a multiplier is not exact in binary.
::testing::AssertionResult sameColor(std::uint32_t actual, std::uint32_t expected) {
    // Channels are compared one by one, because a difference of one in red is 0x10000 in the
    // packed number.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > 1) {
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// A fixture item tinting the given slots, with a decal of that name.
ClothingItem tintingItem(bool t1, bool t2, bool t3, bool t4, const std::optional<std::string>& tintDecal = std::nullopt) {
    return ClothingItem("fx", "Fixture", "", C::TYPE_SHIRT, 0, C::GENDER_ALL, 0, true, false, 0, "fx_art", t1, t2,
                        t3, tintDecal, t4);
}

class TintingTest : public ::testing::Test {
protected:
    // Makes a new clip on each call, so a test can tint one part and still have an untouched one.
    std::shared_ptr<Clip> makePart() { return art::ArtLibrary::instance().make(partSymbol.name()); }
    static Clip& layer(Clip& part, int slot) {
        return *part.getChildByName("color" + std::to_string(slot))->asClip();
    }

    // Held by the fixture so that the symbol exists before a test body first calls makePart.
    art::ScopedSymbol partSymbol{"clothingsystem_fixture_part", drawFixturePart};
    ClothingData data;
};

TEST_F(TintingTest, TransformsShowTheirColoursOnRenderedPixels) {
    struct Case {
        const char* what;
        double color;
        bool special;
        std::uint32_t pixel;  // what a white base shows
    };
    // Channels are clamped to 0 to 255 after multiplier and offset. For pink, 255 + 72 stays 255,
    // 255 - 84 is 171 (0xAB) and 255 - 10 is 245 (0xF5). 4294967295 is what a SKU without a code
    // for the slot reads as; like -1 it leaves the art alone. White with bit 24 set misses the
    // table's white entry but still renders as plain white.
    const Case cases[] = {
        {"white, plain", 0xFFFFFF, false, 0xFFFFFF},
        {"white, art", 0xFFFFFF, true, 0xF8F8F8},  // 255 * 0.7 + 70
        {"black, plain", 0, false, 0x000000},
        {"deep black, art", 0, true, 0x313131},  // 255 * 0.35 - 40
        {"no colour code, art", 4294967295.0, true, 0xFFFFFF},
        {"-1, art", -1, true, 0xFFFFFF},
        {"a sample colour, plain", C::TINT_RED, false, C::TINT_RED},
        {"a colour outside the art table, art", C::TINT_RED, true, C::TINT_RED},
        {"khaki, art", C::TINT_KHAKI, true, C::TINT_KHAKI},
        {"pink, art", C::TINT_PINK, true, 0xFFABF5},  // offsets 72, -84, -10 on full multipliers
        {"white with bit 24 set, art", 0x1FFFFFF, true, 0xFFFFFF},
        {"green skin tone, art", 0xAFB69A, true, 0xADC09B},
    };
    for (const Case& c : cases) {
        auto part = makePart();
        // The transform goes on layer 1 alone, so the other quadrants serve as a control.
        layer(*part, 1).setColorTransform(ClothingData::createColorTransform(c.color, c.special));
        const auto pixels = quadrantColors(*part);
        EXPECT_TRUE(sameColor(pixels[0], c.pixel)) << c.what;
        EXPECT_EQ(pixels[1], 0xFFFFFFu) << c.what;  // the other layers keep the art's colour
    }
}

TEST_F(TintingTest, ArtModeMultipliersAndOffsetsOfTheTable) {
    const auto white = ClothingData::createColorTransform(0xFFFFFF, true);
    EXPECT_EQ(white, runtime::geom::ColorTransform(0.7, 0.7, 0.7, 1, 70, 70, 70));
    const auto khaki = ClothingData::createColorTransform(0xBE9E72, true);
    // Khaki has no art entry, so the channels simply become multipliers: 0xBE is 190, and 190 /
    // 255 of a white base gives 190 again.
    EXPECT_EQ(khaki, runtime::geom::ColorTransform(190.0 / 255, 158.0 / 255, 114.0 / 255));
    // NaN counts as 0 and gives plain black.
    EXPECT_EQ(ClothingData::createColorTransform(NAN), runtime::geom::ColorTransform(0, 0, 0));
}

TEST_F(TintingTest, OnlyTheGreenSkinToneLogsInArtMode) {
    // Level and sink are shared by the whole program, so both are remembered here and put back at
    // the end.
    const double level = wendmoor::api::utils::Tracer::getLevel();
    wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ALL, false);
    std::vector<std::string> lines;
    auto previous = runtime::loop::DebugConsole::setSink([&](const std::string& line) { lines.push_back(line); });
    ClothingData::createColorTransform(0xAFB69A, false);
    ClothingData::createColorTransform(0xFFFFFF, true);
    // Neither the skin tone in plain mode nor another colour in art mode may log; it takes both
    // conditions together.
    EXPECT_TRUE(lines.empty());
    ClothingData::createColorTransform(0xAFB69A, true);
    // Must be restored before the test ends, because the sink writes into the local vector.
    runtime::loop::DebugConsole::setSink(previous);
    wendmoor::api::utils::Tracer::setLevel(level);
    EXPECT_EQ(lines, std::vector<std::string>{"(Zombie Tint)"});
}

TEST_F(TintingTest, PartLayersTakeTheSkusColoursOfTheSlotsTheItemTints) {
    const ClothingItem slotsOneAndFour = tintingItem(true, false, false, true);
    auto part = makePart();
    // Moves the part off frame 1 first, so that it shows which layers are brought to the part's
    // own frame.
    part->gotoAndStop(3);
    // Codes belong to slots by position: R is slot 1 and W is slot 4, with zeros filling the two
    // between. W comes out as 0xF8F8F8, which shows that thumbnails are tinted in art mode.
    data.tintThumbnailPart(true, *part, &slotsOneAndFour, "fx:R-0-0-W");
    EXPECT_EQ(quadrantColors(*part),
              (std::vector<std::uint32_t>{C::TINT_RED, 0xFFFFFF, 0xFFFFFF, 0xF8F8F8}));
    // A tinted layer follows the part to frame 3. Layer 2, which the item does not tint, stays on
    // its first frame.
    EXPECT_EQ(layer(*part, 1).currentFrame(), 3);
    EXPECT_EQ(layer(*part, 4).currentFrame(), 3);
    EXPECT_EQ(layer(*part, 2).currentFrame(), 1);  // left alone
}

TEST_F(TintingTest, EveryTintedSlotRendersItsExactColour) {
    // Colours outside the art table, so the white base takes exactly the
    // chosen colour; the picture is kept for a person to look at.
    const ClothingItem allSlots = tintingItem(true, true, true, true);
    auto part = makePart();
    data.tintThumbnailPart(true, *part, &allSlots, "fx:G-B-V-O");
    const std::vector<std::uint32_t> expected{C::TINT_GREEN, C::TINT_BLUE, C::TINT_PURPLE, C::TINT_ORANGE};
    const auto pixels = quadrantColors(*part);
    for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_TRUE(sameColor(pixels[slot], expected[slot])) << slot + 1;

    PixelBuffer sheet(160, 160, true, 0);
    // Scaled by 8, so the 20 by 20 part fills the 160 by 160 sheet.
    sheet.draw(*part, runtime::geom::Matrix::scaling(8, 8));
    const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "clothing_system";
    std::filesystem::create_directories(dir);
    const auto png = runtime::io::PixelBufferCodec::encodePng(sheet);
    std::ofstream(dir / "tinted_fixture_part.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST_F(TintingTest, PartsKeepTheArtsColoursWithoutCodesOrTinting) {
    const ClothingItem allSlots = tintingItem(true, true, true, true);
    const std::vector<std::uint32_t> untinted(4, 0xFFFFFF);

    auto noCodes = makePart();
    data.tintThumbnailPart(true, *noCodes, &allSlots, "fx");
    EXPECT_EQ(quadrantColors(*noCodes), untinted);
    // Stricter than the pixel check, since a transform that only brightens would also leave white
    // art white.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(layer(*noCodes, slot).colorTransform().isIdentity());

    auto notTinting = makePart();
    // The first argument switches tinting off, even though item and SKU both ask for red in all
    // slots.
    data.tintThumbnailPart(false, *notTinting, &allSlots, "fx:R-R-R-R");
    EXPECT_EQ(quadrantColors(*notTinting), untinted);

    // Slot 2 tints deep black; the colour of a table code reaches the pixels.
    auto twoSlots = makePart();
    const ClothingItem slotsOneTwo = tintingItem(true, true, false, false);
    // A "0" here is a real colour for a tinted slot, not a missing one, and goes through the art
    // table like a code would.
    data.tintThumbnailPart(true, *twoSlots, &slotsOneTwo, "fx:B-0");
    const auto pixels = quadrantColors(*twoSlots);
    EXPECT_TRUE(sameColor(pixels[0], C::TINT_BLUE));
    EXPECT_TRUE(sameColor(pixels[1], 0x313131));
}

TEST_F(TintingTest, LayerThatIsNoClipIsAnError) {
    art::ScopedSymbol odd("clothingsystem_fixture_odd_part", [](art::SymbolBuilder& s) {
        // Gives the expected layer name to a bare shape, which has no frames to move and cannot be
        // used as a clip.
        s.shape("color1").fill(art::Palette::TINT_BASE).rect(0, 0, 10, 10);
    });
    auto part = art::ArtLibrary::instance().make(odd.name());
    const ClothingItem item = tintingItem(true, false, false, false);
    EXPECT_THROW(data.tintThumbnailPart(true, *part, &item, "fx:R"), std::runtime_error);
    // A part lacking a layer of a tinted slot is simply left as it is.
    auto plain = makePart();
    plain->removeChild(plain->getChildByName("color2"));
    const ClothingItem slotTwo = tintingItem(true, true, false, false);
    // Slot 2 tints and the SKU has a colour for it, so the missing child is the sole reason to
    // skip it.
    EXPECT_NO_THROW(data.tintThumbnailPart(true, *plain, &slotTwo, "fx:R-R"));
}

TEST_F(TintingTest, DecalSwapRowsChooseTheDecalBySlotColour) {
    // A catalogue sweater whose swap rows test slot 1 for its metal colours.
    const auto sweater = data.getItemFromSKU("tint_sweater_dragon_lace");
    ASSERT_NE(sweater, nullptr);
    // Without swap rows the cases below would all return the item's own decal.
    ASSERT_TRUE(sweater->decalSwap && !sweater->decalSwap->empty());
    struct Case {
        const char* sku;
        std::optional<std::string> decal;
    };
    // The colour in slot 1 is compared by value, not by code, so KH finds the brass row. Cream
    // chooses the pearl decal in slot 1 but has no effect in slot 2 of "B-C". When no row matches,
    // or the SKU has no colours, the item's own decal is used.
    const Case cases[] = {
        {"tint_sweater_dragon_lace:C-B", "decal_dragon_pearl"},
        {"tint_sweater_dragon_lace:W-B", "decal_dragon_pearl"},
        {"tint_sweater_dragon_lace:GO-R", "decal_dragon_gold"},
        {"tint_sweater_dragon_lace:KH-R", "decal_dragon_brass"},  // khaki has brass's value
        {"tint_sweater_dragon_lace:B-C", *sweater->tintDecal},    // slot 2 is not compared
        {"tint_sweater_dragon_lace", *sweater->tintDecal},
    };
    for (const Case& c : cases) EXPECT_EQ(data.getDecalToUse(sweater.get(), c.sku), c.decal) << c.sku;

    EXPECT_EQ(data.getDecalToUse(nullptr, "fx:R"), std::nullopt);
    const ClothingItem noDecal = tintingItem(true, false, false, false);
    EXPECT_EQ(data.getDecalToUse(&noDecal, "fx:R"), std::nullopt);
    const ClothingItem noSwaps = tintingItem(true, false, false, false, "decal_plain");
    EXPECT_EQ(data.getDecalToUse(&noSwaps, "fx:R"), "decal_plain");
}

TEST_F(TintingTest, DecalsAreNamedByGenderAndPartAndShiftedWhenMirrorable) {
    // Body decals carry the gender letter and the part name, while the hat uses the bare decal
    // name. The differently named shapes inside tell the test which symbol was picked.
    art::ScopedSymbol maleBody("fxdecal_M_body", decal(4, "male_body"));
    art::ScopedSymbol femaleBody("fxdecal_F_body", decal(2, "female_body"));
    art::ScopedSymbol hat("fxdecal", decal(4, "hat"));
    const ClothingItem item = tintingItem(true, false, false, false, "fxdecal");
    struct Case {
        const char* gender;
        const char* partName;
        int partFrame, frame;
        bool shift;
        std::optional<std::string> mark;  // none: no decal added
        int decalFrame;
    };
    // Frame -1 takes the part's current frame, and any other value is used as given. With the
    // shift, a four-frame decal moves on by two: part frame 2 shows decal frame 4, and a given
    // frame 1 shows 3. A two-frame decal stays where it is. An empty gender gets the female decal.
    const Case cases[] = {
        {"male", "body", 2, -1, false, "male_body", 2},
        {"male", "body", 2, -1, true, "male_body", 4},
        {"male", "body", 1, 1, true, "male_body", 3},
        {"female", "body", 2, -1, true, "female_body", 2},  // two frames: no mirrored pair
        {"", "body", 1, 2, true, "female_body", 2},
        {"male", "hat", 1, -1, true, "hat", 3},
        {"female", "upperarm", 1, -1, false, std::nullopt, 0},  // the art lacks it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gender) + " " + c.partName + " frame " + std::to_string(c.frame));
        auto part = makePart();
        part->gotoAndStop(c.partFrame);
        const int before = part->numChildren();
        ASSERT_NO_THROW(data.handleDecal(*part, &item, c.gender, c.partName, c.frame, "fx:R", c.shift));
        if (!c.mark) {
            EXPECT_EQ(part->numChildren(), before);
            continue;
        }
        ASSERT_EQ(part->numChildren(), before + 1);
        // The child count from before the call is the index of the new last child, so the decal
        // lies on top of the colour layers.
        auto* added = part->getChildAt(before)->asClip();
        ASSERT_NE(added, nullptr);
        EXPECT_NE(added->getChildByName(*c.mark), nullptr);
        EXPECT_EQ(added->currentFrame(), c.decalFrame);
        // A decal must not catch the mouse in place of the part beneath it.
        EXPECT_FALSE(added->mouseEnabled());
        EXPECT_FALSE(added->mouseChildren());
        EXPECT_TRUE(added->colorTransform().isIdentity());  // the item does not tint its decal
    }
}

TEST_F(TintingTest, TintedDecalShowsTheSkusDecalColour) {
    art::ScopedSymbol hat("fxdecal", decal(1, "hat"));
    // Tints slot 4, the decal's own slot, so the fourth code of the SKU colours the decal.
    const ClothingItem item = tintingItem(true, false, false, true, "fxdecal");
    auto part = makePart();
    data.handleDecal(*part, &item, "male", "hat", -1, "fx:R-0-0-B");
    PixelBuffer pixels(20, 20, true, 0);
    pixels.draw(*part);
    // The centre lies inside the decal square, so its blue comes from the decal and not from a
    // layer of the part.
    EXPECT_TRUE(sameColor(pixels.getPixel(10, 10), C::TINT_BLUE));
    EXPECT_TRUE(sameColor(pixels.getPixel(2, 2), 0xFFFFFF));  // handleDecal tints only the decal

    // No decal name, no change.
    auto bare = makePart();
    const ClothingItem plain = tintingItem(true, false, false, false);
    data.handleDecal(*bare, &plain, "male", "hat");
    // Just the four colour layers remain, since an item without a decal name adds no child.
    EXPECT_EQ(bare->numChildren(), 4);
}

}  // namespace
