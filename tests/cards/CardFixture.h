/*
 * Gives the card tests a whole app to work on, with short ways to reach its card screens and
 * stored cards. SetUp builds the app on an emptied save folder, stores one Tavi and keeps its
 * identifier in workerID, which tavi and storedCard then look up. A test can put a card in place
 * with storeCard before it shows the preview. Pictures sent to the photo library end up as names
 * in photos, and TearDown takes the screens down before it deletes the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/screens/TrovecardPreviewScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/PhotoLibraryService.h"
#include "runtime/io/RasterImage.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace cards_test {

// Records the file names of the pictures it is given.
struct FakePhotoLibrary : customerGame::utils::PhotoLibraryService {
    std::vector<std::string> names;
    bool isSupported() const override { return true; }
    Permission permissionState() override { return Permission::Authorized; }
    void requestPermission() override {}
    // The picture and the number are dropped and success always comes back, so this fake cannot
    // play a failed save.
    runtime::io::IoResult addImage(const runtime::io::RasterView&, const std::string& fileName, double) override {
        names.push_back(fileName);
        return runtime::io::IoResult::success();
    }
    bool canOpenSettings() override { return false; }
    bool openSettings() override { return false; }
};

// The running app on the headless stage with one stored Tavi, "Pipkin".
class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        // Only the test's name goes into the path, so suites that share this fixture need
        // different test names to keep their folders apart.
        dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "cards" /
              (std::string("data_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        game = std::make_shared<customerGame::core::GameModule>();
        game->saveDatabase =
            std::make_shared<runtime::io::SaveDatabase>(dir / "save.db", std::chrono::milliseconds(5000), saveDataVfs);
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        game->photoLibrary = photos;
        backend.stage().addChild(game);
        game->initGame();
        customerGame::data::WorkerData worker;
        worker.workerName = "Pipkin";
        auto obj = worker.getDataToSave();
        game->taviManager->saveTavi(obj);
        // Read only after saveTavi, so that it is the identifier the store knows the Tavi by.
        workerID = obj.number("workerID");
    }
    void TearDown() override {
        game->removeTrovecardTextEditorScreen();
        game->removeTrovecardEditorScreen();
        game->removeTrovecardPreviewScreen();
        backend.stage().removeChild(game.get());
        std::filesystem::remove_all(dir);
    }
    // The Tavi must be stored when this is called; a test that deletes it takes its copy first.
    customerGame::data::RecordObject tavi() const { return *game->taviManager->getDataForID(workerID); }
    std::shared_ptr<customerGame::screens::TrovecardPreviewScreen> openPreview() {
        const auto obj = tavi();
        game->showTrovecardPreviewScreen(&obj);
        return game->trovecardPreviewScreen;
    }
    // Opens the preview and runs frames until its card is ready.
    std::shared_ptr<customerGame::screens::TrovecardPreviewScreen> readyPreview() {
        auto preview = openPreview();
        for (int i = 0; i < 400 && !preview->previewIsLoaded; ++i) backend.runTicks(1);
        // EXPECT rather than ASSERT, which cannot be used where a value is returned. After 400
        // frames without a card the caller still gets the unready preview.
        EXPECT_TRUE(preview->previewIsLoaded);
        return preview;
    }
    void storeCard(const customerGame::data::TrovecardData& card) {
        // A failed ASSERT only leaves this helper; the calling test runs on.
        ASSERT_TRUE(game->trovecardManager->saveTrovecard(card.getDataToSave()));
    }
    std::optional<customerGame::data::TrovecardData> storedCard() const {
        auto obj = game->trovecardManager->getDataForID(workerID);
        if (!obj) return std::nullopt;
        return customerGame::data::TrovecardData(*obj);
    }

    // Declared before game, so it is destroyed after the fixture's hold on the app.
    runtime::platform::HeadlessBackend backend{640, 960};
    std::shared_ptr<FakePhotoLibrary> photos = std::make_shared<FakePhotoLibrary>();
    std::shared_ptr<customerGame::core::GameModule> game;
    std::filesystem::path dir;
    double workerID = -1;
    // The SQLite file layer of the save data, set before SetUp runs; empty
    // for the default.
    std::string saveDataVfs;
};

}  // namespace cards_test
