#pragma once

#include <memory>

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::screens {

// Stands where the Tavi carousel goes while this build has none: an empty
// room with a Back button that returns to the title screen behind the cover.
// The game module keeps no field for it, so the one instance is kept here.
class EmptyCarouselScreen : public std::enable_shared_from_this<EmptyCarouselScreen> {
public:
    explicit EmptyCarouselScreen(core::GameModule* gameObj);
    ~EmptyCarouselScreen();
    EmptyCarouselScreen(const EmptyCarouselScreen&) = delete;
    EmptyCarouselScreen& operator=(const EmptyCarouselScreen&) = delete;

    // Shows the one instance on the screen layer (none twice).
    static void show(core::GameModule* gameObj);
    // Takes the instance down, if any.
    static void remove();
    static std::shared_ptr<EmptyCarouselScreen> current();

    void clickBack(runtime::events::Event& event);
    void closeScreen();
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;

private:
    static std::shared_ptr<EmptyCarouselScreen>& slot();
};

}  // namespace customerGame::screens
