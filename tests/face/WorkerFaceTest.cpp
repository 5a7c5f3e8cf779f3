/*
 * Checks how WorkerFace turns a worker record into face symbol names and then places, scales and
 * steps the clips made from them. The naming tests compare strings and colours, and one looks the
 * names up in the art library. The layout and expression tests build a Face from library art, hand
 * its raw pointers to WorkerFace, and read positions and frames back from the same clips. Layout
 * and emote share those clips: a layout call puts the record's default expression back, so the
 * order of the two calls decides what is seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/ScopedSymbol.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerFace.h"
#include "runtime/display/Clip.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::WorkerData;
using customerGame::models::FaceAccessory;
using customerGame::models::FaceClips;
using customerGame::models::HeadInsides;
using customerGame::models::WorkerFace;
using runtime::display::Clip;

// One tone for each skin class that the names tell apart. They have to be tones the picker offers,
// because an unlisted tone is treated as light.
constexpr std::uint32_t LIGHT = 0xF3CDAB, MEDIUM = 0xDD9C71, DARK = 0xA16B45, VERY_DARK = 0x754F33,
                        GREEN = 0xAFB69A;

// Sets only what the names depend on most and leaves the other fields at the record's defaults;
// tests change those on the returned copy.
WorkerData worker(std::uint32_t skin, const char* gender, double eyeStyle = 1) {
    WorkerData w;
    w.skinTone = skin;
    w.gender = gender;
    w.eyeStyle = eyeStyle;
    return w;
}

std::shared_ptr<Clip> make(const std::string& name) { return art::ArtLibrary::instance().make(name); }

// Only for eyes that have both nested clips, since each step is used without a check. An eye base
// has no eyebrow and must not be passed.
Clip* brows(Clip& eye) { return eye.getChildByName("hair")->asClip()->getChildByName("inside")->asClip(); }

// A live face made of the real art, as the model builds it.
struct Face {
    // The beard stays null unless a test sets it, which stands for a worker without one. Both eyes
    // use the same shape.
    std::shared_ptr<Clip> eyeL = make("worker_eyes_light_L_3"), eyeR = make("worker_eyes_light_R_3"),
                          baseL = make("worker_eyes_L_base"), baseR = make("worker_eyes_R_base"),
                          mouth = make("worker_mouth_light_1"), beard;
    // Hands out bare pointers while the Face keeps ownership, so the Face has to outlive each use
    // of the result.
    FaceClips clips() const {
        return {eyeL.get(), eyeR.get(), baseL.get(), baseR.get(), mouth.get(), beard ? beard.get() : nullptr};
    }
    // An expression counts as shown only if both eyes, both bases and both eyebrows are on the
    // frame; one left behind would tear the face apart.
    void expectEyes(int frame) const {
        for (auto* c : {eyeL.get(), eyeR.get(), baseL.get(), baseR.get()}) EXPECT_EQ(c->currentFrame(), frame);
        EXPECT_EQ(brows(*eyeL)->currentFrame(), frame);
        EXPECT_EQ(brows(*eyeR)->currentFrame(), frame);
    }
};

}  // namespace

TEST(WorkerFaceNames, FollowEyeStyleSkinClassGenderAndFacePaint) {
    struct Case {
        std::uint32_t skin;
        const char* gender;
        double eyeStyle;
        bool paint;
        const char* eyeLeft;
        const char* eyeRight;
        const char* mouth;
        std::uint32_t iris;
    };
    // The eye style packs 21 shapes and a colour index: shape is (style - 1) % 21 + 1 and the
    // index is (style - 1) / 21. Style 30 is shape 9 with index 1, and 43 is shape 1 with index 2.
    // The index picks from the skin class's own list, so one style gives different irises on
    // different skins.
    const Case cases[] = {
        {LIGHT, "male", 1, false, "worker_eyes_light_L_1", "worker_eyes_light_R_1", "worker_mouth_light_1", 0xDB9C64},
        {LIGHT, "male", 21, false, "worker_eyes_light_L_21", "worker_eyes_light_R_21", "worker_mouth_light_1", 0xDB9C64},
        {LIGHT, "female", 22, false, "worker_eyes_light_L_1", "worker_eyes_light_R_1", "worker_mouth_female_1", 0xB3DDE1},
        {LIGHT, "male", 210, false, "worker_eyes_light_L_21", "worker_eyes_light_R_21", "worker_mouth_light_1", 0xCA9595},
        {MEDIUM, "male", 5, false, "worker_eyes_med_L_5", "worker_eyes_med_R_5", "worker_mouth_light_1", 0xA76C38},
        {MEDIUM, "female", 5, false, "worker_eyes_med_L_5", "worker_eyes_med_R_5", "worker_mouth_female_1", 0xA76C38},
        {DARK, "female", 30, false, "worker_eyes_dark_L_9", "worker_eyes_dark_R_9", "worker_mouth_female_1", 0x6F8887},
        {DARK, "male", 1, false, "worker_eyes_dark_L_1", "worker_eyes_dark_R_1", "worker_mouth_dark_1", 0x7C5136},
        {VERY_DARK, "female", 1, false, "worker_eyes_verydark_L_1", "worker_eyes_verydark_R_1",
         "worker_mouth_darkerfemale_1", 0x5E4029},
        {VERY_DARK, "male", 1, false, "worker_eyes_verydark_L_1", "worker_eyes_verydark_R_1", "worker_mouth_verydark_1",
         0x5E4029},
        {GREEN, "female", 1, false, "worker_eyes_green_L_1", "worker_eyes_green_R_1", "worker_mouth_darkerfemale_1",
         0x919C6E},
        {GREEN, "male", 43, false, "worker_eyes_green_L_1", "worker_eyes_green_R_1", "worker_mouth_green_1", 0xC2AB3E},
        // A tone the picker does not offer counts as light.
        {0x123456, "male", 1, false, "worker_eyes_light_L_1", "worker_eyes_light_R_1", "worker_mouth_light_1", 0xDB9C64},
        {DARK, "female", 30, true, "worker_eyes_gray_L_9", "worker_eyes_gray_R_9", "worker_mouth_blackpaint_1", 0x202020},
        {GREEN, "male", 210, true, "worker_eyes_gray_L_21", "worker_eyes_gray_R_21", "worker_mouth_blackpaint_1", 0x202020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gender) + " " + std::to_string(c.eyeStyle) + (c.paint ? " paint" : ""));
        // Paint outranks skin and gender: the dark woman with style 30 keeps shape 9 but gets gray
        // eyes, the black paint mouth and the fixed iris. Unpainted women share one mouth on
        // light, medium and dark skin and another on very dark and green.
        const auto n = WorkerFace::symbolNames(worker(c.skin, c.gender, c.eyeStyle), c.paint);
        EXPECT_EQ(n.eyeBaseLeft, "worker_eyes_L_base");
        EXPECT_EQ(n.eyeBaseRight, "worker_eyes_R_base");
        EXPECT_EQ(n.eyeLeft, c.eyeLeft);
        EXPECT_EQ(n.eyeRight, c.eyeRight);
        EXPECT_EQ(n.mouth, c.mouth);
        EXPECT_EQ(n.irisColor, c.iris);
        // The worker helper never touches freckles, so this also holds the record's default to
        // none.
        EXPECT_EQ(n.freckles, "");
    }
}

TEST(WorkerFaceNames, EyeStyleSplitsIntoShapeAndColourIndex) {
    struct Case {
        double style;
        int shape, index;
    };
    // The edges of the split: the first and last shape of the first colour, the first shape of the
    // second, and 210 = 21 * 10, the last shape of the tenth.
    for (const Case c : {Case{1, 1, 0}, Case{21, 21, 0}, Case{22, 1, 1}, Case{210, 21, 9}}) {
        const auto s = WorkerFace::splitEyeStyle(c.style);
        EXPECT_EQ(s.shape, c.shape) << c.style;
        EXPECT_EQ(s.colorIndex, c.index) << c.style;
    }
    // Outside 1..210 there is no iris colour, so no face is named.
    EXPECT_THROW(WorkerFace::symbolNames(worker(LIGHT, "male", 0), false), std::out_of_range);
    // 211 would split into shape 1 and index 10, one past the ten colours.
    EXPECT_THROW(WorkerFace::symbolNames(worker(LIGHT, "male", 211), false), std::out_of_range);
}

TEST(WorkerFaceNames, FrecklesOnlyWhenTheRecordHasThem) {
    WorkerData w = worker(LIGHT, "male");
    // 13 is the highest freckle pattern, and its number goes into the name unchanged.
    w.freckles = 13;
    EXPECT_EQ(WorkerFace::symbolNames(w, false).freckles, "worker_freckles_13");
    w.freckles = 0;
    EXPECT_EQ(WorkerFace::symbolNames(w, false).freckles, "");
}

// Every face any record can ask for is in the art library.
TEST(WorkerFaceNames, EveryNamedSymbolExists) {
    const auto& lib = art::ArtLibrary::instance();
    for (std::uint32_t skin : WorkerData::skinToneOptions) {
        for (const char* gender : {"male", "female"}) {
            for (bool paint : {false, true}) {
                // Running through 1 to 210 meets each of the 21 shapes with each of the 10
                // colours.
                for (double style = 1; style <= 210; style += 1) {
                    WorkerData w = worker(skin, gender, style);
                    // The remainder runs from 0 to 13, so all patterns are met and also the case
                    // without freckles, as at style 14.
                    w.freckles = static_cast<double>(static_cast<int>(style) % 14);
                    const auto n = WorkerFace::symbolNames(w, paint);
                    for (const auto& name : {n.eyeBaseLeft, n.eyeBaseRight, n.eyeLeft, n.eyeRight, n.mouth, n.freckles}) {
                        // An empty name means the part is left out, so there is nothing to look
                        // up. The assertion ends the test at the first missing symbol instead of
                        // repeating it for thousands of records.
                        if (!name.empty()) {
                            ASSERT_TRUE(lib.has(name)) << name;
                        }
                    }
                }
            }
        }
    }
}

TEST(WorkerFaceNames, FacePaintComesFromTheFaceAccessory) {
    // Paint depends on which item the record wears: a face tint counts, glasses do not, and an id
    // the clothing data does not know gives false rather than an error.
    const ClothingData clothing;
    WorkerData w = worker(LIGHT, "male");
    EXPECT_FALSE(WorkerFace::hasFacePaint(clothing, w));
    w.accd = "tint_face_simple";
    EXPECT_TRUE(WorkerFace::hasFacePaint(clothing, w));
    w.accd = "tint_glasses_chunky";
    EXPECT_FALSE(WorkerFace::hasFacePaint(clothing, w));
    w.accd = "no_such_item";
    EXPECT_FALSE(WorkerFace::hasFacePaint(clothing, w));
}

TEST(WorkerFaceLayout, SlidersPlaceTheFaceAndTheHeadInsides) {
    Face face;
    face.beard = make("worker_mouth_dark_1");  // stands in for the beard's mouth part
    // Bare clips start at 0, 0 with scale 1, so whatever is read from them later was set by the
    // layout.
    auto head = std::make_shared<Clip>(), hair = std::make_shared<Clip>(), beard = std::make_shared<Clip>(),
         hat = std::make_shared<Clip>();
    WorkerData w = worker(LIGHT, "male");
    w.eyeSpacing = 3;
    w.eyeHeight = -4;
    w.mouthScale = 0.8;
    w.mouthHeight = 0;
    w.headHeight = 20;
    w.headForward = -10;
    w.headScale = 1.1;
    WorkerFace::updateFacialLayout(face.clips(), {head.get(), hair.get(), beard.get(), hat.get()}, w);

    // Spacing pushes the eyes apart from x -18: 3 gives -21 on the left and -15 on the right.
    // Height adds to -23, so -4 gives -27. Each base must land exactly on its eye or the iris
    // would slip out of its hole.
    for (auto* left : {face.eyeL.get(), face.baseL.get()}) {
        EXPECT_DOUBLE_EQ(left->x(), -21);
        EXPECT_DOUBLE_EQ(left->y(), -27);
    }
    for (auto* right : {face.eyeR.get(), face.baseR.get()}) {
        EXPECT_DOUBLE_EQ(right->x(), -15);
        EXPECT_DOUBLE_EQ(right->y(), -27);
    }
    // These numbers fit a mouth that shrinks about the point (16, 10) of its art: -26 + 16 * 0.2 =
    // -22.8 and -9 + 10 * 0.2 = -7. They are compared with a tolerance because 0.8 has no exact
    // binary form.
    EXPECT_NEAR(face.mouth->x(), -22.8, 1e-9);
    EXPECT_NEAR(face.mouth->y(), -7, 1e-9);
    EXPECT_DOUBLE_EQ(face.mouth->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(face.mouth->scaleY(), 0.8);
    // The beard's mouth part follows the mouth height but not its scale, so it stays at full size
    // on the unscaled position.
    EXPECT_DOUBLE_EQ(face.beard->x(), -26);
    EXPECT_DOUBLE_EQ(face.beard->y(), -9);
    EXPECT_DOUBLE_EQ(face.beard->scaleX(), 1);
    // All four insides get the same forward shift, height and scale, which keeps hair, beard and
    // hat fitted to the head.
    for (auto* inside : {head.get(), hair.get(), beard.get(), hat.get()}) {
        EXPECT_DOUBLE_EQ(inside->x(), -10);
        EXPECT_DOUBLE_EQ(inside->y(), 20);
        EXPECT_DOUBLE_EQ(inside->scaleX(), 1.1);
        EXPECT_DOUBLE_EQ(inside->scaleY(), 1.1);
    }

    w.mouthScale = 1;
    w.mouthHeight = 2;
    // A second call on the same clips must start from the record again; adding to the earlier
    // position would leave the mouth elsewhere than -26, -7. The empty insides show that a layout
    // can be asked for the face alone.
    WorkerFace::updateFacialLayout(face.clips(), {}, w);
    EXPECT_DOUBLE_EQ(face.mouth->x(), -26);
    EXPECT_DOUBLE_EQ(face.mouth->y(), -7);
    EXPECT_DOUBLE_EQ(face.mouth->scaleX(), 1);
    EXPECT_DOUBLE_EQ(face.beard->x(), -26);
    EXPECT_DOUBLE_EQ(face.beard->y(), -7);
}

TEST(WorkerFaceLayout, MannequinOnlyMovesTheHeadInsides) {
    Face face;
    auto head = std::make_shared<Clip>();
    WorkerData w = worker(LIGHT, "male");
    w.eyeSpacing = 3;
    w.headHeight = 5;
    w.eyeDefaultExpression = 13;
    // The last argument marks a mannequin. The head still takes its height, but the eyes keep x 0
    // and frame 1 although the record asks for spacing 3 and expression 13.
    WorkerFace::updateFacialLayout(face.clips(), {head.get()}, w, {}, {}, true);
    EXPECT_DOUBLE_EQ(head->y(), 5);
    EXPECT_DOUBLE_EQ(face.eyeL->x(), 0);
    EXPECT_EQ(face.eyeL->currentFrame(), 1);
}

TEST(WorkerFaceExpressions, EmoteShowsFramesAndReportsThemNeverZero) {
    Face face;
    face.beard = make("worker_mouth_dark_1");
    WorkerData w = worker(LIGHT, "male");
    w.eyeDefaultExpression = 13;
    w.mouthDefaultExpression = 4;

    // A 0 asks for the record's default, and the result reports the frame really shown, so a
    // caller can store it and show it again later.
    auto shown = WorkerFace::updateEmote(face.clips(), w, 0, 0);
    EXPECT_EQ(shown.eyeFrame, 13);
    EXPECT_EQ(shown.mouthFrame, 4);
    face.expectEyes(13);
    EXPECT_EQ(face.mouth->currentFrame(), 4);

    // A bearded Tavi: the beard's mouth part follows the mouth.
    shown = WorkerFace::updateEmote(face.clips(), w, 7, 0);
    // Eyes and mouth fall back separately: the eyes take the given 7 while the mouth's 0 becomes
    // its default 4.
    EXPECT_EQ(shown.eyeFrame, 7);
    EXPECT_EQ(shown.mouthFrame, 4);
    face.expectEyes(7);
    EXPECT_EQ(face.mouth->currentFrame(), 4);
    EXPECT_EQ(face.beard->currentFrame(), 4);

    // The layout shows the defaults; the frames the emote reported are the
    // model's to keep.
    shown = WorkerFace::updateEmote(face.clips(), w, 5, 3);
    // Laying out wipes the 5 and 3 from the screen, so a caller who wants the emote to last has to
    // show it again after each layout.
    WorkerFace::updateFacialLayout(face.clips(), {}, w);
    face.expectEyes(13);
    EXPECT_EQ(face.mouth->currentFrame(), 4);
    EXPECT_EQ(face.beard->currentFrame(), 4);
    EXPECT_EQ(shown.eyeFrame, 5);
    EXPECT_EQ(shown.mouthFrame, 3);
}

TEST(WorkerFaceExpressions, EyebrowsFollowOnlyFramesTheyHave) {
    // An eye of 16 frames whose eyebrow has only 4, built here so that the test does not depend on
    // how long the real eyebrows are.
    art::ScopedSymbol shortBrows("facetest_eye_short_brows", [](art::SymbolBuilder& s) {
        s.frames(16).stopOnEveryFrame();
        s.clip("hair", [](art::SymbolBuilder& h) {
            h.clip("inside", [](art::SymbolBuilder& in) { in.frames(4).stopOnEveryFrame(); });
        });
    });
    auto eye = make(shortBrows.name());
    auto plain = make("worker_eyes_L_base");  // no eyebrow at all
    WorkerFace::showEyeFrame({eye.get(), plain.get()}, 3);
    EXPECT_EQ(brows(*eye)->currentFrame(), 3);
    // Frame 9 is beyond the eyebrow's 4 frames. The eyebrow is left on 3 rather than moved to its
    // last frame, while the eye and the clip without an eyebrow still go to 9.
    WorkerFace::showEyeFrame({eye.get(), plain.get()}, 9);
    EXPECT_EQ(eye->currentFrame(), 9);
    EXPECT_EQ(plain->currentFrame(), 9);
    EXPECT_EQ(brows(*eye)->currentFrame(), 3);
}

TEST(WorkerFaceLayout, EyeTrackingAccessoryRidesWithTheEyesAndKeepsItsMouthOnTheMouth) {
    // The nose sits one level below the mouth to show that the frame is passed on that far. The
    // eye pieces are empty, since only their positions are read.
    art::ScopedSymbol front("facetest_glasses", [](art::SymbolBuilder& s) {
        s.frames(3).stopOnEveryFrame();
        s.clip("mouth", [](art::SymbolBuilder& m) {
            m.frames(3).stopOnEveryFrame();
            m.clip("nose", [](art::SymbolBuilder& n) { n.frames(3).stopOnEveryFrame(); });
        });
        s.clip("lefteye", [](art::SymbolBuilder&) {});
        s.clip("righteye", [](art::SymbolBuilder&) {});
    });
    art::ScopedSymbol back("facetest_glasses_back", [](art::SymbolBuilder& s) {
        s.frames(3).stopOnEveryFrame();
        s.clip("mouth", [](art::SymbolBuilder& m) { m.frames(3).stopOnEveryFrame(); });
    });
    Face face;
    WorkerData w = worker(LIGHT, "male");
    w.eyeHeight = 4;
    w.eyeSpacing = 2;

    struct Case {
        bool mask, hasMouth, separateEyes;
    };
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.mask) + std::to_string(c.hasMouth) + std::to_string(c.separateEyes));
        // New clips for each case, because the layout changes positions and frames that would
        // otherwise carry over into the next one.
        auto f = make(front.name()), b = make(back.name());
        // Front and back stand on different frames so that each mouth can be seen to follow its
        // own parent and not the other clip.
        f->gotoAndStop(2);
        b->gotoAndStop(3);
        // A starting x that the layout would not produce itself: a mask keeps the 7, while other
        // accessories are set back to 0.
        f->setX(7);
        FaceAccessory acc{f.get(), b.get(), {true, c.mask, c.hasMouth, c.separateEyes}};
        WorkerFace::updateFacialLayout(face.clips(), {}, w, acc);

        EXPECT_DOUBLE_EQ(f->y(), 4);
        EXPECT_DOUBLE_EQ(b->y(), 4);
        EXPECT_DOUBLE_EQ(f->x(), c.mask ? 7 : 0);
        auto* mouth = f->getChildByName("mouth")->asClip();
        auto* backMouth = b->getChildByName("mouth")->asClip();
        // The accessory moves down by the eye height of 4, so its mouth piece moves up by 4 inside
        // it and stays on the worker's mouth. Without the mouth flag it simply rides along with
        // its parent.
        EXPECT_DOUBLE_EQ(mouth->y(), c.hasMouth ? -4 : 0);
        EXPECT_DOUBLE_EQ(backMouth->y(), c.hasMouth ? -4 : 0);
        EXPECT_EQ(mouth->currentFrame(), c.hasMouth ? 2 : 1);
        EXPECT_EQ(backMouth->currentFrame(), c.hasMouth ? 3 : 1);
        EXPECT_EQ(mouth->getChildByName("nose")->asClip()->currentFrame(), c.hasMouth ? 2 : 1);
        // With separate eyes the pieces spread by the eye spacing of 2, just as the worker's own
        // eyes do.
        EXPECT_DOUBLE_EQ(f->getChildByName("lefteye")->x(), c.separateEyes ? -2 : 0);
        EXPECT_DOUBLE_EQ(f->getChildByName("righteye")->x(), c.separateEyes ? 2 : 0);
    }

    // Without eye tracking the accessory stays where it is; a mouth piece
    // missing from the back clip ends the block without harm.
    auto f = make(front.name()), plain = make("worker_eyes_L_base");
    // The first flag is eye tracking and it governs the rest: the accessory keeps y 0 although the
    // mouth and separate eye flags are set. The back clip may be null.
    WorkerFace::updateFacialLayout(face.clips(), {}, w, {f.get(), nullptr, {false, false, true, true}});
    EXPECT_DOUBLE_EQ(f->y(), 0);
    WorkerFace::updateFacialLayout(face.clips(), {}, w, {f.get(), plain.get(), {true, false, true, false}});
    // The front mouth is still corrected and the back clip still gets its height, even though it
    // has no mouth piece to adjust.
    EXPECT_DOUBLE_EQ(f->getChildByName("mouth")->y(), -4);
    EXPECT_DOUBLE_EQ(plain->y(), 4);
}

TEST(WorkerFaceHeadTurn, OnlyAMirrorOnOneAxisTurnsTheHead) {
    using runtime::geom::Matrix;
    // The four results fit the sign of a * d - b * c. It is 1 for the identity and for the half
    // turn, -1 for the plain mirror, and -0.81 - 0.01 = -0.82 for the slightly skewed one. The
    // shift of 30 plays no part.
    EXPECT_FALSE(WorkerFace::isHeadTurned(Matrix()));
    EXPECT_TRUE(WorkerFace::isHeadTurned(Matrix(-1, 0, 0, 1, 30, 0)));
    EXPECT_TRUE(WorkerFace::isHeadTurned(Matrix(0.9, 0.1, 0.1, -0.9, 0, 0)));
    EXPECT_FALSE(WorkerFace::isHeadTurned(Matrix(-1, 0, 0, -1, 0, 0)));
}
