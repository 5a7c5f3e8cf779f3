/*
 * Opens the scene editor on saved or new scenes and checks its layout, stacking order, exit
 * prompts and the bubbles and figures it adds or removes. Actions arrive as they would from the
 * menus: a section change on the editor's hud or an event through the shared apiHelper, with popup
 * answers given by calling the popup's own callbacks. Most checks compare two parallel lists, the
 * entries in sceneData and the views in tavis and bubbles, which must agree index by index. The
 * fixture supplies game, open, customer and wait, and its settings have to be made before open is
 * called.
 */
#include <chrono>
#include <cmath>

#include "SceneEditorFixture.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/PopupWindow.h"

namespace scene_editor_test {

namespace {
using customerGame::data::SceneData;

class SceneEditorScreenTest : public SceneEditorFixture {};

// The banner height is reported in device pixels and divided by upscaleAmount, so 90 at a factor
// of 2 becomes 45. The top edge rises from 50 to 45 and the box grows by the same 5, from 285 to
// 290, while the lower edge stays at 335 (50 + 285 = 45 + 290).
TEST_F(SceneEditorScreenTest, BoxFillsTheFreeBandAndABannerReportRelaysItWithoutMovingTheScene) {
    SceneData scene;
    scene.sceneID = 7;
    scene.addCustomerTavi(customer(0), 100, 200, 0.65, 0, 539, 1, 1, std::string("2"));
    auto editor = open(&scene);
    EXPECT_DOUBLE_EQ(editor->sceneBoundsLeft, 17.5);
    EXPECT_DOUBLE_EQ(editor->sceneBoundsTop, 50);
    EXPECT_DOUBLE_EQ(editor->sceneBoundsRight - editor->sceneBoundsLeft, 285);
    // The holder is scaled by box width over 286, so figures keep scene coordinates whatever the
    // box size. That is why the clip is still at 100, 200 after the relayout below.
    EXPECT_DOUBLE_EQ(editor->holder->scaleX(), 285.0 / 286);

    game->upscaleAmount = 2;
    customerGame::events::AdDimensionEvent report(customerGame::events::AdDimensionEvent::DIMENSIONS, 90);
    game->apiHelper->dispatchEvent(report);
    EXPECT_EQ(editor->usingAdHeight, 45);
    EXPECT_EQ(game->adAreaHeight, 45);
    EXPECT_DOUBLE_EQ(editor->sceneBoundsTop, 45);
    EXPECT_DOUBLE_EQ(editor->holder->scaleX(), 290.0 / 286);
    EXPECT_DOUBLE_EQ(editor->menuHolder->y(), 45);
    EXPECT_EQ(editor->tavis[0]->clip->x(), 100);
    EXPECT_EQ(editor->tavis[0]->clip->y(), 200);
}

TEST_F(SceneEditorScreenTest, NewSceneStartsOnTheDefaultBackgroundInAddPersonWithTheTraining) {
    // Has to be set before open, so that the training popup is still up for the last check of this
    // test.
    closeHelp = false;
    auto editor = open();
    EXPECT_EQ(editor->sceneData->background, "basics_01");
    ASSERT_TRUE(editor->backgroundClip && editor->backgroundClip->isLoaded);
    // The background sits at the very bottom and the bubble layer at the very top of the holder,
    // which leaves the indexes between them for figures.
    EXPECT_EQ(editor->holder->getChildIndex(editor->backgroundClip), 0);
    EXPECT_EQ(editor->holder->getChildAt(editor->holder->numChildren() - 1), editor->bubbleHolder);
    EXPECT_EQ(editor->sceneData->bgX, 0);
    EXPECT_EQ(editor->sceneData->bgScale, 1);
    EXPECT_EQ(editor->currentSection(), "addperson");
    EXPECT_NE(game->popupWindow, nullptr);
}

TEST_F(SceneEditorScreenTest, SavedSceneRebuildsFiguresAndBubblesInDepthOrder) {
    SceneData scene;
    scene.sceneID = 9;
    scene.addCustomerTavi(customer(0), 50, 200, 0.65, 0, 539, 1, 1, std::string("3"));
    scene.addCustomerTavi(customer(1), 100, 200, 0.65, 0, 539, 1, 1, std::string("1"));
    scene.addCustomerTavi(customer(2), 150, 200, 0.65, 0, 539, 1, 1, std::string("2"));
    // The depths disagree with the order of adding on purpose: 3, 1, 2 must stack the figures as
    // second, third, first. The lists themselves keep the saved order; only the child indexes
    // follow depth. Figures count from 1 because the background holds index 0, while bubbles have
    // their own holder and count from 0.
    scene.tavis[0].depth = 3;
    scene.tavis[1].depth = 1;
    scene.tavis[2].depth = 2;
    scene.addBubble(60, 60, 0.5, 0, 1, std::string("one"), std::nullopt, 1);
    scene.addBubble(90, 60, 0.5, 0, 1, std::string("two"), std::nullopt, 2);
    scene.bubbles[0].depth = 5;
    scene.bubbles[1].depth = 4;
    auto editor = open(&scene);
    ASSERT_EQ(editor->tavis.size(), 3u);
    EXPECT_EQ(editor->holder->getChildIndex(editor->tavis[1]->clip), 1);
    EXPECT_EQ(editor->holder->getChildIndex(editor->tavis[2]->clip), 2);
    EXPECT_EQ(editor->holder->getChildIndex(editor->tavis[0]->clip), 3);
    EXPECT_EQ(editor->tavis[0]->targetClothingFrame, 3);
    EXPECT_EQ(editor->bubbleHolder->getChildIndex(editor->bubbles[1]->clip), 0);
    EXPECT_EQ(editor->bubbleHolder->getChildIndex(editor->bubbles[0]->clip), 1);
    EXPECT_EQ(editor->currentSection(), "moveperson");
}

TEST_F(SceneEditorScreenTest, BackPromptsByKindOfSceneAndNoReopensPressesLater) {
    struct Case {
        double sceneID;
        const char* text;
    };
    // An identifier of -1 marks a scene that has not been saved yet, and 12 stands for one that
    // has, so the warning differs between losing the scene and losing changes.
    for (const Case& c : {Case{-1, "Are you sure you want to exit? Your scene won't be saved!"},
                          Case{12, "Are you sure you want to exit? Any changes will be lost!"}}) {
        SceneData scene;
        scene.sceneID = c.sceneID;
        auto editor = open(&scene);
        editor->hud->setSection("back");
        ASSERT_NE(game->popupScreen, nullptr);
        EXPECT_EQ(game->popupScreen->message, c.text);
        EXPECT_FALSE(editor->canClickScreen);
        // The callback is copied out of the popup before the call, so it stays valid even if
        // answering takes the popup down.
        auto cancel = game->popupScreen->cancelFunction;
        cancel();
        // Presses come back after a delay, somewhere between 200 and 300, not at the moment of the
        // answer.
        wait(200);
        EXPECT_FALSE(editor->canClickScreen);
        wait(100);
        EXPECT_TRUE(editor->canClickScreen);
    }
    // Answering no left the editor of the last pass open, so the same screen can now be asked
    // again and answered with yes.
    auto editor = game->sceneEditorScreen;
    editor->hud->setSection("back");
    auto confirm = game->popupScreen->confirmFunction;
    confirm();
    EXPECT_FALSE(editor->clip->mouseEnabled());
    EXPECT_NE(game->gameTransition, nullptr);
}

TEST_F(SceneEditorScreenTest, NewBubbleReadsHeyAtItsPlaceAndIsSelected) {
    auto editor = open();
    using namespace std::chrono;
    // Read before the click, because the new identifier comes from the clock and so can't be lower
    // than this.
    const double before = double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    game->apiHelper->broadcastEvent("clickedAddBubble");
    ASSERT_EQ(editor->bubbles.size(), 1u);
    const auto& entry = editor->sceneData->bubbles[0];
    EXPECT_EQ(entry.x, 160);
    EXPECT_EQ(entry.y, 140);
    EXPECT_EQ(entry.scale, 0.5);
    EXPECT_EQ(entry.text, "Hey!");
    EXPECT_EQ(entry.position, 1);
    EXPECT_GE(entry.bubbleID, before);
    EXPECT_EQ(editor->bubbles[0]->clip->x(), 160);
    EXPECT_EQ(editor->selectedBubbleIndex, 0);
    EXPECT_EQ(editor->currentSection(), "talk");
}

TEST_F(SceneEditorScreenTest, RemovingTheSelectedItemsKeepsViewsAndEntriesParallel) {
    SceneData scene;
    scene.sceneID = 3;
    scene.addCustomerTavi(customer(0), 50, 200, 0.65, 0, 539);
    scene.addCustomerTavi(customer(1), 150, 200, 0.65, 0, 539);
    scene.addBubble(60, 60, 0.5, 0, 1, std::string("one"), std::nullopt, 1);
    auto editor = open(&scene);
    editor->selectTavi(0);
    game->apiHelper->broadcastEvent("clickedRemoveTavi");
    EXPECT_EQ(game->popupScreen->message, "Remove this Tavi from the scene?");
    auto yes = game->popupScreen->confirmFunction;
    yes();
    ASSERT_EQ(editor->tavis.size(), 1u);
    // With the first figure gone, the second moves to index 0 in both lists. If only one list were
    // shortened, later edits by index would reach the wrong entry.
    EXPECT_EQ(editor->sceneData->tavis[0].customerType, customer(1));
    EXPECT_EQ(editor->tavis[0]->customerType, customer(1));
    editor->selectBubble(0);
    game->apiHelper->broadcastEvent("clickedRemoveBubble");
    EXPECT_EQ(game->popupScreen->message, "Remove this Bubble from the scene?");
    yes = game->popupScreen->confirmFunction;
    yes();
    EXPECT_TRUE(editor->bubbles.empty());
    EXPECT_TRUE(editor->sceneData->bubbles.empty());
    EXPECT_EQ(editor->bubbleHolder->numChildren(), 0);
}

// Bubbles are told apart by their identifiers: two made within one
// millisecond, or after a scene saved by a clock that ran ahead, still get
// identifiers of their own; trashing goes by the selection, so even an old
// scene whose bubbles share one loses only the selected bubble.
TEST_F(SceneEditorScreenTest, NewBubblesGetIdentifiersOfTheirOwnAndTrashingTakesOnlyTheSelectedOne) {
    const double ahead = 4102444800000;  // the first millisecond of 2100
    SceneData scene;
    scene.sceneID = 4;
    scene.addBubble(60, 60, 0.5, 0, 1, std::string("old"), std::nullopt, ahead);
    auto editor = open(&scene);
    game->apiHelper->broadcastEvent("clickedAddBubble");
    game->apiHelper->broadcastEvent("clickedAddBubble");
    // This refers to the first editor's scene, so the checks after the second open read through
    // the new editor instead.
    auto& entries = editor->sceneData->bubbles;
    ASSERT_EQ(entries.size(), 3u);
    // The present time is below the saved identifier, so the clock alone would fail here: the new
    // one must pass the highest already in the scene, and the next must pass that in turn.
    EXPECT_GT(entries[1].bubbleID, ahead);
    EXPECT_GT(entries[2].bubbleID, entries[1].bubbleID);
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(editor->bubbles[i]->bubbleID, entries[i].bubbleID);

    // The editor variable is captured by reference, so after it is reassigned below the same
    // helper acts on the new screen.
    auto trashSelected = [&](int index) {
        editor->selectBubble(index);
        game->apiHelper->broadcastEvent("clickedRemoveBubble");
        auto yes = game->popupScreen->confirmFunction;
        yes();
    };
    const double first = entries[1].bubbleID;
    // Index 2 is the newest of three bubbles; the one made just before it must remain at index 1
    // with its identifier unchanged.
    trashSelected(2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].bubbleID, first);
    EXPECT_EQ(editor->bubbles.size(), 2u);
    EXPECT_EQ(editor->bubbleHolder->numChildren(), 2);

    SceneData shared;
    shared.sceneID = 5;
    // Both bubbles carry identifier 7, so only their texts tell which was removed. Trashing index
    // 1 must leave "one"; a search by identifier could match the first bubble or both.
    shared.addBubble(60, 60, 0.5, 0, 1, std::string("one"), std::nullopt, 7);
    shared.addBubble(90, 60, 0.5, 0, 1, std::string("two"), std::nullopt, 7);
    editor = open(&shared);
    trashSelected(1);
    ASSERT_EQ(editor->sceneData->bubbles.size(), 1u);
    EXPECT_EQ(editor->sceneData->bubbles[0].text, "one");
    ASSERT_EQ(editor->bubbles.size(), 1u);
    EXPECT_EQ(editor->bubbles[0]->text, "one");
}

}  // namespace
}  // namespace scene_editor_test
