#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_body/ClothingBodySymbols.h"
#include "art/symbols/clothing_body/DecalArt.h"
#include "art/symbols/clothing_body/DecalMotifs.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"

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
    runtime::display::PixelBuffer buffer(SIDE, SIDE, false, 0xFFFFFFFF);
    buffer.draw(decal, runtime::geom::Matrix(k, 0, 0, k, (SIDE - k * b.width) / 2 - k * b.x,
                                             (SIDE - k * b.height) / 2 - k * b.y));
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) pixels.push_back(buffer.getPixel(x, y));
    return pixels;
}

int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = 0;
        for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
        if (d > 40) ++n;
    }
    return n;
}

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
