// A small program that opens the text entry screen in a real window (or
// headless), for the window test to type into with real key events. Every
// change of the field is written as "text: [...]" and every close as
// "closed: [...]" (line breaks written as \n), on standard error.
//
//   MW_TEXT_ENTRY_MODE=single|multi|card text_entry_harness [the program's flags]

#include <cstdlib>
#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/screens/TextInputScreen.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/platform/AppRunner.h"
#include "runtime/platform/TextEntry.h"

using customerGame::core::GameModule;
using customerGame::screens::TextInputScreen;

namespace {

std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return "[" + out + "]";
}

std::shared_ptr<GameModule> game;
std::shared_ptr<TextInputScreen> screen;

void openScreen() {
    const char* mode = std::getenv("MW_TEXT_ENTRY_MODE");
    const std::string which = mode ? mode : "single";
    screen = std::make_shared<TextInputScreen>(
        game.get(), "", [](const std::string& text) { runtime::loop::DebugConsole::write("closed: " + shown(text)); },
        which == "multi", which == "card");
    screen->stageText->addEventListener(runtime::events::Event::CHANGE, [](runtime::events::Event&) {
        if (screen && screen->stageText) runtime::loop::DebugConsole::write("text: " + shown(screen->stageText->text()));
    });
    runtime::loop::DebugConsole::write("opened");
}

}  // namespace

int main(int argc, char** argv) {
    const int status = runtime::platform::AppRunner::main(
        argc, argv,
        [](const runtime::platform::AppSettings&, runtime::display::Stage& stage, runtime::loop::EventLoop& loop,
           const runtime::platform::ScreenDensity&) -> std::shared_ptr<runtime::display::DisplayObject> {
            game = std::make_shared<GameModule>();
            const double scale = stage.stageWidth() / 320.0;
            game->resizerClip = std::make_shared<runtime::display::Container>();
            game->resizerClip->setScaleX(scale);
            game->resizerClip->setScaleY(scale);
            game->addChild(game->resizerClip);
            game->gameStage = std::make_shared<runtime::display::Container>();
            game->gameOverlay = std::make_shared<runtime::display::Container>();
            game->resizerClip->addChild(game->gameStage);
            game->resizerClip->addChild(game->gameOverlay);
            game->upscaleAmount = scale;
            game->userData = std::make_shared<customerGame::data::UserData>(game.get());
            game->gameData = std::make_shared<customerGame::data::GameData>(game.get());
            // The screen needs the module on the stage, which the runner does after this returns.
            loop.post(openScreen);
            return game;
        });
    if (screen) screen->destroy();
    screen.reset();
    game.reset();
    return status;
}
