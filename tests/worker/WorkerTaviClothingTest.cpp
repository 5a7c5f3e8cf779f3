// The clothing rebuild and the head layers, on stand-in art where the
// clothing art is not in the library.

#include "WorkerFixture.h"
#include "customerGame/data/ClothingArtNames.h"

#include <map>

namespace worker_test {
namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::WorkerData;
using runtime::geom::ColorTransform;

class WorkerClothing : public WorkerFixture {
public:
    using WorkerFixture::child;
    using WorkerFixture::countLines;
    using WorkerFixture::inside;
    // Gives the part's layer in the head, where 0 is the back. A null part gives -1, which lies
    // below any real layer, so checks that depend on a part being there assert it first.
    int index(WorkerTavi& t, const std::shared_ptr<Clip>& part) {
        return part ? inside(t, "head")->getChildIndex(part.get()) : -1;
    }
    static constexpr std::uint32_t NONE = 0;
};

TEST_F(WorkerClothing, HeadStackingRules) {
    using I = ClothingItem;
    // One outfit and its expected result: wear fills a blank record, and check inspects the figure
    // built from it.
    struct Case {
        const char* name;
        std::function<void(WorkerData&)> wear;
        std::function<void(WorkerClothing&, WorkerTavi&)> check;
    };
    // The second argument lists flags the item has to have, the third flags it must not have.
    // Excluding flags matters because an item can carry several, and another one could decide the
    // layer in place of the one under test.
    auto item = [this](const std::string& type, std::uint32_t with, std::uint32_t without = 0) {
        return findItem(type, with, without);
    };
    // Hat kinds that have stacking or hair rules of their own. Cases for a plain hat or a hair
    // clip exclude them all.
    const std::uint32_t caseFlags = I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET | I::OPTIONS_HAT_FULLMASK |
                                    I::OPTIONS_HAT_FULLMASK_ALLOWGLASSES | I::OPTIONS_HAT_COWL |
                                    I::OPTIONS_HAT_PARTIALMASK | I::OPTIONS_HAT_INCLUDESHAIR;
    // Both the hair and the bangs come with back pieces, so cases that wear them can check four
    // clips: front and back of each.
    const std::string hairWithBangs = item(I::TYPE_HAIR, I::OPTIONS_SUPPORTS_BANGS | I::OPTIONS_HAS_BACK_HAIR);
    const std::string bangs = item(I::TYPE_BANGS, I::OPTIONS_HAS_BACK_HAIR);
    const std::string fullBeard =
        item(I::TYPE_FACIALHAIR, I::OPTIONS_HAS_BASE_FACIALHAIR | I::OPTIONS_HAS_MOUTH_FACIALHAIR);
    // Glasses with none of the special placements, so that they take the ordinary face accessory
    // layer.
    const std::string glasses = item(I::TYPE_ACC_FACE, 0,
                                     I::OPTIONS_GLASSES_IS_MAKEUP | I::OPTIONS_GLASSES_ABOVEHAIR |
                                         I::OPTIONS_GLASSES_ABOVEHAIRANDBANGS | I::OPTIONS_GLASSES_ABOVEHAT |
                                         I::OPTIONS_GLASSES_MASK | I::OPTIONS_TRACKEYES);
    const std::vector<Case> cases = {
        {"full mask drops beard and accessory and hides the hair",
         [&](WorkerData& w) {
             w.hair = hairWithBangs, w.bangs = bangs, w.facialhair = fullBeard, w.accd = glasses;
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_FULLMASK, I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             EXPECT_FALSE(t.facialHairBaseClip || t.facialHairMouthClip || t.faceAccClip);
             // The hair is still built under a full mask but made invisible and set to frame 3. In
             // these tests frame 1 is hair standing free, 2 is hair pressed flat and 3 is hair
             // under a full mask.
             for (const auto& p : {t.hairClip, t.backHairClip, t.bangsClip, t.backBangsClip}) {
                 ASSERT_TRUE(p);
                 EXPECT_FALSE(p->visible());
                 EXPECT_EQ(f.child(p.get(), "hair")->currentFrame(), 3);
             }
             EXPECT_EQ(f.index(t, t.hatClip), f.inside(t, "head")->numChildren() - 1);
         }},
        {"mask that allows glasses lies above the mouth, below the glasses",
         [&](WorkerData& w) {
             w.facialhair = fullBeard, w.accd = glasses;
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_FULLMASK_ALLOWGLASSES,
                          I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET | I::OPTIONS_HAT_FULLMASK | I::OPTIONS_HAT_COWL);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             EXPECT_FALSE(t.facialHairBaseClip || t.facialHairMouthClip);
             ASSERT_TRUE(t.faceAccClip);
             // Exactly one layer above the mouth, not just somewhere over it. The glasses need
             // only be higher than the mask, so other layers may lie between.
             EXPECT_EQ(f.index(t, t.hatClip), f.index(t, t.mouthClip) + 1);
             EXPECT_GT(f.index(t, t.faceAccClip), f.index(t, t.hatClip));
         }},
        {"cowl with a beard: below the beard mouth, its back above the beard base",
         [&](WorkerData& w) {
             w.facialhair = fullBeard;
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_COWL | I::OPTIONS_HAT_INCLUDESBACK,
                          I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET | I::OPTIONS_HAT_FULLMASK |
                              I::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.facialHairMouthClip && t.facialHairBaseClip && t.hatClip2);
             // The cowl is two clips wrapped around the beard: the front goes directly under the
             // beard's mouth piece, the back directly over the beard's base.
             EXPECT_EQ(f.index(t, t.hatClip) + 1, f.index(t, t.facialHairMouthClip));
             EXPECT_EQ(f.index(t, t.hatClip2), f.index(t, t.facialHairBaseClip) + 1);
         }},
        {"cowl without a beard lies right above the face's mouth",
         [&](WorkerData& w) {
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_COWL,
                          I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET | I::OPTIONS_HAT_FULLMASK |
                              I::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
         },
         [](WorkerClothing& f, WorkerTavi& t) { EXPECT_EQ(f.index(t, t.hatClip), f.index(t, t.mouthClip) + 1); }},
        {"face paint with a cowl: the cowl's back between the empty layer and the skin",
         [&](WorkerData& w) {
             w.accd = item(I::TYPE_ACC_FACE, I::OPTIONS_GLASSES_IS_MAKEUP);
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_COWL | I::OPTIONS_HAT_INCLUDESBACK,
                          I::OPTIONS_HAT_CAP | I::OPTIONS_HAT_HELMET | I::OPTIONS_HAT_FULLMASK |
                              I::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             // Face paint leaves an empty back layer at 0. The cowl's back has to go in at 1,
             // which pushes the skin to 2; placed any higher it would cover the face.
             EXPECT_EQ(f.index(t, t.faceAccBackClip), 0);
             EXPECT_EQ(f.index(t, t.hatClip2), 1);
             EXPECT_EQ(f.inside(t, "head")->getChildAt(2)->name(), "skin");
         }},
        {"hair clip behind the bangs",
         [&](WorkerData& w) {
             w.hair = hairWithBangs, w.bangs = bangs;
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_HAIRCLIP | I::OPTIONS_HAT_BEHINDBANGS, caseFlags);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             EXPECT_EQ(f.index(t, t.hatClip) + 1, f.index(t, t.bangsClip));
             EXPECT_EQ(f.index(t, t.bangsClip), f.inside(t, "head")->numChildren() - 1);
             // The message is logged as part of placing the clip, so a count of 1 also shows that
             // the step ran once in the rebuild.
             EXPECT_EQ(f.countLines("Add the hair clip BEHIND the bangs, NUM CHILDREN = "), 1);
         }},
        {"a hat behind the head lies over flattened hair, so big hair never hides it",
         [&](WorkerData& w) {
             w.hair = hairWithBangs, w.bangs = bangs;
             w.hat = item(I::TYPE_HAT, 0, caseFlags | I::OPTIONS_HAT_HAIRCLIP | I::OPTIONS_HAT_SOMBRERO);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.hatClip);
             // This hat hangs in a holder of its own outside the head, so it has no layer index
             // there and its parent is checked instead.
             EXPECT_EQ(t.hatClip->parent(), f.inside(t, "back_hat"));
             for (const auto& p : {t.hairClip, t.backHairClip, t.bangsClip, t.backBangsClip}) {
                 ASSERT_TRUE(p);
                 EXPECT_EQ(f.child(p.get(), "hair")->currentFrame(), 2);
             }
         }},
        {"a cap presses the hair flat under its crown",
         [&](WorkerData& w) { w.hair = hairWithBangs, w.bangs = bangs, w.hat = "tint_cap_classic"; },
         [](WorkerClothing& f, WorkerTavi& t) {
             for (const auto& p : {t.hairClip, t.bangsClip}) {
                 ASSERT_TRUE(p);
                 EXPECT_EQ(f.child(p.get(), "hair")->currentFrame(), 2);
             }
         }},
        {"a visor, though catalogued as a cap, leaves the hair standing out of its open top",
         [&](WorkerData& w) { w.hair = hairWithBangs, w.bangs = bangs, w.hat = "tint_hat_football_punk"; },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.hatClip);
             for (const auto& p : {t.hairClip, t.backHairClip, t.bangsClip, t.backBangsClip}) {
                 ASSERT_TRUE(p);
                 EXPECT_TRUE(p->visible());
                 EXPECT_EQ(f.child(p.get(), "hair")->currentFrame(), 1);
             }
         }},
        {"a headband presses a big afro down so the band lies on the hair",
         [&](WorkerData& w) { w.hair = "hair_afroL", w.hat = "headband_slim"; },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.hairClip && t.hatClip);
             EXPECT_EQ(f.child(t.hairClip.get(), "hair")->currentFrame(), 2);
         }},
        {"a headband over a bun leaves the bun standing",
         [&](WorkerData& w) { w.hair = "hair_bun", w.hat = "headband_slim"; },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.hairClip && t.hatClip);
             EXPECT_EQ(f.child(t.hairClip.get(), "hair")->currentFrame(), 1);
         }},
        {"glasses above a brimmed hat ride up and show the raised frame",
         [&](WorkerData& w) {
             // No catalogue row combines these yet, so no art has the
             // raised frame: a test row with stand-in art.
             w.accd = item(I::TYPE_ACC_FACE, I::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME);
             editRow(w.accd, [](ClothingItem& i) {
                 i.options = I::OPTIONS_GLASSES_ABOVEHAT | I::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME;
                 i.tintSKU = "test_raised_glasses";
             });
             w.hat = item(I::TYPE_HAT, I::OPTIONS_HAT_HAS_BRIM);
         },
         [](WorkerClothing& f, WorkerTavi& t) {
             ASSERT_TRUE(t.faceAccClip);
             // Front and back pieces must be raised by the same 12 pixels and show the same frame,
             // or the glasses would come apart.
             EXPECT_EQ(t.faceAccClip->y(), -12);
             EXPECT_EQ(t.faceAccBackClip->y(), -12);
             EXPECT_EQ(t.faceAccClip->currentFrame(), 3);
             EXPECT_EQ(t.faceAccBackClip->currentFrame(), 3);
             EXPECT_EQ(f.index(t, t.faceAccClip), f.inside(t, "head")->numChildren() - 1);
         }},
        {"the Tamsel pair takes the alternate front pieces",
         [&](WorkerData& w) { w.hair = "hair_tamsel", w.bangs = "hairparts_b_tamsel"; },
         [](WorkerClothing& f, WorkerTavi& t) {
             EXPECT_EQ(f.countLines("((((Use Tamsel Alt Hair))))"), 1);
             EXPECT_EQ(f.countLines("((((Use Tamsel Alt Bangs))))"), 1);
             EXPECT_TRUE(t.backHairClip && t.backBangsClip);
         }},
        {"Tamsel hair with other bangs keeps the ordinary pieces",
         [&](WorkerData& w) { w.hair = "hair_tamsel", w.bangs = bangs; },
         [](WorkerClothing& f, WorkerTavi&) { EXPECT_EQ(f.countLines("Tamsel"), 0); }},
        {"bangs need a hair that supports them",
         [&](WorkerData& w) {
             // The bangs are named in the record but the hair lacks the supporting flag, so
             // neither their front nor their back piece may be built.
             w.hair = item(I::TYPE_HAIR, 0, I::OPTIONS_SUPPORTS_BANGS);
             w.bangs = bangs;
         },
         [](WorkerClothing&, WorkerTavi& t) { EXPECT_FALSE(t.bangsClip || t.backBangsClip); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is assigned in place, so nothing worn in the previous case carries over. The
        // order after this matters: wear chooses the items, the art for them is provided, and only
        // then is the figure made.
        record = WorkerData();
        undress(record);
        record.gender = "female";
        c.wear(record);
        provideHeadArt(record);
        auto tavi = make();
        lines.clear();
        // Asking for "bangs" rebuilds the other head parts too, which is why one call serves cases
        // about hats, beards and glasses.
        tavi->redoClothing("bangs");
        c.check(*this, *tavi);
        EXPECT_EQ(countLines("3:"), 0);
    }
}

TEST_F(WorkerClothing, HatDecalTakesItsMirroredFramesWhenExactlyOneMirrorHolds) {
    std::string hat;
    for (const auto& item : game.clothingData->clothing) {
        // The first hat with both a decal and tintable art will do, since its decal is replaced by
        // test art below.
        if (item->type == ClothingItem::TYPE_HAT && item->tintDecal && item->tintSKU) {
            hat = item->tag;
            break;
        }
    }
    ASSERT_FALSE(hat.empty());
    giveDecal(hat, "test_mirrored_hat_decal");
    record.hat = hat + ":R-B-G-W";
    provideHeadArt(record);
    // A hat decal is looked up by its bare name, without the "_M_body" ending that body decals
    // take.
    provide("test_mirrored_hat_decal", 4);
    auto tavi = make(false, true);
    struct Case {
        bool flipped, turned;
        int frame;
    };
    // The decal shows frame 3 when exactly one of the two mirrors holds and frame 1 otherwise.
    // Flipped and turned together cancel out, so the decal reads the right way round again.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 3}, Case{true, true, 1}, Case{false, true, 3}}) {
        SCOPED_TRACE(c.flipped * 10 + c.turned);
        tavi->flipped = c.flipped;
        tavi->isHeadTurned = c.turned;
        // The decal's frame is chosen while the hat is built, so each change of the two flags
        // needs a rebuild.
        tavi->redoClothing("hat");
        // The decal is added after the hat's tinted pieces and is therefore its topmost child.
        auto top = tavi->hatClip->getChildAt(tavi->hatClip->numChildren() - 1);
        ASSERT_NE(top->asClip(), nullptr);
        EXPECT_EQ(top->asClip()->totalFrames(), 4);
        EXPECT_EQ(top->asClip()->currentFrame(), c.frame);
    }
}

// A saved record may name head items this build lacks: each costs its own
// part, the rest of the head and the tail are built, and the record keeps
// what it names.
TEST_F(WorkerClothing, UnknownHeadItemsCostTheirPartOnly) {
    const std::string hat = findItem(ClothingItem::TYPE_HAT, 0, ClothingItem::OPTIONS_HAT_INCLUDESBACK);
    record.hat = hat;
    provideHeadArt(record);
    auto tavi = make();
    // Changed after the figure was made, so the body reaches scale 1.3 only if the rebuild gets
    // past the unknown items to its closing steps.
    record.weightScale = 1.3;
    record.hair = "hair_no_such_style";
    record.accd = "glasses_no_such_frame";
    lines.clear();
    // Two rebuilds meet the same unknown names, yet each name is expected in the log once.
    tavi->redoClothing("hair");
    tavi->redoClothing("hat");
    EXPECT_FALSE(tavi->hairClip);
    EXPECT_FALSE(tavi->faceAccClip);
    EXPECT_TRUE(tavi->hatClip);
    EXPECT_TRUE(tavi->mouthClip);
    EXPECT_DOUBLE_EQ(child(holder(*tavi, "body"), "male_skin")->scaleX(), 1.3);
    // Keeping the unknown tag means that saving the record again does not lose the player's
    // choice.
    EXPECT_EQ(record.hair, "hair_no_such_style");
    EXPECT_EQ(countLines("3:Left out of a saved record: no clothing item \"hair_no_such_style\""), 1);
    EXPECT_EQ(countLines("3:Left out of a saved record: no clothing item \"glasses_no_such_frame\""), 1);
}

TEST_F(WorkerClothing, UnknownShoesLeaveTheFeetBareAndTheTailStillRuns) {
    record.shirt = "tint_tshirt_solid:R";
    // A hair whose art has an outfit-coloured drawing (any, on stand-in art).
    for (const auto& item : game.clothingData->clothing) {
        if (item->type != ClothingItem::TYPE_HAIR) continue;
        const std::string fg = "worker_" + item->tag + "_fg";
        const auto& lib = art::ArtLibrary::instance();
        if (!lib.has(fg) || lib.make(fg)->getChildByName("tintable")) {
            record.hair = item->tag;
            break;
        }
    }
    provideHeadArt(record);
    // Stops here if no suitable hair was found, since the colour check at the end would otherwise
    // have no child to look at.
    ASSERT_TRUE(art::ArtLibrary::instance().make("worker_" + record.hair + "_fg")->getChildByName("tintable"));
    auto tavi = make();
    Clip* front = holder(*tavi, "front_foot");
    record.shoes = "shoes_no_such_pair";
    record.weightScale = 1.3;
    // Shirt colour and weight change after the figure is built, and neither is what the rebuild is
    // asked for. Seeing them applied shows that a "shoes" rebuild also runs the shared closing
    // steps.
    record.shirt = "tint_tshirt_solid:B";
    lines.clear();
    tavi->redoClothing("shoes");
    tavi->redoClothing("shoes");
    // Named once; the feet are drawn bare.
    EXPECT_EQ(countLines("3:Left out of a saved record: no clothing item \"shoes_no_such_pair\""), 1);
    EXPECT_EQ(countLines("Error adding clothing"), 0);
    // The one child left is the skin, so no half-built shoe part stays behind.
    EXPECT_EQ(front->numChildren(), 1);
    EXPECT_TRUE(child(front, "skin")->visible());
    // The tail: the hair's outfit-coloured drawing follows the shirt, and the
    // body is shaped.
    const auto blue = ClothingData::createColorTransform(game.clothingData->getColorFromSKU(record.shirt, 1), true);
    EXPECT_EQ(child(tavi->hairClip.get(), "tintable")->colorTransform(), blue);
    EXPECT_DOUBLE_EQ(child(holder(*tavi, "body"), "male_skin")->scaleX(), 1.3);
    // Taking the shoes off shows the skins again.
    record.shoes = "";
    tavi->redoClothing("shoes");
    EXPECT_TRUE(child(front, "skin")->visible());
}

TEST_F(WorkerClothing, AddClothingTintsDecalsLabelsAndPlaces) {
    auto tavi = make();
    Clip* body = holder(*tavi, "body");
    // An item tinting two slots, given one code: the second child keeps its colours.
    std::string tag;
    // Two tint slots are needed to see what happens to the second when only one colour is given.
    // An item without a decal keeps the child order simple until a decal is added further down.
    for (const auto& item : game.clothingData->clothing) {
        if (item->type == ClothingItem::TYPE_SHIRT && item->tintColor1 && item->tintColor2 && item->tintSKU &&
            !item->tintDecal) {
            tag = item->tag;
            break;
        }
    }
    ASSERT_FALSE(tag.empty());
    // Test-only part art: the real art's frames and children are its own.
    const std::string art = "test_tinted";
    provide("worker_" + art + "_body");
    tavi->addClothing(*body, art + "_body", -1, tag + ":R", false, "jacket");
    auto part = body->getChildAt(body->numChildren() - 1);
    EXPECT_EQ(tavi->typeDataOf(*part), "jacket");
    EXPECT_EQ(child(part.get(), "color1")->colorTransform(),
              ClothingData::createColorTransform(game.clothingData->getColorFromSKU(tag + ":R", 1), true));
    // With the single code ":R" the second slot has no colour to take, so its child keeps the
    // default transform and shows the art's own colours.
    EXPECT_EQ(child(part.get(), "color2")->colorTransform(), ColorTransform());
    // To the back when asked; a missing symbol costs only its part.
    tavi->addClothing(*body, art + "_body", 2, tag + ":R", true);
    EXPECT_EQ(body->getChildAt(0)->asClip()->currentFrame(), 2);
    lines.clear();
    tavi->addClothing(*body, "no_such_art", -1, tag);
    // The failure is logged and not thrown. The line names both the full symbol and the holder,
    // and the caller can go on with the next part.
    EXPECT_EQ(countLines("3:Error adding clothing worker_no_such_art to body: Error: "), 1);

    // A four-frame decal shows frame 1, or 3 on a flipped figure.
    const std::string decalShirt = tag;
    // From here on the chosen shirt has a decal, and each part built from it carries that decal as
    // its last child.
    giveDecal(decalShirt, "test_mirrored_decal");
    const std::string decalArt = art;
    provide("test_mirrored_decal_M_body", 4);
    for (const bool flip : {false, true}) {
        tavi->flipped = flip;
        tavi->addClothing(*body, decalArt + "_body", -1, decalShirt);
        auto top = body->getChildAt(body->numChildren() - 1)->asClip();
        auto d = top->getChildAt(top->numChildren() - 1)->asClip();
        EXPECT_EQ(d->totalFrames(), 4);
        EXPECT_EQ(d->currentFrame(), flip ? 3 : 1);
    }
    // The log was last cleared before both rounds, so a count of 1 means that the unflipped round
    // logged nothing.
    EXPECT_EQ(countLines("[FLIP DECAL]"), 1);

    // Removal keeps the rig's own skins, and any other type rebuilds the body.
    std::vector<std::weak_ptr<DisplayObject>> added;
    for (int i = 0; i < body->numChildren(); ++i) {
        if (body->getChildAt(i)->name().find("skin") == std::string::npos) added.push_back(body->getChildAt(i));
    }
    tavi->addClothing(*holder(*tavi, "neck"), art + "_body", -1, tag);
    added.push_back(holder(*tavi, "neck")->getChildAt(holder(*tavi, "neck")->numChildren() - 1));
    // An unknown type name falls through to the body rebuild, which also has to clear the part
    // added to the neck.
    tavi->redoClothing("no_such_type");
    for (const auto& p : added) EXPECT_TRUE(p.expired() || p.lock()->parent() == nullptr);
    EXPECT_TRUE(child(body, "male_skin") && child(body, "female_skin"));
    // The part put at the back had taken index 0, so finding the male skin there again shows that
    // the original order is restored.
    EXPECT_EQ(body->getChildIndex(child(body, "male_skin")), 0);
    EXPECT_TRUE(child(holder(*tavi, "neck"), "skin"));
}

TEST_F(WorkerClothing, ClothingConditions) {
    using I = ClothingItem;
    const std::string hidesPants = findItem(I::TYPE_JACKET, I::OPTIONS_HIDE_PANTS);
    const std::string shirtHidesPants = findItem(I::TYPE_SHIRT, I::OPTIONS_HIDE_PANTS);
    // This jacket must not hide the pants itself, or the third row below could not show the effect
    // of hiding the shirt body.
    const std::string hidesShirtBody = findItem(I::TYPE_JACKET, I::OPTIONS_HIDE_SHIRTBODY, I::OPTIONS_HIDE_PANTS);
    auto tavi = make();
    struct Case {
        std::string shirt, jacket;
        bool hidden;
    };
    // In the third row the shirt would hide the pants, but the jacket hides the shirt's body and
    // so cancels that. The condition is worked out from the record on each call, with no rebuild
    // in between.
    for (const auto& c : std::vector<Case>{{"", hidesPants, true}, {shirtHidesPants, "", true},
                                           {shirtHidesPants, hidesShirtBody, false}, {"", "", false}}) {
        record.shirt = c.shirt;
        record.jacket = c.jacket;
        EXPECT_EQ(tavi->hasClothingCondition("hidepants"), c.hidden) << c.shirt << " " << c.jacket;
    }
    EXPECT_FALSE(tavi->hasClothingCondition("no such condition"));
}

// Every catalogue item, worn on a default Tavi of each gender, adds every one
// of its parts without an error line.
TEST_F(WorkerClothing, EveryItemBuildsWithoutErrors) {
    // Maps an item type to the record field that wears it, as a pointer to member, so that one
    // loop can dress every type.
    const std::map<std::string, std::string WorkerData::*> slots = {
        {ClothingItem::TYPE_SHIRT, &WorkerData::shirt},       {ClothingItem::TYPE_JACKET, &WorkerData::jacket},
        {ClothingItem::TYPE_PANTS, &WorkerData::pants},       {ClothingItem::TYPE_HAIR, &WorkerData::hair},
        {ClothingItem::TYPE_HAT, &WorkerData::hat},           {ClothingItem::TYPE_SHOES, &WorkerData::shoes},
        {ClothingItem::TYPE_FACIALHAIR, &WorkerData::facialhair}, {ClothingItem::TYPE_BANGS, &WorkerData::bangs},
        {ClothingItem::TYPE_ACC_BODY, &WorkerData::acca},     {ClothingItem::TYPE_ACC_BELT, &WorkerData::accb},
        {ClothingItem::TYPE_ACC_ARMS, &WorkerData::accc},     {ClothingItem::TYPE_ACC_FACE, &WorkerData::accd}};
    int built = 0, worn = 0;
    for (const char* gender : {"male", "female"}) {
        record = WorkerData();
        undress(record);
        record.gender = gender;
        auto tavi = make();
        for (const auto& item : game.clothingData->clothing) {
            const auto slot = slots.find(item->type);
            // A type without a field is skipped here but still fails the test, because the final
            // count compares against the whole catalogue.
            if (slot == slots.end()) continue;
            ++worn;
            SCOPED_TRACE(item->tag);
            // Only one item is worn at a time, so an error line can be blamed on the item in the
            // trace.
            undress(record);
            record.*(slot->second) = item->tag;
            // Bangs are drawn only with a hair that takes them.
            if (item->type == ClothingItem::TYPE_BANGS) record.hair = "hair_tamsel";
            lines.clear();
            // An exception is recorded as a failure and the loop goes on, so one bad item does not
            // hide the results of those after it. Parts that fail without throwing are caught by
            // the log check below.
            try {
                tavi->redoClothing(item->type);
                ++built;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_EQ(countLines("3:"), 0);
        }
    }
    EXPECT_EQ(built, worn);
    // Both genders wear the full catalogue, so the total is twice its size. A new item type that
    // has no entry in the slot table makes this fall short.
    EXPECT_EQ(worn, 2 * static_cast<int>(game.clothingData->clothing.size()));
}

}  // namespace
}  // namespace worker_test
