/*
 * Sets up a game module on a headless stage, so that widget tests can send pointer input, advance
 * frames and read the log. Input goes through the router to the game, which is the capture node,
 * while ticks run on the backend that owns the stage. Console lines collect in lines from SetUp
 * until TearDown puts the former sink back. Effects made by the sound service all add to one play
 * count.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/media/SoundService.h"
#include "runtime/platform/HeadlessBackend.h"
#include "wendmoor/api/utils/Tracer.h"

namespace widgets_test {

// Counts the button clicks that reach the sound service.
struct ClickCounter : runtime::media::SoundService {
    struct Effect : runtime::media::SoundEffect {
        // Points into the ClickCounter that made the effect, so that counter must outlive it.
        int* plays;
        explicit Effect(int* p) : plays(p) {}
        std::shared_ptr<runtime::media::SoundChannel> play(double, int, double, double) override {
            // The play is counted and no channel is returned, so nothing sounds.
            ++*plays;
            return nullptr;
        }
        double length() const override { return 10; }
    };
    int plays = 0;
    std::shared_ptr<runtime::media::SoundEffect> makeEffect(const std::string&) override {
        return std::make_shared<Effect>(&plays);
    }
    std::shared_ptr<runtime::media::MusicTrack> makeMusicTrack() override { return nullptr; }
    void stopAll() override {}
};

// A game module on the headless stage at two pixels per design unit, with
// its bus and sound manager, the pointer router naming it the capture node,
// the 320 by 480 frame as the visible area and the log captured.
class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using wendmoor::api::utils::Tracer;
        Tracer::reset();
        Tracer::setLevel(Tracer::ALL, false);
        // The sink captures this and appends to lines, so it must not outlive the fixture; the
        // former sink is kept for TearDown.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        backend.stage().addChild(game);
        router.setCaptureNode(game);
        game->resizerClip = std::make_shared<runtime::display::Container>();
        // Scale 2 makes the 320 by 480 design frame fill the 640 by 960 backend.
        game->resizerClip->setScaleX(2);
        game->resizerClip->setScaleY(2);
        game->addChild(game->resizerClip);
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        game->OFFSCREEN_BOTTOM = 480;
        game->soundService = sounds;
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
    }
    void TearDown() override {
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }

    // Pointer input at design coordinates.
    void down(double x, double y) { router.pointerDown(0, x * 2, y * 2); }
    // The factor 2 matches the scale of resizerClip: design point (150, 395) is sent as (300,
    // 790).
    void move(double x, double y) { router.pointerMove(0, x * 2, y * 2); }
    void up(double x, double y) { router.pointerUp(0, x * 2, y * 2); }

    // Frame ticks; `each` runs on every one (the owner's per-frame call).
    void ticks(int count, const std::function<void()>& each) {
        for (int i = 0; i < count; ++i) {
            // The frame advances before the callback runs, so each sees the state after that tick.
            backend.runTicks(1);
            each();
        }
    }

    // Counts lines that begin with start. A leading "3:" is cut off first, so start is given
    // without it: "Error" matches both "Error x" and "3:Error x".
    int countLines(const std::string& start) const {
        int n = 0;
        for (const auto& line : lines) {
            const std::string text = line.rfind("3:", 0) == 0 ? line.substr(2) : line;
            n += text.rfind(start, 0) == 0;
        }
        return n;
    }
    // Looks only at lines marked "3:", but finds the text anywhere in them, unlike countLines.
    bool hasError(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.rfind("3:", 0) == 0 && line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Must stay above router, which is built from its stage: members are initialised in the order
    // they are declared.
    runtime::platform::HeadlessBackend backend{640, 960};
    runtime::events::PointerRouter router{backend.stagePtr()};
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::shared_ptr<ClickCounter> sounds = std::make_shared<ClickCounter>();
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace widgets_test
