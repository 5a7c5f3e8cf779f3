/*
 * Passes interstitial and banner requests on to the game's house ads, which are looked up afresh
 * on each call, so a request that comes while they do not exist is dropped silently.
 */
#include "customerGame/utils/PromoAdHelper.h"

#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"

namespace customerGame::utils {

namespace {
// Gives null when any link of the chain is unset, so callers must test the result.
DefaultAds* houseAds(core::GameModule* gameObj) {
    return gameObj && gameObj->apiHelper ? gameObj->apiHelper->defaultAds.get() : nullptr;
}
}  // namespace

PromoAdHelper::PromoAdHelper(core::GameModule* gameObj, std::string platform)
    : gameObj(gameObj), platform(std::move(platform)) {}

void PromoAdHelper::showAd() {
    if (auto* ads = houseAds(gameObj)) ads->showInterstitialAd();
}

void PromoAdHelper::showBanner() {
    if (auto* ads = houseAds(gameObj)) ads->showBannerAd();
}

void PromoAdHelper::removeBanner() {
    if (auto* ads = houseAds(gameObj)) ads->removeBannerAd();
}

}  // namespace customerGame::utils
