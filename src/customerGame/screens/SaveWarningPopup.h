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
namespace customerGame::events {
class AdDimensionEvent;
}

namespace customerGame::screens {

// A warning strip that slides down from the top edge, easing out, and goes
// away when touched. It lies in the root container above every layer, its
// content just under the banner strip.
class SaveWarningPopup : public std::enable_shared_from_this<SaveWarningPopup> {
public:
    explicit SaveWarningPopup(core::GameModule* gameObj);
    ~SaveWarningPopup();
    SaveWarningPopup(const SaveWarningPopup&) = delete;
    SaveWarningPopup& operator=(const SaveWarningPopup&) = delete;

    void setupScreen();
    void updateScreen(runtime::events::Event& event);
    void clickPopup(runtime::events::Event& event);
    void onAdDimensions(events::AdDimensionEvent& event);
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;

    // The strip stops once it is this close to its resting place.
    static constexpr double SNAP_DISTANCE = 1.1;
    // Height of the strip above the top edge where it starts.
    static constexpr double STRIP_HEIGHT = 64;
};

}  // namespace customerGame::screens
