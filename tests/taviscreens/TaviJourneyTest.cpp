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

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

ProgramRun runProgram(const std::string& arguments) {
    const std::string command = std::string(MW_BINARY_DIR) + "/mirthwick " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// The main road, scripted on the command line as a person would: Play, New,
// the finish tab, a name typed, Save; the carousel then holds the new Tavi,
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
                        " --tap 292,353@130 --shot 148:" + (out / "04_finish_tab.png").string() +   // finish tab
                        " --tap 110,420@150";                                                        // the name
    for (int i = 0; i < 11; ++i) steps += " --key Backspace@155";  // clear "NO NAME YET"
    steps += " --type Pip@160 --shot 163:" + (out / "05_typing.png").string() + " --key Enter@165" +
             " --shot 178:" + (out / "06_named.png").string() + " --tap 258,418@180" +  // Save
             " --shot 260:" + (out / "07_carousel_with_pip.png").string();
    const ProgramRun first =
        runProgram("--headless --size 640x960 --device phone --ticks 260 --data-dir " + data.string() + steps);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("no text field has the keyboard"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("clickedFinish"), std::string::npos);
    EXPECT_NE(first.output.find("How many tavis are saved: 1"), std::string::npos);
    for (const char* shot : {"01_carousel_empty", "02_editor_help", "03_editor", "04_finish_tab", "05_typing",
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
    EXPECT_EQ(game->taviManager->getDataForIndex(0)->text("workerName"), "Pip");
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
