/*
 * Builds a small game by hand for the text entry tests and captures what it sends out. SetUp puts
 * the module on a stage, adds its scaled layers, managers and bus, and then listens for five
 * notices, writing each type to notices and any text it carried to payloads. Tests press display
 * objects directly and move time through loop. TearDown puts back the shared console sink and
 * tracer that SetUp changed.
 */
#pragma once

#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/Fonts.h"
#include "wendmoor/api/utils/Tracer.h"

namespace text_entry {

// A game module on a 640 by 960 stage (two pixels a unit) with its layers,
// catalogue, sound manager and bus, a manual clock, and the log and the
// bus notices captured.
class TextEntryFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime::platform::Fonts::registerAliases(); }

    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ALL, false);
        // setSink() hands back the sink it replaces, which TearDown restores. The new one captures
        // this fixture and must not outlive it.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        stage->addChild(game);
        game->resizerClip = std::make_shared<runtime::display::Container>();
        game->resizerClip->setScaleX(2);
        game->resizerClip->setScaleY(2);
        game->addChild(game->resizerClip);
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        game->resizerClip->addChild(game->gameOverlay);
        // Has to match the scale set on resizerClip; at 2, the stage of 640 by 960 gives a layout
        // of 320 by 480 units.
        game->upscaleAmount = 2;
        game->userData = std::make_shared<customerGame::data::UserData>(game.get());
        game->gameData = std::make_shared<customerGame::data::GameData>(game.get());
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        for (const char* type : {"changeText", "changeName", "openedTextInput", "showFinishPanel", "clickedFinish"}) {
            // The type is captured by copy, since the listener runs long after the loop variable
            // is gone.
            game->apiHelper->addEventListener(type, [this, type](runtime::events::Event& e) {
                notices.push_back(type);
                if (auto* text = dynamic_cast<customerGame::events::ChangeSceneEvent*>(&e)) payloads.push_back(text->sku.value_or("<none>"));
                if (auto* name = dynamic_cast<customerGame::events::ChangeNameEvent*>(&e)) payloads.push_back(name->newName);
            });
        }
    }
    void TearDown() override {
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }

    // The event goes straight to the target without a hit test, so its position of 0, 0 does not
    // matter.
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        ASSERT_NE(target, nullptr);
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    int count(const std::string& notice) const {
        int n = 0;
        for (const auto& seen : notices) n += seen == notice;
        return n;
    }

    runtime::loop::ManualClock clock;
    // Built from clock, so clock has to be declared before it.
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(640, 960);
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::vector<std::string> lines;
    std::vector<std::string> notices;
    std::vector<std::string> payloads;  // the text each "changeText" and "changeName" carried
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace text_entry
