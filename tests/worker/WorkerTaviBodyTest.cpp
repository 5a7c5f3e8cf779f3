// Body shaping, hair colours and mirrored decals.

#include "WorkerFixture.h"
#include "art/ScopedSymbol.h"
#include "art/SymbolBuilder.h"

namespace worker_test {
namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;

// Checks how a figure's shape, hair tints and mirrored decals follow the worker record. A test
// changes the record, calls one update method on the figure and reads scales, positions, tints or
// frames straight from its clips. The shaping tests first hang empty parts on the body and neck
// through dress, then find them again by type label. The figure is not rebuilt after a record
// change, so the update methods must read the record anew.
class WorkerBody : public WorkerFixture {
protected:
    // Body parts with each type label, on top of the two skins.
    void dress(WorkerTavi& tavi) {
        // The label passed last is what updateWeight picks its waist factors by, so one empty part
        // per label covers the whole table. The part name is given without the "worker_" prefix
        // under which the symbol is registered below.
        Clip* body = holder(tavi, "body");
        for (const char* label : {"pants", "highskirt", "belt", "midbelt", "jacket", ""}) {
            tavi.addClothing(*body, "test_body_part", -1, "", false, label);
        }
        tavi.addClothing(*holder(tavi, "neck"), "test_body_part", -1, "");
    }
    // Skins are passed over by name, so the empty label finds the unlabelled part and not a skin.
    // The search runs from the back and returns the first match, or null. The pointer is borrowed
    // and lasts only while the body holds the part.
    DisplayObject* labelled(WorkerTavi& tavi, const std::string& label) {
        Clip* body = holder(tavi, "body");
        for (int i = 0; i < body->numChildren(); ++i) {
            auto c = body->getChildAt(i);
            if (c->name().find("skin") == std::string::npos && tavi.typeDataOf(*c) == label) return c.get();
        }
        return nullptr;
    }
    // Being a fixture member, the symbol stays registered for the whole test, before and after the
    // figure is made. It draws nothing, since only the transform of each part is read.
    art::ScopedSymbol part{"worker_test_body_part", [](art::SymbolBuilder&) {}};
};

// The expected transform of one body child: horizontal and vertical scale, then position.
struct Expect {
    std::string label;  // "skin" for the body skin
    double sx, sy, x, y;
};

TEST_F(WorkerBody, WaistTableByTypeLabel) {
    record.weightScale = 1.2;
    record.bodyStretch = 1.05;
    record.neckStretchOffset = 3;
    auto tavi = make();
    dress(*tavi);
    const std::string highSkirt = findItem(ClothingItem::TYPE_PANTS, ClothingItem::OPTIONS_IS_HIGHSKIRT);
    const std::string dress = findItem(ClothingItem::TYPE_SHIRT, ClothingItem::OPTIONS_IS_DRESS);
    const std::string hidingJacket = findItem(ClothingItem::TYPE_JACKET, ClothingItem::OPTIONS_HIDE_PANTS);
    struct Case {
        const char* name;
        double waist;
        std::string pants, shirt, jacket;
        std::vector<Expect> body;
        double neckScaleY, neckY;
    };
    const double W = 1.2, S = 1.05;
    // Waist values blend linearly from no effect at 0 to the full factor at 1. At 0.5 the skin's
    // factor is 1 + 0.5 * (0.851 - 1) = 0.9255, its y is half of -21, and the neck drops from 3 to
    // 2. A dress or a jacket that hides the pants switches the waist off, so those rows expect
    // plain W and S although the waist is 1.
    const std::vector<Case> cases = {
        {"waist 0", 0, "", "", "", {{"skin", W, S, 0, 0}, {"pants", W, S, 0, 0}, {"", W, S, 0, 0}}, 1, 3},
        {"waist 1", 1, "", "", "",
         {{"skin", W, S * 0.851, 0, -21}, {"pants", W * 1.005, S * 1.369, 0, -14.5}, {"belt", W, S, 0, -18.5},
          {"midbelt", W * 1.035, S, 0, -4}, {"jacket", W * 1.02, S * 0.851, 0, -21}, {"", W * 1.02, S * 0.851, 0, -21}},
         0.851, 1},
        {"waist 0.5", 0.5, "", "", "", {{"skin", W, S * 0.9255, 0, -10.5}}, 1 + 0.5 * (0.851 - 1), 2},
        {"high skirt", 1, highSkirt, "", "",
         {{"skin", W, S * 0.951, 0, -6.8}, {"jacket", W * 1.04, S * 0.951, 0.5, -6.8},
          {"highskirt", W * 1.035, S * 1.038, 0, -1.75}, {"", W * 1.02, S * 0.951, 0, -6.8}},
         0.951, 3},
        {"dress", 1, "", dress, "", {{"skin", W, S, 0, 0}, {"pants", W, S, 0, 0}}, 1, 3},
        {"hidden pants", 1, "", "", hidingJacket, {{"skin", W, S, 0, 0}, {"jacket", W, S, 0, 0}}, 1, 3},
    };
    // One figure serves every row, so updateWeight has to set absolute values. If it multiplied
    // onto the previous scale, the 0.5 row would inherit the shape left by the row before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record.waistScale = c.waist;
        record.pants = c.pants;
        record.shirt = c.shirt;
        record.jacket = c.jacket;
        tavi->updateWeight();
        for (const auto& e : c.body) {
            SCOPED_TRACE(e.label);
            // The skin needs its own lookup by name because labelled leaves skins out.
            const DisplayObject* o = e.label == "skin" ? child(holder(*tavi, "body"), "male_skin") : labelled(*tavi, e.label);
            ASSERT_NE(o, nullptr);
            EXPECT_NEAR(o->scaleX(), e.sx, 1e-9);
            EXPECT_NEAR(o->scaleY(), e.sy, 1e-9);
            EXPECT_NEAR(o->x(), e.x, 1e-9);
            EXPECT_NEAR(o->y(), e.y, 1e-9);
        }
        Clip* neck = holder(*tavi, "neck");
        // The skin and the added part in the neck must move together, or a gap would show between
        // them.
        for (int i = 0; i < neck->numChildren(); ++i) {
            EXPECT_NEAR(neck->getChildAt(i)->scaleY(), c.neckScaleY, 1e-9);
            EXPECT_NEAR(neck->getChildAt(i)->y(), c.neckY, 1e-9);
        }
    }
    // Problems are logged with the prefix "3:", so a count of zero means that no row made the
    // figure report one.
    EXPECT_EQ(countLines("3:"), 0);
}

TEST_F(WorkerBody, NeckXFollowsTheWeight) {
    auto tavi = make();
    dress(*tavi);
    // The neck's x falls linearly by 2.8 while the weight goes from 0.9 to 1.35. At weight 1 that
    // is 0.1 / 0.45 of the way, which gives 0.7 - 2.8 / 4.5, about 0.078.
    for (const auto& [weight, x] : std::vector<std::pair<double, double>>{{0.9, 0.7}, {1, 0.7 - 2.8 / 4.5}, {1.35, -2.1}}) {
        SCOPED_TRACE(weight);
        record.weightScale = weight;
        tavi->updateWeight();
        Clip* neck = holder(*tavi, "neck");
        for (int i = 0; i < neck->numChildren(); ++i) EXPECT_NEAR(neck->getChildAt(i)->x(), x, 1e-9);
        EXPECT_NEAR(child(neck, "skin")->scaleX(), weight, 1e-12);
    }
    EXPECT_NEAR(0.7 - 2.8 / 4.5, 0.078, 1e-3);
}

TEST_F(WorkerBody, HairColoursAndTheEyebrowAndBeardShadeBySkinClass) {
    // The hair symbol has an inner clip named "hair" because the tint is expected on that child.
    // The beard base is tinted as a whole and needs no children.
    art::ScopedSymbol hair("worker_test_hair_fg", [](art::SymbolBuilder& s) { s.clip("hair", [](art::SymbolBuilder&) {}); });
    art::ScopedSymbol beard("worker_test_beard_base", [](art::SymbolBuilder&) {});
    record.hairColor = 0xFF8FD1;
    // Each pair is a skin tone and the shade expected for eyebrows and beard. The hair colour
    // stays the same in both rounds, so a change in shade can come only from the skin.
    for (const auto& [skin, brows] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {0xF3CDAB, 0x8F4F17}, {0xA16B45, 0x47290A}}) {
        SCOPED_TRACE(skin);
        record.skinTone = skin;
        auto tavi = make();
        // Head items as the head group would have placed them.
        tavi->hairClip = art::ArtLibrary::instance().make("worker_test_hair_fg");
        tavi->facialHairBaseClip = art::ArtLibrary::instance().make("worker_test_beard_base");
        tavi->updateHairColor();
        const auto pink = ClothingData::createColorTransform(0xFF8FD1, true);
        const auto shade = ClothingData::createColorTransform(brows, true);
        EXPECT_EQ(child(tavi->hairClip.get(), "hair")->colorTransform(), pink);
        EXPECT_EQ(*tavi->bangsColorTransform, pink);
        EXPECT_EQ(tavi->facialHairBaseClip->colorTransform(), shade);
        EXPECT_EQ(child(child(tavi->eyeLeftClip.get(), "hair"), "inside")->colorTransform(), shade);
        EXPECT_EQ(child(child(tavi->eyeRightClip.get(), "hair"), "inside")->colorTransform(), shade);
    }
    // A mannequin gets a hair tint but leaves the bangs and facial hair tints unset, so code that
    // reads those two has to allow for null.
    auto mannequin = make(true);
    EXPECT_TRUE(mannequin->hairColorTransform);
    EXPECT_FALSE(mannequin->bangsColorTransform);
    EXPECT_FALSE(mannequin->facialHairColorTransform);
}

TEST_F(WorkerBody, DecalsRebuildOnlyForAMirrorableDecal) {
    auto tavi = make();
    // Arbitrary non-zero values act as markers: a head rebuild would reset them to 0, so finding 5
    // again shows that nothing was rebuilt.
    tavi->lastEyeFrame = 5;
    tavi->lastMouthFrame = 3;
    lines.clear();
    tavi->updateDecals();
    EXPECT_EQ(countLines("(Redo Head)"), 0);
    EXPECT_EQ(tavi->lastEyeFrame, 5);

    // A jacket whose decal has four frames: both groups are rebuilt and the
    // expression goes back to the rig's values.
    const std::string jacket = findItem(ClothingItem::TYPE_JACKET, 0);
    giveDecal(jacket, "test_mirrored_decal");
    // Decal art is looked up without the "worker_" prefix, and the body's decal takes the
    // "_M_body" ending.
    art::ScopedSymbol four("test_mirrored_decal_M_body", [](art::SymbolBuilder& s) { s.frames(4).stopOnEveryFrame(); });
    record.jacket = jacket;
    // Passing true must not redo the head even with a mirrorable decal on. The log is not cleared
    // from here on, so the count of 1 below belongs to the later call without the argument.
    tavi->updateDecals(true);
    EXPECT_EQ(countLines("(Redo Head)"), 0);
    tavi->clip->stop();
    // Moves the expression away from its starting frames, so that the zeros and eye frame 1
    // checked below can come only from the rebuild.
    tavi->updateEmote(7, 4);
    tavi->updateDecals();
    EXPECT_EQ(countLines("(Redo Head)"), 1);
    EXPECT_EQ(tavi->lastEyeFrame, 0);
    EXPECT_EQ(tavi->lastMouthFrame, 0);
    EXPECT_EQ(tavi->eyeLeftClip->currentFrame(), 1);
}

}  // namespace
}  // namespace worker_test
