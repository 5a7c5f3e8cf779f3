#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using mw::testing::ProgramRun;
using mw::testing::runProgram;

}  // namespace

// The main road, scripted on the command line as a person would: Play, New,
// switch to a girl, a bigger body, the finish tab, a name typed, Save; the
// carousel then holds the new Tavi,
// and a later start on the same data folder still shows it, centred and
// named. Each step's picture is left in the build folder to look at. The
// finish tab is the last of the body menu's six.
TEST(TaviJourney, MakeNameAndSaveATaviThenFindItAfterARestart) {
    const fs::path out = fs::path(MW_BINARY_DIR) / "tests" / "taviscreens" / "journey";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path data = out / "data";
    std::string steps = " --tap 160,258@40 --shot 80:" + (out / "01_carousel_empty.png").string() +  // Play
                        " --tap 44,448@80 --shot 108:" + (out / "02_editor_help.png").string() +    // New
                        " --tap 286,70@110 --shot 128:" + (out / "03_editor.png").string() +        // close the help
                        " --tap 195,460@130" +                                                       // the girl
                        " --drag 58,398:140,398@140+8 --shot 158:" + (out / "03b_girl_bigger.png").string() +  // body size
                        " --tap 292,353@160 --shot 178:" + (out / "04_finish_tab.png").string() +   // finish tab
                        " --tap 110,420@180";                                                        // the name
    for (int i = 0; i < 11; ++i) steps += " --key Backspace@185";  // clear "NAME HER..."
    steps += " --type Pip@190 --shot 193:" + (out / "05_typing.png").string() + " --key Enter@195" +
             " --shot 208:" + (out / "06_named.png").string() + " --tap 258,418@210" +  // Save
             " --shot 290:" + (out / "07_carousel_with_pip.png").string();
    const ProgramRun first =
        runProgram("--headless --size 640x960 --device phone --ticks 290 --data-dir " + data.string() + steps);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("no text field has the keyboard"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("clickedFinish"), std::string::npos);
    EXPECT_NE(first.output.find("How many tavis are saved: 1"), std::string::npos);
    for (const char* shot : {"01_carousel_empty", "02_editor_help", "03_editor", "03b_girl_bigger", "04_finish_tab", "05_typing",
                             "06_named", "07_carousel_with_pip"}) {
        EXPECT_TRUE(fs::exists(out / (std::string(shot) + ".png"))) << shot;
    }

    // The restart: a new game on the same data folder, straight to the carousel.
    runtime::platform::Fonts::registerAliases();
    runtime::platform::HeadlessBackend backend(640, 960);
    runtime::events::PointerRouter router(backend.stagePtr());
    auto game = std::make_shared<customerGame::core::GameModule>();
    game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(data / "save.db");
    game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(data / "storage");
    game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
    game->deviceIsTablet = false;
    backend.stage().addChild(game);
    game->initGame();
    ASSERT_EQ(game->taviManager->getTotalTavis(), 1);
    const auto saved = game->taviManager->getDataForIndex(0);
    EXPECT_EQ(saved->text("workerName"), "Pip");
    EXPECT_EQ(saved->text("gender"), "female");
    EXPECT_GT(saved->number("weightScale"), 1.0);
    game->removeSplashScreen();
    game->showCharacterSelectScreen();
    backend.runTicks(45);  // the start-up cover opens
    ASSERT_NE(game->characterSelectScreen, nullptr);
    EXPECT_EQ(game->characterSelectScreen->centeredName, "Pip");
    EXPECT_EQ(game->characterSelectScreen->centeredWorkerID, game->taviManager->getWorkerIDForIndex(0));
    auto hud = std::dynamic_pointer_cast<runtime::display::Container>(
        game->characterSelectScreen->clip->getChildByName("hud"));
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::TextField>(hud->getChildByName("name_txt"))->text(), "Pip");
    backend.writeScreenshot(out / "08_after_restart.png");
    backend.stage().removeChild(game.get());
}
