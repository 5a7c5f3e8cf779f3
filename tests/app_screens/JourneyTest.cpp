/*
 * Plays one session of the complete game on a headless stage: title, settings, help and the start
 * of play. Input goes in as taps at design coordinates through the pointer router, and frames
 * advance only when runTicks is called, so each step taps, runs ticks where an animation needs
 * them, and then checks the game's state. Each step depends on the screen the one before left
 * open. At the end a second module opens the same save file to show that a setting was stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/screens/PopupWindow.h"
#include "customerGame/screens/SettingsScreen.h"
#include "customerGame/screens/SplashScreen.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/AppRunner.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

using customerGame::core::GameModule;
using runtime::platform::AppRunner;
using runtime::platform::HeadlessBackend;

namespace {

// The whole app on the headless backend, tapped at design coordinates, with a
// screenshot of every step in the build folder for a person to look at.
class JourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        out = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_screens" / "journey";
        // Clearing the folder gives the run an empty save and keeps screenshots from an earlier
        // run from satisfying the file checks at the end.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out / "data");
        router = std::make_unique<runtime::events::PointerRouter>(backend.stagePtr());
        game = std::make_shared<GameModule>();
        // The save, storage and assets are set before initGame, so start-up works on this test's
        // own folder.
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(out / "data" / "save.db");
        game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(out / "data" / "storage");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend.stage().addChild(game);
        game->initGame();
    }
    void TearDown() override {
        backend.stage().removeChild(game.get());
    }
    void tap(double x, double y) {
        // Converts to stage pixels, then sends a press and a release at one point. The router
        // picks the target by position, so a control that is covered or moved makes the step fail,
        // unlike a press dispatched straight to a button.
        const auto at = AppRunner::designToStage(x, y, backend.stage().stageWidth(), backend.stage().stageHeight());
        router->pointerDown(0, at.x, at.y);
        router->pointerUp(0, at.x, at.y);
    }
    void shot(const std::string& name) { backend.writeScreenshot(out / (name + ".png")); }

    // Declared first so that it is destroyed last; the router is built on its stage. The size has
    // the same 2:3 shape as the 320 by 480 design frame.
    HeadlessBackend backend{640, 960};
    std::unique_ptr<runtime::events::PointerRouter> router;
    std::shared_ptr<GameModule> game;
    std::filesystem::path out;
};

TEST_F(JourneyTest, TitleSettingsHelpAndPlay) {
    backend.runTicks(40);  // the cover opens over the title
    ASSERT_NE(game->splashScreen, nullptr);
    shot("01_title");

    tap(295, 25);  // settings
    ASSERT_NE(game->settingsScreen, nullptr);
    tap(160, 242);  // music
    EXPECT_TRUE(game->soundManager->isMusicMute);
    backend.runTicks(2);
    shot("02_settings_music_off");
    tap(286, 32);  // close
    EXPECT_EQ(game->settingsScreen, nullptr);

    tap(25, 25);  // help
    ASSERT_NE(game->popupWindow, nullptr);
    EXPECT_FALSE(game->gameStage->visible());
    // The pop-in is 12 frames long in HelpWindowTest, so 20 ticks leave it at rest before the
    // arrow is tapped.
    backend.runTicks(20);
    EXPECT_FALSE(game->popupWindow->isScaling);
    shot("03_help_page_1");
    // The tap height is computed from the window's own page box, so it follows the layout if that
    // changes.
    const auto box = game->popupWindow->pageBox();
    tap(320 - 28, (box.top + box.height) / 2 + 20);  // the right arrow, halfway down the window
    EXPECT_EQ(game->popupWindow->currentPage, 1);
    backend.runTicks(5);
    shot("04_help_page_2");
    tap(286, 32);  // close
    EXPECT_EQ(game->popupWindow, nullptr);
    EXPECT_TRUE(game->gameStage->visible());

    tap(160, 258);  // play
    // No tick runs between the two presses, so the second arrives before the change of screen has
    // advanced a frame.
    tap(160, 258);  // a second press is not taken
    backend.runTicks(40);
    EXPECT_EQ(game->splashScreen, nullptr);
    const bool carousel = game->characterSelectScreen != nullptr;
    EXPECT_TRUE(carousel);
    shot("05_after_play");

    // The music setting reached the save data.
    auto second = std::make_shared<GameModule>();
    // The first module is still alive here, so the setting must have been written during play and
    // not at shutdown.
    second->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(out / "data" / "save.db");
    second->initGame();
    EXPECT_TRUE(second->soundManager->isMusicMute);

    for (const char* name : {"01_title", "02_settings_music_off", "03_help_page_1", "04_help_page_2", "05_after_play"}) {
        EXPECT_TRUE(std::filesystem::exists(out / (std::string(name) + ".png"))) << name;
    }
}

}  // namespace
