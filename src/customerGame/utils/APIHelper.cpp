/*
 * Passes the game's requests for ads, picture sharing and links to helper objects, and is itself
 * the event bus on which a refused ad request is announced. initExtensions creates the helpers;
 * until it has run their pointers are null. Ad requests to the platform first pass canShowAds, and
 * a refusal becomes a failure event sent through broadcastEvent. Store links take another path,
 * through the game module's openLink.
 */
#include "customerGame/utils/APIHelper.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/data/UserData.h"
#include "customerGame/utils/AppPromoLoader.h"
#include "customerGame/utils/DefaultAds.h"
#include "customerGame/utils/ExtensionAndroidHelper.h"
#include "customerGame/utils/ExtensionDebugHelper.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::Tracer;

namespace customerGame::utils {

APIHelper::APIHelper(core::GameModule* gameObj) : gameObj(gameObj) {}

APIHelper::~APIHelper() {
    // The helpers reach the game module's bus, which is this object on its
    // way out: their listeners go with it anyway.
    if (defaultAds) defaultAds->gameObj = nullptr;
    if (androidHelper) androidHelper->gameObj = nullptr;
    if (debugHelper) debugHelper->gameObj = nullptr;
    // The loader points back to this object, not to the game module. With the pointer null it
    // finds no game and skips calls to timers and fetches.
    if (promoLoader) promoLoader->apiHelper = nullptr;
}

void APIHelper::broadcastEvent(const std::string& type) {
    Tracer::info("Broadcast an event: " + type);
    runtime::events::Event event(type, true, false);
    dispatchEvent(event);
}

void APIHelper::initAPI() {}

// The loader gets its own copy of the SKU, so gameSKU and the tablet answer must be settled before
// this call.
void APIHelper::initExtensions() {
    Tracer::log("Init Extensions: ");
    Tracer::log("Init Android Extensions: ");
    androidHelper = std::make_shared<ExtensionAndroidHelper>(gameObj);
    androidHelper->initExtensions();
    promoLoader = std::make_shared<AppPromoLoader>(this, getGameSKU(), "android");
    defaultAds = std::make_shared<DefaultAds>(gameObj);
    debugHelper = std::make_shared<ExtensionDebugHelper>(gameObj);
}

// Without a game module the answer ends in "_phone".
std::string APIHelper::getGameSKU() {
    return gameSKU + (gameObj && gameObj->isTablet() ? "_tablet" : "_phone");
}

bool APIHelper::supportsAdConsent() { return androidHelper && androidHelper->supportsAdConsent(); }

bool APIHelper::canShowAds() { return androidHelper && androidHelper->canShowAds(); }

bool APIHelper::isAdAvailable() { return androidHelper && androidHelper->isAdAvailable(); }

void APIHelper::setAdConsent(bool consent, bool shown, bool fromUser) {
    if (androidHelper) androidHelper->setAdConsent(consent, shown, fromUser);
}

// A house ad skips the canShowAds check; the failure event belongs to the platform route.
void APIHelper::showInterstitial(bool useHouseAd) {
    if (useHouseAd) {
        if (defaultAds) defaultAds->showInterstitialAd();
    } else if (canShowAds()) {
        // No null check is needed here: canShowAds is true only when androidHelper exists.
        androidHelper->showInterstitial();
    } else {
        broadcastEvent(STATIC_INTERSTITIAL_FAIL);
    }
}

void APIHelper::showBannerAd() {
    if (canShowAds()) {
        androidHelper->showBannerAd();
    } else {
        broadcastEvent(BANNER_FAIL);
    }
}

void APIHelper::refreshBannerAd() {
    auto* store = gameObj ? gameObj->userData.get() : nullptr;
    if (!store || !store->timeToRefreshBanner()) return;
    if (canShowAds()) {
        androidHelper->refreshBannerAd();
    } else {
        broadcastEvent(BANNER_FAIL);
    }
    // Recorded after a refusal too, so a failed attempt counts as a refresh.
    store->recordRefreshedBanner();
}

void APIHelper::removeBannerAd() {
    if (androidHelper) androidHelper->removeBannerAd();
}

void APIHelper::shareImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                           const std::string& title, double, double) {
    if (androidHelper) androidHelper->shareImage(picture, title);
}

void APIHelper::saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                                 const std::string& title) {
    if (androidHelper) androidHelper->saveToCameraRoll(picture, title);
}

void APIHelper::showAppSettings() {
    // The result is dropped, so callers do not learn whether the settings opened.
    if (androidHelper) (void)androidHelper->openDeviceApplicationSettings();
}

void APIHelper::showAppStoreProduct(const std::string& url) {
    if (gameObj && gameObj->openLink) gameObj->openLink(url);
}

void APIHelper::showAd() {
    if (canShowAds()) {
        androidHelper->showAd();
    } else {
        // A different event from the one showInterstitial sends; a listener for one does not hear
        // the other.
        broadcastEvent(INTERSTITIAL_FAIL);
    }
}

void APIHelper::hideBannerAd() {
    if (androidHelper) androidHelper->hideBannerAd();
}

bool APIHelper::isShowingInterstitial() const { return defaultAds && defaultAds->isShowingInterstitialAd(); }

}  // namespace customerGame::utils
