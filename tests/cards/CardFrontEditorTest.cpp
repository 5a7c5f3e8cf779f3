/*
 * Checks the editor for the front of a card: opening it, changing the Tavi's pose, place and
 * subtitle, and leaving it with or without a save. The Save and Back buttons are played by
 * broadcasting their events through apiHelper, after which frames run until the next screen is
 * there. Two states are compared: what the open editor holds in sceneData and trovecardData, and
 * what storedCard reads back. An edit reaches the second through a save, while a confirmed exit
 * leaves it as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "CardFixture.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/TextInputScreen.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/platform/TextEntry.h"

using customerGame::data::TrovecardData;
using customerGame::screens::TrovecardEditorScreen;
using runtime::events::PointerEvent;

namespace {

class CardFrontEditor : public cards_test::CardFixture {
protected:
    // A stored card with a stale snapshot and back texts of its own.
    TrovecardData staleCard() const {
        TrovecardData card;
        card.workerID = workerID;
        card.subtitle = "Lantern Keeper";
        // Stands at x 120, y 300 with scale 1 and pose 539. The name in the snapshot differs from
        // the stored Tavi's "Pipkin", so a test can tell which of the two was used.
        card.addTavi(workerID, 120, 300, 1, 0, 539, 1, 1, std::string("1|Old Pipkin|male|end"));
        card.firstAppearanceText = "Issue One";
        card.infoText = "Keeps the lanterns lit.";
        card.hometownText = "Brackenhold";
        card.occupationText = "Lamplighter";
        card.lovesText = "Moths";
        card.hatesText = "Rain";
        return card;
    }
    std::shared_ptr<TrovecardEditorScreen> open(const TrovecardData& card) {
        // The card is handed over directly and need not be stored; a test that wants a stored one
        // calls storeCard first.
        game->showTrovecardEditorScreen(card.getDataToSave());
        auto editor = game->trovecardEditorScreen;
        EXPECT_NE(editor, nullptr);
        // An editor without a background clip counts as ready at once.
        if (editor) runUntil([&] { return !editor->backgroundClip || editor->backgroundClip->isLoaded; });
        return editor;
    }
    template <typename Done>
    void runUntil(Done done, int limit = 400) {
        // The condition is tested before each frame, so nothing runs when it already holds.
        // Running out of frames is silent, which is why callers check the outcome themselves.
        for (int i = 0; i < limit && !done(); ++i) backend.runTicks(1);
    }
    // Leaves through Save or a confirmed Back and waits for the preview.
    void save() {
        game->apiHelper->broadcastEvent("clickedFinish");
        waitForPreview();
    }
    void exitWithoutSaving() {
        game->apiHelper->broadcastEvent("clickedBack");
        ASSERT_NE(game->popupScreen, nullptr);
        EXPECT_EQ(game->popupScreen->message, "Are you sure you want to exit? Any changes will be lost!");
        // Copied out before the popup is removed, since the screen that holds the function need
        // not outlive removePopupScreen.
        auto yes = game->popupScreen->confirmFunction;
        game->removePopupScreen();
        yes();
        waitForPreview();
    }
    void waitForPreview() {
        // Both halves are needed: a frame in which the editor is gone but the preview is not yet
        // up must not end the wait.
        runUntil([&] { return game->trovecardEditorScreen == nullptr && game->trovecardPreviewScreen != nullptr; });
        ASSERT_EQ(game->trovecardEditorScreen, nullptr);
        ASSERT_NE(game->trovecardPreviewScreen, nullptr);
    }
    static std::string frameText(const TrovecardEditorScreen& e, const char* name) {
        // The name has to belong to a TextField directly inside the overlay's "textclip".
        auto text = std::dynamic_pointer_cast<runtime::display::Container>(e.trovecardOverlay->getChildByName("textclip"));
        return std::dynamic_pointer_cast<runtime::display::TextField>(text->getChildByName(name))->text();
    }
    // One finger from one scene point to another, in the editor's holder.
    static void drag(TrovecardEditorScreen& e, double x0, double y0, double x1, double y1) {
        auto send = [&](const std::string& type, double x, double y, runtime::display::DisplayObject& target) {
            // Holder units are turned into global ones for each event, so tests can give card
            // coordinates whatever the scale of the box is.
            const auto at = e.holder->localToGlobal({x, y});
            PointerEvent event(type, 0, at.x, at.y, true, type != PointerEvent::POINTER_UP);
            target.dispatchEvent(event);
        };
        send(PointerEvent::POINTER_DOWN, x0, y0, *e.holder);
        send(PointerEvent::POINTER_MOVE, x1, y1, *e.holder);
        // Runs between the move and the release, so that the editor works in the new position
        // while the drag is still on.
        e.updateScreen();
        send(PointerEvent::POINTER_UP, x1, y1, *e.clip);
    }
};

TEST_F(CardFrontEditor, EditOnTheFrontOpensTheEditorAndANewCardIsAppendedOnlyOnSave) {
    auto preview = readyPreview();
    runtime::events::Event press(PointerEvent::POINTER_DOWN);
    preview->clickEdit(press);
    runUntil([&] { return game->trovecardEditorScreen != nullptr; });
    auto editor = game->trovecardEditorScreen;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
    EXPECT_TRUE(editor->isTrovecardEditor);
    EXPECT_EQ(game->popupWindow, nullptr) << "no first-scene help on a card";
    ASSERT_EQ(editor->tavis.size(), 1u);
    EXPECT_EQ(editor->selectedTaviIndex, 0);
    EXPECT_EQ(editor->currentSection(), "moveperson");
    EXPECT_EQ(editor->currentSubSection(), "pose");
    EXPECT_EQ(frameText(*editor, "name_txt"), "Pipkin");
    EXPECT_EQ(frameText(*editor, "subtitle_txt"), "Mirthwick");

    // Opening the editor and leaving it again must store nothing, even though it showed a complete
    // default card.
    exitWithoutSaving();
    EXPECT_FALSE(storedCard().has_value());

    const int before = game->trovecardManager->getTotalTrovecards();
    // The first preview was taken down when the editor opened, so the current one is fetched from
    // game instead of the old pointer.
    game->trovecardPreviewScreen->clickEdit(press);
    runUntil([&] { return game->trovecardEditorScreen != nullptr; });
    ASSERT_NE(game->trovecardEditorScreen, nullptr);
    save();
    EXPECT_EQ(game->trovecardManager->getTotalTrovecards(), before + 1);
    ASSERT_TRUE(storedCard().has_value());
    EXPECT_EQ(storedCard()->subtitle, "Mirthwick");
    EXPECT_EQ(storedCard()->tavi->pose, 539);

    // A second save replaces the card.
    open(*storedCard());
    // The card opened here carries the workerID of the stored one, so the total stays at before +
    // 1.
    save();
    EXPECT_EQ(game->trovecardManager->getTotalTrovecards(), before + 1);
}

// A card editor whose Tavi was deleted meanwhile has no preview to go back
// to: leaving it leads to the carousel.
TEST_F(CardFrontEditor, LeavingEitherCardEditorForATaviNoLongerStoredReturnsToTheCarousel) {
    const auto card = staleCard().getDataToSave();
    for (const bool front : {true, false}) {
        SCOPED_TRACE(front ? "front" : "back");
        if (front) {
            open(staleCard());
        } else {
            game->showTrovecardTextEditorScreen(&card);
        }
        // Taken before the deletion, because tavi needs a stored record and the end of the round
        // puts this one back.
        auto record = tavi();
        game->taviManager->deleteTavi(workerID);
        game->apiHelper->broadcastEvent("clickedBack");
        ASSERT_NE(game->popupScreen, nullptr);
        // Confirmed by hand, as exitWithoutSaving would wait for a preview that does not come in
        // this case.
        auto yes = game->popupScreen->confirmFunction;
        game->removePopupScreen();
        yes();
        runUntil([&] { return game->characterSelectScreen != nullptr; });
        EXPECT_NE(game->characterSelectScreen, nullptr);
        EXPECT_EQ(game->trovecardEditorScreen, nullptr);
        EXPECT_EQ(game->trovecardTextEditorScreen, nullptr);
        EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
        // Without this the next round's wait would end at once on the carousel left over from this
        // one.
        game->removeCharacterSelectScreen();
        game->taviManager->saveTavi(record);  // back, under its identifier, for the next editor
    }
}

TEST_F(CardFrontEditor, TheLiveTaviIsShownAndSavedWhileTheBackTextsStayAsTheyWere) {
    storeCard(staleCard());
    auto record = tavi();
    record.set("workerName", "Pipkin Marsh");
    record.set("hairColor", 0x3366CC);
    game->taviManager->saveTavi(record);
    // Built after the save, so it describes the record as the store now holds it.
    const std::string live = customerGame::managers::TaviManager::createSceneString(tavi());

    // Shown live; leaving keeps the stored snapshot.
    auto editor = open(staleCard());
    ASSERT_EQ(editor->tavis.size(), 1u);
    // The editor keeps two snapshots apart: sceneData shows the live Tavi, while trovecardData
    // still has the stale one, as checked below.
    EXPECT_EQ(editor->sceneData->tavis[0].clothingData, live);
    ASSERT_NE(editor->tavis[0]->workerData, nullptr);
    EXPECT_EQ(editor->tavis[0]->workerData->workerName, "Pipkin Marsh");
    EXPECT_EQ(frameText(*editor, "name_txt"), "Pipkin Marsh");
    EXPECT_EQ(frameText(*editor, "subtitle_txt"), "Lantern Keeper");
    EXPECT_EQ(editor->trovecardData->tavi->clothingData, std::string("1|Old Pipkin|male|end"));
    exitWithoutSaving();
    EXPECT_EQ(storedCard()->tavi->clothingData, std::string("1|Old Pipkin|male|end"));

    // Saved with a new pose: the snapshot follows the store, the back does not move.
    editor = open(staleCard());
    // The pose travels as text and is stored as the number 545. Nothing drags the Tavi, so x has
    // to stay at 120.
    customerGame::events::ChangeSceneEvent pose(customerGame::events::ChangeSceneEvent::CHANGE_POSE, std::string("545"));
    game->apiHelper->dispatchEvent(pose);
    save();
    const auto stored = storedCard();
    ASSERT_TRUE(stored && stored->tavi);
    EXPECT_EQ(stored->tavi->clothingData, live);
    EXPECT_EQ(stored->tavi->pose, 545);
    EXPECT_EQ(stored->tavi->x, 120);
    EXPECT_EQ(stored->subtitle, "Lantern Keeper");
    const TrovecardData was = staleCard();
    EXPECT_EQ(stored->firstAppearanceText, was.firstAppearanceText);
    EXPECT_EQ(stored->infoText, was.infoText);
    EXPECT_EQ(stored->hometownText, was.hometownText);
    EXPECT_EQ(stored->occupationText, was.occupationText);
    EXPECT_EQ(stored->lovesText, was.lovesText);
    EXPECT_EQ(stored->hatesText, was.hatesText);
}

TEST_F(CardFrontEditor, TheBoxIsCardShapedUnderItsFrameAndTheTaviStaysOnTheCard) {
    auto editor = open(staleCard());
    // The box spans 286 by 400 units and the frame's art 730 by 1024, which is not quite the same
    // shape, so the frame has its own scale on each axis. A box 429 wide and 600 high gives the
    // holder 1.5 and the frame about 0.588 across and 0.586 down.
    auto check = [&](const char* when) {
        const double w = editor->sceneBoundsRight - editor->sceneBoundsLeft;
        const double h = editor->sceneBoundsBottom - editor->sceneBoundsTop;
        EXPECT_NEAR(w / h, 286.0 / 400.0, 1e-9) << when;
        EXPECT_NEAR(editor->holder->scaleY(), h / 400, 1e-9) << when;
        EXPECT_EQ(editor->trovecardOverlay->x(), editor->sceneBoundsLeft) << when;
        EXPECT_EQ(editor->trovecardOverlay->y(), editor->sceneBoundsTop) << when;
        EXPECT_NEAR(editor->trovecardOverlay->scaleX() * 730, w, 1e-9) << when;
        EXPECT_NEAR(editor->trovecardOverlay->scaleY() * 1024, h, 1e-9) << when;
    };
    check("at first");
    EXPECT_EQ(editor->defaultSceneSizeHeight, 400);
    const double before = editor->sceneBoundsBottom - editor->sceneBoundsTop;
    // usingAdHeight is multiplied by upscaleAmount to match the units of the event. A banner 40
    // units taller leaves less height for the box, which must shrink without losing its shape.
    customerGame::events::AdDimensionEvent taller(customerGame::events::AdDimensionEvent::DIMENSIONS,
                                                  (editor->usingAdHeight + 40) * game->upscaleAmount);
    game->apiHelper->dispatchEvent(taller);
    EXPECT_LT(editor->sceneBoundsBottom - editor->sceneBoundsTop, before);
    check("after the banner grew");

    // Past the card's edges the figure's origin stops on them.
    drag(*editor, 120, 280, 900, 1200);
    EXPECT_EQ(editor->sceneData->tavis[0].x, 286);
    EXPECT_EQ(editor->sceneData->tavis[0].y, 400);
    // The figure now stands at (286, 400), so the press moves there too, 4 units left and 60
    // above. Moving by -782 and -1040 runs past zero on both axes.
    drag(*editor, 282, 340, -500, -700);
    EXPECT_EQ(editor->sceneData->tavis[0].x, 0);
    EXPECT_EQ(editor->sceneData->tavis[0].y, 0);
}

TEST_F(CardFrontEditor, TheFinishPanelTakesASubtitleOfThirtySixAndABlankKeepsTheOld) {
    auto editor = open(staleCard());
    editor->hud->setSection("finish");
    auto panel = editor->hud->finishPanel;
    ASSERT_NE(panel, nullptr);
    // Plays one entry: a press on the text box opens the input screen, the field is emptied so
    // that the paste cannot join an older text, and closeFunction gets whatever the field kept.
    auto enter = [&](const std::string& text) {
        PointerEvent press(PointerEvent::POINTER_DOWN, 0, 0, 0, true, true);
        panel->clip->getChildByName("textbox")->dispatchEvent(press);
        ASSERT_NE(panel->inputScreen, nullptr);
        EXPECT_EQ(panel->inputScreen->stageText->maxChars(), 36);
        panel->inputScreen->stageText->setText("");
        panel->inputScreen->stageText->paste(text);
        panel->inputScreen->closeFunction(panel->inputScreen->stageText->text());
    };
    const std::string longest = "The Very Famous Lantern Keeper of Bra";  // 37 characters
    enter(longest);
    // The 37th character is lost, so the subtitle ends in "of Br" on the card and in its frame.
    EXPECT_EQ(editor->trovecardData->subtitle, longest.substr(0, 36));
    EXPECT_EQ(frameText(*editor, "subtitle_txt"), longest.substr(0, 36));
    // Three spaces count as blank: the card and the scene title both keep the earlier subtitle,
    // and the save then stores that one.
    enter("   ");
    EXPECT_EQ(editor->trovecardData->subtitle, longest.substr(0, 36));
    EXPECT_EQ(editor->sceneData->sceneTitle, longest.substr(0, 36));
    save();
    EXPECT_EQ(storedCard()->subtitle, longest.substr(0, 36));
}

}  // namespace
