/*
 * Plays a cover clip and changes screens behind it, driven by onFrame(). While the cover closes,
 * queued preparation steps run one a frame. On the frame before triggerFrame the clip may stop for
 * a consent question or an interstitial, with didStopForAd set until it may play on. The ready
 * callback runs on triggerFrame, and the last frame broadcasts the end and has the game module
 * remove the transition. Since callbacks may destroy the transition midway, destroyed is checked
 * after them and at the start of late handlers.
 */
#include "customerGame/screens/GameTransition.h"

#include <exception>
#include <utility>

#include "art/ArtLibrary.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::events::Event;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {
const std::string AD_FINISH = "staticInterstitialFinish";
const std::string AD_FAIL = "staticInterstitialFail";
const std::string AD_LOADED = "staticInterstitialLoaded";
const std::string AD_PRESENTED = "staticInterstitialPresented";
const std::string MUSIC_TRACK = "mirthwick_track";
constexpr double CONSENT_WAIT_MS = 5000;
}  // namespace

// Only puts the clip on the container. Nothing advances until start() is called, so whileClosing()
// can be given its steps first.
GameTransition::GameTransition(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                               bool startAtCenter, Callback readyFunction, bool shouldCheckForAds)
    : gameObj(gameObj),
      startAtCenter(startAtCenter),
      readyFunction(std::move(readyFunction)),
      shouldCheckForAds(shouldCheckForAds),
      container(std::move(container)) {
    clip = ClipUtility::getNewMovieClip("gameTransitionMC", false, false);
    if (this->container) this->container->addChild(clip);
}

GameTransition::~GameTransition() {
    if (!destroyed) destroy();
}

void GameTransition::start() {
    if (startAtCenter) {
        // Starting one frame past the trigger skips the closing half: with triggerFrame 20 the
        // clip begins on 21, so no step, ad check or ready callback runs.
        clip->gotoAndPlay(triggerFrame + 1);
    } else {
        clip->gotoAndPlay(1);
    }
    clip->addEventListener(Event::ENTER_FRAME, this, &GameTransition::onFrame);
}

// Queues steps in the order given. Those still waiting when the closing half ends are dropped, so
// the next screen must also work without them. Empty functions are left out, as each entry takes
// up a frame.
void GameTransition::whileClosing(std::vector<Callback> steps) {
    if (startAtCenter || destroyed) return;
    for (auto& step : steps) {
        if (step) closingSteps.push_back(std::move(step));
    }
}

void GameTransition::runClosingStep() {
    if (closingSteps.empty()) return;
    // Taken off the queue before it runs, because the step may destroy this transition, which
    // clears the queue.
    Callback step = std::move(closingSteps.front());
    closingSteps.pop_front();
    // A step that throws is logged and given up, and the cover carries on with the next step on a
    // later frame.
    try {
        step();
    } catch (const std::exception& e) {
        Tracer::error("Could not ready the next screen: " + std::string(e.what()));
    }
}

void GameTransition::onFrame(Event&) {
    if (destroyed) return;
    if (spinner) spinner->setRotation(spinner->rotation() + 5);
    const int frame = clip->currentFrame();
    // With triggerFrame 20, steps run on frames up to 18, the ad check comes on 19 and the ready
    // callback on 20.
    if (frame < triggerFrame - 1) {
        // A step may destroy the transition and drop its last owner, so it is kept alive here and
        // destroyed is checked before going on.
        auto keepAlive = shared_from_this();
        runClosingStep();
        if (destroyed) return;
    } else {
        closingSteps.clear();
    }
    // Frame events go on while the clip is stopped, which is what turns the spinner. Without the
    // didStopForAd test the check would run again on each of them.
    if (frame == triggerFrame - 1 && !didStopForAd) {
        checkForInterstitial();
    } else if (frame == triggerFrame && !didStopForAd) {
        if (!startAtCenter && readyFunction) {
            // Dropped before it runs, so that it runs at most once even if the
            // callback replaces this transition.
            Callback ready = std::move(readyFunction);
            readyFunction = nullptr;
            ready();
        }
        readyFunction = nullptr;
    } else if (frame == clip->totalFrames()) {
        finish();
    }
}

void GameTransition::finish() {
    // A listener to the broadcast may destroy the transition, and removing it from the game module
    // may drop its last reference.
    auto keepAlive = shared_from_this();
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(TRANSITION_FINISHED);
    if (destroyed) return;
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    // The banner is taken down and shown again only if consent was answered during this transition
    // and a banner is up, so that the new one follows the answer.
    if (didSetConsent && bus && bus->defaultAds && bus->defaultAds->isShowingBannerAd()) {
        Tracer::log("ATTEMPT TO REFRESH BANNER AFTER CONSENT");
        bus->removeBannerAd();
        bus->showBannerAd();
    }
    if (gameObj) gameObj->removeTransitionScreen();
}

// Leaves the clip playing unless an interstitial is due. If consent is supported and was not asked
// yet, the question comes first and the request follows the answer. Otherwise an ad is requested
// when one is available or the failsafe time has come.
void GameTransition::checkForInterstitial() {
    if (startAtCenter || !shouldCheckForAds || !gameObj || !gameObj->userData || !gameObj->apiHelper) return;
    auto& store = *gameObj->userData;
    auto& bus = *gameObj->apiHelper;
    if (!store.timeToShowInterstitial()) return;
    if (bus.supportsAdConsent() && !store.hasShownAdsPolicy) {
        pauseWithSpinner();
        if (gameObj->soundManager) gameObj->soundManager->playMusic(std::nullopt);
        auto self = weak_from_this();
        const std::string message = gameObj->gameData ? gameObj->gameData->adConsentMessage : std::string();
        gameObj->showPopupScreen(
            message,
            [self] {
                if (auto t = self.lock()) t->clickAdAgree();
            },
            [self] {
                if (auto t = self.lock()) t->clickAdDisagree();
            },
            false, true);
    } else if (bus.isAdAvailable() || store.timeToShowInterstitialFailsafe()) {
        pauseWithSpinner();
        requestInterstitial();
    }
}

void GameTransition::pauseWithSpinner() {
    didStopForAd = true;
    clip->stop();
    if (!spinner) {
        // The spinner is optional: if its art cannot be made, the pause goes on without it.
        try {
            spinner = ClipUtility::getNewMovieClip("loader_spinner", false, false);
            // The middle between the two edges: with left -40 and right 520, x is -40 + 560 / 2 =
            // 240.
            spinner->setX(gameObj->OFFSCREEN_LEFT + (gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT) / 2);
            spinner->setY(gameObj->OFFSCREEN_TOP + (gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP) / 2);
            clip->addChild(spinner);
        } catch (const std::exception& e) {
            Tracer::error("Error showing spinner: " + std::string(e.what()));
            spinner.reset();
        }
    }
}

// Asks for the interstitial and then stops the music. When nothing comes on
// view (no house ad to show), the pause ends at once without touching the
// music, so the cover never waits for an advertisement that will not appear.
// Nothing was watched then, so the pacing is left alone and the next
// ad-checked screen change may still show one.
void GameTransition::requestInterstitial() {
    auto keepAlive = shared_from_this();
    auto& bus = *gameObj->apiHelper;
    // Subscribed before the request, since the ad may be presented or finish inside that call.
    subscribeAdHandlers();
    interstitialOnView = false;
    const bool available = bus.isAdAvailable();
    bus.showInterstitial(!available);
    if (destroyed || !didStopForAd) return;  // finished inside the request
    interstitialOnView = bus.isShowingInterstitial();
    if (!interstitialOnView) {
        unsubscribeAdHandlers();
        didStopForAd = false;
        removeSpinner();
        clip->play();
        return;
    }
    if (gameObj->soundManager) gameObj->soundManager->playMusic(std::nullopt);
}

void GameTransition::subscribeAdHandlers() {
    auto& bus = *gameObj->apiHelper;
    bus.addEventListener(AD_FINISH, this, &GameTransition::adFinished);
    bus.addEventListener(AD_FAIL, this, &GameTransition::adFailed);
    bus.addEventListener(AD_LOADED, this, &GameTransition::adLoaded);
    bus.addEventListener(AD_PRESENTED, this, &GameTransition::adPresented);
}

// Must name the same four pairs as subscribeAdHandlers(). It also runs from destroy(), whether or
// not an ad was ever requested.
void GameTransition::unsubscribeAdHandlers() {
    if (!gameObj || !gameObj->apiHelper) return;
    auto& bus = *gameObj->apiHelper;
    bus.removeEventListener(AD_FINISH, this, &GameTransition::adFinished);
    bus.removeEventListener(AD_FAIL, this, &GameTransition::adFailed);
    bus.removeEventListener(AD_LOADED, this, &GameTransition::adLoaded);
    bus.removeEventListener(AD_PRESENTED, this, &GameTransition::adPresented);
}

// Ends the pause. Clearing didStopForAd lets the clip play on from the frame it stopped at to
// triggerFrame, where the ready callback is due.
void GameTransition::adFinished(Event&) {
    if (destroyed) return;
    unsubscribeAdHandlers();
    didStopForAd = false;
    // An interstitial that could not be built ends inside the request,
    // before it was ever on view: nothing was watched then.
    if (interstitialOnView && gameObj->userData) gameObj->userData->recordWatchedInterstitial();
    interstitialOnView = false;
    removeSpinner();
    if (gameObj->soundManager) gameObj->soundManager->playMusic(MUSIC_TRACK);
    clip->play();
}

void GameTransition::adFailed(Event&) {}
void GameTransition::adLoaded(Event&) {}

void GameTransition::adPresented(Event&) {
    interstitialOnView = true;
    removeSpinner();
}

void GameTransition::clickAdAgree() { answerConsent(true); }
void GameTransition::clickAdDisagree() { answerConsent(false); }

// Saves the answer, so that the question is not put again, then waits for the first of two things:
// a loaded ad or the end of CONSENT_WAIT_MS.
void GameTransition::answerConsent(bool answer) {
    if (destroyed) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (gameObj->userData) {
        gameObj->userData->hasShownAdsPolicy = true;
        gameObj->userData->hasConfirmedAdsPolicy = answer;
        gameObj->userData->saveMuteData();
    }
    didSetConsent = true;
    // The flag, the timer and the listener are all in place before setAdConsent(), so an ad that
    // loads inside that call is not missed.
    isWaitingAfterConsent = true;
    auto self = weak_from_this();
    consentTimer = gameObj->startTimer(CONSENT_WAIT_MS, [self] {
        if (auto t = self.lock()) t->consentWaitTimedOut();
    });
    gameObj->apiHelper->addEventListener(AD_LOADED, this, &GameTransition::afterConsentAdPreloaded);
    gameObj->apiHelper->setAdConsent(answer, true, true);
}

void GameTransition::consentWaitTimedOut() {
    Event timeout("timer");
    afterConsentAdPreloaded(timeout);
}

// Reached from both the loaded event and the timer. The first to come clears the flag and stops
// the other, so the interstitial is requested once.
void GameTransition::afterConsentAdPreloaded(Event&) {
    if (destroyed || !isWaitingAfterConsent) return;
    isWaitingAfterConsent = false;
    stopConsentWait();
    requestInterstitial();
}

// A timer id of 0 means that no wait is running, so this may be called at any time, as destroy()
// does.
void GameTransition::stopConsentWait() {
    if (consentTimer != 0 && gameObj) gameObj->stopTimer(consentTimer);
    consentTimer = 0;
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(AD_LOADED, this, &GameTransition::afterConsentAdPreloaded);
    }
}

void GameTransition::removeSpinner() {
    if (!spinner) return;
    if (auto* parent = spinner->parent()) parent->removeChild(spinner.get());
    spinner.reset();
}

// The handlers and the timer are released while gameObj is still set, because both need it; it is
// cleared last. A second call returns at once.
void GameTransition::destroy() {
    if (destroyed) return;
    unsubscribeAdHandlers();
    stopConsentWait();
    isWaitingAfterConsent = false;
    removeSpinner();
    if (clip) {
        clip->removeEventListener(Event::ENTER_FRAME, this, &GameTransition::onFrame);
        clip->stop();
        if (auto* parent = clip->parent()) parent->removeChild(clip.get());
    }
    destroyed = true;
    readyFunction = nullptr;
    closingSteps.clear();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
