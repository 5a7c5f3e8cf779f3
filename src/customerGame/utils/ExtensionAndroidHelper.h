#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class PixelBuffer;
}
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

class PromoAdHelper;
class CameraRollHelper;

// The platform helper behind the facade: ads, the share sheet, the photo
// library and the application's settings page. Ads end at the house ads
// through the ad-network slot; consent is not supported; sharing and saving
// use the services the program handed to the game module.
class ExtensionAndroidHelper {
public:
    explicit ExtensionAndroidHelper(core::GameModule* gameObj);
    ~ExtensionAndroidHelper();
    ExtensionAndroidHelper(const ExtensionAndroidHelper&) = delete;
    ExtensionAndroidHelper& operator=(const ExtensionAndroidHelper&) = delete;

    void initExtensions();
    bool supportsAdConsent() const { return false; }
    bool canShowAds() const { return true; }
    bool isAdAvailable() const;
    void setAdConsent(bool consent, bool shown, bool fromUser);
    void showInterstitial();
    void showAd();
    void showBannerAd();
    // The banner on view stays as it is.
    void refreshBannerAd() {}
    void removeBannerAd();
    void hideBannerAd();
    // Shares the picture alone: the text is not passed on.
    void shareImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& text);
    void saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                          const std::string& title);
    bool openDeviceApplicationSettings();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<PromoAdHelper> promoAdHelper;
    std::shared_ptr<CameraRollHelper> cameraRollHelper;

private:
    void initAds();
    void initSharing();
    void initCameraRoll();
    void onBannerFail(runtime::events::Event& event);
    void onInterstitialFail(runtime::events::Event& event);
};

}  // namespace customerGame::utils
