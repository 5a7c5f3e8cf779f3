// The rigs' part holders on every frame: the same sixteen objects, the art
// children the models fill, the matrices the skeleton gives them, and the
// figure's place in the rig.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "art/ArtLibrary.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "art/symbols/rig/workerModel.h"
#include "runtime/display/Clip.h"

namespace {

using art::symbols::rig::RigSkeleton;
using art::symbols::rig::workerModel;
using runtime::display::Clip;
using runtime::display::DisplayObject;
using runtime::geom::Matrix;

// Names given to the art library. The holder checks run over all three, and the failure messages
// carry the name so a broken rig can be told apart.
const char* const RIGS[] = {"workerModel", "workerModelGearmund", "workerMannequin"};

std::shared_ptr<Clip> make(const std::string& name) { return art::ArtLibrary::instance().make(name); }

// The result is borrowed: the local shared pointer is gone on return, so it stays valid only while
// the parent, or some other owner, keeps the child. A missing name gives null, and callers assert
// on that before going deeper where they store the result.
Clip* child(const Clip& parent, const std::string& name) {
    auto c = parent.getChildByName(name);
    return c ? c->asClip() : nullptr;
}

// All six entries must agree within an absolute 1e-9, which lets rounding through but no visible
// shift. A NaN in either matrix compares false and so counts as different.
bool near(const Matrix& m, const Matrix& n) {
    return std::abs(m.a - n.a) < 1e-9 && std::abs(m.b - n.b) < 1e-9 && std::abs(m.c - n.c) < 1e-9 &&
           std::abs(m.d - n.d) < 1e-9 && std::abs(m.tx - n.tx) < 1e-9 && std::abs(m.ty - n.ty) < 1e-9;
}

// A plain turn has a and d both equal to its cosine, so their product is never negative. Flipping
// one axis negates one of them: a = -1, d = 1 gives -1, mirrored, while a half turn with a = d =
// -1 gives 1, not mirrored.
bool mirrored(const Matrix& m) { return m.a * m.d < 0; }

TEST(RigHolders, EveryFrameShowsTheSameSixteenHoldersWithTheSkeletonsMatrices) {
    for (const char* name : RIGS) {
        auto rig = make(name);
        ASSERT_EQ(rig->numChildren(), 16) << name;
        std::map<std::string, DisplayObject*> first;
        // The addresses are taken once, before any frame change. Comparing them on later frames
        // proves that the rig moves the same objects instead of making new ones, which would lose
        // whatever a model had put inside. The rig owns them; the map only points.
        for (const auto& h : RigSkeleton::HOLDERS) first[std::string(h)] = rig->getChildByName(std::string(h)).get();
        int turnedHeads = 0, palmsOut = 0;
        for (int frame = 1; frame <= rig->totalFrames(); ++frame) {
            // A segment's last frame jumps on at once: check where it lands.
            rig->gotoAndStop(frame);
            // In workerModel, going to 80 runs a script that jumps to 1, so the skeleton must be
            // asked for frame 1, not 80. The loop counter would give the wrong matrix there.
            const int f = rig->currentFrame();
            ASSERT_EQ(rig->numChildren(), 16) << name << " frame " << f;
            for (const auto& [holder, object] : first) {
                ASSERT_EQ(rig->getChildByName(holder).get(), object) << name << " " << holder << " frame " << f;
                ASSERT_TRUE(near(object->matrix(), RigSkeleton::holderMatrix(name, f, holder)))
                    << name << " " << holder << " frame " << f;
            }
            const Matrix& head = first["head"]->matrix();
            // Compared with ==, not near: the pieces behind the head must carry exactly its
            // matrix, or they would drift from it as it turns. The two accessory holders follow
            // the body in the same way.
            for (const char* h : {"back_hair", "back_hat", "back_beard"}) ASSERT_EQ(first[h]->matrix(), head) << f;
            const Matrix& body = first["body"]->matrix();
            for (const char* h : {"front_acca", "back_acca"}) ASSERT_EQ(first[h]->matrix(), body) << f;
            turnedHeads += mirrored(head) ? 1 : 0;
            const auto* values = dynamic_cast<workerModel*>(rig.get());
            // Poses start at 539. A front hand on value 1 with a mirrored holder counts as a palm
            // turned out. The frame number is tested first, so the one-frame mannequin never gets
            // as far as reading its values.
            if (f >= 539 && values->frontHandFrame == 1 && mirrored(first["front_hand"]->matrix())) ++palmsOut;
            // No other holder is ever mirrored, and the arms never skew.
            for (const char* h : {"body", "neck", "front_bicep", "front_forearm", "back_bicep", "back_forearm",
                                  "back_hand", "front_foot", "back_foot"}) {
                const Matrix& m = first[h]->matrix();
                ASSERT_FALSE(mirrored(m)) << name << " " << h << " frame " << f;
                // A turn with equal scales gives b and c the same size and opposite signs, such as
                // 0.5 and -0.5 for 30 degrees. A skew, or unequal scales on a turned part, makes
                // the sizes differ.
                ASSERT_NEAR(std::abs(m.b), std::abs(m.c), 1e-9) << name << " " << h << " frame " << f;
            }
        }
        // Only this rig must contain turned heads and turned palms. Without these lower bounds the
        // checks above would still pass if no part were ever mirrored.
        if (std::string(name) == "workerModel") {
            EXPECT_GE(turnedHeads, 10);
            EXPECT_GE(palmsOut, 3);
        }
    }
}

TEST(RigHolders, HoldersCarryTheArtChildrenTheModelsFill) {
    for (const char* name : RIGS) {
        auto rig = make(name);
        auto* head = child(*rig, "head");
        ASSERT_NE(head, nullptr);
        auto* inside = child(*head, "inside");
        ASSERT_NE(inside, nullptr) << name;
        EXPECT_NE(child(*inside, "skin"), nullptr) << name;
        for (const char* h : {"back_hair", "back_hat", "back_beard"}) EXPECT_NE(child(*child(*rig, h), "inside"), nullptr);
        auto* body = child(*rig, "body");
        EXPECT_NE(child(*body, "male_skin"), nullptr);
        EXPECT_NE(child(*body, "female_skin"), nullptr);
        for (const char* h : {"neck", "front_bicep", "back_bicep", "front_forearm", "back_forearm"}) {
            EXPECT_NE(child(*child(*rig, h), "skin"), nullptr) << name << " " << h;
        }
        for (const char* h : {"front_acca", "back_acca"}) EXPECT_EQ(child(*rig, h)->numChildren(), 0) << h;
        for (const char* h : {"front_hand", "back_hand"}) {
            auto* hand = child(*rig, h);
            // Hand and skin have the same length, so a frame number valid for one is valid for the
            // other.
            ASSERT_EQ(hand->totalFrames(), 11) << name << " " << h;
            auto* skin = child(*hand, "skin");
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->totalFrames(), 11);
            auto* glove = child(*hand, "gloveholder");
            auto* cuff = child(*hand, "cuffholder");
            ASSERT_TRUE(glove && cuff);
            EXPECT_EQ(glove->numChildren(), 0);
            EXPECT_EQ(cuff->numChildren(), 0);
            // Walking through all the hand frames must leave the same three children. If a frame
            // change replaced a holder, a glove or cuff placed in the old one would vanish with
            // it.
            for (int f = 1; f <= 11; ++f) {
                hand->gotoAndStop(f);
                EXPECT_EQ(child(*hand, "skin"), skin);
                EXPECT_EQ(child(*hand, "gloveholder"), glove);
                EXPECT_EQ(child(*hand, "cuffholder"), cuff);
            }
        }
        for (const char* h : {"front_foot", "back_foot"}) {
            auto* foot = child(*rig, h);
            ASSERT_GE(foot->numChildren(), 1);
            // Index 0 is the bottom of the display list, so anything else in the foot is drawn
            // over the skin.
            EXPECT_EQ(foot->getChildAt(0)->name(), "skin");
            EXPECT_EQ(foot->getChildAt(0)->asClip()->totalFrames(), 3);
        }
        // Only skins have "skin" in their names: a rebuild keeps exactly them.
        for (int i = 0; i < rig->numChildren(); ++i) {
            // Only direct children of the holders are looked at, so the skin inside the head's
            // "inside" clip is not visited here.
            const auto* holder = rig->getChildAt(i)->asClip();
            for (int k = 0; k < holder->numChildren(); ++k) {
                const std::string n = holder->getChildAt(k)->name();
                if (n.find("skin") != std::string::npos) {
                    EXPECT_TRUE(n == "skin" || n == "male_skin" || n == "female_skin") << n;
                }
            }
        }
    }
}

TEST(RigHolders, TheFigureStandsOnItsAnchorAndEqualPosesStillDiffer) {
    auto rig = make("workerModel");
    rig->gotoAndStop(1);  // the rest pose, nothing turned
    // Bounds are measured in the rig's own coordinates, so they compare directly with the
    // skeleton's constants and the rig needs no parent.
    const auto b = rig->getBounds(rig.get());
    EXPECT_NEAR(b.x + b.width / 2, RigSkeleton::CENTRE_X, 6);
    // Y grows downwards, so y plus height is the lowest edge, the soles of the feet.
    EXPECT_NEAR(b.y + b.height, RigSkeleton::GROUND_Y, 3);
    EXPECT_NEAR(b.height, 140, 8);
    // The head is about half the figure.
    const auto h = child(*rig, "head")->getBounds(rig.get());
    // For a figure 140 high this accepts a head between 58.8 and 81.2.
    EXPECT_NEAR(h.height / b.height, 0.5, 0.08);

    // True as soon as one holder's matrices differ in one entry; only when every holder agrees are
    // the poses the same. The hand, shoe and face values play no part.
    auto differ = [](int f, int g) {
        for (const auto& holder : RigSkeleton::HOLDERS) {
            if (!near(RigSkeleton::holderMatrix("workerModel", f, holder),
                      RigSkeleton::holderMatrix("workerModel", g, holder))) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [f, g] : {std::pair{550, 551}, std::pair{572, 573}, std::pair{611, 612}, std::pair{612, 613},
                              std::pair{611, 613}, std::pair{616, 617}, std::pair{617, 618}, std::pair{616, 618},
                              std::pair{638, 639}, std::pair{660, 661}}) {
        // Groups of three, such as 611 to 613, are listed with all their pairs, because two
        // neighbours that differ from the middle pose could still equal each other.
        EXPECT_TRUE(differ(f, g)) << f << " and " << g;
    }
    // Each call has one wrong argument: a frame one past the last of 695, a holder that does not
    // exist, and an unknown rig.
    EXPECT_THROW(RigSkeleton::holderMatrix("workerModel", 696, "head"), std::out_of_range);
    EXPECT_THROW(RigSkeleton::holderMatrix("workerModel", 1, "hat"), std::out_of_range);
    EXPECT_THROW(RigSkeleton::holderMatrix("robot", 1, "head"), std::out_of_range);
}

}  // namespace
