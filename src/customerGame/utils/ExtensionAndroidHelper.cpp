#include "customerGame/utils/ExtensionAndroidHelper.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::Tracer;

namespace customerGame::utils {

namespace {
DefaultAds* houseAds(core::GameModule* gameObj) {
    return gameObj && gameObj->apiHelper ? gameObj->apiHelper->defaultAds.get() : nullptr;
}
}  // namespace

ExtensionAndroidHelper::ExtensionAndroidHelper(core::GameModule* gameObj) : gameObj(gameObj) {}

void ExtensionAndroidHelper::initExtensions() {}

void ExtensionAndroidHelper::setAdConsent(bool, bool, bool) {}

void ExtensionAndroidHelper::showInterstitial() {
    if (auto* ads = houseAds(gameObj)) ads->showInterstitialAd();
}

void ExtensionAndroidHelper::showAd() { showInterstitial(); }

void ExtensionAndroidHelper::showBannerAd() {
    if (auto* ads = houseAds(gameObj)) ads->showBannerAd();
}

void ExtensionAndroidHelper::refreshBannerAd() {}

void ExtensionAndroidHelper::removeBannerAd() {
    if (auto* ads = houseAds(gameObj)) ads->removeBannerAd();
}

void ExtensionAndroidHelper::hideBannerAd() { removeBannerAd(); }

void ExtensionAndroidHelper::shareImage(const std::shared_ptr<runtime::display::PixelBuffer>&,
                                        const std::string&) {
    Tracer::error("Sharing is not available.");
}

void ExtensionAndroidHelper::saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>&,
                                              const std::string&) {
    Tracer::error("The photo library is not available.");
}

bool ExtensionAndroidHelper::openDeviceApplicationSettings() { return false; }

}  // namespace customerGame::utils
