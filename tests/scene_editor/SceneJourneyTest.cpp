#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ProgramRun.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace fs = std::filesystem;

namespace {

using customerGame::core::GameModule;
using customerGame::data::SceneData;
using mw::testing::ProgramRun;
using mw::testing::runProgram;

// The game module on the headless backend over a data folder, as the
// program starts it.
struct Game {
    runtime::platform::HeadlessBackend backend{640, 960};
    std::shared_ptr<GameModule> game = std::make_shared<GameModule>();

    explicit Game(const fs::path& data) {
        runtime::platform::Fonts::registerAliases();
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(data / "save.db");
        game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(data / "storage");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend.stage().addChild(game);
        game->initGame();
    }
    ~Game() {
        game->removeSceneSelectScreen();
        backend.stage().removeChild(game.get());
    }
};

// Width and height of a PNG file (0 by 0 when it cannot be read).
std::pair<int, int> pictureSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const auto image = runtime::io::PngCodec::decode(bytes);
        return {image.width, image.height};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

}  // namespace

// From the carousel with one Tavi, scripted on the command line as a person
// would: Scenes, the Tavi from the add grid, a customer from the first pack,
// dragged beside her, a drink in her hand, a bubble moved up, a title typed
// in the finish panel and Save. The scene list then shows the scene; a
// later start on the same data folder lists it and finds its picture and
// thumbnail. Each step's picture is left in the build folder to look at.
TEST(SceneJourney, ComposeAndSaveASceneThenFindItAfterARestart) {
    const fs::path out = fs::path(MW_BINARY_DIR) / "tests" / "scene_editor" / "journey";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path data = out / "data";
    double taviID = -1;
    {
        Game seed(data);
        customerGame::data::WorkerData pip;
        pip.workerName = "Pip";
        pip.setGender("female");
        auto object = pip.getDataToSave();
        seed.game->taviManager->saveTavi(object);
        taviID = object.number("workerID");
        ASSERT_EQ(seed.game->taviManager->getTotalTavis(), 1);
    }

    const auto shot = [&](int tick, const std::string& name) {
        return " --shot " + std::to_string(tick) + ":" + (out / (name + ".png")).string();
    };
    std::string steps = " --tap 160,258@40" + shot(80, "01_carousel") +  // Play
                        " --tap 200,445@85" + shot(130, "02_first_scene_help") +  // Scenes: a first scene opens
                        " --tap 286,70@140" + shot(168, "03_add_grid") +          // close the help
                        " --tap 57,132@170" + shot(200, "04_tavi_added") +        // the Tavi
                        " --tap 134,352@205" +                                     // the add tab
                        " --tap 105,405@230" + shot(258, "05_customers") +         // the first pack
                        " --tap 160,132@262" +                                     // its second customer
                        " --drag 180,170:235,190@265+8" +                          // moved beside the Tavi
                        " --tap 288,460@282" + shot(298, "06_props") +             // the prop strip
                        " --tap 105,410@300" + shot(315, "07_prop_held") +         // a drink
                        " --tap 186,352@317" +                                     // the bubble tab
                        " --tap 36,408@342" +                                      // a new bubble
                        " --drag 178,185:110,95@345+8" + shot(358, "08_bubble") +  // moved up
                        " --tap 292,352@360" + shot(380, "09_finish_panel") +      // the finish tab
                        " --tap 104,419@385";                                      // the title field
    for (int i = 0; i < 8; ++i) steps += " --key Backspace@392";                  // clear "My Scene"
    steps += " --type Picnic@396 --key Enter@400" + shot(420, "10_titled") + " --tap 258,418@422" +  // Save
             shot(500, "11_scene_list");
    const ProgramRun run =
        runProgram("--headless --size 640x960 --device phone --ticks 500 --data-dir " + data.string() + steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no text field has the keyboard"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("clickedFinish"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Error saving image"), std::string::npos) << run.output;

    // The restart: a new game on the same data folder.
    Game again(data);
    auto& scenes = *again.game->sceneManager;
    ASSERT_EQ(scenes.getTotalScenes(), 1);
    const SceneData saved(*scenes.getDataForIndex(0));
    EXPECT_EQ(saved.sceneTitle, "Picnic");
    ASSERT_EQ(saved.tavis.size(), 2u);
    EXPECT_EQ(saved.tavis[0].workerID, taviID);
    EXPECT_FALSE(saved.tavis[0].customerType.has_value());
    ASSERT_TRUE(saved.tavis[1].customerType.has_value());
    EXPECT_FALSE(saved.tavis[1].customerType->empty());
    ASSERT_TRUE(saved.tavis[1].prop.has_value());
    EXPECT_FALSE(saved.tavis[1].prop->empty());
    EXPECT_GT(saved.tavis[1].x, saved.tavis[0].x + 20) << "the customer was dragged aside";
    ASSERT_EQ(saved.bubbles.size(), 1u);
    EXPECT_LT(saved.bubbles[0].y, 100) << "the bubble was moved up";

    const auto id = std::to_string(static_cast<long long>(saved.sceneID));
    EXPECT_EQ(pictureSize(data / "storage" / "scenes" / (id + ".png")), std::make_pair(1024, 1024));
    EXPECT_EQ(pictureSize(data / "storage" / "scenes" / (id + "_b.png")), std::make_pair(256, 256));

    again.game->removeSplashScreen();
    again.game->showSceneSelectScreen();
    again.backend.runTicks(45);  // the start-up cover opens, the thumbnail loads
    auto list = again.game->sceneSelectScreen;
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->items, nullptr);
    ASSERT_EQ(list->items->size(), 2u);  // "new", then the saved scene
    again.backend.writeScreenshot(out / "12_list_after_restart.png");
}
