#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::screens {

// The cover that closes over the screen and opens again on every screen
// change. It runs the leaving screen's callback once the cover hides
// everything and, when asked, holds the closed cover while a due house
// interstitial shows. It removes itself (through the game module) at its
// last frame, after sending "transitionFinished" on the bus.
//
// Held by the game module in a shared_ptr; while one of its handlers runs the
// runtime keeps it alive, so the game module may replace or remove it from
// inside its own callback.
class GameTransition : public std::enable_shared_from_this<GameTransition> {
public:
    using Callback = std::function<void()>;

    // Builds the cover in `container` and starts it (call start() right after
    // construction; the game module does).
    GameTransition(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                   bool startAtCenter, Callback readyFunction = nullptr, bool shouldCheckForAds = false);
    ~GameTransition();
    GameTransition(const GameTransition&) = delete;
    GameTransition& operator=(const GameTransition&) = delete;

    void start();
    void destroy();

    // Work that readies the next screen while the cover closes over this
    // one, one step a frame so that no frame of the cover runs long: the
    // first time art is built costs far more than building it again. Steps
    // left when the cover has closed are dropped (the next screen does what
    // it needs itself); a step that fails is logged and skipped.
    void whileClosing(std::vector<Callback> steps);

    void adFinished(runtime::events::Event& event);
    void adFailed(runtime::events::Event& event);
    void adLoaded(runtime::events::Event& event);
    void adPresented(runtime::events::Event& event);
    void clickAdAgree();
    void clickAdDisagree();
    void afterConsentAdPreloaded(runtime::events::Event& event);
    void onFrame(runtime::events::Event& event);

    static constexpr const char* TRANSITION_FINISHED = "transitionFinished";

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    bool startAtCenter = false;
    Callback readyFunction;
    bool shouldCheckForAds = false;
    int triggerFrame = 16;
    std::shared_ptr<runtime::display::Clip> spinner;
    bool didStopForAd = false;
    // Whether the requested interstitial actually came on view.
    bool interstitialOnView = false;
    bool didSetConsent = false;
    bool isWaitingAfterConsent = false;

    // Ends the consent wait when its 5,000 ms are up (the game module's timer
    // calls this; a test may too).
    void consentWaitTimedOut();
    bool hasConsentTimer() const { return consentTimer != 0; }

private:
    void checkForInterstitial();
    void pauseWithSpinner();
    void requestInterstitial();
    void subscribeAdHandlers();
    void unsubscribeAdHandlers();
    void removeSpinner();
    void answerConsent(bool answer);
    void stopConsentWait();
    void finish();

    void runClosingStep();

    std::shared_ptr<runtime::display::Container> container;
    std::deque<Callback> closingSteps;
    unsigned long long consentTimer = 0;
    bool destroyed = false;
};

}  // namespace customerGame::screens
