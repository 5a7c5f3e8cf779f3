#include "customerGame/utils/DefaultAds.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/utils/APIHelper.h"

namespace customerGame::utils {

DefaultAds::DefaultAds(core::GameModule* gameObj) : gameObj(gameObj) {
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                             &DefaultAds::onAdDimensions);
    }
}

DefaultAds::~DefaultAds() {
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->removeListenersOf(this);
}

void DefaultAds::showBannerAd() {}
void DefaultAds::removeBannerAd() {}
void DefaultAds::showInterstitialAd() {}
void DefaultAds::onAdDimensions(events::AdDimensionEvent&) {}

}  // namespace customerGame::utils
