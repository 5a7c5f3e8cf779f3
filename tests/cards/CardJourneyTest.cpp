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
#include "customerGame/screens/TrovecardPreviewScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/PixelBuffer.h"
#include <fstream>

#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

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
        out = std::filesystem::path(MW_BINARY_DIR) / "tests" / "cards" / "journey";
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
    static void writePng(const runtime::display::PixelBuffer& picture, const std::filesystem::path& file) {
        const auto bytes = runtime::io::PixelBufferCodec::encodePng(picture);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void shot(const std::string& name) { backend.writeScreenshot(out / (name + ".png")); }
    template <typename Done>
    void runUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) backend.runTicks(1);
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
    RecordObject tavi = *game->taviManager->getDataForID(id);
    game->showTrovecardPreviewScreen(&tavi);
    auto preview = game->trovecardPreviewScreen;
    ASSERT_NE(preview, nullptr);
    runUntil([&] { return preview->previewIsLoaded; });
    ASSERT_TRUE(preview->previewIsLoaded);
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
    writePng(*preview->shareBMP, out / "3_exported_front.png");
    writePng(*preview->shareBackBMP, out / "3_exported_back.png");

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

}  // namespace
