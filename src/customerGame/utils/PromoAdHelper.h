#pragma once

#include <string>

namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

// The ad-network slot of the platform helper. It serves nothing but the
// house ads: it always has an ad, and consent changes nothing.
class PromoAdHelper {
public:
    static inline const std::string PLATFORM_IOS = "ios";
    static inline const std::string PLATFORM_ANDROID = "android";
    static inline const std::string PLATFORM_AMAZON = "amazon";

    PromoAdHelper(core::GameModule* gameObj, std::string platform);

    void init() {}
    void setAdConsent(bool, bool, bool = false) {}
    bool isAdAvailable() const { return true; }
    void showAd();
    void showBanner();
    void removeBanner();

    core::GameModule* gameObj = nullptr;
    std::string platform;
    bool isSupported = true;
};

}  // namespace customerGame::utils
