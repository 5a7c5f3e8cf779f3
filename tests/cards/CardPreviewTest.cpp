/*
 * Checks how the card preview turns its card, and what it does with default cards, photos and
 * refused permissions. A drag is a press on the "tinter" layer, moves sent to game, and
 * updateScreen to work them in; rotateCard then brings currentRotation closer to targetRotation.
 * The tests step these methods by hand, so angles can be checked at exact steps without depending
 * on frame timing. Most of them begin with readyPreview and settle, because the card first spins
 * in and would otherwise still be moving.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CardFixture.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/render/PerspectiveView.h"

using runtime::events::PointerEvent;

namespace {

class CardPreview : public cards_test::CardFixture {
protected:
    // A press or release on the shading layer `dx` units right of its origin.
    void pointer(const std::string& type, double dx, runtime::display::DisplayObject* target = nullptr) {
        auto layer = preview->clip->getChildByName("tinter");
        const auto at = layer->localToGlobal({dx, 200});
        PointerEvent event(type, 0, at.x, at.y);
        (target ? *target : *layer).dispatchEvent(event);
    }
    // Sent to game and not to the layer, and without effect on the target angle until the next
    // updateScreen.
    void moveTo(double dx) {
        auto layer = preview->clip->getChildByName("tinter");
        const auto at = layer->localToGlobal({dx, 200});
        PointerEvent event(PointerEvent::POINTER_MOVE, 0, at.x, at.y);
        game->dispatchEvent(event);
    }
    // Needs a ready preview. The first loop ends with the spin; the 40 steps after it let the card
    // come to rest. If each step closes a fifth of the gap, a half turn is then within about 0.03
    // degrees of its target.
    void settle() {
        while (preview->isSpinningIn) preview->rotateCard();
        for (int i = 0; i < 40; ++i) preview->rotateCard();
    }
    std::shared_ptr<customerGame::screens::TrovecardPreviewScreen> preview;
};

TEST_F(CardPreview, ATaviWithoutACardGetsTheDefaultOneAndNothingIsStored) {
    // openPreview, not readyPreview, because the Photo and Share presses below must come before
    // the card is ready.
    preview = openPreview();
    ASSERT_TRUE(preview->trovecardData && preview->trovecardData->tavi);
    const auto& card = *preview->trovecardData;
    const auto& entry = *card.tavi;
    EXPECT_EQ(card.workerID, workerID);
    EXPECT_EQ(entry.x, 145);
    EXPECT_EQ(entry.y, 260);
    EXPECT_EQ(entry.scale, 1.25);
    EXPECT_EQ(entry.pose, 539);
    customerGame::data::WorkerData worker(tavi());
    EXPECT_EQ(entry.eyeEmote, worker.eyeDefaultExpression);
    EXPECT_EQ(entry.mouthEmote, worker.mouthDefaultExpression);
    EXPECT_EQ(card.subtitle, "Mirthwick");
    EXPECT_EQ(card.firstAppearanceText, "Mirthwick");
    EXPECT_EQ(entry.clothingData, customerGame::managers::TaviManager::createSceneString(worker));
    EXPECT_EQ(preview->previewTitle, "Pipkin");

    // Photo and Share before the card is ready do nothing.
    runtime::events::Event press(PointerEvent::POINTER_DOWN);
    preview->clickPhoto(press);
    preview->clickShare(press);
    EXPECT_EQ(preview->shareBMP, nullptr);
    EXPECT_EQ(preview->shareBackBMP, nullptr);

    // Leaving through Back must not store the default card that was made for showing.
    preview->clickBack(press);
    for (int i = 0; i < 200 && game->trovecardPreviewScreen; ++i) backend.runTicks(1);
    EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
    EXPECT_FALSE(storedCard().has_value());
}

TEST_F(CardPreview, SpinsInWithTwentySixThenThirteenDegreeStepsThenEases) {
    preview = readyPreview();
    // Puts the spin back to its start, as the frames run by readyPreview may already have turned
    // the card.
    preview->currentRotation = 450;
    preview->isSpinningIn = true;
    std::vector<double> angles;
    while (preview->isSpinningIn && angles.size() < 200) {
        preview->rotateCard();
        angles.push_back(preview->currentRotation);
    }
    ASSERT_GT(angles.size(), 26u);
    // Four steps of 26 lead from 450 to 346, and 21 steps of 13 from there to 73. After that each
    // step takes a fifth of the angle left, so the next one is 14.6 and gives 58.4.
    EXPECT_DOUBLE_EQ(angles[3], 346);
    EXPECT_DOUBLE_EQ(angles[24], 73);
    EXPECT_NEAR(angles[25], 73 - 73.0 / 5, 1e-9);
    EXPECT_EQ(angles.back(), 0);
    EXPECT_DOUBLE_EQ(preview->frontView->rotationY(), 0);
    EXPECT_DOUBLE_EQ(preview->backView->rotationY(), 180);
    EXPECT_DOUBLE_EQ(preview->clip->getChildByName("tinter")->alpha(), 0);
}

TEST_F(CardPreview, DragsTurnTheCardAndAHundredUnitsFlipIt) {
    preview = readyPreview();
    settle();

    // 99 units: the card follows and eases back on release.
    pointer(PointerEvent::POINTER_DOWN, 0);
    ASSERT_TRUE(preview->isClickingCard);
    moveTo(-99);
    preview->updateScreen();
    // Each unit dragged to the left adds 0.7 degrees, so 99 units make 69.3. That is one unit
    // short of a flip, and the release sends the card back to 0.
    EXPECT_NEAR(preview->targetRotation, 69.3, 1e-9);
    pointer(PointerEvent::POINTER_UP, -99);
    EXPECT_FALSE(preview->isClickingCard);
    EXPECT_TRUE(preview->isShowingFront);
    EXPECT_EQ(preview->targetRotation, 0);

    // A release away from the shading layer does not end the drag.
    settle();
    pointer(PointerEvent::POINTER_DOWN, 0);
    // This release is dispatched to game itself, past the layer, so the drag stays on and the move
    // below continues it from the same press.
    pointer(PointerEvent::POINTER_UP, -20, game.get());
    EXPECT_TRUE(preview->isClickingCard);

    // 100 units flip it at once, before any release.
    moveTo(-100);
    preview->updateScreen();
    EXPECT_FALSE(preview->isClickingCard);
    EXPECT_FALSE(preview->isShowingFront);
    EXPECT_EQ(preview->targetRotation, 180);
}

TEST_F(CardPreview, OnTheBackADragLeftStopsShortOfTwoHundredFiftyWithTheBackOnTop) {
    preview = readyPreview();
    settle();
    preview->isShowingFront = false;
    // Turns the card over without a drag, so the next press starts from the back at rest.
    preview->targetRotation = 180;
    settle();
    auto box = std::dynamic_pointer_cast<runtime::display::Container>(preview->clip->getChildByName("holder"));
    pointer(PointerEvent::POINTER_DOWN, 0);
    // Just short of a flip: 99.9 units add 69.93 degrees to 180, so the target is 249.93 and the
    // angle never reaches 250.
    moveTo(-99.9);
    double maxShade = 0;
    for (int i = 0; i < 40; ++i) {
        preview->updateScreen();
        maxShade = std::max(maxShade, preview->clip->getChildByName("tinter")->alpha());
        // The last child is drawn on top, so the back has to stay last in every frame of the drag.
        ASSERT_EQ(box->getChildIndex(preview->backView), box->numChildren() - 1);
    }
    EXPECT_LT(preview->currentRotation, 250);
    EXPECT_GT(preview->currentRotation, 249);
    EXPECT_LT(maxShade, 0.39);
    EXPECT_GT(maxShade, 0.38);
}

TEST_F(CardPreview, AFlipBackToTheFrontKeepsTheBackOnTopUntilMinusNinety) {
    preview = readyPreview();
    settle();
    preview->isShowingFront = false;
    preview->targetRotation = 180;
    settle();
    auto box = std::dynamic_pointer_cast<runtime::display::Container>(preview->clip->getChildByName("holder"));
    pointer(PointerEvent::POINTER_DOWN, 0);
    // 40 units to the left add 28 degrees to the 180 of the back.
    moveTo(-40);  // to 208 degrees
    for (int i = 0; i < 20; ++i) preview->updateScreen();
    ASSERT_GT(preview->currentRotation, 180);
    ASSERT_LT(preview->currentRotation, 225);
    // Measured from the press and not from the last move, so this is 100 units to the right and
    // flips the card.
    moveTo(100);
    preview->updateScreen();
    EXPECT_TRUE(preview->isShowingFront);
    // The angle goes on below zero, where the card still shows its back until it stands edge on at
    // -90. Only then may the front come on top, or the wrong side would be seen.
    EXPECT_GE(preview->currentRotation, -120);
    EXPECT_LE(preview->currentRotation, -90);
    EXPECT_EQ(box->getChildIndex(preview->backView), box->numChildren() - 1);
    while (preview->currentRotation < -90) preview->rotateCard();
    EXPECT_EQ(box->getChildIndex(preview->frontView), box->numChildren() - 1);
}

TEST_F(CardPreview, PhotoOfTheBackIsNamedAfterTheTaviWithBack) {
    preview = readyPreview();
    settle();
    // Set directly, since clickPhoto takes the side that is showing and a turn is not needed for
    // it.
    preview->isShowingFront = false;
    runtime::events::Event press(PointerEvent::POINTER_DOWN);
    preview->clickPhoto(press);
    for (int i = 0; i < 50 && photos->names.empty(); ++i) backend.runTicks(1);
    ASSERT_EQ(photos->names.size(), 1u);
    // Finding the text at position 0 means the name starts with it; what follows the last
    // underscore is left open.
    EXPECT_EQ(photos->names[0].rfind("MWK_Pipkin_back_", 0), 0u) << photos->names[0];
    // A photo does not go through createShareablePhoto's front picture, which stays unmade.
    EXPECT_EQ(preview->shareBMP, nullptr);

    // Refusals: the settings question only from the second one on.
    customerGame::events::SaveImageEvent denied(customerGame::events::SaveImageEvent::DENIED);
    game->apiHelper->dispatchEvent(denied);
    EXPECT_EQ(game->popupScreen, nullptr);
    game->apiHelper->dispatchEvent(denied);
    EXPECT_NE(game->popupScreen, nullptr);
}

}  // namespace
