#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/models/TrovecardHUD.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "customerGame/screens/TrovecardPreviewScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/PixelBuffer.h"

#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "ProgramRun.h"

using customerGame::core::GameModule;
using customerGame::data::RecordObject;
using customerGame::data::WorkerData;
using runtime::platform::HeadlessBackend;

namespace {

// The whole app on the headless backend: a Tavi's card shown, turned, its
// back edited and saved, and found again after a restart. Screenshots of the
// steps go to the build folder for a person to look at.
class CardJourney : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        out = std::filesystem::path(MW_BINARY_DIR) / "tests" / "cards" / "journey" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out / "data");
        start();
    }
    void TearDown() override { stop(); }
    void start() {
        game = std::make_shared<GameModule>();
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(out / "data" / "save.db");
        game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(out / "data" / "storage");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend.stage().addChild(game);
        game->initGame();
    }
    void stop() {
        if (game) {
            game->removeTrovecardTextEditorScreen();
            game->removeTrovecardPreviewScreen();
            backend.stage().removeChild(game.get());
        }
        game.reset();
    }
    void shot(const std::string& name) { backend.writeScreenshot(out / (name + ".png")); }
    template <typename Done>
    void runUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) backend.runTicks(1);
    }
    // The card preview of the stored Tavi `id`, run until its card is ready.
    std::shared_ptr<customerGame::screens::TrovecardPreviewScreen> openReadyPreview(double id) {
        RecordObject tavi = *game->taviManager->getDataForID(id);
        game->showTrovecardPreviewScreen(&tavi);
        auto preview = game->trovecardPreviewScreen;
        if (preview) runUntil([&] { return preview->previewIsLoaded; });
        return preview;
    }
    double makeTavi() {
        WorkerData worker;
        worker.workerName = "Pipkin Marsh";
        RecordObject obj = worker.getDataToSave();
        game->taviManager->saveTavi(obj);
        return obj.number("workerID");
    }

    HeadlessBackend backend{640, 960};
    std::shared_ptr<GameModule> game;
    std::filesystem::path out;
};

TEST_F(CardJourney, TurnEditBackAndFindItAfterRestart) {
    const double id = makeTavi();
    auto preview = openReadyPreview(id);
    ASSERT_TRUE(preview && preview->previewIsLoaded);
    backend.runTicks(12);
    shot("1_spinning_in");
    runUntil([&] { return !preview->isSpinningIn; });
    backend.runTicks(20);
    shot("2_front");

    // The exported front: the card's size, the strip in the badge.
    preview->createShareablePhoto();
    ASSERT_NE(preview->shareBMP, nullptr);
    EXPECT_EQ(preview->shareBMP->width(), 730);
    EXPECT_EQ(preview->shareBMP->height(), 1024);
    HeadlessBackend::writePng(*preview->shareBMP, out / "3_exported_front.png");
    HeadlessBackend::writePng(*preview->shareBackBMP, out / "3_exported_back.png");

    // Mid-turn, then settled on the back.
    preview->isShowingFront = true;
    preview->targetRotation = 62;
    for (int i = 0; i < 30; ++i) preview->rotateCard();
    shot("4_mid_turn");
    preview->targetRotation = 180;
    preview->isShowingFront = false;
    for (int i = 0; i < 30; ++i) preview->rotateCard();
    shot("5_back");

    // Edit on the back leads to the back editor.
    preview->clickedWhichMode = "edit";
    preview->closeScreen();
    auto editor = game->trovecardTextEditorScreen;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
    backend.runTicks(3);
    shot("6_back_editor");

    editor->hud->chooseSection("hometown", true, false);
    customerGame::events::ChangeSceneEvent change(customerGame::events::ChangeSceneEvent::CHANGE_TEXT,
                                                  std::string("Lanternfield"));
    game->apiHelper->dispatchEvent(change);
    shot("7_back_editor_hometown");
    game->apiHelper->broadcastEvent("clickedFinish");
    runUntil([&] { return game->trovecardPreviewScreen != nullptr; });
    ASSERT_NE(game->trovecardPreviewScreen, nullptr);
    EXPECT_EQ(game->trovecardTextEditorScreen, nullptr);

    stop();
    start();
    auto stored = game->trovecardManager->getDataForID(id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(customerGame::data::TrovecardData(*stored).hometownText, "Lanternfield");
}

// A person's road, scripted on the program's command line: from the carousel
// the Card button, Edit on the front, the Tavi dragged, a new subtitle typed
// in the finish panel and saved; back in the preview the card is turned to
// its back, Edit, a new home town typed and saved. A restart on the same data
// folder finds the card with both changes. Each step's picture is left in
// the build folder to look at.
TEST_F(CardJourney, FromTheCarouselToACardWithANewSubtitleAndHomeTownThatSurvivesARestart) {
    const std::filesystem::path data = out / "data";
    const double id = makeTavi();
    stop();

    auto shotAt = [&](int tick, const std::string& name) {
        return " --shot " + std::to_string(tick) + ":" + (out / ("cli_" + name + ".png")).string();
    };
    auto keys = [](const char* key, int count, int tick) {
        std::string out;
        for (int i = 0; i < count; ++i) out += std::string(" --key ") + key + "@" + std::to_string(tick);
        return out;
    };
    std::string steps = " --tap 160,258@40" +                                  // Play
                        shotAt(85, "01_carousel") + " --tap 278,445@90" +      // Card
                        shotAt(145, "02_preview") + " --tap 116,439@150" +     // Edit on the front
                        shotAt(200, "03_front_editor") +
                        " --drag 160,200:190,200@202+6" +                      // the Tavi to the right
                        " --tap 265,353@215" + shotAt(235, "04_finish_tab") +  // finish tab
                        " --tap 110,420@240" + keys("Backspace", 9, 245) +     // the subtitle entry
                        " --type Lamplighter@250 --key Enter@255" + shotAt(270, "05_subtitle") +
                        " --tap 258,418@275" +                                 // Save
                        shotAt(335, "06_preview_front") +
                        " --drag 220,250:60,250@340+8" + shotAt(390, "07_preview_back") +  // turn it over
                        " --tap 116,439@395" +                                 // Edit on the back
                        " --tap 115,118@425" + keys("Backspace", 7, 445) +     // the home town on the card
                        " --type Lanternfield@450 --key Enter@455" +
                        " --tap 265,353@470" + shotAt(490, "08_back_editor") +  // finish tab
                        " --tap 258,418@495" + shotAt(560, "09_preview_after");  // Save
    const mw::testing::ProgramRun run = mw::testing::runProgram(
        "--headless --size 640x960 --device phone --ticks 560 --data-dir " + data.string() + steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no text field has the keyboard"), std::string::npos) << run.output;
    for (const char* name : {"01_carousel", "02_preview", "03_front_editor", "04_finish_tab", "05_subtitle",
                             "06_preview_front", "07_preview_back", "08_back_editor", "09_preview_after"}) {
        EXPECT_TRUE(std::filesystem::exists(out / ("cli_" + std::string(name) + ".png"))) << name;
    }

    start();
    ASSERT_EQ(game->trovecardManager->getTotalTrovecards(), 1);
    auto stored = game->trovecardManager->getDataForID(id);
    ASSERT_TRUE(stored.has_value());
    const customerGame::data::TrovecardData card(*stored);
    EXPECT_EQ(card.subtitle, "Lamplighter");
    EXPECT_EQ(card.hometownText, "Lanternfield");
    ASSERT_TRUE(card.tavi.has_value());
    EXPECT_GT(card.tavi->x, 145) << "the drag moved the Tavi right";
    EXPECT_EQ(card.occupationText, "None");

    // The card shown again after the restart carries both.
    auto preview = openReadyPreview(id);
    ASSERT_TRUE(preview && preview->previewIsLoaded);
    EXPECT_EQ(preview->trovecardData->subtitle, "Lamplighter");
    EXPECT_EQ(preview->trovecardData->hometownText, "Lanternfield");
    runUntil([&] { return !preview->isSpinningIn; });
    shot("cli_10_after_restart");
}

}  // namespace
