/*
 * Sets up a game module without a real device so that scene editor tests can open the editor,
 * touch it and let time pass. SetUp builds the display tree and managers, writes test backgrounds
 * and swaps process-wide hooks: the debug sink, the clip roots and the figure factory. open() then
 * shows the editor and turns the event loop by hand until the background is ready. Time comes from
 * a manual clock, so nothing moves unless a test calls pump() or wait(). TearDown closes the
 * editor first and then puts the sink and the factory back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/Fonts.h"
#include "wendmoor/api/utils/Tracer.h"

namespace scene_editor_test {

using customerGame::models::SceneFigure;
using customerGame::screens::SceneEditorScreen;
using runtime::events::PointerEvent;

// A figure drawn as one box from (-20, -60) to (20, 0) about its feet, so hit
// tests and stacking can be checked without the character art.
class BoxFigure : public SceneFigure {
public:
    // The clip must be filled before placeClip puts it on stage. At (60, 200) with scale 0.65 the
    // box covers x 47 to 73 and y 161 to 200.
    BoxFigure(const std::shared_ptr<Container>& container, double x, double y, double scale, bool worker,
              const std::optional<std::string>& customer, double style) {
        isWorker = worker;
        customerType = customer;
        targetClothingFrame = style;
        clip = std::make_shared<Container>();
        clip->graphics().beginFill(0xCC3333);
        clip->graphics().drawRect(-20, -60, 40, 60);
        clip->graphics().endFill();
        // Figures take no pointer events themselves; the tests send fingers to the editor's
        // holder.
        clip->setMouseEnabled(false);
        placeClip(container, x, y, scale);
    }
    // A pose brings its own expression, as the rig's poses do.
    void setPose(int frame) override {
        // The base class runs first. Clearing the frames afterwards means that an expression
        // chosen earlier is lost unless the editor sets it again.
        SceneFigure::setPose(frame);
        eyeFrame = mouthFrame = 0;
    }
};

// A game module laid out on the 320 by 480 design frame with a 50-unit
// banner, a bus, a sound manager, the content catalogue, a scene store and
// square 360-unit test backgrounds.
class SceneEditorFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime::platform::Fonts::registerAliases(); }

    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        // The sink captures this fixture and collects the lines that countErrors() searches, so it
        // must be removed before the fixture dies.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game->resizerClip = std::make_shared<runtime::display::Container>();
        game->addChild(game->resizerClip);
        // The overlay is added after the stage and therefore lies above it.
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        game->resizerClip->addChild(game->gameOverlay);
        game->OFFSCREEN_BOTTOM = 480;
        game->upscaleAmount = 1;
        game->isMultiTouch = true;
        // The managers are owned by the game and get a plain pointer back to it, which avoids a
        // cycle of shared pointers.
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        game->userData = std::make_shared<customerGame::data::UserData>(game.get());
        game->gameData = std::make_shared<customerGame::data::GameData>(game.get());
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        game->sceneManager = std::make_shared<customerGame::managers::SceneManager>(game.get());
        game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());

        // The folder is named after the running test and emptied first, so files from an earlier
        // run cannot affect the result.
        root = std::filesystem::path(MW_BINARY_DIR) / "tests" / "scene_editor" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "backgrounds");
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before a clip tries to load it.
        for (const char* name : {"basics_01", "square"})
            std::ofstream(root / "backgrounds" / (std::string(name) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="360" viewBox="0 0 360 360">)"
                << R"(<rect width="360" height="360" fill="#8fc7e8"/></svg>)";
        customerGame::models::ExternalClip::setRoots(root, nullptr);

        // maker() returns a reference to the shared factory, so this assignment affects figures
        // built from now on, until TearDown restores the default. It has to happen before open().
        SceneFigure::maker() = [](customerGame::core::GameModule*, const std::shared_ptr<Container>& container,
                                  double x, double y, double scale, bool isWorker, const customerGame::data::WorkerData*,
                                  const std::optional<std::string>& customer, double style) {
            return std::make_shared<BoxFigure>(container, x, y, scale, isWorker, customer, style);
        };
    }
    void TearDown() override {
        // The editor goes first, while the test's sink is still in place, so messages from closing
        // it are collected too.
        if (game->sceneEditorScreen) game->removeSceneEditorScreen();
        SceneFigure::maker() = SceneFigure::defaultMaker();
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }

    using Container = runtime::display::Container;

    // Opens an editor (a saved scene when given) and waits for its background.
    std::shared_ptr<SceneEditorScreen> open(const customerGame::data::SceneData* scene = nullptr) {
        // The record lives in this local variable because the screen takes a pointer. Without a
        // scene the pointer is null and the editor starts a new one.
        std::optional<customerGame::data::RecordObject> object;
        if (scene) object = scene->getDataToSave();
        game->showSceneEditorScreen(object ? &*object : nullptr);
        auto editor = game->sceneEditorScreen;
        // An editor with no background clip also counts as ready; otherwise the wait would use up
        // its turns for nothing.
        pump([&] { return !editor->backgroundClip || editor->backgroundClip->isLoaded; });
        // The first-scene help hides the screen layer while it is open.
        if (closeHelp) game->removePopupWindow();
        return editor;
    }

    // Tests the condition before each turn, so it returns at once if that already holds. The
    // default 400 turns of 5 ms cover 2000 ms on the manual clock. Running out of turns is not
    // reported, so the caller should check the state it waited for.
    template <typename Done>
    void pump(Done done, int turns = 400) {
        for (int i = 0; i < turns && !done(); ++i) {
            loop.runOnce();
            clock.advance(5);
        }
    }
    void wait(double ms) {
        // The end is included: wait(100) makes 11 turns and moves the clock by 110 ms, so a timer
        // due exactly at 100 has run. The clock moves before the loop does, the reverse of pump().
        for (double t = 0; t <= ms; t += 10) {
            clock.advance(10);
            loop.runOnce();
        }
    }

    // Fingers, in scene units of the editor's holder.
    void down(SceneEditorScreen& e, int id, double x, double y) { send(e, PointerEvent::POINTER_DOWN, id, x, y, *e.holder); }
    void move(SceneEditorScreen& e, int id, double x, double y) { send(e, PointerEvent::POINTER_MOVE, id, x, y, *e.holder); }
    // The release goes to the whole screen's clip instead of the holder, although its coordinates
    // are still in holder units.
    void up(SceneEditorScreen& e, int id, double x, double y) { send(e, PointerEvent::POINTER_UP, id, x, y, *e.clip); }
    // Runs one screen update without moving the clock.
    static void frame(SceneEditorScreen& e) { e.updateScreen(); }
    // Roster ids of real customers (the menu's strips draw them).
    std::string customer(int i) const {
        // Both uses of at() throw if the catalogue is too small, so a bad index fails loudly.
        return game->gameData->getCustomers(game->gameData->getCharacterCategories().at(1)).at(i);
    }
    int countErrors(const std::string& start) const {
        int n = 0;
        // A line counts once if it contains the text anywhere, not just at its beginning.
        for (const auto& line : lines) n += line.find(start) != std::string::npos;
        return n;
    }

    static void send(SceneEditorScreen& e, const std::string& type, int id, double x, double y,
                     runtime::display::DisplayObject& target) {
        // The point is converted through the holder even when another object is the target, so
        // scene units stay valid while the editor is moved or scaled. Finger 0 is flagged as the
        // primary one, and the last flag is false for a release.
        const auto global = e.holder->localToGlobal({x, y});
        PointerEvent event(type, id, global.x, global.y, id == 0, type != PointerEvent::POINTER_UP);
        target.dispatchEvent(event);
    }

    // A fixed start gives the same times on each run. The clock is declared before the loop
    // because the loop is built on it and must be destroyed first.
    runtime::loop::ManualClock clock{1577836800000.0};
    runtime::loop::EventLoop loop{clock};
    // Created with the fixture, so it exists before SetUp hands its pointer to the managers.
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::filesystem::path root;
    // Set this to false before open() to keep the first-scene help on screen.
    bool closeHelp = true;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace scene_editor_test
