#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class PixelBuffer;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

// The platform helper behind the facade: ads, photo library, share sheet and
// the application's settings page. In this build ads end at the house ads
// (which show nothing), consent is not supported, and there is no photo
// library or share sheet behind it yet.
class ExtensionAndroidHelper {
public:
    explicit ExtensionAndroidHelper(core::GameModule* gameObj);

    void initExtensions();
    bool supportsAdConsent() const { return false; }
    bool canShowAds() const { return true; }
    bool isAdAvailable() const { return true; }
    void setAdConsent(bool consent, bool shown, bool fromUser);
    void showInterstitial();
    void showAd();
    void showBannerAd();
    void refreshBannerAd();
    void removeBannerAd();
    void hideBannerAd();
    void shareImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& text);
    void saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                          const std::string& title);
    bool openDeviceApplicationSettings();

    core::GameModule* gameObj = nullptr;
};

}  // namespace customerGame::utils
