// The body and shoe groups, on stand-in art: which pieces each outfit puts
// in which holder, in which order.

#include "WorkerFixture.h"

namespace worker_test {
namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::WorkerData;
using I = customerGame::data::ClothingItem;

// Tests the layers through shown(), which lists a holder's clothing bottom first and leaves out
// the skins. A raw child index does count the skins, so the two kinds of position differ.
class WorkerBodyLayers : public WorkerFixture {
public:
    using WorkerFixture::holder;
    using WorkerFixture::shown;
    // Builds the symbol name in the same way as provideBodyArt, so an expected name can equal one
    // that shown() returns. It reads record.gender at the moment of the call.
    std::string art(const std::string& sku, const std::string& suffix = "") {
        return "worker_" + game.clothingData->formatTag(sku, record.gender) + suffix;
    }
};

// Starts from an undressed record. An ordinary Tavi gets fallback pants and shirt, with their
// colours, written into that record; a mannequin must leave it as it was, even when its pants are
// unknown.
TEST_F(WorkerBodyLayers, FallbackPantsAndShirtAreWrittenIntoTheRecordButNotOnTheMannequin) {
    auto tavi = make();
    EXPECT_EQ(record.pants, "tint_pants_1:B");
    EXPECT_EQ(record.shirt, "tint_tshirt_solid:W");
    EXPECT_EQ(shown(holder(*tavi, "body")),
              (std::vector<std::string>{art("tint_pants_1"), art("tint_tshirt_solid", "_body")}));
    // The pants come first in the shown list but are child 2 here, because getChildAt counts the
    // skins too.
    EXPECT_EQ(tavi->typeDataOf(*holder(*tavi, "body")->getChildAt(2)), "pants");
    tavi->destroy();

    // The first Tavi wrote its fallback clothes into the shared record, so they are removed before
    // the mannequin is made.
    undress(record);
    record.pants = "pants_no_such_cut";
    auto mannequin = make(true);
    EXPECT_EQ(record.pants, "pants_no_such_cut");
    EXPECT_EQ(record.shirt, "");
    EXPECT_EQ(shown(holder(*mannequin, "body")), std::vector<std::string>{});
    // The unknown cut is named once, however many pieces would have used it.
    EXPECT_EQ(countLines("3:Left out of a saved record: no clothing item \"pants_no_such_cut\""), 1);
    EXPECT_EQ(countLines("Error adding clothing"), 0);
}

// Each row dresses the record, builds a Tavi and checks the order of the pieces in a holder.
// Garments are picked by their option flags, not by tag, and the excluded flags keep other
// layering rules from interfering with the one under test. When no item fits, findItem reports a
// failure and returns an empty tag.
TEST_F(WorkerBodyLayers, OutfitTable) {
    const std::string shirt = findItem(I::TYPE_SHIRT, 0, I::OPTIONS_IS_DRESS | I::OPTIONS_HIDE_PANTS | I::OPTIONS_HAS_ALTERNATEBODY |
                                                         I::OPTIONS_HAS_HOCKEYSLEEVES | I::OPTIONS_HAS_FLAREDSLEEVES);
    const std::string longShirt = findItem(I::TYPE_SHIRT, I::SHIRT_LONG,
                                           I::OPTIONS_IS_DRESS | I::OPTIONS_HIDE_PANTS | I::OPTIONS_HAS_HOCKEYSLEEVES |
                                               I::OPTIONS_HAS_FLAREDSLEEVES | I::OPTIONS_HAS_BACK_FOREARM |
                                               I::OPTIONS_HAS_BACK_BICEP | I::OPTIONS_HAS_CUFF);
    const std::string dress = findItem(I::TYPE_SHIRT, I::OPTIONS_IS_DRESS, I::OPTIONS_HIDE_PANTS | I::OPTIONS_HAS_ALTERNATEBODY);
    const std::string highSkirt = findItem(I::TYPE_PANTS, I::OPTIONS_IS_HIGHSKIRT, I::OPTIONS_HAS_ALTERNATEBODY);
    const std::string belt = findItem(I::TYPE_ACC_BELT, 0, I::OPTIONS_BELT_ABOVESHIRT);
    const std::string hidingJacket = findItem(I::TYPE_JACKET, I::OPTIONS_HIDE_PANTS);
    const std::string hockey = findItem(I::TYPE_SHIRT, I::OPTIONS_HAS_HOCKEYSLEEVES | I::OPTIONS_HAS_FOREARM,
                                        I::OPTIONS_HAS_BACK_FOREARM | I::OPTIONS_IS_DRESS | I::OPTIONS_HIDE_PANTS);
    // Passed below as excluded flags, where a single matching bit is enough to reject an item. The
    // glove found this way has none of these special behaviours.
    const std::uint32_t special = I::OPTIONS_IS_ELBOWPAD | I::OPTIONS_GLOVESOVERJACKET | I::OPTIONS_ACCSTAYSBACK |
                                  I::OPTIONS_HAS_ALTERNATEGLOVE | I::OPTIONS_ONLYONEARM | I::OPTIONS_IS_RING;
    const std::string glove = findItem(I::TYPE_ACC_ARMS, 0, special | I::SHIRT_LONG | I::OPTIONS_HAS_BACK_FOREARM);
    const std::string stayBack = findItem(I::TYPE_ACC_ARMS, I::OPTIONS_ACCSTAYSBACK,
                                          I::OPTIONS_IS_ELBOWPAD | I::OPTIONS_GLOVESOVERJACKET | I::OPTIONS_ONLYONEARM);
    const std::string jacketHidingForearms = findItem(I::TYPE_JACKET, I::OPTIONS_HIDE_SHIRTFOREARM, I::OPTIONS_HIDE_PANTS);
    const std::string pad = findItem(I::TYPE_ACC_ARMS, I::OPTIONS_IS_ELBOWPAD, I::OPTIONS_GLOVESOVERJACKET);
    const std::string flared = findItem(I::TYPE_SHIRT, I::OPTIONS_HAS_FLAREDSLEEVES, I::OPTIONS_IS_DRESS | I::OPTIONS_HIDE_PANTS);
    // These are required flags, so the item must carry all three at once, unlike the excluded
    // ones, where one match rejects it.
    const std::string overalls = findItem(I::TYPE_ACC_BODY, I::OPTIONS_IS_OVERALLS | I::OPTIONS_ACC_BEHINDJACKET | I::OPTIONS_HAS_FRONTBODY,
                                          I::OPTIONS_HAS_ALTERNATEBODY);
    const std::string neckBehind = findItem(I::TYPE_ACC_BODY, I::OPTIONS_HAS_NECK | I::OPTIONS_ACC_NECKHASBEHIND);

    // wear fills in the freshly undressed record; check gets the fixture and the finished Tavi.
    // The wear lambdas hold the tags above by reference, so the cases must not outlive this test
    // body.
    struct Case {
        const char* name;
        std::function<void(WorkerData&)> wear;
        std::function<void(WorkerBodyLayers&, WorkerTavi&)> check;
    };
    const std::vector<Case> cases = {
        {"a high skirt goes over an ordinary shirt, with a high belt",
         [&](WorkerData& w) { w.shirt = shirt, w.pants = highSkirt, w.accb = belt; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             EXPECT_EQ(f.shown(f.holder(t, "body")),
                       (std::vector<std::string>{f.art(shirt, "_body"), f.art(highSkirt), f.art(belt, "_high")}));
             auto* body = f.holder(t, "body");
             // Counting from the end finds the two top pieces however many skins lie below them:
             // with six children these are indexes 4 and 5.
             EXPECT_EQ(t.typeDataOf(*body->getChildAt(body->numChildren() - 2)), "highskirt");
             EXPECT_EQ(t.typeDataOf(*body->getChildAt(body->numChildren() - 1)), "highbelt");
         }},
        {"a dress puts substitute pants in the skirt's colour under it",
         [&](WorkerData& w) { w.shirt = dress, w.pants = highSkirt + ":R"; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             // The skirt itself is not drawn: plain pants take its place beneath the dress.
             EXPECT_EQ(f.shown(f.holder(t, "body")),
                       (std::vector<std::string>{f.art("tint_pants_1"), f.art(dress, "_body")}));
             // The substitute exists only in the drawing, so the record still names the skirt and
             // its colour.
             EXPECT_EQ(f.record.pants, highSkirt + ":R");
             auto* sub = f.holder(t, "body")->getChildAt(2).get();
             EXPECT_EQ(t.typeDataOf(*sub), "pants");
             const auto& c = *f.game.clothingData;
             // The expected tint comes from the skirt's first colour, which shows that the
             // substitute did not bring a colour of its own.
             EXPECT_EQ(f.child(sub, "color1")->colorTransform(),
                       ClothingData::createColorTransform(c.getColorFromSKU(highSkirt + ":R", 1), true));
         }},
        {"a skirt without colours gives black substitute pants",
         [&](WorkerData& w) { w.shirt = dress, w.pants = highSkirt; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             const auto& c = *f.game.clothingData;
             // The skirt tag has no colour suffix here, so the expected tint is that of the pants
             // with ":K".
             EXPECT_EQ(f.child(f.holder(t, "body")->getChildAt(2).get(), "color1")->colorTransform(),
                       ClothingData::createColorTransform(c.getColorFromSKU("tint_pants_1:K", 1), true));
         }},
        {"a jacket that hides the pants leaves out pants and belt",
         [&](WorkerData& w) { w.shirt = shirt, w.pants = "tint_pants_1:B", w.accb = belt, w.jacket = hidingJacket; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             // An exact list also proves that things are absent: neither the pants nor the belt
             // may appear anywhere in the body holder.
             EXPECT_EQ(f.shown(f.holder(t, "body")),
                       (std::vector<std::string>{f.art(shirt, "_body"), f.art(hidingJacket, "_body")}));
         }},
        {"an arm accessory that stays back goes under the sleeves",
         [&](WorkerData& w) { w.shirt = longShirt, w.accc = stayBack; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             const auto s = f.shown(f.holder(t, "front_forearm"));
             // Stops this check before s[1] is read if a piece is missing. With exactly two pieces
             // and the sleeve at index 1, the accessory must be the one beneath.
             ASSERT_EQ(s.size(), 2u);
             EXPECT_EQ(s[1], f.art(longShirt, "_forearm"));
         }},
        {"a glove goes under hockey sleeves",
         [&](WorkerData& w) { w.shirt = hockey, w.accc = glove; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             // The first entry is the lowest, so the sleeve covers the glove.
             EXPECT_EQ(f.shown(f.holder(t, "front_forearm")),
                       (std::vector<std::string>{f.art(glove), f.art(hockey, "_forearm")}));
         }},
        {"and over them when the jacket hides the shirt's forearms",
         [&](WorkerData& w) { w.shirt = hockey, w.accc = glove, w.jacket = jacketHidingForearms; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             // The shirt's forearm is hidden; the jacket's own sleeve goes on top.
             const auto s = f.shown(f.holder(t, "front_forearm"));
             // Calling front() on an empty vector is undefined, so the check ends here if nothing
             // is shown.
             ASSERT_FALSE(s.empty());
             EXPECT_EQ(s.front(), f.art(glove));
             // The glove may be lowest only because the shirt's forearm is gone, so its absence is
             // checked separately.
             EXPECT_EQ(std::count(s.begin(), s.end(), f.art(hockey, "_forearm")), 0);
         }},
        {"an elbow pad over flared sleeves",
         [&](WorkerData& w) { w.shirt = flared, w.accc = pad; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             const auto s = f.shown(f.holder(t, "front_forearm"));
             ASSERT_FALSE(s.empty());
             // The last entry is the top one. The suffix also shows that the pad uses its flared
             // version over these sleeves.
             EXPECT_EQ(s.back(), f.art(pad, "_forearm_flared"));
         }},
        {"overalls behind the jacket with a high skirt: after the shirt, before the skirt",
         [&](WorkerData& w) { w.shirt = shirt, w.pants = highSkirt, w.acca = overalls; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             const auto s = f.shown(f.holder(t, "body"));
             // Gives a position in the bottom-first list, so a smaller number means further down.
             // A name that is not found gives s.size().
             const auto at = [&](const std::string& n) { return std::find(s.begin(), s.end(), n) - s.begin(); };
             EXPECT_LT(at(f.art(shirt, "_body")), at(f.art(overalls, "_front")));
             EXPECT_LT(at(f.art(overalls, "_front")), at(f.art(highSkirt)));
             // The log was cleared just before the rebuild, so this counts the message from a
             // single pass.
             EXPECT_EQ(f.countLines("(overalls behind high skirt)"), 1);
         }},
        {"a neck piece with a part behind the neck",
         [&](WorkerData& w) { w.acca = neckBehind; },
         [&](WorkerBodyLayers& f, WorkerTavi& t) {
             auto* neck = f.holder(t, "neck");
             EXPECT_EQ(f.shown(neck).front(), f.art(neckBehind, "_neck_behind"));
             // shown() leaves the skin out, so its real child index is needed: above 0 means that
             // something lies beneath it.
             EXPECT_GT(neck->getChildIndex(f.child(neck, "skin")), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by all the cases, and making a Tavi can write fallback clothes into
        // it, so each case starts from empty slots.
        undress(record);
        c.wear(record);
        provideBodyArt(record);
        auto tavi = make();
        // Drops the lines written while the Tavi was made, so the counts below cover the rebuild
        // alone.
        lines.clear();
        // Dresses the figure a second time, so the checks also show that a rebuild leaves no
        // duplicate pieces.
        tavi->redoClothing("shirt");
        c.check(*this, *tavi);
        EXPECT_EQ(countLines("Error adding clothing"), 0);
    }
}

// The accessory covers the front arm only, so it may hide the sleeve there while the back arm
// keeps its own.
TEST_F(WorkerBodyLayers, OneArmAccessoryHidingSleevesKeepsTheBackSleeve) {
    const std::string oneArm = findItem(I::TYPE_ACC_ARMS, I::OPTIONS_ONLYONEARM, I::SHIRT_LONG);
    // giveOptions replaces the whole set of flags, so the one-arm flag has to be given again
    // beside the new one.
    giveOptions(oneArm, I::OPTIONS_ONLYONEARM | I::OPTIONS_GLOVES_HIDE_SLEEVES);
    const std::string longShirt = findItem(I::TYPE_SHIRT, I::SHIRT_LONG, I::OPTIONS_IS_DRESS | I::OPTIONS_HAS_HOCKEYSLEEVES);
    record.shirt = longShirt;
    record.accc = oneArm;
    provideBodyArt(record);
    auto tavi = make();
    EXPECT_EQ(shown(holder(*tavi, "front_forearm")), (std::vector<std::string>{art(oneArm)}));
    // The upper sleeve on the front arm must go too, although the accessory shows nothing in this
    // holder.
    EXPECT_EQ(shown(holder(*tavi, "front_bicep")), (std::vector<std::string>{}));
    EXPECT_EQ(shown(holder(*tavi, "back_forearm")).size(), 1u);
    // One piece remains on the back forearm, and it must not be the accessory.
    EXPECT_NE(shown(holder(*tavi, "back_forearm"))[0], art(oneArm));
}

TEST_F(WorkerBodyLayers, SandalsShowTheFootSkinAndARebuildClearsProps) {
    record.shoes = findItem(I::TYPE_SHOES, I::OPTIONS_IS_SANDALS);
    provideBodyArt(record);
    auto tavi = make();
    for (const char* foot : {"front_foot", "back_foot"}) {
        EXPECT_EQ(shown(holder(*tavi, foot)), (std::vector<std::string>{art(record.shoes)}));
        // shown() skips skins, so the bare foot under the sandal needs a check of its own.
        EXPECT_TRUE(child(holder(*tavi, foot), "skin")->visible());
    }
    // A plain clip stands in for a prop. The test keeps its own pointer, so the clip can still be
    // examined after it leaves the holder.
    auto prop = std::make_shared<Clip>();
    holder(*tavi, "body")->addChild(prop);
    // Only the belt slot is named, yet the rebuild must clear the foreign clip from the body
    // holder.
    tavi->redoClothing("accb");
    EXPECT_EQ(prop->parent(), nullptr);
}

}  // namespace
}  // namespace worker_test
