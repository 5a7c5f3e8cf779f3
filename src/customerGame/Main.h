#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Container.h"

namespace customerGame::core {
class GameModule;
}
namespace runtime::events {
class Event;
}

// The main object: traps uncaught errors into the debug console and, once it
// is on the stage, creates the game module and starts it.
class Main : public runtime::display::Container {
public:
    // Hands the program's runtime services to the game module before it starts.
    using Configure = std::function<void(customerGame::core::GameModule&)>;

    explicit Main(Configure configure = nullptr);
    ~Main() override;

    // Call once owned by a shared_ptr: starts now when on the stage, else
    // when added to it.
    void start();

    std::shared_ptr<customerGame::core::GameModule> gameModule;

private:
    void onAddedToStage(runtime::events::Event& event);
    void startGame();

    Configure configure;
};
