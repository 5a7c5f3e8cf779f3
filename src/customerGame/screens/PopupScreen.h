#pragma once

#include <functional>
#include <memory>
#include <string>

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

// The yes/no question box: a message, a yes and a no button over a dimmed
// screen, in the overlay layer. A press plays the click, runs the caller's
// callback for that button (each at most once) and closes the popup, unless
// the callback has already replaced it with a follow-up question, which then
// stays open.
//
// Held by the game module in a shared_ptr; while one of its handlers runs the
// runtime keeps it alive, so a callback may replace or remove it.
class PopupScreen : public std::enable_shared_from_this<PopupScreen> {
public:
    using Callback = std::function<void()>;

    PopupScreen(core::GameModule* gameObj, std::string message, Callback confirmFunction = nullptr,
                Callback cancelFunction = nullptr, bool useTall = false, bool showAdsPolicy = false);
    ~PopupScreen();
    PopupScreen(const PopupScreen&) = delete;
    PopupScreen& operator=(const PopupScreen&) = delete;

    void setupScreen();
    void clickConfirm(runtime::events::Event& event);
    void clickCancel(runtime::events::Event& event);
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string message;
    bool useTall = false;
    bool showAdsPolicy = false;
    Callback confirmFunction;
    Callback cancelFunction;

private:
    void answer(Callback& which);
    std::shared_ptr<runtime::display::Clip> button(const char* name) const;
};

}  // namespace customerGame::screens
