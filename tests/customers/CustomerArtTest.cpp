// The generated customer art against what the customer model and the rig
// need of it: every name the roster implies, frame counts that follow the
// rig's values and the styles offered, the two faces of the two-headed
// customer, and head parts that stay over the neck when the pose turns the
// head.
#include <gtest/gtest.h>

#include <set>

#include "art/ArtLibrary.h"
#include "art/symbols/customers/CustomerSymbols.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"

namespace {

using customerGame::data::ContentTables;
using customerGame::data::CustomerArtNames;

class CustomerArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerGame::utils::TableArt::install(); }
    art::ArtLibrary& lib = art::ArtLibrary::instance();
    std::vector<art::symbols::customers::CustomerSymbols::Row> rows = CustomerArtNames::rows(ContentTables::customers());
};

TEST_F(CustomerArt, RowsCarryTheHighestOfferedStyle) {
    std::map<std::string, int> styles;
    for (const auto& r : rows) styles[r.id] = r.styles;
    EXPECT_EQ(rows.size(), 153u);
    EXPECT_EQ(styles["Marvella"], 1);      // no flag
    EXPECT_EQ(styles["Haddrum"], 5);       // B, H, W, X
    EXPECT_EQ(styles["LadyMirra"], 8);     // all six letters and one extra
    EXPECT_EQ(styles["Caramel"], 20);      // thirteen extras
}

TEST_F(CustomerArt, EveryRosterCustomerHasItsPartsWithTheRigsFrames) {
    const std::set<std::string> names = [&] {
        auto v = CustomerArtNames::requiredSymbols();
        return std::set<std::string>(v.begin(), v.end());
    }();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        const std::string base = "customer_" + r.id + "_";
        for (const char* part : {"body", "head", "eyes", "mouth", "neck", "foot", "hand", "hand2", "upperarm", "forearm"}) {
            EXPECT_TRUE(names.count(base + part)) << part;
        }
        for (const auto& name : art::symbols::customers::CustomerSymbols::names(r)) {
            ASSERT_TRUE(lib.has(name)) << name;
            const int frames = lib.make(name)->totalFrames();
            const std::string part = name.substr(base.size());
            auto is = [&](const char* p) { return part == p || part.rfind(std::string(p) + "_", 0) == 0; };
            if (is("eyes")) EXPECT_EQ(frames, 10) << name;
            else if (is("mouth")) EXPECT_EQ(frames, r.id == "Duovalle" ? 22 : 21) << name;
            else if (is("hand2") || is("hand")) EXPECT_EQ(frames, 11) << name;
            else if (is("foot")) EXPECT_EQ(frames, 3) << name;
            else if (part == "body") EXPECT_EQ(frames, r.styles) << name;
            else EXPECT_TRUE(frames == 1 || frames == r.styles) << name << " has " << frames;
        }
    }
    EXPECT_TRUE(names.count("customer_Dulvar_forearm_back"));
    for (const char* n : {"customer_Duovalle_eyes_holiday", "customer_Duovalle_mouth_holiday"}) EXPECT_TRUE(names.count(n));
    // Ashtrel's style 2 shows its back forearm on frame 1, the front one on 2.
    EXPECT_GE(lib.make("customer_Ashtrel_forearm")->totalFrames(), 2);
}

TEST_F(CustomerArt, SecondFacesHaveTheFaceFrames) {
    for (const char* id : {"Duovalle", "Gearmund", "GearmundMk2", "GearmundMk3"}) {
        SCOPED_TRACE(id);
        auto body = lib.make(std::string("customer_") + id + "_body");
        for (int f = 1; f <= body->totalFrames(); ++f) {
            body->gotoAndStop(f);
            auto eyes = body->getChildByName("eyes");
            auto mouth = body->getChildByName("mouth");
            ASSERT_TRUE(eyes && mouth);
            EXPECT_TRUE(eyes->visible() && mouth->visible());
            EXPECT_EQ(eyes->asClip()->totalFrames(), 10);
            EXPECT_EQ(mouth->asClip()->totalFrames(), std::string(id) == "Duovalle" ? 22 : 21);
        }
    }
}

TEST_F(CustomerArt, FaceClipsRestOnFrameOneAndTheMouthFollowsItsFrame) {
    for (const char* name : {"customer_Duovalle_eyes", "customer_Duovalle_eyes_holiday", "customer_Duovalle_mouth",
                             "customer_Duovalle_mouth_holiday", "customer_Dotty_mouth"}) {
        auto c = lib.make(name);
        c->advanceFrame();
        c->advanceFrame();
        EXPECT_EQ(c->currentFrame(), 1) << name;
    }
    auto mouth = lib.make("customer_Dotty_mouth");
    auto lips = mouth->getChildByName("lips")->asClip();
    for (int f : {7, 21, 1, 13}) {
        mouth->gotoAndStop(f);
        EXPECT_EQ(lips->currentFrame(), f);
    }
}

// The model shifts a turned head's face by 30 minus the centre of the head
// part's bounds; on this rig that keeps the head over the neck only when the
// centre is at 30.
TEST_F(CustomerArt, HeadPartsAreCentredForTheHeadTurn) {
    for (const auto& r : rows) {
        auto head = lib.make("customer_" + r.id + "_head");
        const auto b = head->localBounds();
        EXPECT_NEAR(b.x + b.width / 2, 30, 0.5) << r.id;
    }
}

TEST_F(CustomerArt, LogosHaveANormalAndAMirroredFrame) {
    int withLogo = 0;
    for (const auto& r : rows) {
        auto body = lib.make("customer_" + r.id + "_body");
        if (auto logo = body->getChildByName("logo")) {
            ++withLogo;
            EXPECT_EQ(logo->asClip()->totalFrames(), 2) << r.id;
        }
    }
    EXPECT_GT(withLogo, 0);
}

}  // namespace

namespace {

// Hair and hats lie above the eyes in the head holder; none may cover them.
TEST_F(CustomerArt, HairAndHatsLeaveTheEyesFree) {
    // The eye centres in the head holder, moved into the hair part's
    // coordinates (the part sits at (-25.35, -54.75)).
    const runtime::geom::Point eyes[] = {{-27 + 25.35, -23 + 54.75}, {-3 + 25.35, -23 + 54.75}};
    for (const auto& r : rows) {
        const std::string name = "customer_" + r.id + "_hair";
        if (!lib.has(name)) continue;
        auto hair = lib.make(name);
        for (int f = 1; f <= hair->totalFrames(); ++f) {
            hair->gotoAndStop(f);
            for (const auto& e : eyes) EXPECT_FALSE(hair->hitTestLocal(e)) << r.id << " style " << f;
        }
    }
}

}  // namespace
