#include "customerGame/utils/ExtensionDebugHelper.h"

#include <cmath>
#include <exception>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Container;
using runtime::display::TextField;
using runtime::events::Event;
using wendmoor::api::utils::Tracer;

namespace customerGame::utils {

namespace {

DefaultAds* houseAds(core::GameModule* gameObj) {
    return gameObj && gameObj->apiHelper ? gameObj->apiHelper->defaultAds.get() : nullptr;
}

// Converts the frame counter into seconds for the countdown text. The ad's length is counted in
// frames, so it lasts the displayed time only when the game runs at this rate.
constexpr double FRAMES_PER_SECOND = 30;
constexpr double BANNER_WIDTH = 320;
constexpr double BANNER_HEIGHT = 50;

// Rounds up, so a started second still shows in full: 4.97 gives "5" and exactly 4 gives "4".
std::string countdown(double seconds) {
    const double whole = std::ceil(seconds);
    return std::to_string(static_cast<long long>(whole));
}

}  // namespace

ExtensionDebugHelper::ExtensionDebugHelper(core::GameModule* gameObj) : gameObj(gameObj) {}

ExtensionDebugHelper::~ExtensionDebugHelper() {
    // Done before the early return because the clip may still be held by the display list after
    // this helper is gone, and its next frame would then call a destroyed object.
    if (debugAdClip) debugAdClip->removeEventListener(Event::ENTER_FRAME, this, &ExtensionDebugHelper::updateDebugAd);
    // Without a game module its display takes the simulations with it.
    if (!gameObj) return;
    removeDebugAd();
    removeDebugBannerAd();
}

// Sends a plain event through the API helper, or nothing without one. A standard exception from
// the broadcast is logged after errorText and doesn't reach the caller, which may be a frame
// handler.
void ExtensionDebugHelper::broadcast(const std::string& type, const std::string& errorText) {
    try {
        if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(type);
    } catch (const std::exception& e) {
        Tracer::error(errorText + e.what());
    }
}

void ExtensionDebugHelper::showAd() {
    // Differs from showInterstitial only in the event sent when the flag is off: INTERSTITIAL_FAIL
    // here, STATIC_INTERSTITIAL_FAIL there. With the flag on, both show the same house
    // interstitial.
    if (!isHeyzapSupported) {
        broadcast(APIHelper::INTERSTITIAL_FAIL, "Error broadcasting interstitial fail: ");
    } else if (auto* ads = houseAds(gameObj)) {
        ads->showInterstitialAd();
    }
}

void ExtensionDebugHelper::showInterstitial() {
    if (!isHeyzapSupported) {
        broadcast(APIHelper::STATIC_INTERSTITIAL_FAIL, "Error broadcasting interstitial fail: ");
    } else if (auto* ads = houseAds(gameObj)) {
        ads->showInterstitialAd();
    }
}

void ExtensionDebugHelper::showBannerAd() {
    if (!isHeyzapSupported) {
        broadcast(APIHelper::BANNER_FAIL, "Error broadcasting banner fail: ");
    } else if (auto* ads = houseAds(gameObj)) {
        ads->showBannerAd();
    }
}

void ExtensionDebugHelper::refreshBannerAd() {
    if (!isHeyzapSupported) {
        broadcast(APIHelper::BANNER_FAIL, "Error broadcasting banner fail: ");
    } else if (auto* ads = houseAds(gameObj)) {
        ads->refreshBannerAd();
    }
}

void ExtensionDebugHelper::removeBannerAd() {
    // Removing has no failure event, so with the flag off this is silent.
    if (!isHeyzapSupported) return;
    if (auto* ads = houseAds(gameObj)) ads->removeBannerAd();
}

void ExtensionDebugHelper::saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>&,
                                            const std::string&) {
    Tracer::log("(Debug, Save To Camera Roll)");
}

void ExtensionDebugHelper::showDebugAd(const std::string& kind) {
    // Clears the previous clip and its listener first; otherwise two clips would both advance the
    // one shared timer.
    removeDebugAd();
    if (!gameObj) return;
    debugAdType = kind;
    debugAdTimer = 0;
    auto clip = std::make_shared<Container>();
    clip->setName("debug_ad");
    clip->graphics().beginFill(0x000000);
    clip->graphics().drawRect(0, 0, gameObj->screenWidth, gameObj->screenHeight);
    clip->graphics().endFill();

    auto field = std::make_shared<TextField>();
    TextField::Format format;
    format.font = "Arial";
    format.size = 24;
    format.color = 0x999999;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::LEFT);
    field->setText(countdown(debugAdTimerMax / FRAMES_PER_SECOND));
    field->setX(20);
    // The text is set before this line because the field's height is needed to leave 20 pixels
    // beneath it.
    field->setY(gameObj->screenHeight - 20 - field->textHeight());
    clip->addChild(field);

    clip->addEventListener(Event::ENTER_FRAME, this, &ExtensionDebugHelper::updateDebugAd);
    gameObj->addChild(clip);
    debugAdClip = clip;
    debugAdTextField = field;
    Tracer::error("[[[SHOWING DEBUG AD]]]");
}

// Runs once per frame while the ad is up. With the default limit of 150, the text starts at "5",
// turns to "4" on frame 30 (5 - 1 = 4), and the ad ends on frame 150.
void ExtensionDebugHelper::updateDebugAd(Event&) {
    if (!debugAdClip) return;
    ++debugAdTimer;
    if (debugAdTextField) {
        debugAdTextField->setText(countdown(debugAdTimerMax / FRAMES_PER_SECOND - debugAdTimer / FRAMES_PER_SECOND));
    }
    if (debugAdTimer < debugAdTimerMax) return;
    if (debugAdTextField) debugAdTextField->setText("");
    Tracer::error("[[[DEBUG AD FINISHED]]]");
    // The ad is taken down before its outcome is broadcast, so if a listener starts another ad in
    // response, that new ad is not the one removed. removeDebugAd leaves debugAdType alone, so the
    // kind can still be read below.
    removeDebugAd();
    const bool reward = debugAdType == "reward";
    // debugAdSuccess picks finish or fail, and the kind picks the event family: "reward" with
    // success gives "interstitialFinish", while another kind with failure gives
    // "staticInterstitialFail".
    const std::string type = debugAdSuccess ? (reward ? "interstitialFinish" : "staticInterstitialFinish")
                                            : (reward ? "interstitialFail" : "staticInterstitialFail");
    broadcast(type, "Error broadcasting interstitial finish: ");
}

// Can be called with no ad on view, and sends no outcome event.
void ExtensionDebugHelper::removeDebugAd() {
    if (debugAdTextField) {
        if (debugAdTextField->parent()) debugAdTextField->parent()->removeChild(debugAdTextField.get());
        debugAdTextField.reset();
    }
    if (debugAdClip) {
        // The local pointer keeps the clip alive until it has been detached, while the member is
        // already empty for any code that looks at it meanwhile.
        auto clip = std::move(debugAdClip);
        debugAdClip.reset();
        clip->removeEventListener(Event::ENTER_FRAME, this, &ExtensionDebugHelper::updateDebugAd);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
}

void ExtensionDebugHelper::showDebugBannerAd() {
    removeDebugBannerAd();
    if (!gameObj) return;
    auto clip = std::make_shared<Container>();
    clip->setName("debug_banner");
    auto& g = clip->graphics();
    g.beginFill(0x000000);
    g.drawRect(0, 0, BANNER_WIDTH, BANNER_HEIGHT);
    g.endFill();
    g.beginFill(0x999999);
    // The grey area is inset by 2 units on each side, leaving the black rectangle visible as a
    // border.
    g.drawRect(2, 2, BANNER_WIDTH - 4, BANNER_HEIGHT - 4);
    g.endFill();
    // Scales the 320-unit banner to the layout width. With a layout of 640 pixels on an 800-pixel
    // screen, s is 2, x is (800 - 640) / 2 = 80 and the reported height is 50 * 2 = 100.
    const double s = gameObj->layoutWidthInPixels() / BANNER_WIDTH;
    clip->setScaleX(s);
    clip->setScaleY(s);
    clip->setX((gameObj->screenWidth - BANNER_WIDTH * s) / 2);
    clip->setY(0);
    gameObj->addChild(clip);
    debugBannerClip = clip;
    if (gameObj->apiHelper) {
        // The height is sent in scaled pixels, not banner units, and only after the clip is on the
        // display list.
        events::AdDimensionEvent dimensions(events::AdDimensionEvent::DIMENSIONS, BANNER_HEIGHT * s, false, true);
        gameObj->apiHelper->dispatchEvent(dimensions);
    }
    Tracer::error("[[[SHOWING DEBUG BANNER AD]]]");
}

void ExtensionDebugHelper::removeDebugBannerAd() {
    if (!debugBannerClip) return;
    auto clip = std::move(debugBannerClip);
    debugBannerClip.reset();
    if (clip->parent()) clip->parent()->removeChild(clip.get());
    // Empties the drawing as well, so nothing stays visible through another reference to the clip.
    clip->graphics().clear();
}

}  // namespace customerGame::utils
