// The scene editor's busiest frame at 640 x 960: eight dressed, posed figures
// (six own Tavis, two customers) with props and four
// bubbles over a background, one figure dragged, pinched and turned by two
// fingers; each frame runs the editor's tick (gesture step included) and
// draws the stage. Argument 1 keeps moving art as pictures at its shown
// scale, argument 0 draws every frame from vectors; the two figures of one
// run give the ratio.
//
// MW_SCENE_SHOT=FILE.png writes one frame of the scene to that file, and
// FILE.png.<sub-section>.png the scene with some of the menu's panels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "customerGame/models/SceneHUD.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/Fonts.h"
#include "runtime/render/Renderer.h"

namespace {

using customerGame::data::WorkerData;
using customerGame::screens::SceneEditorScreen;
using runtime::events::PointerEvent;
using runtime::render::Renderer;

struct World {
    runtime::loop::ManualClock clock{1577836800000.0};
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(640, 960);
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::shared_ptr<SceneEditorScreen> editor;
    runtime::display::PixelBuffer screen{640, 960, false};

    World() {
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        runtime::platform::Fonts::registerAliases();
        auto& g = *game;
        stage->addChild(game);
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
        g.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&g);
        g.soundManager = std::make_shared<customerGame::managers::SoundManager>(&g);
        g.userData = std::make_shared<customerGame::data::UserData>(&g);
        g.gameData = std::make_shared<customerGame::data::GameData>(&g);
        g.clothingData = std::make_shared<customerGame::data::ClothingData>(&g);
        g.sceneManager = std::make_shared<customerGame::managers::SceneManager>(&g);
        g.taviManager = std::make_shared<customerGame::managers::TaviManager>(&g);
        customerGame::models::ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);

        customerGame::data::SceneData scene;
        scene.sceneID = 1;
        scene.background = "city_park_01";
        const char* hairs[] = {"hair_short02", "hair_ponytailM", "hair_short02", "hair_ponytailM"};
        const char* props[] = {"lemonade", "electric_guitar", "egg_basket", "game_controller",
                               "crystal_ball", "soccer_ball", "selfie_stick", "baseball_glove"};
        // Two customers among six own Tavis.
        const auto pack = g.gameData->getCharacterCategories().at(1);
        const auto roster = g.gameData->getCustomers(pack);
        for (int i = 0; i < 8; ++i) {
            WorkerData tavi;
            tavi.workerID = 100 + i;
            tavi.gender = i % 2 ? "female" : "male";
            tavi.hair = hairs[i % 4];
            tavi.skinTone = WorkerData::skinToneOptions[(i * 4) % WorkerData::skinToneOptions.size()];
            tavi.hairColor = WorkerData::hairColorOptions[(i * 7) % WorkerData::hairColorOptions.size()];
            const double x = 40 + (i % 4) * 68, y = 170 + (i / 4) * 100;
            if (i == 2 || i == 5)
                scene.addCustomerTavi(roster.at(i % roster.size()), x, y, 0.55, 0, 539 + i * 9, 1, 1,
                                      std::string("1"));
            else
                scene.addTavi(tavi.workerID, x, y, 0.55, (i % 3 - 1) * 6.0, 539 + i * 9, 1, 1,
                              customerGame::managers::TaviManager::createSceneString(tavi.getDataToSave()));
            scene.tavis.back().prop = std::string(props[i]);
            scene.tavis.back().flipped = i % 3 == 0;
            scene.tavis.back().depth = i;
        }
        scene.addBubble(70, 40, 0.45, -4, 1, std::string("Hey! Look at this!"), std::nullopt, 1);
        scene.addBubble(210, 45, 0.45, 5, 2, std::string("Wow..."), std::nullopt, 2);
        scene.addBubble(225, 120, 0.4, 0, 3, std::string("I think so"), std::nullopt, 3);
        scene.addBubble(80, 125, 0.4, 0, 4, std::string("Hooray!"), std::nullopt, 4);
        const auto object = scene.getDataToSave();
        g.showSceneEditorScreen(&object);
        editor = g.sceneEditorScreen;
        for (int i = 0; i < 400 && editor->backgroundClip && !editor->backgroundClip->isLoaded; ++i) {
            loop.runOnce();
            clock.advance(5);
        }
        g.removePopupWindow();
        // Two fingers on the figure in the middle of the back row.
        finger(PointerEvent::POINTER_DOWN, 1, 108, 150);
        finger(PointerEvent::POINTER_DOWN, 2, 128, 150);
    }

    void finger(const std::string& type, int id, double x, double y) {
        const auto at = editor->holder->localToGlobal({x, y});
        PointerEvent event(type, id, at.x, at.y, id == 1, true);
        editor->holder->dispatchEvent(event);
    }

    // One frame of the gesture: finger 1 drags; with `pinch`, finger 2
    // circles and spreads about it, else it keeps its distance.
    void step(int n, bool pinch = true) {
        const double a = pinch ? n * 0.07 : 0, r = pinch ? 20 + 8 * std::sin(n * 0.11) : 20;
        const double x = 108 + 6 * std::sin(n * 0.05);
        finger(PointerEvent::POINTER_MOVE, 1, x, 150);
        finger(PointerEvent::POINTER_MOVE, 2, (pinch ? 108 : x) + r * std::cos(a), 150 + r * std::sin(a));
        editor->updateScreen();
        Renderer::renderStage(*stage, screen);
    }
};

// Writes a still of the scene when asked.
void writeShot(World& w) {
    static bool done = false;
    const char* path = std::getenv("MW_SCENE_SHOT");
    if (done || !path) return;
    done = true;
    const auto write = [&](const std::string& file) {
        const auto bytes = runtime::io::PixelBufferCodec::encodePng(w.screen);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    w.step(0);
    write(path);
    // The menu's panels, each on a still frame, beside the main still.
    auto& e = *w.editor;
    auto& hud = *e.hud;
    e.releaseScreen();
    for (const auto& [section, sub] : std::vector<std::pair<std::string, std::string>>{
             {"moveperson", "pose"}, {"moveperson", "emote"}, {"talk", "selecttext"}, {"bg", "move_bg"}}) {
        hud.setSection(section);
        if (section == "talk") e.selectBubble(1);
        hud.setSubSection(sub);
        e.updateScreen();
        Renderer::renderStage(*w.stage, w.screen);
        write(std::string(path) + "." + sub + ".png");
    }
    hud.setSection("moveperson");
    w.finger(PointerEvent::POINTER_DOWN, 1, 108, 150);
    w.finger(PointerEvent::POINTER_DOWN, 2, 128, 150);
}

World& world() {
    static World w;
    writeShot(w);
    return w;
}

void BM_SceneEditorDragFrame(benchmark::State& state) {
    auto& w = world();
    Renderer::setContentCaching(false);
    Renderer::setContentCaching(state.range(0) != 0);
    int n = 0;
    const bool pinch = state.range(1) != 0;
    for (int i = 0; i < 10; ++i) w.step(n++, pinch);
    for (auto _ : state) w.step(n++, pinch);
    Renderer::setContentCaching(true);
}
// {kept pictures, pinch and turn}: a plain drag, then the full gesture.
BENCHMARK(BM_SceneEditorDragFrame)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);



}  // namespace
