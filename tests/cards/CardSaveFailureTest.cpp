// A card that cannot be saved: the editor stays open with its Save back,
// nothing changes in the store or the save data, the person is told once,
// and Save goes through once the disk takes it again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

#include "CardFixture.h"
#include "FaultyVfs.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/TrovecardHUD.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "records/LogCapture.h"
#include "runtime/display/Clip.h"
#include "runtime/events/PointerEvent.h"

using customerGame::data::TrovecardData;
using mw::testing::FaultyVfs;

namespace {

class CardSaveFailure : public cards_test::CardFixture {
protected:
    CardSaveFailure() {
        FaultyVfs::install();
        saveDataVfs = FaultyVfs::NAME;
    }
    void TearDown() override {
        FaultyVfs::failWritesWith(SQLITE_OK);
        CardFixture::TearDown();
    }
    TrovecardData card() const {
        TrovecardData card;
        card.workerID = workerID;
        card.subtitle = "Lantern Keeper";
        card.addTavi(workerID, 145, 260, 1.25, 0, 539, 1, 1, std::string("snapshot"));
        return card;
    }
    // Lets the opening transition end, presses the finish panel's Save and
    // lets the save and the screen's wait after it go by.
    void pressSave(const std::shared_ptr<runtime::display::DisplayObject>& save) {
        ASSERT_NE(save, nullptr);
        for (int i = 0; i < 300 && game->gameTransition; ++i) backend.runTicks(1);
        ASSERT_EQ(game->gameTransition, nullptr);
        runtime::events::PointerEvent press(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0, true, true);
        save->dispatchEvent(press);
        EXPECT_FALSE(save->visible());
        backend.runTicks(15);
    }
    // Save on a full disk must leave Save offered again, the stored card and
    // the save data as they were, one notice, and the editor open (as
    // `stillOpen` checks); Save once there is room leads to the preview.
    void saveFailsThenSucceeds(const std::shared_ptr<runtime::display::DisplayObject>& save,
                               const std::function<void()>& stillOpen) {
        const std::vector<std::string> storedBefore = game->trovecardManager->getDataToSave();
        LogCapture log;
        FaultyVfs::failWritesWith(SQLITE_FULL);
        pressSave(save);
        EXPECT_TRUE(save->visible());
        EXPECT_EQ(game->gameTransition, nullptr);
        EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
        EXPECT_EQ(game->trovecardManager->getDataToSave(), storedBefore);
        EXPECT_EQ(game->saveDatabase->readList("trovecards"), storedBefore);
        EXPECT_EQ(log.count("Notice: Not enough disk space to save your card"), 1);
        EXPECT_NE(game->messageClip, nullptr);
        stillOpen();

        FaultyVfs::failWritesWith(SQLITE_OK);
        pressSave(save);
        for (int i = 0; i < 300 && !game->trovecardPreviewScreen; ++i) backend.runTicks(1);
        ASSERT_NE(game->trovecardPreviewScreen, nullptr);
    }
};

TEST_F(CardSaveFailure, FrontEditorStaysOpenAndSavesOnceThereIsRoom) {
    storeCard(card());
    game->showTrovecardEditorScreen(card().getDataToSave());
    auto editor = game->trovecardEditorScreen;
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 400 && editor->backgroundClip && !editor->backgroundClip->isLoaded; ++i) backend.runTicks(1);
    editor->sceneData->sceneTitle = "Moth Catcher";
    editor->hud->setSection("finish");
    auto save = editor->hud->finishPanel->clip->getChildByName("save_btn");

    saveFailsThenSucceeds(save, [&] {
        EXPECT_EQ(game->trovecardEditorScreen, editor);
        EXPECT_TRUE(editor->clip->mouseChildren());
        EXPECT_TRUE(editor->canClickScreen);
    });
    ASSERT_TRUE(storedCard().has_value());
    EXPECT_EQ(storedCard()->subtitle, "Moth Catcher");
    EXPECT_EQ(game->saveDatabase->readList("trovecards"), game->trovecardManager->getDataToSave());
}

TEST_F(CardSaveFailure, BackEditorStaysOpenAndSavesOnceThereIsRoom) {
    storeCard(card());
    auto cardObj = card().getDataToSave();
    game->showTrovecardTextEditorScreen(&cardObj);
    auto editor = game->trovecardTextEditorScreen;
    ASSERT_NE(editor, nullptr);
    editor->trovecardData.hometownText = "Mothwood";
    editor->hud->chooseSection("finish", true, false);
    auto save = editor->hud->finishPanel->clip->getChildByName("save_btn");

    saveFailsThenSucceeds(save, [&] {
        EXPECT_EQ(game->trovecardTextEditorScreen, editor);
        EXPECT_TRUE(editor->clip->mouseChildren());
    });
    ASSERT_TRUE(storedCard().has_value());
    EXPECT_EQ(storedCard()->hometownText, "Mothwood");
}

}  // namespace
