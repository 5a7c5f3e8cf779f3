#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_body/ClothingBodySymbols.h"
#include "art/symbols/clothing_body/DecalArt.h"
#include "art/symbols/clothing_body/DecalMotifs.h"
#include "art/symbols/clothing_body/GarmentKit.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "PixelPictures.h"

namespace {

using art::symbols::rig::BodyTemplate;
using customerGame::data::ClothingArtNames;
using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Clip;
using C = ClothingItem;

class ClothingArtBody : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerGame::utils::TableArt::install(); }
    static art::ArtLibrary& lib() { return art::ArtLibrary::instance(); }
    static const ClothingData& catalogue() {
        static const ClothingData data;
        return data;
    }
};

// The frames a part must have, read from the item's own type and bits.
int expectedFrames(const ClothingItem& item, const std::string& suffix) {
    if (item.type == C::TYPE_SHOES) return 3;
    if (item.type == C::TYPE_ACC_ARMS && (suffix == "_hand" || suffix == "_hand2"))
        return item.hasOption(C::OPTIONS_IS_RING) ? 12 : 11;
    return 1;
}

bool isBodyGroup(const ClothingItem& item) { return !ClothingArtNames::isHeadGroupType(item.type); }

TEST_F(ClothingArtBody, TheTwoGroupsSplitTheCatalogueNames) {
    const auto all = ClothingArtNames::requiredSymbols(catalogue());
    const auto head = ClothingArtNames::requiredSymbolsForGroup(catalogue(), true);
    const auto body = ClothingArtNames::requiredSymbolsForGroup(catalogue(), false);
    std::vector<std::string> both;
    std::set_intersection(head.begin(), head.end(), body.begin(), body.end(), std::back_inserter(both));
    EXPECT_TRUE(both.empty()) << both.front();
    std::vector<std::string> joined;
    std::set_union(head.begin(), head.end(), body.begin(), body.end(), std::back_inserter(joined));
    EXPECT_EQ(joined, all);
    EXPECT_TRUE(std::binary_search(body.begin(), body.end(), "worker_tintclothes_tshirt_solid_M_body"));
    EXPECT_TRUE(std::binary_search(head.begin(), head.end(), "worker_hair_short01_fg"));
}

TEST_F(ClothingArtBody, ExactlyTheListedNamesAreDrawn) {
    const auto body = ClothingArtNames::requiredSymbolsForGroup(catalogue(), false);
    EXPECT_EQ(lib().familyMembers(art::symbols::clothing_body::ClothingBodySymbols::FAMILY), body);
}

// Every part of every body item: it is made, has the part's frames, and has
// a colour child per tinted slot with at least those frames; the children
// of multi-frame parts (shoes, glove and ring hands) are clips with the same frames.
TEST_F(ClothingArtBody, EveryPartHasItsFramesAndColourChildren) {
    int checked = 0;
    for (const auto& item : catalogue().clothing) {
        if (!isBodyGroup(*item)) continue;
        const bool slots[4] = {item->tintColor1, item->tintColor2, item->tintColor3, item->tintDecalColor};
        for (const auto& piece : ClothingArtNames::partPieces(*item)) {
            SCOPED_TRACE(item->tag + " " + piece.symbol);
            std::shared_ptr<Clip> part;
            ASSERT_NO_THROW(part = lib().make(piece.symbol));
            const int frames = expectedFrames(*item, piece.suffix);
            ASSERT_EQ(part->totalFrames(), frames);
            if (item->isTinting()) {
                for (int s = 1; s <= 4; ++s) {
                    if (!slots[s - 1]) continue;
                    auto child = part->getChildByName("color" + std::to_string(s));
                    ASSERT_TRUE(child) << "color" << s;
                    ASSERT_TRUE(child->asClip());
                    EXPECT_GE(child->asClip()->totalFrames(), frames);
                }
            }
            if (frames > 1) {
                for (const auto& child : part->children()) {
                    if (auto* clip = child->asClip()) {
                        EXPECT_EQ(clip->totalFrames(), frames) << child->name();
                    }
                }
                // Going to a frame takes the layers along.
                part->gotoAndStop(frames);
                for (const auto& child : part->children()) {
                    if (auto* clip = child->asClip()) {
                        EXPECT_EQ(clip->currentFrame(), frames) << child->name();
                    }
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 1500);
}

TEST_F(ClothingArtBody, FallbackItemsAreCompleteForBothGenders) {
    for (const char* sku : {"tint_pants_1", "tint_tshirt_solid"}) {
        const auto item = catalogue().getItemFromSKU(sku);
        ASSERT_TRUE(item);
        for (const char* gender : {"male", "female"}) {
            const std::string base = catalogue().formatTag(std::string(sku) + ":B", gender);
            const std::string main = item->type == C::TYPE_PANTS ? "worker_" + base : "worker_" + base + "_body";
            ASSERT_TRUE(lib().has(main)) << main;
            auto part = lib().make(main);
            EXPECT_TRUE(part->getChildByName("color1")) << main;
            EXPECT_GT(part->getBounds(part.get()).width, 20) << main;
        }
    }
}

// A small picture of a decal on its current frame, fitted to its own bounds:
// where a garment places it does not count, only what it shows.
std::vector<std::uint32_t> thumbnail(const Clip& decal) {
    constexpr int SIDE = 24;
    const auto b = decal.getBounds(&decal);
    const double k = SIDE / std::max(b.width, b.height);
    return mw::testing::pictureOf(decal, SIDE, SIDE,
                                  runtime::geom::Matrix(k, 0, 0, k, (SIDE - k * b.width) / 2 - k * b.x,
                                                        (SIDE - k * b.height) / 2 - k * b.y));
}

using mw::testing::differingPixels;

std::vector<std::uint32_t> mirrored(std::vector<std::uint32_t> pixels) {
    const int side = static_cast<int>(std::lround(std::sqrt(pixels.size())));
    for (int y = 0; y < side; ++y) std::reverse(pixels.begin() + y * side, pixels.begin() + (y + 1) * side);
    return pixels;
}

// A decal has four frames exactly when its motif has a facing, and then
// frames 3 and 4 show frames 1 and 2 mirrored: a drawing that really reads
// the other way round.
TEST_F(ClothingArtBody, DecalsHaveFourFramesOnlyWhenMirrorable) {
    int mirrorable = 0, plain = 0;
    for (const auto& item : catalogue().clothing) {
        if (!isBodyGroup(*item)) continue;
        for (const auto& d : ClothingArtNames::decalPieces(*item)) {
            SCOPED_TRACE(d.symbol);
            auto decal = lib().make(d.symbol);
            const bool mirror = art::symbols::clothing_body::DecalArt::isMirrorable(d.decal);
            if (!mirror) {
                EXPECT_NE(decal->totalFrames(), 4);
                ++plain;
                continue;
            }
            ++mirrorable;
            ASSERT_EQ(decal->totalFrames(), 4);
            for (int f : {1, 2}) {
                decal->gotoAndStop(f);
                const auto drawn = thumbnail(*decal);
                decal->gotoAndStop(f + 2);
                const auto flipped = thumbnail(*decal);
                EXPECT_LE(differingPixels(mirrored(drawn), flipped), 6) << "frame " << f + 2;
                EXPECT_GE(differingPixels(drawn, flipped), 20) << "frame " << f + 2;
            }
        }
    }
    EXPECT_GT(mirrorable, 0);
    EXPECT_GT(plain, 0);
}

// Every decal the catalogue names draws a motif of its own: each is a known
// motif of the set (not the badge for unknown names), and no two decals draw
// alike, not even two finishes of one motif, so a decal always shows what its
// name says.
TEST_F(ClothingArtBody, EveryDecalDrawsItsOwnMotif) {
    std::vector<std::pair<std::string, std::vector<std::uint32_t>>> seen;
    std::set<std::string> names;
    for (const auto& item : catalogue().clothing) {
        for (const auto& d : ClothingArtNames::decalPieces(*item)) {
            const bool chest = d.part == "body" && d.gender == 'M', hat = d.part.empty();
            if (!(chest || hat) || !names.insert(d.decal).second) continue;
            SCOPED_TRACE(d.symbol);
            EXPECT_TRUE(art::symbols::clothing_body::DecalMotifs::knows(d.decal));
            auto decal = lib().make(d.symbol);
            seen.emplace_back(d.decal, thumbnail(*decal));
        }
    }
    EXPECT_GT(seen.size(), 100u);
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_GE(differingPixels(seen[i].second, seen[j].second), 20) << seen[i].first << " and " << seen[j].first;
}

// The shape a shoe covers on the standing foot, as a small mask.
std::vector<bool> shoeMask(const Clip& shoe) {
    constexpr int W = 40, H = 40;
    runtime::display::PixelBuffer buffer(W, H, true, 0);
    buffer.draw(shoe, runtime::geom::Matrix(1.5, 0, 0, 1.5, 26, 30));
    std::vector<bool> mask;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) mask.push_back((buffer.getPixel32(x, y) >> 24) > 128);
    return mask;
}

// Each shoe family has its own silhouette (a boot is not a sneaker with
// another colour), and sandals are straps over a bare foot, not a closed shoe.
TEST_F(ClothingArtBody, ShoeFamiliesHaveTheirOwnSilhouettes) {
    const char* families[] = {"Sneakers", "High-Tops", "Boots", "Loafers", "Flats", "Heels", "Oxfords", "Slip-Ons", "Sandals"};
    std::map<std::string, std::vector<std::pair<std::string, std::vector<bool>>>> byFamily;
    for (const auto& item : catalogue().clothing) {
        if (item->type != C::TYPE_SHOES) continue;
        std::string family;
        for (const char* f : families)
            if (item->title.find(f) != std::string::npos) family = f;
        ASSERT_FALSE(family.empty()) << item->title;
        auto shoe = lib().make("worker_" + *item->tintSKU);
        byFamily[family].emplace_back(item->tag, shoeMask(*shoe));
    }
    const auto covered = [](const std::vector<bool>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); };
    for (const auto& [fa, rowsA] : byFamily)
        for (const auto& [fb, rowsB] : byFamily) {
            if (fa >= fb) continue;
            for (const auto& [ta, ma] : rowsA)
                for (const auto& [tb, mb] : rowsB) {
                    int differ = 0;
                    for (size_t i = 0; i < ma.size(); ++i) differ += ma[i] != mb[i];
                    EXPECT_GE(differ, 12) << ta << " and " << tb;
                }
        }
    ASSERT_TRUE(byFamily.count("Sandals") && byFamily.count("Sneakers"));
    for (const auto& [tag, mask] : byFamily["Sandals"])
        EXPECT_LT(covered(mask), covered(byFamily["Sneakers"].front().second) * 3 / 4) << tag << " leaves the foot bare";
}

// Where a piece covers round the wrist, as a mask, and the bare hand's own.
constexpr int HAND_SIDE = 60;
runtime::geom::Point handPoint(int i) { return {(i % HAND_SIDE + 0.5 - 30) / 2, (i / HAND_SIDE + 0.5 - 14) / 2}; }
std::vector<bool> handMask(const Clip& piece) {
    runtime::display::PixelBuffer buffer(HAND_SIDE, HAND_SIDE, true, 0);
    buffer.draw(piece, runtime::geom::Matrix(2, 0, 0, 2, 30, 14));
    std::vector<bool> mask;
    for (int y = 0; y < HAND_SIDE; ++y)
        for (int x = 0; x < HAND_SIDE; ++x) mask.push_back((buffer.getPixel32(x, y) >> 24) > 128);
    return mask;
}
std::vector<bool> handMask(const art::symbols::rig::Outline& hand) {
    std::vector<bool> mask;
    for (int i = 0; i < HAND_SIDE * HAND_SIDE; ++i) mask.push_back(art::symbols::clothing_body::GarmentKit::inside(hand, handPoint(i)));
    return mask;
}

// The fingers a piece shows at the end of the hand, drawn finely as a close
// look sees it: the most runs of its light fill, parted by dark lines, that
// one row of pixels crosses within the last four units above its lowest point.
int fingers(const Clip& piece) {
    constexpr int SIDE = 180, SCALE = 6;
    runtime::display::PixelBuffer buffer(SIDE, SIDE, true, 0);
    buffer.draw(piece, runtime::geom::Matrix(SCALE, 0, 0, SCALE, SIDE / 2, 42));
    const auto opaque = [&](int x, int y) { return (buffer.getPixel32(x, y) >> 24) > 128; };
    const auto light = [&](int x, int y) { return opaque(x, y) && ((buffer.getPixel32(x, y) >> 8) & 0xFF) > 140; };
    int lowest = -1;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            if (opaque(x, y)) lowest = y;
    int most = 0;
    for (int y = std::max(0, lowest - 4 * SCALE); y <= lowest; ++y) {
        int runs = 0;
        for (int x = 0; x < SIDE; ++x) runs += light(x, y) && (x == 0 || !light(x - 1, y));
        most = std::max(most, runs);
    }
    return most;
}

// A glove takes the shape of the hand on every hand frame, a finger pointing
// or a fist gripping: it covers the hand and hardly more, its fingertips a
// little past the hand's, and it shows four fingers where the hand has them
// together. Only a mitten is a pouch round the fingers, with one end.
TEST_F(ClothingArtBody, GlovesFollowTheHandOnEveryFrame) {
    int gloves = 0;
    for (const auto& item : catalogue().clothing) {
        if (item->type != C::TYPE_ACC_ARMS || !item->hasOption(C::OPTIONS_HAS_HAND) || item->hasOption(C::OPTIONS_IS_RING))
            continue;
        const bool mitten = item->title.find("Mittens") != std::string::npos;
        auto glove = lib().make("worker_" + *item->tintSKU + "_hand");
        SCOPED_TRACE(item->tag);
        double worstExtra = 0, worstCover = 1;
        for (int f = 1; f <= 11; ++f) {
            glove->gotoAndStop(f);
            // The hand, and the hand grown by a glove's thickness and its line.
            const auto h = handMask(BodyTemplate::hand(f)), g = handMask(*glove);
            const auto near = handMask(BodyTemplate::offset(BodyTemplate::hand(f), 3.4));
            int inHand = 0, covered = 0, extra = 0;
            for (size_t i = 0; i < h.size(); ++i) {
                inHand += h[i];
                covered += h[i] && g[i];
                extra += g[i] && !near[i];
            }
            worstCover = std::min(worstCover, double(covered) / inHand);
            worstExtra = std::max(worstExtra, double(extra) / inHand);
            // Every hand but the pointing one (7) and the flat platter (11)
            // ends in fingers held together.
            if (f == 7 || f == 11) continue;
            if (mitten) EXPECT_LE(fingers(*glove), 1) << "frame " << f << ": a mitten has one end";
            else EXPECT_GE(fingers(*glove), 4) << "frame " << f << ": a glove shows its fingers " << fingers(*glove);
        }
        EXPECT_GE(worstCover, 0.97) << "the glove covers the hand on every frame";
        if (mitten) EXPECT_GT(worstExtra, 0.08) << "a mitten is a pouch";
        else EXPECT_LT(worstExtra, 0.05) << "a glove fits the hand";
        ++gloves;
    }
    EXPECT_GT(gloves, 5);
}

// Pieces are cut from the skin outline of their holder: each lies about its
// skin, never off somewhere in the holder's space.
TEST_F(ClothingArtBody, PiecesLieOnTheSkinOfTheirHolder) {
    struct Case {
        const char* type;
        const char* suffix;
        double x0, y0, x1, y1;  // where the holder's skin is, widened for flares, capes and bags
    };
    const art::symbols::rig::Outline& male = BodyTemplate::silhouette(BodyTemplate::Gender::Male);
    const double sx0 = male.minX() - 15, sx1 = male.maxX() + 15;
    // Gowns and ponchos flare wider; a hood rises behind the head.
    const double tx0 = male.minX() - 30, tx1 = male.maxX() + 30;
    // Sleeves follow the limb outlines, whatever their width.
    const art::symbols::rig::Outline& arm = BodyTemplate::bicep();
    const art::symbols::rig::Outline& fore = BodyTemplate::forearm();
    double feetX0 = 0, feetX1 = 0;
    for (int f = 1; f <= BodyTemplate::FOOT_FRAMES; ++f) {
        feetX0 = std::min(feetX0, BodyTemplate::foot(f).minX());
        feetX1 = std::max(feetX1, BodyTemplate::foot(f).maxX());
    }
    const Case cases[] = {
        {"shirt", "_body", tx0, -50, tx1, 45},        {"jacket", "_body", tx0, -66, tx1, 45},
        {"pants", "", sx0, -25, sx1, 46},             {"accb", "", sx0, -25, sx1, 20},  // a sash's ends hang
        {"shirt", "_upperarm", arm.minX() - 5, -12, arm.maxX() + 5, 25},
        {"jacket", "_forearm", fore.minX() - 9, -10, fore.maxX() + 9, 22},  // ponchos flare
        {"shirt", "_neck", -14, -20, 20, 10},         {"shoes", "", feetX0 - 6, -24, feetX1 + 6, 12},
        {"accc", "_hand", -16, -4, 12, 22},           {"accc", "", -10, -8, 10, 20},
    };
    for (const Case& c : cases) {
        int seen = 0;
        for (const auto& item : catalogue().clothing) {
            if (item->type != c.type) continue;
            for (const auto& piece : ClothingArtNames::partPieces(*item)) {
                if (piece.suffix != c.suffix) continue;
                auto part = lib().make(piece.symbol);
                const auto b = part->getBounds(part.get());
                SCOPED_TRACE(piece.symbol);
                EXPECT_GE(b.x, c.x0);
                EXPECT_GE(b.y, c.y0);
                EXPECT_LE(b.x + b.width, c.x1);
                EXPECT_LE(b.y + b.height, c.y1);
                EXPECT_GT(b.width * b.height, 4) << "a piece draws something";
                ++seen;
            }
        }
        EXPECT_GT(seen, 0) << c.type << c.suffix;
    }
}

}  // namespace
