/*
 * Routes ad, sharing and photo-saving requests to the services that carry them out. initExtensions
 * must run first: it subscribes to the ad failure events, creates the promo and camera-roll
 * helpers and installs the share result handler. Ad requests go to the promo helper when it
 * reports support and otherwise to the house ads, which also step in when a failure event arrives.
 * Before initialisation the two helpers are null, so saving and consent calls do nothing, while ad
 * requests still reach the house ads.
 */
#include "customerGame/utils/ExtensionAndroidHelper.h"

#include <exception>

#include "customerGame/core/GameModule.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/CameraRollHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "customerGame/utils/PromoAdHelper.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/Event.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/platform/ShareSheet.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::platform::ShareSheet;
using wendmoor::api::utils::Tracer;

namespace customerGame::utils {

namespace {
// Returns a borrowed pointer, or null when any link from the game module to the house ads is
// missing. Callers look it up for each use and don't store it.
DefaultAds* houseAds(core::GameModule* gameObj) {
    return gameObj && gameObj->apiHelper ? gameObj->apiHelper->defaultAds.get() : nullptr;
}
}  // namespace

ExtensionAndroidHelper::ExtensionAndroidHelper(core::GameModule* gameObj) : gameObj(gameObj) {}

ExtensionAndroidHelper::~ExtensionAndroidHelper() {
    // The listeners were registered with this as their target, so they must go before the object
    // does; a later failure event would otherwise call into a destroyed helper.
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->removeListenersOf(this);
    if (gameObj && gameObj->shareSheet) gameObj->shareSheet->setResultHandler(nullptr);
}

// The desktop's native services (photo folder, share folder, opener) are
// ready when the program hands them in, so there is no core to start here.
void ExtensionAndroidHelper::initExtensions() {
    initAds();
    initSharing();
    initCameraRoll();
}

void ExtensionAndroidHelper::initAds() {
    // Subscribing comes before the promo helper is initialised, so a failure broadcast during its
    // init() already finds the fallback in place.
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(APIHelper::BANNER_FAIL, this, &ExtensionAndroidHelper::onBannerFail);
        gameObj->apiHelper->addEventListener(APIHelper::STATIC_INTERSTITIAL_FAIL, this,
                                             &ExtensionAndroidHelper::onInterstitialFail);
    }
    promoAdHelper = std::make_shared<PromoAdHelper>(gameObj, PromoAdHelper::PLATFORM_ANDROID);
    promoAdHelper->init();
}

void ExtensionAndroidHelper::initSharing() {
    try {
        auto* sheet = gameObj ? gameObj->shareSheet.get() : nullptr;
        if (!sheet || !sheet->isSupported()) {
            Tracer::log("Sharing is not supported.");
            return;
        }
        // The lambda captures nothing, so reporting an outcome doesn't depend on this helper's
        // state. A failure writes two entries: a plain log line and an error carrying the reason.
        sheet->setResultHandler([](ShareSheet::Outcome outcome, const std::string& reason) {
            switch (outcome) {
                case ShareSheet::Outcome::Completed: Tracer::log("Share completed."); break;
                case ShareSheet::Outcome::Cancelled: Tracer::log("Share cancelled."); break;
                case ShareSheet::Outcome::Failed:
                    Tracer::log("Share failed.");
                    Tracer::error("Error sharing: " + reason);
                    break;
                case ShareSheet::Outcome::Closed: Tracer::log("Share closed."); break;
            }
        });
    } catch (const std::exception& e) {
        // A problem while setting up sharing is logged and goes no further, so initExtensions
        // still continues to the camera roll.
        Tracer::error("Error setting up sharing: " + std::string(e.what()));
    }
}

void ExtensionAndroidHelper::initCameraRoll() {
    cameraRollHelper = std::make_shared<CameraRollHelper>(gameObj, CameraRollHelper::PLATFORM_ANDROID);
    cameraRollHelper->init();
}

// Fills the banner place with a house banner after a failure event. It asks the house ads
// directly; going back through showBannerAd could pick the promo helper again.
void ExtensionAndroidHelper::onBannerFail(runtime::events::Event&) {
    if (auto* ads = houseAds(gameObj)) ads->showBannerAd();
}

void ExtensionAndroidHelper::onInterstitialFail(runtime::events::Event&) {
    if (auto* ads = houseAds(gameObj)) ads->showInterstitialAd();
}

bool ExtensionAndroidHelper::isAdAvailable() const { return promoAdHelper && promoAdHelper->isAdAvailable(); }

void ExtensionAndroidHelper::setAdConsent(bool consent, bool shown, bool fromUser) {
    if (promoAdHelper) promoAdHelper->setAdConsent(consent, shown, fromUser);
}

// Only isSupported decides the route here; isAdAvailable is not consulted. A supported promo
// helper that fails to show an ad is covered separately by onInterstitialFail.
void ExtensionAndroidHelper::showInterstitial() {
    if (promoAdHelper && promoAdHelper->isSupported) {
        promoAdHelper->showAd();
    } else if (auto* ads = houseAds(gameObj)) {
        ads->showInterstitialAd();
    }
}

void ExtensionAndroidHelper::showAd() { showInterstitial(); }

void ExtensionAndroidHelper::showBannerAd() {
    if (promoAdHelper && promoAdHelper->isSupported) {
        promoAdHelper->showBanner();
    } else if (auto* ads = houseAds(gameObj)) {
        ads->showBannerAd();
    }
}

// Both sources are cleared because either may have a banner up: even with a supported promo
// helper, onBannerFail may have put up a house banner.
void ExtensionAndroidHelper::removeBannerAd() {
    if (auto* ads = houseAds(gameObj)) ads->removeBannerAd();
    if (promoAdHelper) promoAdHelper->removeBanner();
}

void ExtensionAndroidHelper::hideBannerAd() { removeBannerAd(); }

void ExtensionAndroidHelper::shareImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                                        const std::string&) {
    auto* sheet = gameObj ? gameObj->shareSheet.get() : nullptr;
    if (!sheet || !sheet->isSupported()) return;
    try {
        // Thrown so that a null or disposed picture ends in the same error log as a failure inside
        // share(), and so that the buffer is never dereferenced in that state.
        if (!picture || picture->disposed()) throw std::runtime_error("no picture to share");
        // Whatever happens next, the sheet's result handler reports it.
        sheet->share(std::string(), runtime::io::PixelBufferCodec::view(*picture));
    } catch (const std::exception& e) {
        Tracer::error("Error sharing: " + std::string(e.what()));
    }
}

void ExtensionAndroidHelper::saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                                              const std::string& title) {
    if (cameraRollHelper) cameraRollHelper->saveToCameraRoll(picture, title);
}

bool ExtensionAndroidHelper::openDeviceApplicationSettings() {
    // Gives false before initExtensions has created the helper.
    return cameraRollHelper && cameraRollHelper->openDeviceApplicationSettings();
}

}  // namespace customerGame::utils
