#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/ScopedSymbol.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/loop/DebugConsole.h"

#include <algorithm>
#include <cmath>

using art::ScopedSymbol;
using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::geom::ColorTransform;
using C = ClothingItem;

namespace {

// Fixture rows with tags of their own, drawn by symbols that live only for
// the test, so the rules are seen on parts whose identity is plain: each
// part symbol carries a child named after the symbol.
class ThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.upscaleAmount = 2;
        game.clothingData = std::make_shared<ClothingData>(&game);
    }

    ClothingData& clothing() { return *game.clothingData; }

    void addRow(const std::string& tag, const std::string& type, std::uint32_t options,
                std::optional<std::string> decal = std::nullopt) {
        auto row = std::make_shared<ClothingItem>(*clothing().clothing.front());
        row->tag = tag;
        row->type = type;
        row->gender = C::GENDER_ALL;
        row->options = options;
        row->tintSKU = std::nullopt;
        row->tintDecal = std::move(decal);
        row->tintDecalColor = false;
        row->decalSwap = {};
        clothing().clothing.insert(clothing().clothing.begin(), row);
        clothing().indexRows();
    }
    // A part: a 10 by 10 square and an empty child named after the symbol.
    void part(const std::string& name, std::vector<std::string> children = {}) {
        symbols.push_back(std::make_unique<ScopedSymbol>(name, [name, children](art::SymbolBuilder& s) {
            s.shape("square").fill(0x336699).rect(0, 0, 10, 10);
            s.clip("id_" + name, [](art::SymbolBuilder&) {});
            for (const auto& child : children) s.clip(child, [](art::SymbolBuilder&) {});
        }));
    }
    // A child by instance name, or a fixture part by the symbol it was made from.
    static std::shared_ptr<DisplayObject> childNamed(const DisplayObject* node, const std::string& name) {
        const auto* c = node ? node->asContainer() : nullptr;
        if (!c) return nullptr;
        if (auto named = c->getChildByName(name)) return named;
        for (const auto& child : c->children()) {
            if (child->asContainer() && child->asContainer()->getChildByName("id_" + name)) return child;
        }
        return nullptr;
    }
    static std::shared_ptr<Clip> at(const std::shared_ptr<Clip>& root, std::initializer_list<const char*> path) {
        std::shared_ptr<DisplayObject> node = root;
        for (const char* name : path) node = childNamed(node.get(), name);
        return std::dynamic_pointer_cast<Clip>(node);
    }
    static bool has(const std::shared_ptr<Clip>& node, const std::string& child) {
        return node && node->getChildByName(child) != nullptr;
    }
    // The names of a container's children, bottom first.
    static std::vector<std::string> order(const std::shared_ptr<Clip>& node) {
        std::vector<std::string> names;
        for (const auto& child : node->children()) {
            std::string id = child->name();
            if (auto* c = child->asContainer()) {
                for (const auto& grand : c->children()) {
                    if (grand->name().rfind("id_", 0) == 0) id = grand->name().substr(3);
                }
            }
            names.push_back(id);
        }
        return names;
    }

    customerGame::core::GameModule game;
    std::vector<std::unique_ptr<ScopedSymbol>> symbols;
};

TEST_F(ThumbnailTest, EmptyAndUnknownSkusGiveTheNonePictureFittedIntoTheBox) {
    for (const std::string sku : {"", "no_such_item:1-2"}) {
        auto picture = clothing().generateClothingThumb(sku, "male", 28, 28, 52, 52);
        EXPECT_FALSE(has(picture, "body")) << sku;
        EXPECT_FALSE(has(picture, "head")) << sku;
        const auto b = picture->matrix().transformRect(picture->getBounds(picture.get()));
        EXPECT_NEAR(std::max(b.width, b.height), 52, 1e-6) << sku;
        EXPECT_GE(b.x, 2 - 1e-6);
        EXPECT_LE(b.x + b.width, 54 + 1e-6);
        EXPECT_FALSE(picture->mouseEnabled());
        EXPECT_FALSE(picture->mouseChildren());
    }
}

TEST_F(ThumbnailTest, HairTakesTheGivenHairColourAndFallsBackToDarkGreyForNone) {
    addRow("thumbtest_longhair", C::TYPE_HAIR, C::OPTIONS_HAS_BACK_HAIR);
    addRow("thumbtest_shorthair", C::TYPE_HAIR, 0);
    part("worker_thumbtest_longhair_fg", {"hair"});
    part("worker_thumbtest_longhair_bg", {"hair"});
    part("worker_thumbtest_shorthair_fg", {"hair"});
    const struct {
        std::uint32_t given, drawn;
    } cases[] = {{0xFF0000, 0x3B3B47}, {0x000000, 0x000000}, {0xAA5500, 0xAA5500}};
    for (const auto& c : cases) {
        auto picture = clothing().generateClothingThumb("thumbtest_longhair", "female", 32, 32, 64, 64, c.given);
        const auto expected = ClothingData::createColorTransform(c.drawn, true);
        auto inside = at(picture, {"head", "inside"});
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(order(inside), (std::vector<std::string>{"skin", "worker_thumbtest_longhair_fg"}));
        EXPECT_EQ(at(inside, {"worker_thumbtest_longhair_fg", "hair"})->colorTransform(), expected);
        EXPECT_EQ(at(picture, {"back_hair", "worker_thumbtest_longhair_bg", "hair"})->colorTransform(), expected);
    }
    // Hair without a back part takes the back-hair holder away.
    auto shortHair = clothing().generateClothingThumb("thumbtest_shorthair", "male");
    EXPECT_FALSE(has(shortHair, "back_hair"));
    EXPECT_TRUE(has(shortHair, "head"));
}

TEST_F(ThumbnailTest, ShirtUpperArmsUseTheBackPieceAndBothCarryTheUpperArmDecal) {
    addRow("thumbtest_shirt", C::TYPE_SHIRT, C::OPTIONS_HAS_BICEP | C::OPTIONS_HAS_BACK_BICEP, "thumbtest_logo");
    for (const char* suffix : {"_body", "_upperarm", "_upperarm_back"}) part("worker_thumbtest_shirt" + std::string(suffix));
    part("thumbtest_logo_M_body");
    part("thumbtest_logo_M_upperarm");
    auto picture = clothing().generateClothingThumb("thumbtest_shirt", "male", 28, 28, 52, 52);
    const auto front = at(picture, {"front_bicep", "worker_thumbtest_shirt_upperarm"});
    const auto back = at(picture, {"back_bicep", "worker_thumbtest_shirt_upperarm_back"});
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(order(at(picture, {"front_bicep"})), (std::vector<std::string>{"skin", "worker_thumbtest_shirt_upperarm"}));
    EXPECT_EQ(order(at(picture, {"back_bicep"})), (std::vector<std::string>{"skin", "worker_thumbtest_shirt_upperarm_back"}));
    for (const auto& arm : {front, back}) EXPECT_EQ(order(arm).back(), "thumbtest_logo_M_upperarm");
    EXPECT_EQ(order(at(picture, {"body", "worker_thumbtest_shirt_body"})).back(), "thumbtest_logo_M_body");
    // The male body skin shows, in the mannequin grey; the female one hides.
    EXPECT_TRUE(at(picture, {"body", "male_skin"})->visible());
    EXPECT_FALSE(at(picture, {"body", "female_skin"})->visible());
    EXPECT_EQ(at(picture, {"body", "male_skin"})->colorTransform(), ClothingData::createColorTransform(0xDDDDDD));
}

// A hood's crown stands up behind the neck, where on the figure the head
// hides most of it. The headless torso shows it lying down behind the neck,
// and the picture is fitted to what is left, so a hoodie is drawn as large
// as a tee; a tee is left as it is.
TEST_F(ThumbnailTest, AHoodsCrownIsCutToAHoodLyingDownAndTheGarmentKeepsItsSize) {
    addRow("thumbtest_hoodie", C::TYPE_SHIRT, 0);
    addRow("thumbtest_tee", C::TYPE_SHIRT, 0);
    const auto garment = [](art::SymbolBuilder& s) { s.shape("body").fill(0x336699).rect(-20, -38, 40, 40); };
    symbols.push_back(std::make_unique<ScopedSymbol>("worker_thumbtest_tee_body", garment));
    symbols.push_back(std::make_unique<ScopedSymbol>("worker_thumbtest_hoodie_body", [&](art::SymbolBuilder& s) {
        s.shape("crown").fill(0xCC3344).circle(25, -55, 10);
        garment(s);
    }));
    auto hoodie = clothing().generateClothingThumb("thumbtest_hoodie", "male", 0, 0, 52, 52);
    auto tee = clothing().generateClothingThumb("thumbtest_tee", "male", 0, 0, 52, 52);
    EXPECT_FALSE(tee->clipRect().has_value());
    EXPECT_NEAR(hoodie->scaleX(), tee->scaleX(), 0.02 * tee->scaleX());
    // Drawn: the crown's top is gone, its foot behind the neck and the
    // garment are there.
    game.upscaleAmount = 1;
    const auto bitmap = clothing().generateClothingThumbBitmap("thumbtest_hoodie", "male", 0, 0, 52, 52);
    const auto body = at(hoodie, {"body"});
    const auto shown = hoodie->getBounds(hoodie.get());
    const auto seen = [&](runtime::geom::Point inBody) {
        const auto p = body->matrix().transformPoint(inBody);
        const int x = static_cast<int>(std::floor(hoodie->scaleX() * (p.x - shown.x)));
        const int y = static_cast<int>(std::floor(hoodie->scaleY() * (p.y - shown.y)));
        return (bitmap->bitmapData()->getPixel32(x, y) >> 24) > 0x80;
    };
    EXPECT_FALSE(seen({27, -62}));
    EXPECT_TRUE(seen({17, -50}));
    EXPECT_TRUE(seen({10, -20}));
}

TEST_F(ThumbnailTest, HatsStackWithTheirBackPartAndCowlsKeepTheHatOnTop) {
    addRow("thumbtest_sunhat", C::TYPE_HAT, C::OPTIONS_HAT_INCLUDESBACK);
    addRow("thumbtest_cowl", C::TYPE_HAT, C::OPTIONS_HAT_INCLUDESBACK | C::OPTIONS_HAT_COWL);
    for (const char* name : {"worker_thumbtest_sunhat", "worker_thumbtest_sunhat_back", "worker_thumbtest_cowl",
                             "worker_thumbtest_cowl_back"}) {
        part(name);
    }
    auto sunhat = clothing().generateClothingThumb("thumbtest_sunhat", "male");
    EXPECT_EQ(order(at(sunhat, {"head", "inside"})),
              (std::vector<std::string>{"worker_thumbtest_sunhat_back", "worker_thumbtest_sunhat", "skin"}));
    EXPECT_FALSE(has(sunhat, "back_hair"));
    auto cowl = clothing().generateClothingThumb("thumbtest_cowl", "male");
    EXPECT_EQ(order(at(cowl, {"head", "inside"})),
              (std::vector<std::string>{"skin", "worker_thumbtest_cowl_back", "worker_thumbtest_cowl"}));
}

// A hair clip much smaller than the head is shown close up, the head round
// it cropped, so it reads at the chooser's size; a hat as big as the head
// keeps the whole head in its picture.
TEST_F(ThumbnailTest, ASmallHairClipIsShownCloseUp) {
    addRow("thumbtest_clip", C::TYPE_HAT, C::OPTIONS_HAT_HAIRCLIP);
    addRow("thumbtest_band", C::TYPE_HAT, C::OPTIONS_HAT_HAIRCLIP);
    part("worker_thumbtest_clip");
    symbols.push_back(std::make_unique<ScopedSymbol>("worker_thumbtest_band", [](art::SymbolBuilder& s) {
        s.shape("square").fill(0x336699).rect(-50, -80, 100, 100);
        s.clip("id_worker_thumbtest_band", [](art::SymbolBuilder&) {});
    }));
    const auto placedWidth = [&](const std::string& sku) {
        auto picture = clothing().generateClothingThumb(sku, "male", 0, 0, 52, 52);
        auto worn = at(picture, {"head", "inside", ("worker_" + sku).c_str()});
        EXPECT_TRUE(worn) << sku;
        if (!worn) return 0.0;
        return picture->matrix().transformRect(worn->getBounds(picture.get())).width;
    };
    EXPECT_GT(placedWidth("thumbtest_clip"), 52 * 0.3);
    EXPECT_GT(placedWidth("thumbtest_band"), 52 * 0.9);
}

// A wristband, a belt, a moustache and a clown's nose are small on their
// mannequin pieces: each is shown close up, the piece round it cropped.
TEST_F(ThumbnailTest, SmallItemsAreShownCloseUpOnTheirMannequinPieces) {
    addRow("thumbtest_wristband", C::TYPE_ACC_ARMS, C::OPTIONS_ONLYONEARM);
    addRow("thumbtest_belt", C::TYPE_ACC_BELT, 0);
    addRow("thumbtest_tache", C::TYPE_FACIALHAIR, C::OPTIONS_HAS_MOUTH_FACIALHAIR);
    addRow("thumbtest_thin", C::TYPE_FACIALHAIR, C::OPTIONS_HAS_MOUTH_FACIALHAIR);
    addRow("thumbtest_nose", C::TYPE_ACC_FACE, 0);
    for (const char* name : {"worker_thumbtest_wristband", "worker_thumbtest_belt", "worker_thumbtest_tache_mouth",
                             "worker_thumbtest_nose"}) {
        part(name);
    }
    // A thin moustache across half the face.
    symbols.push_back(std::make_unique<ScopedSymbol>("worker_thumbtest_thin_mouth", [](art::SymbolBuilder& s) {
        s.shape("line").fill(0x336699).rect(0, 0, 44, 3);
        s.clip("id_worker_thumbtest_thin_mouth", [](art::SymbolBuilder&) {});
    }));
    // Uncropped, the 10-unit square spans under 16 units of the picture
    // beside a whole forearm, under 9 on the legs and 7 on the head; the
    // thin moustache 29.
    struct Case {
        std::string sku;
        std::vector<const char*> path;
        double least;
    };
    for (const Case& c : {Case{"thumbtest_wristband", {"front_forearm", "worker_thumbtest_wristband"}, 24},
                          Case{"thumbtest_belt", {"body", "worker_thumbtest_belt"}, 24},
                          Case{"thumbtest_tache", {"head", "inside", "worker_thumbtest_tache_mouth"}, 13},
                          Case{"thumbtest_thin", {"head", "inside", "worker_thumbtest_thin_mouth"}, 36},
                          Case{"thumbtest_nose", {"head", "inside", "worker_thumbtest_nose"}, 11}}) {
        SCOPED_TRACE(c.sku);
        auto picture = clothing().generateClothingThumb(c.sku, "male", 0, 0, 52, 52);
        std::shared_ptr<DisplayObject> worn = picture;
        for (const char* name : c.path) worn = childNamed(worn.get(), name);
        ASSERT_TRUE(worn);
        const auto b = picture->matrix().transformRect(worn->getBounds(picture.get()));
        EXPECT_GT(std::max(b.width, b.height), c.least);
    }
}

// Shoes and gloves are shown as a pair, the far one behind the near one and
// shaded; a watch or a ring is one; a long glove with its upper arm.
TEST_F(ThumbnailTest, ShoesAndGlovesShowAPairWithTheFarOneBehind) {
    addRow("thumbtest_boots", C::TYPE_SHOES, 0);
    addRow("thumbtest_gloves", C::TYPE_ACC_ARMS, C::OPTIONS_HAS_HAND);
    addRow("thumbtest_watch", C::TYPE_ACC_ARMS, 0);
    addRow("thumbtest_ring", C::TYPE_ACC_ARMS, C::OPTIONS_HAS_HAND | C::OPTIONS_ONLYONEARM);
    addRow("thumbtest_long", C::TYPE_ACC_ARMS, C::GLOVE_LONG);
    for (const char* name : {"worker_thumbtest_boots", "worker_thumbtest_gloves", "worker_thumbtest_gloves_hand",
                             "worker_thumbtest_watch", "worker_thumbtest_ring", "worker_thumbtest_ring_hand",
                             "worker_thumbtest_long_forearm", "worker_thumbtest_long_upperarm",
                             "worker_thumbtest_long_hand"}) {
        part(name);
    }
    const auto wearing = [](std::shared_ptr<DisplayObject> node, const std::vector<const char*>& path,
                            const std::string& symbol) {
        for (const char* name : path) node = childNamed(node.get(), name);
        return node && childNamed(node.get(), symbol) != nullptr;
    };
    struct Case {
        std::string sku;
        std::vector<const char*> path;
        std::string worn;
        bool pair;
    };
    for (const Case& c : {Case{"thumbtest_boots", {"front_foot"}, "worker_thumbtest_boots", true},
                          Case{"thumbtest_gloves", {"front_hand", "gloveholder"}, "worker_thumbtest_gloves_hand", true},
                          Case{"thumbtest_watch", {"front_forearm"}, "worker_thumbtest_watch", false},
                          Case{"thumbtest_ring", {"front_hand", "gloveholder"}, "worker_thumbtest_ring_hand", false},
                          // A long glove runs up the arm: the upper arm is shown with it.
                          Case{"thumbtest_long", {"front_bicep"}, "worker_thumbtest_long_upperarm", true}}) {
        SCOPED_TRACE(c.sku);
        auto picture = clothing().generateClothingThumb(c.sku, "male");
        EXPECT_TRUE(wearing(picture, c.path, c.worn));
        const auto& children = picture->children();
        const auto far = std::dynamic_pointer_cast<Clip>(children.front());
        ASSERT_EQ(far && wearing(far, c.path, c.worn), c.pair);
        if (!c.pair) continue;
        EXPECT_LT(far->colorTransform().redMultiplier, 1.0);
        EXPECT_GT(far->x(), 0.0);  // beside the near one, not over it
    }
}

TEST_F(ThumbnailTest, DecalNamesFollowTheGenderExceptOnHats) {
    addRow("thumbtest_belt", C::TYPE_ACC_BELT, 0, "thumbtest_buckle");
    addRow("thumbtest_cap", C::TYPE_HAT, C::OPTIONS_HAT_CAP, "thumbtest_badge");
    part("worker_thumbtest_belt");
    part("worker_thumbtest_cap");
    part("thumbtest_buckle_M_body");
    part("thumbtest_buckle_F_body");
    part("thumbtest_badge");
    const struct {
        const char* gender;
        const char* decal;
    } belts[] = {{"male", "thumbtest_buckle_M_body"}, {"female", "thumbtest_buckle_F_body"}, {"other", "thumbtest_buckle_F_body"}};
    for (const auto& c : belts) {
        auto picture = clothing().generateClothingThumb("thumbtest_belt", c.gender);
        EXPECT_EQ(order(at(picture, {"body", "worker_thumbtest_belt"})).back(), c.decal) << c.gender;
    }
    auto cap = clothing().generateClothingThumb("thumbtest_cap", "female");
    EXPECT_EQ(order(at(cap, {"head", "inside", "worker_thumbtest_cap"})).back(), "thumbtest_badge");
}

TEST_F(ThumbnailTest, FittingSpansTheBoxByTheLongerSideAndMovesOnlyAsFarAsAnEdgeSticksOut) {
    const struct {
        double w, h, fittedW, fittedH, right, bottom;
    } cases[] = {
        {40, 20, 52, 26, 54, 54},             // the right edge stuck out; the bottom just touched the box
        {20, 20, 52, 52, 54, 54},             // square: fitted by its height
        {10, 30, 52.0 / 3, 52, 28 + 52.0 / 3, 54},  // narrow: stays where it was made, across
    };
    for (const auto& c : cases) {
        auto shape = std::make_shared<runtime::display::Shape>();
        shape->graphics().beginFill(0x000000);
        shape->graphics().drawRect(0, 0, c.w, c.h);
        ClothingData::fitThumbIntoBox(*shape, 28, 28, 52, 52);
        const auto b = shape->matrix().transformRect(shape->getBounds(shape.get()));
        EXPECT_NEAR(b.width, c.fittedW, 1e-9);
        EXPECT_NEAR(b.height, c.fittedH, 1e-9);
        EXPECT_NEAR(b.x + b.width, c.right, 1e-9);
        EXPECT_NEAR(b.y + b.height, c.bottom, 1e-9);
    }
}

TEST_F(ThumbnailTest, BitmapsAreDrawnAtDeviceResolutionAndCentredOnTheGivenPoint) {
    auto shape = std::make_shared<runtime::display::Shape>();
    shape->graphics().beginFill(0x000000);
    shape->graphics().drawRect(0, 0, 40, 20);
    ClothingData::fitThumbIntoBox(*shape, 28, 28, 52, 52);
    auto bitmap = clothing().rasteriseThumb(*shape, 28, 28);
    ASSERT_NE(bitmap->bitmapData(), nullptr);
    EXPECT_EQ(bitmap->bitmapData()->width(), 104);
    EXPECT_EQ(bitmap->bitmapData()->height(), 52);
    EXPECT_NEAR(bitmap->width(), 52, 1e-9);
    EXPECT_NEAR(bitmap->height(), 26, 1e-9);
    EXPECT_NEAR(bitmap->x(), 2, 1e-9);
    EXPECT_NEAR(bitmap->y(), 15, 1e-9);
}

TEST_F(ThumbnailTest, EyeStylePicturesShowBothEyesOnTheChosenExpression) {
    auto picture = clothing().generateClothingThumb("4", "male", 28, 28, 52, 52, 0x112233, true, 5);
    auto inside = at(picture, {"head", "inside"});
    ASSERT_NE(inside, nullptr);
    ASSERT_EQ(inside->numChildren(), 3);  // the skin, then the left and the right eye
    for (int i = 1; i <= 2; ++i) {
        auto eye = std::dynamic_pointer_cast<Clip>(inside->getChildAt(i));
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(eye->currentFrame(), 5);
        EXPECT_DOUBLE_EQ(eye->x(), -18);
        EXPECT_DOUBLE_EQ(eye->y(), -23);
    }
    EXPECT_EQ(at(inside, {"skin"})->colorTransform(), ClothingData::createColorTransform(0xDDDDDD));
}

}  // namespace

namespace {

TEST_F(ThumbnailTest, OutfitPicturesDrawAWholeMannequinAndABrokenBookmarkFallsBack) {
    std::vector<std::string> lines;
    auto previous = runtime::loop::DebugConsole::setSink([&](const std::string& line) { lines.push_back(line); });
    customerGame::data::RecordObject outfit{{"bookmarkID", 1700000000123.0}, {"hair", "hair_bob"}};
    auto picture = clothing().generateBookmarkThumb(outfit, "female", 28, 28, 52, 52);
    auto broken = clothing().generateBookmarkThumb(std::nullopt, "female", 28, 28, 52, 52);
    runtime::loop::DebugConsole::setSink(previous);
    const auto logged = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Generate bookmark thumb for gender: female, bookmark ID: 1700000000123"));
    EXPECT_TRUE(logged("Generate bookmark thumb for BROKEN BOOKMARK"));
    EXPECT_TRUE(logged("(Set hair color to -1)"));
    // The caller's object is left as it was.
    EXPECT_EQ(outfit.text("hair"), "hair_bob");
    for (const auto& bitmap : {picture, broken}) {
        ASSERT_NE(bitmap, nullptr);
        // A standing figure is fitted by its height and drawn at upscale 2.
        EXPECT_EQ(bitmap->bitmapData()->height(), 104);
        EXPECT_LT(bitmap->bitmapData()->width(), 104);
        EXPECT_NEAR(bitmap->y(), 28 - 26, 1e-9);
    }
}

}  // namespace

namespace {

// Every catalogue item has a picture for either gender: no part, decal or
// mannequin layer the pictures ask for is missing from the art.
TEST(ThumbnailSweep, EveryItemBuildsItsPictureForBothGenders) {
    customerGame::utils::TableArt::install();
    customerGame::core::GameModule game;
    game.upscaleAmount = 1;
    game.clothingData = std::make_shared<ClothingData>(&game);
    int built = 0;
    for (const auto& item : game.clothingData->clothing) {
        for (const char* gender : {"male", "female"}) {
            try {
                auto picture = game.clothingData->generateClothingThumb(item->tag + ":R-B-Y-W", gender, 28, 28, 52, 52);
                EXPECT_FALSE(picture->getBounds(picture.get()).isEmpty()) << item->tag;
                ++built;
            } catch (const std::exception& e) {
                ADD_FAILURE() << item->tag << " (" << gender << "): " << e.what();
            }
        }
    }
    EXPECT_EQ(built, 2 * static_cast<int>(game.clothingData->clothing.size()));
}

}  // namespace
