/*
 * Checks a scene's speech bubble from its art to its clean-up: box drawing, text fitting, fonts,
 * line breaks, tail, hit test and caption placement. The fixture supplies a bare game module and a
 * container acting as the scene layer, and make() builds a bubble into it with defaults that a
 * test can override. Tests then change style, position, font or text and read the outcome from the
 * named children of the bubble's clip. Box sizes depend on font metrics, so many expected values
 * are computed from the measured field, while the hit test forces a fixed box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/models/SceneBubble.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/Fonts.h"

using customerGame::models::SceneBubble;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::TextField;

namespace {

class SceneBubbleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime::platform::Fonts::registerAliases(); }

    // The debug sink is shared by the whole process, so the one in place is kept for TearDown to
    // put back. Output in between is dropped.
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game.userData = std::make_shared<customerGame::data::UserData>(&game);
        game.gameData = std::make_shared<customerGame::data::GameData>(&game);
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    std::unique_ptr<SceneBubble> make(double type = 1, const std::string& text = "Hey!", double position = 1,
                                      const std::string& font = "Bramblyn Regular", double x = 160, double y = 140,
                                      double scale = 0.5, double rotation = 0) {
        return std::make_unique<SceneBubble>(&game, layer, x, y, scale, rotation, position, type, text, font, 42);
    }
    // The result is null when the child is missing or is not a Clip, so pass a name the art is
    // known to hold; the first test below checks those names.
    static std::shared_ptr<Clip> part(const SceneBubble& b, const char* name) {
        return std::dynamic_pointer_cast<Clip>(b.clip->getChildByName(name));
    }
    static std::shared_ptr<TextField> field(const SceneBubble& b) {
        return std::dynamic_pointer_cast<TextField>(b.clip->getChildByName("bubble_txt"));
    }
    // Gives the box an exact size, as a text field 96 by 40 would.
    static void forceBox(const SceneBubble& b, double w, double h) {
        part(b, "bg")->setWidth(w);
        part(b, "bg")->setHeight(h);
    }

    // Bubbles are given this module's address. They are locals of the tests, so they are gone
    // before the module is destroyed.
    customerGame::core::GameModule game;
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace

TEST_F(SceneBubbleTest, TheArtHoldsWhatTheBubbleNeeds) {
    auto clip = art::ArtLibrary::instance().make("bubble_clip");
    auto bg = std::dynamic_pointer_cast<Clip>(clip->getChildByName("bg"));
    auto tail = std::dynamic_pointer_cast<Clip>(clip->getChildByName("tail"));
    auto text = std::dynamic_pointer_cast<TextField>(clip->getChildByName("bubble_txt"));
    // This is an ASSERT because the lines below dereference all three pointers.
    ASSERT_TRUE(bg && tail && text);
    EXPECT_GE(bg->totalFrames(), 7);
    // This count covers the frames that the loop below visits. Extra frames in the art would still
    // pass.
    EXPECT_GE(tail->totalFrames(), 8);
    EXPECT_FALSE(text->wordWrap());
    // Stacking: box, then tail, then text.
    EXPECT_LT(clip->getChildIndex(bg), clip->getChildIndex(tail));
    EXPECT_LT(clip->getChildIndex(tail), clip->getChildIndex(text));
    // Every tail frame hangs down from its origin.
    for (int f = 1; f <= 8; ++f) {
        tail->gotoAndStop(f);
        // Bounds are taken in the tail's own space, so where the tail sits inside the bubble does
        // not count. With y growing downwards, a frame must reach below 20 and may rise at most 12
        // above its origin.
        const auto b = tail->getBounds(tail.get());
        EXPECT_GT(b.y + b.height, 20) << f;
        EXPECT_GE(b.y, -12) << f;
    }
}

TEST_F(SceneBubbleTest, TheBoxIsRedrawnAtItsSizeAboutItsCentre) {
    auto bubble = make(1, "A much wider line of speech");
    auto bg = part(*bubble, "bg");
    const double w = bg->width(), h = bg->height();
    // A width above 300 proves that the text stretched the box. At the least width of 150 the
    // checks below would say nothing about redrawing.
    EXPECT_GT(w, 300);
    // Not stretched by scaling: the box keeps scale 1 and its drawing spans
    // its size about the origin (the outline adds half its width outside).
    EXPECT_DOUBLE_EQ(bg->scaleX(), 1);
    EXPECT_DOUBLE_EQ(bg->scaleY(), 1);
    const auto drawn = bg->getBounds(bg.get());
    EXPECT_NEAR(drawn.x, -w / 2, 2.5);
    EXPECT_NEAR(drawn.x + drawn.width, w / 2, 2.5);
    EXPECT_NEAR(drawn.y, -h / 2, 2.5);
    EXPECT_NEAR(drawn.y + drawn.height, h / 2, 2.5);
    // The caption frames are drawn at the box's size too; the shout's
    // emphasis strokes reach out from its corners alike on every side; frame
    // 5 (text only) draws nothing.
    for (double kind : {5.0, 6.0}) {
        // A new style can resize the box, so the loop compares with the current bg size and not
        // with w and h from above. The tolerance of 5 allows 2.5 of outline on both sides.
        bubble->setStyle(kind, 160, 140, 0.5, 0);
        const auto b = bg->getBounds(bg.get());
        EXPECT_NEAR(b.width, bg->width(), 5) << kind;
        EXPECT_NEAR(b.height, bg->height(), 5) << kind;
    }
    bubble->setStyle(7, 160, 140, 0.5, 0);
    const auto shout = bg->getBounds(bg.get());
    EXPECT_NEAR(shout.x + shout.width / 2, 0, 1);
    EXPECT_GT(shout.width, bg->width());
    bubble->setStyle(8, 160, 140, 0.5, 0);
    EXPECT_TRUE(bg->getBounds(bg.get()).isEmpty());
}

// The box is the text field plus 40 across and 30 down, rounded to the nearest unit, with a least
// width of 150. A field of 96 by 40 gives 136 by 70, and the width is then raised to 150.
TEST_F(SceneBubbleTest, LayoutSizesTheBoxFromTheFittedText) {
    auto bubble = make();
    auto text = field(*bubble);
    auto bg = part(*bubble, "bg");
    // The constructor itself adds the clip to the container it is given.
    EXPECT_EQ(layer->getChildAt(0), bubble->clip);
    EXPECT_DOUBLE_EQ(bubble->clip->x(), 160);
    EXPECT_DOUBLE_EQ(bubble->clip->scaleY(), 0.5);
    // The field is centred on x 1.5 and on the origin vertically.
    EXPECT_NEAR(text->x() + text->fieldWidth() / 2, 1.5, 1e-9);
    EXPECT_NEAR(text->y(), -text->fieldHeight() / 2, 1e-9);
    EXPECT_EQ(bg->width(), std::max(150.0, std::floor(text->fieldWidth() + 40 + 0.5)));
    EXPECT_EQ(bg->height(), std::floor(text->fieldHeight() + 30 + 0.5));
    EXPECT_EQ(bg->currentFrame(), 1);
    EXPECT_EQ(text->textColor(), 0x000000u);

    bubble->updateText("");
    EXPECT_EQ(bg->width(), 150);  // an empty text: the least width
    // The text is still empty here, so the 720 comes from the caption style and not from the
    // words. The style also switches the text from black to white.
    bubble->setStyle(5, 160, 140, 0.5, 0);
    EXPECT_EQ(bg->width(), 720);
    EXPECT_EQ(bg->currentFrame(), 2);
    EXPECT_EQ(text->textColor(), 0xFFFFFFu);
}

TEST_F(SceneBubbleTest, FontsSetTheSizeAndTheTextBlock) {
    auto bubble = make(1, "Hey!", 1, "");
    EXPECT_EQ(bubble->font, "Bramblyn Regular");  // an empty font falls back, and stays so
    EXPECT_EQ(field(*bubble)->getTextFormat().size, 30);

    // Changing the font must fit and centre the text again, because the new size changes the
    // field's height.
    bubble->setFont("Hey Gorgeous");
    EXPECT_EQ(field(*bubble)->getTextFormat().font, "Hey Gorgeous");
    EXPECT_EQ(field(*bubble)->getTextFormat().size, 20);
    EXPECT_NEAR(field(*bubble)->y(), -field(*bubble)->fieldHeight() / 2, 1e-9);

    bubble->setFont("Source Sans Pro Bold");
    EXPECT_EQ(field(*bubble)->getTextFormat().size, 30);
    // This family sits 2 units above the centred place that the other two fonts use.
    EXPECT_NEAR(field(*bubble)->y(), -field(*bubble)->fieldHeight() / 2 - 2, 1e-9);
    // Each family really reaches its own installed face.
    EXPECT_NE(runtime::platform::Fonts::resolvedFace("Hey Gorgeous"),
              runtime::platform::Fonts::resolvedFace("Source Sans Pro Bold"));
}

TEST_F(SceneBubbleTest, LongLinesAreBrokenForDisplayOnly) {
    const std::string given = "This is a rather long line of speech that the bubble breaks\rin two";
    auto bubble = make(1, given, 1, "Bramblyn Regular", 143);  // in the middle: the full 500 of room
    auto text = field(*bubble);
    // The stored text must stay as given. Breaks go into the field alone, so a later layout can
    // start from the original words.
    EXPECT_EQ(bubble->text, given);
    ASSERT_EQ(text->numLines(), 3);  // the long line split once, the given break kept
    EXPECT_EQ(text->getLineText(2), "in two");
    // The break is inserted before the space and replaces nothing, so no character of the line is
    // lost.
    EXPECT_EQ(text->getLineText(1).front(), ' ');  // the second piece starts with the space
    EXPECT_LE(text->textWidth(), 500);

    auto shortOne = make(1, "Short\rand sweet");
    EXPECT_EQ(field(*shortOne)->text(), "Short\rand sweet");

    // Near the scene's edge the lines are kept short enough for the box to
    // stay inside the scene.
    auto nearEdge = make(1, given, 1, "Bramblyn Regular", 240);
    EXPECT_GT(field(*nearEdge)->numLines(), 3);
    // Bounds in the layer's space include the clip's position and scale, so they compare directly
    // with the scene's edge.
    const auto box = part(*nearEdge, "bg")->getBounds(layer.get());
    EXPECT_LE(box.right(), 286);
}

// Position 3 puts the tail on the bottom edge, a fifth of the width left of centre and mirrored: x
// is -30 for a box 150 wide. Position 4 puts it 2 units inside the left edge, turned by 90
// degrees: x is -73 for the same box. The measured w and h stay valid because a move of the tail
// does not resize the box.
TEST_F(SceneBubbleTest, TheTailIsPlacedOnTheBox) {
    auto bubble = make(1, "Hey!", 3);
    auto tail = part(*bubble, "tail");
    const double w = part(*bubble, "bg")->width(), h = part(*bubble, "bg")->height();
    EXPECT_TRUE(tail->visible());
    EXPECT_EQ(tail->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(tail->x(), -std::floor(w / 5));
    EXPECT_DOUBLE_EQ(tail->y(), h / 2);
    EXPECT_DOUBLE_EQ(tail->scaleX(), -1);

    bubble->setPosition(4);
    EXPECT_DOUBLE_EQ(tail->x(), -w / 2 + 2);  // one line of text
    EXPECT_DOUBLE_EQ(tail->rotation(), 90);
    EXPECT_DOUBLE_EQ(tail->scaleX(), 1);
    EXPECT_EQ(tail->currentFrame(), 5);

    // Style 9 hides the tail although a tail position is still set.
    bubble->setStyle(9, 160, 140, 0.5, 0);
    EXPECT_FALSE(tail->visible());
    EXPECT_EQ(field(*bubble)->textColor(), 0xFFFFFFu);
}

TEST_F(SceneBubbleTest, HitTestCoversTheTurnedScaledBoxOnly) {
    // Kind 1 at (160, 140) with scale 0.5 and a 150 by 70 box.
    auto bubble = make();
    // A fixed size makes the limits exact: 150 by 70 at scale 0.5 reaches 37.5 across and 17.5
    // down from the centre, so x runs from 122.5 to 197.5 and y from 122.5 to 157.5.
    forceBox(*bubble, 150, 70);
    struct Case {
        double x, y;
        bool hit;
    };
    // Points exactly on an edge count as outside, as 122.5 against 122.6 shows. The last point
    // would lie inside the box if its scale were ignored.
    const Case plain[] = {{160, 140, true},     {122.6, 140, true},  {197.4, 157.4, true}, {122.5, 140, false},
                          {197.5, 140, false},  {160, 122.5, false}, {160, 157.5, false},  {175, 165, false}};
    for (const Case& c : plain) EXPECT_EQ(bubble->doesIntersect(c.x, c.y), c.hit) << c.x << "," << c.y;

    // The test turns the clip directly, so the hit test has to read the clip's current transform
    // and not the stored placement. The point at 175 is 35 below the centre, within 37.5; the one
    // at 190 is 30 to the side, beyond 17.5.
    bubble->clip->setRotation(90);  // now 35 wide and 75 high
    EXPECT_TRUE(bubble->doesIntersect(160, 175));
    EXPECT_FALSE(bubble->doesIntersect(190, 140));

    bubble->clip->setRotation(0);
    // Taken with its sign, the half width would be -37.5 and no point could fall inside.
    bubble->clip->setScaleX(-0.5);  // a negative scale counts by its size
    EXPECT_TRUE(bubble->doesIntersect(195, 140));
    EXPECT_FALSE(bubble->doesIntersect(198, 140));
}

TEST_F(SceneBubbleTest, CaptionsArePlacedAgainstTheSceneAndSetStyleBringsTheBubbleBack) {
    auto bubble = make(1, "Hey!", 7, "Bramblyn Regular", 100, 120, 0.7, 30);
    // Kind 5 ignores the place, scale and turn passed in. It is centred on x 143, half of the
    // scene's 286, and its centre lies half its scaled height down, so its top edge meets the
    // scene's top: a height of 70 gives y 17.
    bubble->setStyle(5, 100, 120, 0.7, 30);
    const double h = part(*bubble, "bg")->height();
    EXPECT_DOUBLE_EQ(bubble->clip->x(), 143);
    EXPECT_DOUBLE_EQ(bubble->clip->y(), std::floor(h / 2 * 0.5));  // position 7: a top banner
    EXPECT_DOUBLE_EQ(bubble->clip->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(bubble->clip->rotation(), 0);
    EXPECT_DOUBLE_EQ(bubble->x, 100);  // the stored placement stays
    EXPECT_FALSE(part(*bubble, "tail")->visible());

    bubble->setStyle(6, 100, 120, 0.7, 30);
    EXPECT_DOUBLE_EQ(bubble->clip->scaleX(), 0.35);
    // With this x the left edge of the box lands at -3, just outside the scene, whatever the
    // width.
    EXPECT_DOUBLE_EQ(bubble->clip->x(), part(*bubble, "bg")->width() / 2 * 0.35 - 3);

    // Going back to an ordinary kind must undo the caption's place, scale and zero rotation, and
    // show the tail again.
    bubble->setStyle(1, 100, 120, 0.7, 30);
    EXPECT_DOUBLE_EQ(bubble->clip->x(), 100);
    EXPECT_DOUBLE_EQ(bubble->clip->y(), 120);
    EXPECT_DOUBLE_EQ(bubble->clip->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(bubble->clip->scaleY(), 0.7);
    EXPECT_NEAR(bubble->clip->rotation(), 30, 1e-9);
    EXPECT_TRUE(part(*bubble, "tail")->visible());

    // The owner's own moves survive a layout of an ordinary bubble.
    bubble->clip->setX(10);
    // A change of position runs the layout but must not put the clip back at the stored x of 100.
    bubble->setPosition(2);
    EXPECT_DOUBLE_EQ(bubble->clip->x(), 10);
}

TEST_F(SceneBubbleTest, DestroyTakesTheClipOutAndASecondCallDoesNothing) {
    auto bubble = make();
    // Without a container the clip is still built, but it has no parent. The layer's count of 0
    // below also shows that this bubble did not end up there.
    auto noContainer = std::make_unique<SceneBubble>(&game, nullptr, 0, 0, 1, 0, 1, 2, "Welcome!", "", 9494);
    EXPECT_EQ(noContainer->clip->parent(), nullptr);
    bubble->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(bubble->clip, nullptr);
    EXPECT_EQ(bubble->gameObj, nullptr);
    // From here the clip and the game pointer are null, so these calls must return before using
    // either one. The hit test answers false.
    bubble->destroy();
    bubble->setPosition(3);
    bubble->updateText("later");
    EXPECT_FALSE(bubble->doesIntersect(160, 140));
}
