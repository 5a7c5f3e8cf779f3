#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/utils/DefaultAdData.h"

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::events {
class AdDimensionEvent;
}

namespace customerGame::utils {

// The house ads: a banner strip across the top of the screen and a
// full-screen interstitial, both advertising the maker's other games. They
// sit on the game module itself, above the scaled root container, and are
// placed in device pixels. Everything they report goes out on the bus.
//
// A banner is replaced by every show; an interstitial is shown only when none
// is on view, takes the banner down while it stays, holds its close button
// back for 5 s, and on leaving sends "staticInterstitialFinish" and brings a
// new banner back.
class DefaultAds {
public:
    static constexpr double BANNER_WIDTH = 720;
    static constexpr double BANNER_HEIGHT = 90;
    static constexpr std::uint32_t BANNER_COLOR = 0x222222;
    // The tallest a banner may be, in design units.
    static constexpr double BANNER_MAX_UNITS = 50;
    static constexpr double CLOSE_DELAY_MS = 5000;
    static inline const std::string INTERSTITIAL_FINISH = "staticInterstitialFinish";

    // Subscribes to "dimensions" on the bus, which must already be the game
    // module's apiHelper.
    explicit DefaultAds(core::GameModule* gameObj);
    ~DefaultAds();
    DefaultAds(const DefaultAds&) = delete;
    DefaultAds& operator=(const DefaultAds&) = delete;

    void showBannerAd();
    void refreshBannerAd() { showBannerAd(); }
    void removeBannerAd();
    bool isShowingBannerAd() const { return banner != nullptr; }
    void showInterstitialAd();
    bool isShowingInterstitialAd() const { return interstitial != nullptr; }
    void alignInterstitialAd(bool withBanner = false);
    void removeInterstitialAd(bool withBanner = true);
    void onAdDimensions(events::AdDimensionEvent& event);

    core::GameModule* gameObj = nullptr;
    std::vector<DefaultAdData> bannerAds;
    std::vector<DefaultAdData> interstitialAds;

    std::shared_ptr<runtime::display::Container> banner;
    std::shared_ptr<runtime::display::Clip> bannerGraphic;
    std::string bannerURL;
    std::shared_ptr<runtime::display::Container> interstitial;
    std::shared_ptr<runtime::display::Clip> interstitialGraphic;
    std::string interstitialURL;
    // The close-button timer (0: none).
    std::uint64_t interstitialTimer = 0;
    // The sku of the last row shown of each kind (for the log and tests).
    std::string bannerSku;
    std::string interstitialSku;

    // Uniform in [0, 1); the row choice draws from it.
    std::function<double()> random;

private:
    void clickBannerAd(runtime::events::Event& event);
    void layoutBanner();
    // A shown banner and interstitial follow the window's new size.
    void onScreenResized(runtime::events::Event& event);
    void clickInterstitialAd(runtime::events::Event& event);
    void clickCloseInterstitial(runtime::events::Event& event);
    void showInterstitialCloseButton();
    void listenToInterstitial(bool on);
    void stopInterstitialTimer();
    void openLink(const std::string& url);
    const DefaultAdData& chooseRow(const std::vector<DefaultAdData>& table);
    std::shared_ptr<runtime::display::DisplayObject> part(const std::string& name) const;

    // The art's own y of each moved part, so every layout starts from them.
    struct Rest {
        double ad = 0, getit = 0, clock = 0, close = 0;
    } rest;
    // Lets a timer that fires after this object is gone do nothing.
    std::shared_ptr<DefaultAds*> self;
};

}  // namespace customerGame::utils
