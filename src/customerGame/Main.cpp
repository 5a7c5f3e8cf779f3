/*
 * Sends uncaught errors to the debug console and brings the game up as soon as there is a stage.
 * start() either calls startGame() at once or waits for ADDED_TO_STAGE, whose handler unhooks
 * itself first.
 */
#include "customerGame/Main.h"

#include "customerGame/core/GameModule.h"
#include "runtime/events/Event.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/UncaughtErrors.h"

using runtime::events::Event;
using runtime::loop::DebugConsole;
using runtime::loop::UncaughtErrors;

Main::Main(Configure configure) : configure(std::move(configure)) {
    // Touch points come as pointer events with their own ids already.
    UncaughtErrors::setHandler([](const std::string& message) {
        DebugConsole::write("UNCAUGHT ERROR:");
        DebugConsole::write(message);
    });
}

Main::~Main() { UncaughtErrors::setHandler(nullptr); }

void Main::start() {
    if (stage()) {
        startGame();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
    }
}

void Main::onAddedToStage(Event&) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
    startGame();
}

void Main::startGame() {
    // The game is built once; a repeated call keeps the running module.
    if (gameModule) return;
    gameModule = std::make_shared<customerGame::core::GameModule>();
    // Configured before initGame(), which reads the module's settings.
    if (configure) configure(*gameModule);
    addChild(gameModule);
    gameModule->initGame(this);
}
