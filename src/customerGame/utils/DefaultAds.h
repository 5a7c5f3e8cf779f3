#pragma once

namespace customerGame::core {
class GameModule;
}
namespace customerGame::events {
class AdDimensionEvent;
}

namespace customerGame::utils {

// The house ads. This build has no advertisement art or store pages, so it
// never shows a banner or an interstitial; callers see "nothing on view" and
// go on (the covering transition does not wait for an interstitial that
// never appears).
class DefaultAds {
public:
    // Subscribes to "dimensions" on the bus, which must already be the game
    // module's apiHelper.
    explicit DefaultAds(core::GameModule* gameObj);
    ~DefaultAds();
    DefaultAds(const DefaultAds&) = delete;
    DefaultAds& operator=(const DefaultAds&) = delete;

    void showBannerAd();
    void removeBannerAd();
    void showInterstitialAd();
    bool isShowingBannerAd() const { return bannerOnView; }
    bool isShowingInterstitialAd() const { return interstitialOnView; }
    void onAdDimensions(events::AdDimensionEvent& event);

    core::GameModule* gameObj = nullptr;
    // What is on view (nothing, in this build).
    bool bannerOnView = false;
    bool interstitialOnView = false;
};

}  // namespace customerGame::utils
