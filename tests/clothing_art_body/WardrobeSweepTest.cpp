// Sweeps over the whole wardrobe, each item worn by a live Tavi in the
// editor's pose and drawn at the editor's size: every colour the colour
// panel offers for an item changes a visible area of the figure, a worn
// belt shows, and no two garments of different art look the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/symbols/rig/RigSkeleton.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/loop/DebugConsole.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::WorkerData;
using runtime::display::PixelBuffer;
using runtime::geom::Matrix;
using C = ClothingItem;

// The editor shows the figure at 0.8 of the design frame, two pixels a unit.
constexpr double EDITOR_SCALE = 1.6;
constexpr int EDITOR_POSE = 539;
// A change smaller than this many pixels at the editor's size is a stray edge, not a visible area.
constexpr int VISIBLE_AREA = 40;

// A default Tavi that puts on one item after another and is drawn after each.
class Dresser {
public:
    explicit Dresser(const std::string& gender) {
        static const bool installed = (customerGame::utils::TableArt::install(), true);
        (void)installed;
        quiet = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        record.setGender(gender);
        tavi = std::make_unique<customerGame::models::WorkerTavi>(&game, nullptr, &record, 0, 0, 1, false, false, false,
                                                                  false, true);
        tavi->clip->gotoAndStop(EDITOR_POSE);
        tavi->updateHeadForTurning();
        tavi->animateModel();
        // Room round the default figure for capes, wings and wide hats.
        const auto b = tavi->clip->getBounds(tavi->clip.get());
        left = b.x - 30, top = b.y - 30;
        width = static_cast<int>(std::ceil((b.width + 60) * EDITOR_SCALE));
        height = static_cast<int>(std::ceil((b.height + 60) * EDITOR_SCALE));
    }
    ~Dresser() {
        tavi->destroy();
        runtime::loop::DebugConsole::setSink(quiet);
    }

    const customerGame::data::ClothingData& catalogue() const { return *game.clothingData; }

    // The record slot a clothing type is worn in.
    std::string& slotOf(const std::string& type) {
        if (type == C::TYPE_HAIR) return record.hair;
        if (type == C::TYPE_BANGS) return record.bangs;
        if (type == C::TYPE_FACIALHAIR) return record.facialhair;
        if (type == C::TYPE_HAT) return record.hat;
        if (type == C::TYPE_ACC_FACE) return record.accd;
        if (type == C::TYPE_SHIRT) return record.shirt;
        if (type == C::TYPE_JACKET) return record.jacket;
        if (type == C::TYPE_PANTS) return record.pants;
        if (type == C::TYPE_SHOES) return record.shoes;
        if (type == C::TYPE_ACC_BODY) return record.acca;
        if (type == C::TYPE_ACC_BELT) return record.accb;
        return record.accc;
    }

    // Wears the SKU in its type's slot and draws the figure.
    std::shared_ptr<PixelBuffer> wearing(const std::string& type, const std::string& sku) {
        slotOf(type) = sku;
        tavi->redoClothing(type);
        return picture();
    }

    // The figure as it stands.
    std::shared_ptr<PixelBuffer> picture() const {
        auto picture = std::make_shared<PixelBuffer>(width, height, false, 0xFFFFFFFF);
        picture->draw(*tavi->clip, Matrix(EDITOR_SCALE, 0, 0, EDITOR_SCALE, -left * EDITOR_SCALE, -top * EDITOR_SCALE));
        return picture;
    }

    // Shows the rig on another frame, as the editor's model does.
    void pose(int frame) {
        tavi->clip->gotoAndStop(frame);
        tavi->updateHeadForTurning();
        tavi->animateModel();
    }

    // Draws the figure with one rig holder left out.
    std::shared_ptr<PixelBuffer> without(const std::string& holder) {
        auto part = tavi->clip->getChildByName(holder);
        part->setVisible(false);
        auto picture = std::make_shared<PixelBuffer>(width, height, false, 0xFFFFFFFF);
        picture->draw(*tavi->clip, Matrix(EDITOR_SCALE, 0, 0, EDITOR_SCALE, -left * EDITOR_SCALE, -top * EDITOR_SCALE));
        part->setVisible(true);
        return picture;
    }

    customerGame::models::WorkerTavi& model() { return *tavi; }

    customerGame::core::GameModule game;
    WorkerData record;

private:
    std::unique_ptr<customerGame::models::WorkerTavi> tavi;
    runtime::loop::DebugConsole::Sink quiet;
    double left = 0, top = 0;
    int width = 0, height = 0;
};

// Pixels that differ clearly between two pictures of one size, counted up
// to `enough`.
int changedPixels(const PixelBuffer& a, const PixelBuffer& b, int enough = std::numeric_limits<int>::max()) {
    int n = 0;
    for (int y = 0; y < a.height() && n < enough; ++y) {
        const std::uint8_t* p = a.data() + static_cast<std::ptrdiff_t>(y) * a.stride();
        const std::uint8_t* q = b.data() + static_cast<std::ptrdiff_t>(y) * b.stride();
        if (std::equal(p, p + 4 * a.width(), q)) continue;
        for (int x = 0; x < 4 * a.width(); x += 4) {
            int most = 0;
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(p[x + k]) - int(q[x + k])));
            n += most >= 32;
        }
    }
    return n;
}

// Where two pictures of one size differ clearly (by at least `least` in a channel).
std::vector<bool> changedMask(const PixelBuffer& a, const PixelBuffer& b, int least = 32) {
    std::vector<bool> mask(static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height()));
    for (int y = 0; y < a.height(); ++y) {
        const std::uint8_t* p = a.data() + static_cast<std::ptrdiff_t>(y) * a.stride();
        const std::uint8_t* q = b.data() + static_cast<std::ptrdiff_t>(y) * b.stride();
        for (int x = 0; x < a.width(); ++x) {
            int most = 0;
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(p[4 * x + k]) - int(q[4 * x + k])));
            mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width()) + static_cast<std::size_t>(x)] = most >= least;
        }
    }
    return mask;
}

double distance(std::uint32_t a, std::uint32_t b) {
    double d = 0;
    for (int shift : {0, 8, 16}) d += std::pow(double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF), 2);
    return std::sqrt(d);
}

// The colour the palette offers that is farthest from every colour in `from`.
std::uint32_t farthest(const std::vector<std::uint32_t>& offered, const std::vector<std::uint32_t>& from) {
    std::uint32_t best = offered.front();
    double bestDistance = -1;
    for (std::uint32_t c : offered) {
        double nearest = 1e9;
        for (std::uint32_t f : from) nearest = std::min(nearest, distance(c, f));
        if (nearest > bestDistance) best = c, bestDistance = nearest;
    }
    return best;
}

using TypeAndGender = std::tuple<std::string, std::string>;

class ColourChannels : public ::testing::TestWithParam<TypeAndGender> {};

// Each channel the colour panel shows a button for (a tinted slot that no
// forcing rule fills), set to the offered colour farthest from the others
// while the rest stay, changes a visible area of the figure.
TEST_P(ColourChannels, EveryOfferedChannelChangesAVisibleArea) {
    const auto& [type, gender] = GetParam();
    Dresser dresser(gender);
    auto& clothing = *dresser.game.clothingData;
    const std::vector<std::uint32_t> preferred = {C::TINT_RED, C::TINT_BLUE, C::TINT_YELLOW, C::TINT_GREEN};
    int checked = 0;
    std::ostringstream faults;
    for (const auto& item : clothing.clothing) {
        if (item->type != type || !item->isTinting()) continue;
        const bool offered[4] = {item->tintColor1, item->tintColor2 && !item->isForcingColor(2),
                                 item->tintColor3 && !item->isForcingColor(3),
                                 item->tintDecalColor && !item->isForcingColor(4)};
        // Distinct colours to start from, each one its slot offers.
        std::vector<std::uint32_t> base;
        std::vector<std::vector<std::uint32_t>> palettes;
        for (int slot = 1; slot <= 4; ++slot) {
            auto palette = clothing.getMainPalette(item->tag, slot);
            std::uint32_t pick = preferred[static_cast<std::size_t>(slot - 1)];
            if (std::find(palette.begin(), palette.end(), pick) == palette.end()) pick = farthest(palette, base);
            base.push_back(pick);
            palettes.push_back(std::move(palette));
        }
        auto skuWith = [&](const std::vector<std::uint32_t>& colors) {
            std::string sku = item->tag + ":";
            for (int slot = 0; slot < 4; ++slot) sku += (slot ? "-" : "") + clothing.getCodeFromColor(colors[slot]);
            return sku;
        };
        const auto before = dresser.wearing(type, skuWith(base));
        for (int slot = 1; slot <= 4; ++slot) {
            if (!offered[slot - 1]) continue;
            auto colors = base;
            colors[static_cast<std::size_t>(slot - 1)] = farthest(palettes[static_cast<std::size_t>(slot - 1)], base);
            const int changed = changedPixels(*before, *dresser.wearing(type, skuWith(colors)));
            ++checked;
            if (changed < VISIBLE_AREA) faults << "\n  " << item->tag << " channel " << slot << ": " << changed << " px";
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(faults.str().empty()) << "colours that change too little of a " << gender << " Tavi:" << faults.str();
}

// Pairs of items of one type whose different art draws the default figure
// alike, in the same colours. Plainly, two pictures are alike when no pixel
// differs clearly; at a glance, also when they differ in a detail too small
// to see, where a small item (a ring, a wristband) need not differ over more
// than a quarter of itself.
std::string lookalikes(const std::string& type, const std::string& gender, bool atAGlance) {
    Dresser dresser(gender);
    const auto& clothing = *dresser.game.clothingData;
    struct Drawn {
        std::string art;
        std::shared_ptr<PixelBuffer> picture;
        int area;  // the pixels the item changes on the figure
    };
    std::vector<Drawn> drawn;
    const auto bare = dresser.wearing(type, "");
    std::ostringstream faults;
    for (const auto& item : clothing.clothing) {
        if (item->type != type) continue;
        const std::string art = clothing.formatTag(item->tag, gender);
        if (std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.art == art; })) continue;
        const std::string sku = item->isTinting() ? item->tag + ":R-B-Y-G" : item->tag;
        Drawn next{art, dresser.wearing(type, sku), 0};
        next.area = changedPixels(*next.picture, *bare);
        for (const Drawn& other : drawn) {
            const int needed = atAGlance ? std::min(VISIBLE_AREA, std::min(next.area, other.area) / 4) : 1;
            const int changed = changedPixels(*next.picture, *other.picture, needed);
            if (changed < needed) faults << "\n  " << art << " looks like " << other.art << " (" << changed << " px)";
        }
        drawn.push_back(std::move(next));
    }
    if (drawn.size() < 2) faults << "\n  fewer than two art names";
    return faults.str();
}

class DifferentArt : public ::testing::TestWithParam<TypeAndGender> {};

// Two items of one type that draw different art draw different figures.
TEST_P(DifferentArt, NoTwoArtNamesDrawTheSameFigure) {
    const auto& [type, gender] = GetParam();
    const std::string faults = lookalikes(type, gender, false);
    EXPECT_TRUE(faults.empty()) << "items that draw a " << gender << " Tavi alike:" << faults;
}

class DistinctArt : public ::testing::TestWithParam<TypeAndGender> {};

// Two items of one type that draw different art are told apart at a glance
// at the editor's size.
TEST_P(DistinctArt, NoTwoArtNamesLookAlike) {
    const auto& [type, gender] = GetParam();
    const std::string faults = lookalikes(type, gender, true);
    EXPECT_TRUE(faults.empty()) << "items that a " << gender << " Tavi wears alike:" << faults;
}

// A worn belt shows: changing its colour changes a visible area, with the
// whole default outfit, and for every belt under the default tee.
TEST(Belts, AWornBeltShows) {
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        const auto& clothing = *dresser.game.clothingData;
        const std::string defaultBelt = dresser.record.accb;
        ASSERT_FALSE(defaultBelt.empty());
        const std::string base = ClothingData::getBaseSKU(defaultBelt);
        const auto dark = dresser.wearing(C::TYPE_ACC_BELT, base + ":K-GR");
        EXPECT_GE(changedPixels(*dark, *dresser.wearing(C::TYPE_ACC_BELT, base + ":Y-GR")), VISIBLE_AREA)
            << "the default outfit hides its belt on a " << gender << " Tavi";
        std::ostringstream faults;
        for (const auto& item : clothing.clothing) {
            if (item->type != C::TYPE_ACC_BELT) continue;
            const std::string first = item->isTinting() ? item->tag + ":Y-R-B-W" : item->tag;
            const auto with = dresser.wearing(C::TYPE_ACC_BELT, first);
            const auto without = dresser.wearing(C::TYPE_ACC_BELT, "");
            const int changed = changedPixels(*with, *without);
            if (changed < 3 * VISIBLE_AREA) faults << "\n  " << item->tag << ": " << changed << " px";
            if (item->isTinting()) {
                const auto other = dresser.wearing(C::TYPE_ACC_BELT, item->tag + ":B-R-B-W");
                const int recoloured = changedPixels(*with, *other);
                if (recoloured < VISIBLE_AREA) faults << "\n  " << item->tag << " colour: " << recoloured << " px";
            }
        }
        EXPECT_TRUE(faults.str().empty()) << "belts that hardly show under the default tee on a " << gender
                                          << " Tavi:" << faults.str();
        // The default belt shows under every shirt that leaves it worn: all
        // but the dresses that cover it and the long garments that take the
        // pants' place.
        std::ostringstream hidden;
        const std::string shirt = dresser.record.shirt;
        dresser.wearing(C::TYPE_ACC_BELT, base + ":K-GR");
        for (const auto& item : clothing.clothing) {
            if (item->type != C::TYPE_SHIRT || item->hasOption(C::OPTIONS_HIDE_PANTS) ||
                (item->hasOption(C::OPTIONS_IS_DRESS) && !item->hasOption(C::OPTIONS_DRESS_ALLOWS_BELT)))
                continue;
            const auto withDark = dresser.wearing(C::TYPE_SHIRT, item->isTinting() ? item->tag + ":B-R-B-W" : item->tag);
            const int recoloured = changedPixels(*withDark, *dresser.wearing(C::TYPE_ACC_BELT, base + ":Y-GR"));
            dresser.wearing(C::TYPE_ACC_BELT, base + ":K-GR");
            if (recoloured < VISIBLE_AREA) hidden << "\n  " << item->tag << ": " << recoloured << " px";
        }
        dresser.wearing(C::TYPE_SHIRT, shirt);
        EXPECT_TRUE(hidden.str().empty()) << "shirts that hide the default belt on a " << gender << " Tavi:"
                                          << hidden.str();
    }
}

// Every arm accessory shows on the figure as more than a sliver, and a ring
// is worn on a finger: part of what it draws lies on the near hand.
TEST(ArmAccessories, EachShowsAndARingSitsOnTheHand) {
    Dresser dresser("male");
    const auto bare = dresser.wearing(C::TYPE_ACC_ARMS, "");
    const auto hand = changedMask(*bare, *dresser.without("front_hand"), 8);
    std::ostringstream faults;
    int rings = 0;
    for (const auto& item : dresser.catalogue().clothing) {
        if (item->type != C::TYPE_ACC_ARMS) continue;
        const auto worn = dresser.wearing(C::TYPE_ACC_ARMS, item->isTinting() ? item->tag + ":R-B-Y-G" : item->tag);
        const auto changed = changedMask(*worn, *bare);
        int area = 0, onHand = 0;
        for (std::size_t i = 0; i < changed.size(); ++i) area += changed[i], onHand += changed[i] && hand[i];
        if (area < VISIBLE_AREA) faults << "\n  " << item->tag << ": " << area << " px";
        if (!item->hasOption(C::OPTIONS_IS_RING)) continue;
        ++rings;
        if (onHand < VISIBLE_AREA) faults << "\n  " << item->tag << ": " << onHand << " px on the hand";
    }
    EXPECT_EQ(rings, 6);
    EXPECT_TRUE(faults.str().empty()) << "arm accessories that hardly show:" << faults.str();
}

// What a check of one worn item says: a fault, or nothing.
using ItemCheck = std::function<std::string(const PixelBuffer& worn)>;
// Sets up the check for one pose from the figure drawn without the item.
using PoseCheck = std::function<ItemCheck(Dresser&, const PixelBuffer& bare)>;

// Wears every item of the type whose title holds one of the words, in
// colours far from skin, on the editor's pose and on its idle loop, and
// collects what the check finds; counts the items in `items`.
std::string onEditorPoses(Dresser& dresser, const std::string& type, std::initializer_list<const char*> words,
                          const PoseCheck& onPose, int& items) {
    std::ostringstream faults;
    items = 0;
    for (const int frame : {EDITOR_POSE, 1, 40}) {
        dresser.pose(frame);
        const auto bare = dresser.wearing(type, "");
        const ItemCheck check = onPose(dresser, *bare);
        for (const auto& item : dresser.catalogue().clothing) {
            const std::string& title = item->title;
            if (item->type != type || std::none_of(words.begin(), words.end(), [&](const char* w) {
                    return title.find(w) != std::string::npos;
                }))
                continue;
            items += frame == EDITOR_POSE;
            const std::string fault = check(*dresser.wearing(type, item->tag + ":B-Y-G-W"));
            if (!fault.empty()) faults << "\n  " << item->tag << " on frame " << frame << ": " << fault;
        }
    }
    return faults.str();
}

// A poncho hangs over the shoulders: on the editor's pose and on its idle
// loop, most of what a person sees of the near upper arm (its skin and the
// shirt's sleeve) is hidden under the poncho, not drawn over it.
TEST(Ponchos, APonchoCoversTheNearUpperArm) {
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        int ponchos = 0;
        const std::string faults = onEditorPoses(
            dresser, C::TYPE_JACKET, {"Poncho"},
            [](Dresser& d, const PixelBuffer& bare) -> ItemCheck {
                auto noArm = d.without("front_bicep");
                return [&bare, noArm](const PixelBuffer& worn) {
                    int arm = 0, covered = 0;
                    for (int y = 0; y < bare.height(); ++y) {
                        for (int x = 0; x < bare.width(); ++x) {
                            if (bare.getPixel(x, y) == noArm->getPixel(x, y)) continue;  // not the near upper arm
                            ++arm;
                            covered += worn.getPixel(x, y) != bare.getPixel(x, y);
                        }
                    }
                    if (covered >= arm * 6 / 10) return std::string();
                    return std::to_string(covered) + " of " + std::to_string(arm) + " px";
                };
            },
            ponchos);
        EXPECT_GE(ponchos, 4);
        EXPECT_TRUE(faults.empty()) << "ponchos that leave the near upper arm on top on a " << gender << " Tavi:" << faults;
    }
}

// A scarf is seen wrapped round the neck, not only as its ends: on the
// editor's pose and its idle loop, what it adds just below the big chin
// spreads across the shoulders on both sides of it.
TEST(Scarves, AScarfWrapsTheNeckBelowTheChin) {
    constexpr double SHOULDERS = 20;  // units; the ends alone span about 15
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        int scarves = 0;
        const std::string faults = onEditorPoses(
            dresser, C::TYPE_ACC_BODY, {"Scarf", "Muffler"},
            [](Dresser& d, const PixelBuffer& bare) -> ItemCheck {
                const auto noHead = d.without("head");
                int chin = -1;  // the lowest pixel row of the head
                for (int y = 0; y < bare.height(); ++y)
                    for (int x = 0; x < bare.width(); ++x)
                        if (bare.getPixel(x, y) != noHead->getPixel(x, y)) chin = y;
                const int top = std::max(0, chin - static_cast<int>(6 * EDITOR_SCALE));
                const int bottom = std::min(bare.height(), chin + static_cast<int>(4 * EDITOR_SCALE));
                return [&bare, top, bottom](const PixelBuffer& worn) {
                    int left = bare.width(), right = -1;
                    for (int y = top; y < bottom; ++y)
                        for (int x = 0; x < bare.width(); ++x)
                            if (worn.getPixel(x, y) != bare.getPixel(x, y)) left = std::min(left, x), right = std::max(right, x);
                    const double across = std::max(0, right - left) / EDITOR_SCALE;
                    return across >= SHOULDERS ? std::string() : std::to_string(across) + " units across";
                };
            },
            scarves);
        EXPECT_GE(scarves, 5);
        EXPECT_TRUE(faults.empty()) << "scarves that show only their ends under the chin on a " << gender << " Tavi:"
                                    << faults;
    }
}

// A jacket's motif is printed where the jacket shows: it stays on the
// jacket's own visible panel (not out over the open front, where the shirt
// shows), the chin does not hide it, and it is big enough to make out at the
// editor's size.
TEST(JacketMotifs, SitOnTheVisiblePanel) {
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        auto& rig = *dresser.model().clip;
        auto body = std::dynamic_pointer_cast<runtime::display::Container>(rig.getChildByName("body"));
        auto head = rig.getChildByName("head");
        ASSERT_TRUE(body && head);
        int checked = 0;
        std::ostringstream faults;
        for (const auto& item : dresser.catalogue().clothing) {
            if (item->type != C::TYPE_JACKET || !item->tintDecal) continue;
            // A green jacket over the default red and white tee.
            const auto worn = dresser.wearing(C::TYPE_JACKET, item->isTinting() ? item->tag + ":A-Y-B-W" : item->tag);
            std::shared_ptr<runtime::display::Container> jacket;
            for (int i = 0; i < body->numChildren(); ++i)
                if (dresser.model().typeDataOf(*body->getChildAt(i)) == "jacket")
                    jacket = std::dynamic_pointer_cast<runtime::display::Container>(body->getChildAt(i));
            if (!jacket || jacket->numChildren() == 0) {
                faults << "\n  " << item->tag << ": no jacket body part";
                continue;
            }
            // The decal is the last thing put on the part.
            auto decal = jacket->getChildAt(jacket->numChildren() - 1);
            decal->setVisible(false);
            const auto plain = dresser.picture();
            jacket->setVisible(false);
            const auto open = dresser.picture();
            jacket->setVisible(true);
            head->setVisible(false);
            const auto plainHeadless = dresser.picture();
            decal->setVisible(true);
            const auto wornHeadless = dresser.picture();
            head->setVisible(true);

            const auto motif = changedMask(*worn, *plain);
            const auto panel = changedMask(*plain, *open);
            int shown = 0, offPanel = 0;
            for (std::size_t i = 0; i < motif.size(); ++i)
                if (motif[i]) ++shown, offPanel += !panel[i];
            const auto whole = changedMask(*wornHeadless, *plainHeadless);
            const int drawn = static_cast<int>(std::count(whole.begin(), whole.end(), true));
            ++checked;
            if (shown < VISIBLE_AREA) faults << "\n  " << item->tag << ": only " << shown << " px of the motif show";
            // An edge that brushes the lapel's outline or the chin is fine; a fifth is not.
            else if (offPanel * 5 > shown) faults << "\n  " << item->tag << ": " << offPanel << " of " << shown << " px off the panel";
            if (shown * 5 < drawn * 4) faults << "\n  " << item->tag << ": the head hides " << drawn - shown << " of " << drawn << " px";
        }
        EXPECT_GT(checked, 0);
        EXPECT_TRUE(faults.str().empty()) << "jacket motifs out of sight on a " << gender << " Tavi:" << faults.str();
    }
}

// Every clip in the tree drawn from a symbol whose name starts with `prefix`.
void clipsOf(const runtime::display::Container& tree, const std::string& prefix,
             std::vector<std::shared_ptr<runtime::display::DisplayObject>>& found) {
    for (int i = 0; i < tree.numChildren(); ++i) {
        auto child = tree.getChildAt(i);
        if (auto clip = std::dynamic_pointer_cast<runtime::display::Clip>(child);
            clip && clip->timeline() && clip->timeline()->symbolName.rfind(prefix, 0) == 0)
            found.push_back(child);
        else if (auto inner = std::dynamic_pointer_cast<runtime::display::Container>(child))
            clipsOf(*inner, prefix, found);
    }
}

// A body accessory's motif (a scarf's, a tie's, a pendant's, a bag's) shows
// on the worn figure: on the editor's pose and its idle loop it draws a
// visible area, and on the editor's pose the chin hides little of it.
TEST(AccessoryMotifs, ShowOnTheWornFigure) {
    // A motif a person makes out at the editor's size: about a 6-unit square
    // of it (one tucked under the chin or a knot shows half that).
    constexpr int MOTIF_AREA = 60;
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        auto& rig = *dresser.model().clip;
        auto head = rig.getChildByName("head");
        ASSERT_TRUE(head);
        int checked = 0;
        std::ostringstream faults;
        for (const int frame : {EDITOR_POSE, 1, 40}) {
            dresser.pose(frame);
            for (const auto& item : dresser.catalogue().clothing) {
                if (item->type != C::TYPE_ACC_BODY || !item->tintDecal) continue;
                const auto worn = dresser.wearing(C::TYPE_ACC_BODY, item->isTinting() ? item->tag + ":A-Y-B-W" : item->tag);
                // The motif rides on each of the accessory's pieces in the body holder.
                std::vector<std::shared_ptr<runtime::display::DisplayObject>> decals;
                clipsOf(rig, *item->tintDecal + "_", decals);
                if (decals.empty()) {
                    faults << "\n  " << item->tag << ": no motif on the body";
                    continue;
                }
                const auto showMotif = [&](bool shown) {
                    for (const auto& decal : decals) decal->setVisible(shown);
                };
                showMotif(false);
                const auto plain = dresser.picture();
                head->setVisible(false);
                const auto plainHeadless = dresser.picture();
                showMotif(true);
                const auto wornHeadless = dresser.picture();
                head->setVisible(true);
                const int shown = changedPixels(*worn, *plain), drawn = changedPixels(*wornHeadless, *plainHeadless);
                checked += frame == EDITOR_POSE;
                const std::string at = "\n  " + item->tag + " on frame " + std::to_string(frame) + ": ";
                if (shown < MOTIF_AREA) faults << at << "only " << shown << " px of the motif show";
                else if (frame == EDITOR_POSE && shown * 5 < drawn * 4)
                    faults << at << "the head hides " << drawn - shown << " of " << drawn << " px";
            }
        }
        EXPECT_GE(checked, 6);
        EXPECT_TRUE(faults.str().empty()) << "body accessory motifs out of sight on a " << gender << " Tavi:" << faults.str();
    }
}

// The first and last pixel rows of the figure that one rig holder draws
// (where leaving it out changes the picture).
std::pair<int, int> rowsOf(Dresser& dresser, const PixelBuffer& worn, const std::string& holder) {
    const auto mask = changedMask(worn, *dresser.without(holder));
    int first = worn.height(), last = -1;
    for (int y = 0; y < worn.height(); ++y)
        for (int x = 0; x < worn.width(); ++x)
            if (mask[static_cast<std::size_t>(y * worn.width() + x)]) first = std::min(first, y), last = std::max(last, y);
    return {first, last};
}

// A garment worn in place of the pants covers the legs as the pants would:
// between the hands and the shoes, nothing behind the figure shows through
// it, on the editor's pose and its idle loop.
TEST(LongGarments, CoverTheLegsInPlaceOfThePants) {
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        int garments = 0;
        std::ostringstream faults;
        for (const int frame : {EDITOR_POSE, 1, 40}) {
            dresser.pose(frame);
            for (const auto& item : dresser.catalogue().clothing) {
                if ((item->type != C::TYPE_SHIRT && item->type != C::TYPE_JACKET) ||
                    !(item->options & C::OPTIONS_HIDE_PANTS))
                    continue;
                const std::string other = item->type == C::TYPE_SHIRT ? C::TYPE_JACKET : C::TYPE_SHIRT;
                dresser.wearing(other, "");
                const auto worn = dresser.wearing(item->type, item->tag + ":B-Y-G-W");
                // The rows from the bottom of the near hand to the top of the near shoe.
                const int from = rowsOf(dresser, *worn, "front_hand").second;
                const int to = rowsOf(dresser, *worn, "front_foot").first;
                garments += frame == EDITOR_POSE;
                // Background pixels inside the figure's outline on those rows.
                int holes = 0;
                for (int y = from + 1; y < to; ++y) {
                    int left = worn->width(), right = -1;
                    for (int x = 0; x < worn->width(); ++x)
                        if (worn->getPixel(x, y) != 0xFFFFFF) left = std::min(left, x), right = std::max(right, x);
                    for (int x = left; x <= right; ++x) holes += worn->getPixel(x, y) == 0xFFFFFF;
                }
                if (holes >= VISIBLE_AREA) faults << "\n  " << item->tag << " on frame " << frame << ": " << holes << " px";
            }
            dresser.wearing(C::TYPE_JACKET, "");
            dresser.wearing(C::TYPE_SHIRT, WorkerData().shirt);
        }
        EXPECT_GE(garments, 8);
        EXPECT_TRUE(faults.str().empty()) << "long garments that the legs show through on a " << gender << " Tavi:"
                                          << faults.str();
    }
}

// A jacket worn with no shirt body under it is done up: no bare chest
// shows between the chin and the hands, on the editor's pose and its idle
// loop (a skin of another tone changes nothing there).
TEST(JacketsWithoutAShirtBody, ShowNoBareChest) {
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        int jackets = 0;
        std::ostringstream faults;
        for (const int frame : {EDITOR_POSE, 1, 40}) {
            dresser.pose(frame);
            for (const auto& item : dresser.catalogue().clothing) {
                if (item->type != C::TYPE_JACKET || !(item->options & C::OPTIONS_HIDE_SHIRTBODY)) continue;
                jackets += frame == EDITOR_POSE;
                const auto light = dresser.wearing(C::TYPE_JACKET, item->tag + ":B-Y-G-W");
                const std::uint32_t skin = dresser.record.skinTone;
                dresser.record.skinTone = 0x3A2418;
                dresser.model().updateSkinTone();
                const auto dark = dresser.picture();
                dresser.record.skinTone = skin;
                dresser.model().updateSkinTone();
                // From a little below the chin to the top of the higher hand.
                const int chin = rowsOf(dresser, *light, "head").second;
                const int wrist = std::min(rowsOf(dresser, *light, "front_hand").first, rowsOf(dresser, *light, "back_hand").first);
                const auto skinShows = changedMask(*light, *dark);
                int bare = 0;
                for (int y = chin + static_cast<int>(3 * EDITOR_SCALE); y < wrist; ++y)
                    for (int x = 0; x < light->width(); ++x) bare += skinShows[static_cast<std::size_t>(y * light->width() + x)];
                if (bare >= VISIBLE_AREA) faults << "\n  " << item->tag << " on frame " << frame << ": " << bare << " px";
            }
        }
        dresser.wearing(C::TYPE_JACKET, "");
        EXPECT_GE(jackets, 5);
        EXPECT_TRUE(faults.str().empty()) << "jackets that show a bare chest on a " << gender << " Tavi:" << faults.str();
    }
}

// The see-through layers of a faded, buzzed or shaved cut (the stubble)
// lie on the scalp: on the editor's pose, the idle loop and a tilted and a
// turned head, with the eyes at their default and at their highest place,
// every pixel where the stubble shows (not under the cut's full hair) is a
// pixel of the bare head and none is an eye's or a brow's.
TEST(HairFades, StubbleStaysOnTheScalpClearOfTheEyes) {
    using art::symbols::rig::RigSkeleton;
    const std::string rig = RigSkeleton::WORKER_MODEL;
    // The first pose that turns the head round, and the one that tilts it most.
    int turned = 0, tilted = 0;
    double tilt = 0;
    for (int f = 1; f <= RigSkeleton::frameCount(rig); ++f) {
        const Matrix m = RigSkeleton::holderMatrix(rig, f, "head");
        if (turned == 0 && m.a * m.d < 0) turned = f;
        if (std::abs(m.b) > tilt) tilt = std::abs(m.b), tilted = f;
    }
    ASSERT_GT(turned, 0);
    struct Case {
        int pose;
        double eyeHeight;
    };
    const double high = WorkerData::EYE_HEIGHT_MIN;
    const Case cases[] = {{EDITOR_POSE, 0}, {1, 0}, {40, 0}, {tilted, 0}, {turned, 0}, {EDITOR_POSE, high}, {turned, high}};
    // The cuts that must carry stubble; the sweep finds the others itself.
    const char* named[] = {"hair_mohawk", "hair_faux_hawk", "hair_shaved_sides", "hair_short01", "hair_short02"};
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        dresser.record.hairColor = 0x241812;  // dark, so the faintest stubble shows on the skin
        auto& tavi = dresser.model();
        const auto& catalogue = dresser.catalogue();
        std::vector<std::string> faded;  // the tags of the cuts with stubble
        std::ostringstream faults;
        for (const Case& c : cases) {
            dresser.record.eyeHeight = c.eyeHeight;
            dresser.pose(c.pose);
            const auto bald = dresser.wearing(C::TYPE_HAIR, "");
            const auto head = changedMask(*bald, *dresser.without("head"), 8);
            const std::shared_ptr<runtime::display::Clip> eyes[] = {tavi.eyeLeftClip, tavi.eyeRightClip,
                                                                    tavi.eyeBaseLeftClip, tavi.eyeBaseRightClip};
            for (const auto& eye : eyes) eye->setVisible(false);
            const auto eyesAndBrows = changedMask(*bald, *dresser.picture(), 8);
            for (const auto& eye : eyes) eye->setVisible(true);
            // The first case finds the cuts with stubble among all the hair.
            std::vector<std::string> tags;
            std::set<std::string> arts;
            for (const auto& item : catalogue.clothing)
                if (item->type == C::TYPE_HAIR && arts.insert(catalogue.formatTag(item->tag, gender)).second)
                    tags.push_back(item->tag);
            for (const std::string& tag : &c == cases ? tags : faded) {
                const auto worn = dresser.wearing(C::TYPE_HAIR, tag);
                auto hair = tavi.hairClip ? tavi.hairClip->getChildByName("hair") : nullptr;
                if (!hair) continue;
                // The same figure with every see-through fill of the hair left out.
                const runtime::geom::ColorTransform tint = hair->colorTransform();
                runtime::geom::ColorTransform opaqueOnly = tint;
                opaqueOnly.alphaMultiplier = 20, opaqueOnly.alphaOffset = -19 * 255;
                hair->setColorTransform(opaqueOnly);
                const auto full = dresser.picture();
                hair->setColorTransform(tint);
                const auto seeThrough = changedMask(*worn, *full, 8);
                const auto fullHair = changedMask(*full, *bald, 8);
                int shown = 0, offHead = 0, onEyes = 0;
                for (std::size_t i = 0; i < seeThrough.size(); ++i) {
                    if (!seeThrough[i] || fullHair[i]) continue;
                    ++shown;
                    offHead += !head[i];
                    onEyes += eyesAndBrows[i];
                }
                if (&c == cases && shown >= VISIBLE_AREA) faded.push_back(tag);
                if (offHead > 0 || onEyes > 0)
                    faults << "\n  " << tag << " on pose " << c.pose << (c.eyeHeight != 0 ? " (eyes raised)" : "") << ": "
                           << offHead << " px off the head, " << onEyes << " px on the eyes (of " << shown << ")";
            }
        }
        for (const char* tag : named)
            EXPECT_NE(std::find(faded.begin(), faded.end(), tag), faded.end()) << tag << " shows no stubble";
        EXPECT_TRUE(faults.str().empty()) << "stubble off the scalp of a " << gender << " Tavi:" << faults.str();
    }
}

// Pixels of a picture within a few steps of one colour.
int pixelsOf(const PixelBuffer& picture, std::uint32_t color) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* p = picture.data() + static_cast<std::ptrdiff_t>(y) * picture.stride();
        for (int x = 0; x < 4 * picture.width(); x += 4) {
            int most = 0;
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(p[x + k]) - int((color >> (8 * k)) & 0xFF)));
            n += most <= 6;
        }
    }
    return n;
}

// A hair worn under a hat is pressed flat, never lost: every cut with solid
// hair (not stubble) still shows some of it under a cap and under a crown
// worn behind the head (a short faded cut may show only a strip at the nape
// under a cap). Under a beanie, which comes down over the temples, a high
// fade rightly leaves bare skin, but a mohawk's or a frohawk's stripe runs
// on below the hat's edge, a visible patch under every hat.
TEST(HairUnderHats, EveryCutStillShowsUnderEachHatFit) {
    // A green no default garment wears: solid hair draws in exactly it.
    constexpr std::uint32_t GREEN = 0x2E9E3E;
    const char* hats[] = {"", "tint_cap_classic", "crown_bold", "tint_beanie_casual"};
    const std::set<std::string> stripes = {"hair_mohawk", "hair_frohawk"};
    std::set<std::string> arts;  // each art once, on the first gender that wears it
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        dresser.record.hairColor = GREEN;
        std::vector<std::string> tags;
        for (const auto& item : dresser.catalogue().clothing)
            if (item->type == C::TYPE_HAIR && arts.insert(dresser.catalogue().formatTag(item->tag, gender)).second)
                tags.push_back(item->tag);
        std::set<std::string> solid;
        std::ostringstream faults;
        for (const char* hat : hats) {
            dresser.record.hat = hat;
            for (const std::string& tag : tags) {
                if (*hat && !solid.count(tag)) continue;
                if (hat == hats[3] && !stripes.count(tag)) continue;
                const int shown = pixelsOf(*dresser.wearing(C::TYPE_HAIR, tag), GREEN);
                if (!*hat) {
                    if (shown >= 5 * VISIBLE_AREA) solid.insert(tag);
                } else if (shown < (stripes.count(tag) ? VISIBLE_AREA : VISIBLE_AREA / 2)) {
                    faults << "\n  " << tag << " under " << hat << ": " << shown << " px";
                }
            }
        }
        if (!tags.empty()) {
            EXPECT_GT(solid.size(), tags.size() / 2);
        }
        for (const std::string& tag : stripes) {
            if (std::find(tags.begin(), tags.end(), tag) != tags.end()) {
                EXPECT_TRUE(solid.count(tag)) << tag;
            }
        }
        EXPECT_TRUE(faults.str().empty()) << "hair a hat hides on a " << gender << " Tavi:" << faults.str();
    }
}

// A frohawk worn bare is a strip of curls down the middle of the head with
// the sides cut close: its solid hair spans much less of the head's width
// than an afro's, and stands clearly above the head at the strip's middle.
TEST(HairCrests, AFrohawkIsANarrowStripNotARoundAfro) {
    constexpr std::uint32_t GREEN = 0x2E9E3E;
    Dresser dresser("male");
    dresser.record.hairColor = GREEN;
    const auto bald = dresser.wearing(C::TYPE_HAIR, "");
    const auto head = changedMask(*bald, *dresser.without("head"), 8);
    const int w = bald->width();
    int headLeft = w, headRight = -1, headTop = bald->height();
    for (std::size_t i = 0; i < head.size(); ++i)
        if (head[i]) {
            const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
            headLeft = std::min(headLeft, x), headRight = std::max(headRight, x), headTop = std::min(headTop, y);
        }
    ASSERT_GT(headRight, headLeft);
    // The columns the solid hair spans above the head's widest half, and its top.
    const auto spanOf = [&](const std::string& tag, int& top) {
        const auto worn = dresser.wearing(C::TYPE_HAIR, tag);
        int left = w, right = -1;
        top = worn->height();
        for (int y = 0; y < worn->height(); ++y) {
            const std::uint8_t* p = worn->data() + static_cast<std::ptrdiff_t>(y) * worn->stride();
            for (int x = 0; x < w; ++x) {
                int most = 0;
                for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(p[4 * x + k]) - int((GREEN >> (8 * k)) & 0xFF)));
                if (most > 6) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
            }
        }
        return right - left + 1;
    };
    const int headWidth = headRight - headLeft + 1;
    int frohawkTop = 0, afroTop = 0;
    const int frohawk = spanOf("hair_frohawk", frohawkTop), afro = spanOf("hair_afroM", afroTop);
    EXPECT_LT(frohawk, headWidth * 2 / 3) << "afro " << afro << " px, head " << headWidth << " px wide";
    EXPECT_GT(afro, headWidth * 4 / 5) << "head " << headWidth << " px wide";
    EXPECT_LT(frohawkTop, headTop - static_cast<int>(8 * EDITOR_SCALE)) << "head top " << headTop;
}

// Hair frames the face without hiding it: on the editor's figure no fringe,
// of the bangs or of a cut, covers the eyes but those cut to fall over one.
TEST(Fringes, EveryFringeLeavesTheEyesClear) {
    // The fringes cut to sweep over one eye: emo and long side bangs, the Emo Fringe cut.
    const std::set<std::string> overAnEye = {"hairparts_b_emo", "hairparts_b_long_side", "hair_altfront1"};
    for (const char* gender : {"male", "female"}) {
        Dresser dresser(gender);
        auto& tavi = dresser.model();
        dresser.record.hair = "hair_ponytailM";  // a cut that takes bangs
        const auto bare = dresser.wearing(C::TYPE_BANGS, "");
        // The cuts are seen against a bald head.
        dresser.record.hair = "";
        const auto bald = dresser.wearing(C::TYPE_HAIR, "");
        dresser.record.hair = "hair_ponytailM";
        const std::shared_ptr<runtime::display::Clip> eyes[] = {tavi.eyeLeftClip, tavi.eyeRightClip, tavi.eyeBaseLeftClip,
                                                                tavi.eyeBaseRightClip};
        for (const auto& eye : eyes) eye->setVisible(false);
        const auto eyeless = dresser.picture();
        for (const auto& eye : eyes) eye->setVisible(true);
        // The whites of the eyes (skin where the eyes are left out), not the
        // brows above them, which bangs may cover.
        std::vector<bool> eyeArea(static_cast<std::size_t>(bare->width()) * static_cast<std::size_t>(bare->height()));
        const auto white = [](const PixelBuffer& b, int x, int y) {
            const std::uint8_t* p = b.data() + static_cast<std::ptrdiff_t>(y) * b.stride() + 4 * x;
            return std::min({p[0], p[1], p[2]}) > 215;
        };
        for (int y = 0; y < bare->height(); ++y)
            for (int x = 0; x < bare->width(); ++x)
                eyeArea[static_cast<std::size_t>(y) * static_cast<std::size_t>(bare->width()) + static_cast<std::size_t>(x)] =
                    white(*bare, x, y) && !white(*eyeless, x, y);
        std::set<std::string> arts;
        std::ostringstream faults;
        int checked = 0;
        for (const auto& item : dresser.catalogue().clothing) {
            const bool bangs = item->type == C::TYPE_BANGS;
            if ((!bangs && item->type != C::TYPE_HAIR) || overAnEye.count(item->tag)) continue;
            if (!arts.insert(dresser.catalogue().formatTag(item->tag, gender)).second) continue;
            const auto worn = bangs ? changedMask(*bare, *dresser.wearing(C::TYPE_BANGS, item->tag), 32)
                                    : changedMask(*bald, *dresser.wearing(C::TYPE_HAIR, item->tag), 32);
            int covered = 0;
            for (std::size_t i = 0; i < worn.size(); ++i) covered += worn[i] && eyeArea[i];
            ++checked;
            // A hem may touch an eye's outline, never cross into it.
            if (covered > 15) faults << "\n  " << item->tag << ": " << covered << " px of the eyes";
        }
        EXPECT_GT(checked, 10);
        EXPECT_TRUE(faults.str().empty()) << "hair over the eyes of a " << gender << " Tavi:" << faults.str();
    }
}

std::string nameOf(const ::testing::TestParamInfo<TypeAndGender>& info) {
    return std::get<0>(info.param) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, ColourChannels,
                         ::testing::Combine(::testing::Values(C::TYPE_SHIRT, C::TYPE_JACKET, C::TYPE_PANTS, C::TYPE_HAT,
                                                              C::TYPE_ACC_BODY, C::TYPE_ACC_ARMS, C::TYPE_ACC_BELT,
                                                              C::TYPE_SHOES, C::TYPE_ACC_FACE),
                                            ::testing::Values("male", "female")),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(Wardrobe, DifferentArt,
                         ::testing::Combine(::testing::Values(C::TYPE_SHIRT, C::TYPE_JACKET, C::TYPE_PANTS,
                                                              C::TYPE_ACC_BODY, C::TYPE_ACC_BELT),
                                            ::testing::Values("male", "female")),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(Face, DifferentArt,
                         ::testing::Combine(::testing::Values(C::TYPE_ACC_FACE), ::testing::Values("male", "female")),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(HeadHandsFeet, DistinctArt,
                         ::testing::Combine(::testing::Values(C::TYPE_HAIR, C::TYPE_BANGS, C::TYPE_FACIALHAIR,
                                                              C::TYPE_HAT, C::TYPE_ACC_ARMS, C::TYPE_SHOES),
                                            ::testing::Values("male", "female")),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(Body, DistinctArt,
                         ::testing::Combine(::testing::Values(C::TYPE_SHIRT, C::TYPE_JACKET, C::TYPE_PANTS,
                                                              C::TYPE_ACC_BODY, C::TYPE_ACC_BELT, C::TYPE_ACC_FACE),
                                            ::testing::Values("male", "female")),
                         nameOf);

}  // namespace
