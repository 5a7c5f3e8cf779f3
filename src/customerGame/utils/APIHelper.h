#pragma once

#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class PixelBuffer;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

class ExtensionAndroidHelper;
class ExtensionDebugHelper;
class AppPromoLoader;
class DefaultAds;

// The application-wide event bus and the facade to the platform services.
//
// As a bus it is a plain dispatcher, not a display object: a send calls every
// handler subscribed to the type, in subscription order, before it returns;
// nested sends are delivered at once; a second subscription of the same
// handler is kept once; the bubbling flag changes nothing. A handler whose
// owner was destroyed (and so unsubscribed) earlier in the same send is not
// called.
//
// As a facade it forwards to the platform helper; without one, queries answer
// false, commands do nothing and ad requests send their failure notice.
class APIHelper : public runtime::events::EventDispatcher {
public:
    static inline const std::string BANNER_FAIL = "bannerFail";
    static inline const std::string STATIC_INTERSTITIAL_FAIL = "staticInterstitialFail";
    static inline const std::string INTERSTITIAL_FAIL = "interstitialFail";

    explicit APIHelper(core::GameModule* gameObj);
    ~APIHelper() override;

    // Logs "Broadcast an event: <type>" and sends a plain, bubbling notice.
    void broadcastEvent(const std::string& type);

    void initAPI();
    // Creates the platform helper, the promotion loader and the house ads.
    void initExtensions();
    // "mirthwick_tablet" or "mirthwick_phone".
    std::string getGameSKU();

    bool supportsAdConsent();
    bool canShowAds();
    bool isAdAvailable();
    void setAdConsent(bool consent, bool shown = true, bool fromUser = false);
    void showInterstitial(bool useHouseAd = false);
    void showBannerAd();
    void refreshBannerAd();
    void removeBannerAd();
    // The button position is not passed on.
    void shareImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& title,
                    double x = -1, double y = -1);
    void saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                          const std::string& title);
    void showAppSettings();
    void showAppStoreProduct(const std::string& url);
    void showAd();
    void hideBannerAd();

    // Whether the house ads have an interstitial on view (a request that
    // showed nothing leaves this false).
    bool isShowingInterstitial() const;

    core::GameModule* gameObj = nullptr;
    std::string gameSKU = "mirthwick";
    std::shared_ptr<ExtensionAndroidHelper> androidHelper;
    // The debug twin of the platform helper; requests never go there. The
    // settings screen's debug mode uses its simulated ads.
    std::shared_ptr<ExtensionDebugHelper> debugHelper;
    std::shared_ptr<AppPromoLoader> promoLoader;
    std::shared_ptr<DefaultAds> defaultAds;
};

}  // namespace customerGame::utils
