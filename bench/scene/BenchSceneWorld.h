/*
 * Sets up a working scene editor without the application around it, all in one constructor. It
 * first builds the display tree and the game's services, then composes a scene, turns it into its
 * saved form and opens the editor on that. Finally it drives the event loop with a hand-moved
 * clock until the background is loaded, so that later frames don't include the loading. Users hold
 * the struct or derive from it and work through the stage, game and editor it leaves ready.
 */
#pragma once

// The benchmark scene: the scene editor at 640 x 960 on a game module of its
// own, showing eight dressed, posed figures (six own Tavis, two customers)
// with props and four bubbles over a background that has finished loading.

#include <memory>
#include <string>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Stage.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/Fonts.h"

namespace scene_bench {

using customerGame::data::WorkerData;
using customerGame::screens::SceneEditorScreen;

// Member order matters: the loop is built from the clock, so the clock has to be declared first,
// and destruction in reverse order lets the editor, game and stage pointers go before the loop.
struct BenchSceneWorld {
    // Time starts at a fixed value and moves only when advanced, so the scene does not depend on
    // the machine's clock.
    runtime::loop::ManualClock clock{1577836800000.0};
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(640, 960);
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::shared_ptr<SceneEditorScreen> editor;

    // storage: where the scene store writes pictures (none: it writes none).
    explicit BenchSceneWorld(std::shared_ptr<runtime::io::StorageDirectory> storage = nullptr) {
        // Swallows console messages, which would otherwise mix with the benchmark's results.
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        runtime::platform::Fonts::registerAliases();
        auto& g = *game;
        stage->addChild(game);
        // Everything below this clip works in half-size units: 320 by 480 doubled fills the 640 by
        // 960 stage. The scale, upscaleAmount and OFFSCREEN_BOTTOM (960 / 2) describe the same
        // ratio and have to change together.
        g.resizerClip = std::make_shared<runtime::display::Container>();
        g.resizerClip->setScaleX(2);
        g.resizerClip->setScaleY(2);
        g.addChild(g.resizerClip);
        g.gameStage = std::make_shared<runtime::display::Container>();
        g.gameOverlay = std::make_shared<runtime::display::Container>();
        g.resizerClip->addChild(g.gameStage);
        g.resizerClip->addChild(g.gameOverlay);
        g.upscaleAmount = 2;
        g.OFFSCREEN_BOTTOM = 480;
        g.isMultiTouch = true;
        // These services receive a plain pointer to the game, so they must not be used after it is
        // gone. They have to exist before the scene is composed, since gameData supplies the
        // customers, and before the editor is opened.
        g.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&g);
        g.soundManager = std::make_shared<customerGame::managers::SoundManager>(&g);
        g.userData = std::make_shared<customerGame::data::UserData>(&g);
        g.gameData = std::make_shared<customerGame::data::GameData>(&g);
        g.clothingData = std::make_shared<customerGame::data::ClothingData>(&g);
        g.sceneManager = std::make_shared<customerGame::managers::SceneManager>(&g, std::move(storage));
        g.taviManager = std::make_shared<customerGame::managers::TaviManager>(&g);
        customerGame::models::ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);

        // Composed through the scene's own add calls and then converted with getDataToSave, so the
        // editor opens it as it would a saved scene.
        customerGame::data::SceneData scene;
        scene.sceneID = 1;
        scene.background = "city_park_01";
        const char* hairs[] = {"hair_short02", "hair_ponytailM", "hair_short02", "hair_ponytailM"};
        const char* props[] = {"lemonade", "electric_guitar", "egg_basket", "game_controller",
                               "crystal_ball", "soccer_ball", "selfie_stick", "baseball_glove"};
        // Two customers among six own Tavis.
        const auto pack = g.gameData->getCharacterCategories().at(1);
        // The customers come from the second character category. The index is wrapped to the
        // roster's size: with four entries, figure 2 takes entry 2 and figure 5 takes entry 1.
        const auto roster = g.gameData->getCustomers(pack);
        for (int i = 0; i < 8; ++i) {
            WorkerData tavi;
            tavi.workerID = 100 + i;
            tavi.gender = i % 2 ? "female" : "male";
            tavi.hair = hairs[i % 4];
            // Steps of 4 and 7 spread the figures over the option lists, and the remainder keeps
            // the index valid whatever their length. With ten tones, figure 3 would take 12 % 10 =
            // 2.
            tavi.skinTone = WorkerData::skinToneOptions[(i * 4) % WorkerData::skinToneOptions.size()];
            tavi.hairColor = WorkerData::hairColorOptions[(i * 7) % WorkerData::hairColorOptions.size()];
            // Two rows of four: x is 40, 108, 176 or 244, and y is 170 for the first row and 270
            // for the second. Figure 5, for example, stands at (108, 270). Moving the grid also
            // affects users that aim pointer positions at a figure.
            const double x = 40 + (i % 4) * 68, y = 170 + (i / 4) * 100;
            if (i == 2 || i == 5)
                scene.addCustomerTavi(roster.at(i % roster.size()), x, y, 0.55, 0, 539 + i * 9, 1, 1,
                                      std::string("1"));
            else
                scene.addTavi(tavi.workerID, x, y, 0.55, (i % 3 - 1) * 6.0, 539 + i * 9, 1, 1,
                              customerGame::managers::TaviManager::createSceneString(tavi.getDataToSave()));
            // back() is the figure just added by either branch, so these lines must directly
            // follow the add. Figures 0, 3 and 6 are flipped, and depth follows the order of
            // adding.
            scene.tavis.back().prop = std::string(props[i]);
            scene.tavis.back().flipped = i % 3 == 0;
            scene.tavis.back().depth = i;
        }
        // The bubbles sit at y 40 to 125, above the first row of figures at 170.
        scene.addBubble(70, 40, 0.45, -4, 1, std::string("Hey! Look at this!"), std::nullopt, 1);
        scene.addBubble(210, 45, 0.45, 5, 2, std::string("Wow..."), std::nullopt, 2);
        scene.addBubble(225, 120, 0.4, 0, 3, std::string("I think so"), std::nullopt, 3);
        scene.addBubble(80, 125, 0.4, 0, 4, std::string("Hooray!"), std::nullopt, 4);
        // A local passed by address; it stays alive until the constructor ends, which covers the
        // loading loop below.
        const auto object = scene.getDataToSave();
        g.showSceneEditorScreen(&object);
        editor = g.sceneEditorScreen;
        // Each round runs the loop and then moves the clock by 5, so at most 2,000 of clock time
        // passes. The wait ends early once the background is loaded or if there is no background
        // clip, and the limit keeps a background that never loads from hanging the program.
        for (int i = 0; i < 400 && editor->backgroundClip && !editor->backgroundClip->isLoaded; ++i) {
            loop.runOnce();
            clock.advance(5);
        }
        // Done after loading, so that a popup opened along the way does not cover the scene in the
        // measured frames.
        g.removePopupWindow();
    }

};

}  // namespace scene_bench
