#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_head/ClothingHeadSymbols.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/ColorTransform.h"
#include "PixelPictures.h"

namespace {

using customerGame::data::ClothingArtNames;
using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Clip;
using runtime::display::PixelBuffer;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;
using C = ClothingItem;

class HeadArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerGame::utils::TableArt::install(); }
    const art::ArtLibrary& lib = art::ArtLibrary::instance();
    const ClothingData catalogue;

    static bool isHead(const ClothingItem& item) {
        return item.type == C::TYPE_HAIR || item.type == C::TYPE_BANGS || item.type == C::TYPE_FACIALHAIR ||
               item.type == C::TYPE_HAT || item.type == C::TYPE_ACC_FACE;
    }
    static std::string suffixOf(const ClothingItem& item, const std::string& symbol) {
        const std::string base = "worker_" + (item.isTinting() ? *item.tintSKU : item.tag);
        return symbol.substr(base.size());
    }
    static int framesOfChild(const Clip& part, const std::string& name) {
        auto child = part.getChildByName(name);
        if (!child || !child->asClip()) return -1;
        return child->asClip()->totalFrames();
    }
};

// The library's head family is exactly the head group's list, so nothing the
// catalogue asks for is missing and nothing it cannot ask for is drawn.
TEST_F(HeadArt, FamilyIsExactlyTheHeadGroupList) {
    const auto wanted = ClothingArtNames::requiredSymbolsForGroup(catalogue, true);
    const auto drawn = lib.familyMembers(art::symbols::clothing_head::ClothingHeadSymbols::FAMILY);
    EXPECT_EQ(drawn, wanted);
    EXPECT_GT(wanted.size(), 600u);
    // The two groups split the whole list between them.
    auto body = ClothingArtNames::requiredSymbolsForGroup(catalogue, false);
    std::set<std::string> all(wanted.begin(), wanted.end());
    for (auto& n : body) EXPECT_TRUE(all.insert(n).second) << n << " is in both groups";
    const auto every = ClothingArtNames::requiredSymbols(catalogue);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.end()), every);
}

// Every part of every head row carries the children and frames the head
// layers use, read from the row's type and option bits.
TEST_F(HeadArt, EveryPartHasTheChildrenAndFramesItsRowNeeds) {
    for (const auto& item : catalogue.clothing) {
        if (!isHead(*item)) continue;
        const auto has = [&](std::uint32_t f) { return item->hasOption(f); };
        for (const std::string& symbol : ClothingArtNames::partSymbols(*item)) {
            SCOPED_TRACE(item->tag + " " + symbol);
            std::shared_ptr<Clip> part;
            ASSERT_NO_THROW(part = lib.make(symbol));
            const std::string suffix = suffixOf(*item, symbol);
            const int frames = part->totalFrames();
            if (item->type == C::TYPE_HAIR || item->type == C::TYPE_BANGS) {
                const int fits = item->type == C::TYPE_HAIR ? 4 : 3;
                EXPECT_GE(framesOfChild(*part, "hair"), fits);
                for (const char* optional : {"notint", "tintable"}) {
                    const int f = framesOfChild(*part, optional);
                    EXPECT_TRUE(f == -1 || f >= fits) << optional;
                }
                if (item->type == C::TYPE_BANGS) { EXPECT_EQ(framesOfChild(*part, "tintable"), -1); }
            } else if (item->type == C::TYPE_FACIALHAIR) {
                EXPECT_GE(frames, suffix == "_base" ? 5 : 21);
            } else if (item->type == C::TYPE_ACC_FACE && suffix == "_back") {
                // The tracking step places the back layer's mouth with the front's.
                if (has(C::OPTIONS_GLASSES_HAS_MOUTH)) { EXPECT_NE(part->getChildByName("mouth"), nullptr); }
            } else if (item->type == C::TYPE_ACC_FACE && suffix.empty()) {
                if (has(C::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME)) { EXPECT_GE(frames, 7); }
                if (has(C::OPTIONS_GLASSES_HAS_MOUTH)) { EXPECT_NE(part->getChildByName("mouth"), nullptr); }
                if (has(C::OPTIONS_GLASSES_HAS_SEPARATE_EYES)) {
                    EXPECT_NE(part->getChildByName("lefteye"), nullptr);
                    EXPECT_NE(part->getChildByName("righteye"), nullptr);
                }
                if (has(C::OPTIONS_GLASSES_IS_MAKEUP) && has(C::OPTIONS_GLASSES_HAS_MOUTH)) {
                    auto mouth = part->getChildByName("mouth");
                    ASSERT_TRUE(mouth && mouth->asClip());
                    EXPECT_NE(mouth->asClip()->getChildByName("nose"), nullptr);
                }
            }
            if (item->type == C::TYPE_HAT && suffix.empty() && has(C::OPTIONS_HAT_INCLUDESHAIR)) {
                EXPECT_NE(part->getChildByName("haircolor"), nullptr);
            }
            // Tint layers: one per tinted slot, following the part's frames.
            if (item->isTinting()) {
                const bool slots[4] = {item->tintColor1, item->tintColor2, item->tintColor3, false};
                for (int s = 0; s < 4; ++s)
                    if (slots[s]) { EXPECT_GE(framesOfChild(*part, "color" + std::to_string(s + 1)), frames) << "color" << s + 1; }
            }
        }
    }
}

// A hat decal has 4 frames only when frames 3 and 4 are the mirrored
// drawings of 1 and 2; every other decal has 1.
TEST_F(HeadArt, HatDecalsMirrorOnlyWithFourFrames) {
    int mirrored = 0;
    for (const auto& item : catalogue.clothing) {
        if (item->type != C::TYPE_HAT) continue;
        for (const std::string& decal : ClothingArtNames::decalSymbols(*item)) {
            SCOPED_TRACE(decal);
            auto clip = lib.make(decal);
            const int frames = clip->totalFrames();
            ASSERT_TRUE(frames == 1 || frames == 4);
            if (frames != 4) continue;
            ++mirrored;
            for (int f : {1, 3}) {
                clip->gotoAndStop(f);
                double a = 0;
                for (int i = 0; i < clip->numChildren(); ++i)
                    if (clip->getChildAt(i)->visible()) a = clip->getChildAt(i)->matrix().a;
                EXPECT_TRUE(f == 1 ? a > 0 : a < 0) << "frame " << f;
            }
        }
    }
    EXPECT_GT(mirrored, 0);
}

// The colour at (x, y) of a part drawn over white, with the part's own
// colour transform (a holder carries it, as on the figure).
std::uint32_t pixelAt(const std::shared_ptr<runtime::display::DisplayObject>& part, double x, double y) {
    runtime::display::Container holder;
    holder.addChild(part);
    PixelBuffer buffer(4, 4, false, 0xFFFFFFFF);
    buffer.draw(holder, Matrix(1, 0, 0, 1, 1.5 - x, 1.5 - y), {}, true);
    return buffer.getPixel32(1, 1) & 0xFFFFFF;
}

// Hair and beards are drawn in the tint base, so the hair colour comes out
// exactly: a point inside the hair mass shows the colour itself.
TEST_F(HeadArt, HairAndBeardTakeTheHairColourExactly) {
    constexpr std::uint32_t COLOR = 0x8F4F17;
    const ColorTransform tint(0x8F / 255.0, 0x4F / 255.0, 0x17 / 255.0);
    struct Case {
        const char* symbol;
        const char* child;  // the tinted child, or "" for the whole part
        double x, y;
    };
    for (const Case& c : {Case{"worker_hair_short05_fg", "hair", -24, -46}, Case{"worker_hair_long_straight_bg", "hair", -24, 20},
                          Case{"worker_hairparts_b_blunt_fg", "hair", -20, -40}, Case{"worker_full_beard_base", "", -14, 10}}) {
        SCOPED_TRACE(c.symbol);
        auto part = lib.make(c.symbol);
        auto target = std::string(c.child).empty() ? std::shared_ptr<runtime::display::DisplayObject>(part)
                                                    : part->getChildByName(c.child);
        ASSERT_NE(target, nullptr);
        target->setColorTransform(tint);
        EXPECT_EQ(pixelAt(part, c.x, c.y), COLOR);
    }
}

// Under a cap (fit 2) and a helmet (fit 3) no hair rises above the crown,
// so a bun, spikes or curls never poke through the hat.
TEST_F(HeadArt, HairFitsStayUnderTheHat) {
    for (const auto& item : catalogue.clothing) {
        if (item->type != C::TYPE_HAIR && item->type != C::TYPE_BANGS) continue;
        for (const std::string& symbol : ClothingArtNames::partSymbols(*item)) {
            SCOPED_TRACE(symbol);
            auto part = lib.make(symbol);
            for (int fit : {2, 3}) {
                for (const char* name : {"hair", "notint", "tintable"})
                    if (auto child = part->getChildByName(name)) child->asClip()->gotoAndStop(fit);
                const auto bounds = part->getBounds(part.get());
                // The crown of a cap tops out 2 units over the scalp (y -56.5).
                EXPECT_GE(bounds.y, fit == 2 ? -61.0 : -60.0) << "fit " << fit;
            }
        }
    }
}

// A hair worn under a hat is flattened, never lost: a cut with a solid mass
// of hair keeps a visible patch of it on every hat fit (a crown over a mohawk
// still shows the stripe, not a shaved head).
TEST_F(HeadArt, HairUnderAHatStillShows) {
    constexpr std::uint32_t COLOR = 0x6B4226;
    const ColorTransform brown(0x6B / 255.0, 0x42 / 255.0, 0x26 / 255.0);
    for (const auto& item : catalogue.clothing) {
        if (item->type != C::TYPE_HAIR) continue;
        const std::string symbol = "worker_" + item->tag + "_fg";
        if (!lib.has(symbol)) continue;
        SCOPED_TRACE(symbol);
        const auto hairPixels = [&](int fit) {
            auto part = lib.make(symbol);
            for (const char* name : {"hair", "notint", "tintable"})
                if (auto child = part->getChildByName(name)) child->asClip()->gotoAndStop(fit);
            if (auto hair = part->getChildByName("hair")) hair->setColorTransform(brown);
            runtime::display::Container holder;
            holder.addChild(part);
            const auto p = mw::testing::pictureOf(holder, 100, 160, Matrix(1, 0, 0, 1, 64, 92));
            return std::count(p.begin(), p.end(), COLOR);
        };
        const auto bare = hairPixels(1);
        if (bare < 200) continue;  // buzzed and shaved heads are stubble anyway
        for (int fit : {2, 3}) EXPECT_GE(hairPixels(fit), 60) << "fit " << fit << " (bare: " << bare << ")";
    }
}

// A hair's pieces (the back piece behind the front) over white, seen whole
// in a small fixed picture of the head: no fitting, so where the hair sits
// counts as well as its shape.
std::vector<std::uint32_t> headPicture(const std::vector<std::shared_ptr<Clip>>& pieces) {
    constexpr int W = 50, H = 80;
    runtime::display::Container holder;
    for (const auto& piece : pieces) holder.addChild(piece);
    return mw::testing::pictureOf(holder, W, H, Matrix(0.5, 0, 0, 0.5, 32, 46));
}

// A hat that sits on the head (fit 2: caps, crowns, tiaras, party hats)
// flattens the hair, never takes it away: a cut that shows solid hair on top
// of the head bare still shows some there under the hat, so a crown worn
// behind the head never leaves a mohawk bald.
TEST_F(HeadArt, HairFlattenedUnderAHatStillShowsOnTop) {
    const ColorTransform brown(0x6B / 255.0, 0x42 / 255.0, 0x26 / 255.0);
    // Solid hair pixels above y -44 (row 24 of the picture); see-through
    // stubble is lighter than this.
    const auto hairOnTop = [&](const std::string& symbol, int fit) {
        auto part = lib.make(symbol);
        for (const char* name : {"hair", "notint", "tintable"})
            if (auto child = part->getChildByName(name)) child->asClip()->gotoAndStop(fit);
        if (auto hair = part->getChildByName("hair")) hair->setColorTransform(brown);
        const auto picture = headPicture({part});
        int count = 0;
        for (int i = 0; i < 50 * 24; ++i) count += ((picture[i] >> 8) & 0xFF) < 0x90;
        return count;
    };
    for (const auto& item : catalogue.clothing) {
        if (item->type != C::TYPE_HAIR) continue;
        const std::string front = "worker_" + item->tag + "_fg";
        if (hairOnTop(front, 1) < 30) continue;
        EXPECT_GE(hairOnTop(front, 2), 10) << item->tag;
    }
}

// Hair styles are told apart at a glance: every two hair rows (and every two
// bangs, every two beards) draw pieces that differ over a visible area of the
// head, in one hair colour, so no style is another one's twin.
TEST_F(HeadArt, EveryHairStyleLooksUnlikeItsSiblings) {
    const ColorTransform brown(0x6B / 255.0, 0x42 / 255.0, 0x26 / 255.0);
    for (const std::string& type : {C::TYPE_HAIR, C::TYPE_BANGS, C::TYPE_FACIALHAIR}) {
        std::vector<std::pair<std::string, std::vector<std::uint32_t>>> seen;
        for (const auto& item : catalogue.clothing) {
            if (item->type != type) continue;
            // Every piece the item shows, the back piece behind the front.
            std::vector<std::string> symbols = ClothingArtNames::partSymbols(*item);
            std::erase_if(symbols, [](const std::string& n) { return n.ends_with("_alt_fg"); });
            std::stable_partition(symbols.begin(), symbols.end(), [](const std::string& n) { return n.ends_with("_bg"); });
            std::vector<std::shared_ptr<Clip>> pieces;
            for (const std::string& symbol : symbols) pieces.push_back(lib.make(symbol));
            // A hair piece's `hair` child takes the colour; a beard, the whole part.
            for (const auto& piece : pieces) {
                if (auto hair = piece->getChildByName("hair")) hair->setColorTransform(brown);
                else if (type == C::TYPE_FACIALHAIR) piece->setColorTransform(brown);
            }
            seen.emplace_back(item->tag, headPicture(pieces));
        }
        // A small moustache needs fewer pixels to differ than a long mane,
        // but always a patch that shows, never a stray edge.
        const auto area = [](const std::vector<std::uint32_t>& p) {
            return static_cast<int>(std::count_if(p.begin(), p.end(), [](std::uint32_t c) { return c != 0xFFFFFF; }));
        };
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const int needed = std::max(30, std::min(area(seen[i].second), area(seen[j].second)) / 20);
                EXPECT_GE(mw::testing::differingPixels(seen[i].second, seen[j].second), needed) << seen[i].first << " and " << seen[j].first;
            }
    }
}

}  // namespace
