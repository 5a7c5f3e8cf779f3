/*
 * Gives the screen tests a game module with just enough around it to open screens, without running
 * initGame. SetUp builds the two layers, the sound manager and the event bus, and sends the debug
 * log into a list. Tests then open a screen on the game, reach its parts with find, trigger them
 * with press, let pending work run with pump and search the log with countLines. A derived SetUp
 * has to call this one before it uses the layers.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "wendmoor/api/utils/Tracer.h"

namespace app_screens {

// A game module with its layers, sound manager and bus but no start-up, and
// the log captured line by line (without time codes).
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ALL, false);
        // The sink captures this, so it may not outlive the fixture; the one it replaces is kept
        // for TearDown.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game->resizerClip = std::make_shared<runtime::display::Container>();
        game->addChild(game->resizerClip);
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        // Added after gameStage, so popups are drawn above the screen.
        game->resizerClip->addChild(game->gameOverlay);
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
    }
    void TearDown() override {
        // The list is destroyed before the game, so without this a line logged while the game is
        // torn down would be written to a dead vector.
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }

    // A press on a named child (a path of names from `root`).
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        // A fatal check returns only from this helper; the calling test goes on after the failure.
        ASSERT_NE(target, nullptr);
        // Dispatched directly, with no hit test, so hidden and covered targets receive it as well.
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    static std::shared_ptr<runtime::display::DisplayObject> find(
        const std::shared_ptr<runtime::display::DisplayObject>& root, std::initializer_list<const char*> path) {
        auto node = root;
        for (const char* name : path) {
            // A null root, a missing name or a node that holds no children turns the result null
            // for the rest of the path. An empty path gives back the root.
            auto* container = node ? node->asContainer() : nullptr;
            node = container ? container->getChildByName(name) : nullptr;
        }
        return node;
    }
    // Lines that start with `start`, error lines counted without their "3:" mark.
    int countLines(const std::string& start) const {
        int n = 0;
        for (const auto& line : lines) {
            // The rfind from position 0 tests only the start of the line: "3:Error loading clip:
            // a" is compared as "Error loading clip: a".
            const std::string text = line.rfind("3:", 0) == 0 ? line.substr(2) : line;
            n += text.rfind(start, 0) == 0;
        }
        return n;
    }
    // Turns of the loop until `done` or a bound is reached.
    template <typename Done>
    void pump(Done done, int turns = 200) {
        // The condition is tested before each turn, so no turn runs if it already holds. The
        // default of 200 turns moves the clock by 1000 in total; reaching the bound is not
        // reported.
        for (int i = 0; i < turns && !done(); ++i) {
            loop.runOnce();
            clock.advance(5);
        }
    }

    // The clock is declared before the loop, which is built on it, and the game after both, so the
    // game is destroyed first.
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace app_screens
