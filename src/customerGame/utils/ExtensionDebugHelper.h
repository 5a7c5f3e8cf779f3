#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class Container;
class PixelBuffer;
class TextField;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

// The debug twin of the platform helper: the same ad operations, reaching the
// house ads behind two flags that stand for an ad network, plus a simulated
// full-screen ad (a black screen counting down five seconds) and a simulated
// banner, both drawn without art on the game module in device pixels. A
// photo save only writes a log line.
class ExtensionDebugHelper {
public:
    explicit ExtensionDebugHelper(core::GameModule* gameObj);
    ~ExtensionDebugHelper();
    ExtensionDebugHelper(const ExtensionDebugHelper&) = delete;
    ExtensionDebugHelper& operator=(const ExtensionDebugHelper&) = delete;

    void initExtensions() {}
    bool supportsAdConsent() const { return false; }
    void setAdConsent(bool, bool, bool) {}
    bool canShowAds() const { return isHeyzapSupported; }
    bool isAdAvailable() const { return isHeyzapSupported && isHeyzapAdAvailable; }
    void showAd();
    void showInterstitial();
    void showBannerAd();
    void refreshBannerAd();
    void removeBannerAd();
    void hideBannerAd() { removeBannerAd(); }
    void saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& title);

    // Shows the simulated ad of that kind ("reward" or another), replacing
    // one on view without a notice.
    void showDebugAd(const std::string& kind);
    void removeDebugAd();
    void showDebugBannerAd();
    void removeDebugBannerAd();

    core::GameModule* gameObj = nullptr;
    bool isHeyzapSupported = true;
    bool isHeyzapAdAvailable = true;
    std::string debugAdType;
    std::shared_ptr<runtime::display::Container> debugAdClip;
    std::shared_ptr<runtime::display::TextField> debugAdTextField;
    int debugAdTimer = 0;
    int debugAdTimerMax = 150;
    bool debugAdSuccess = true;
    std::shared_ptr<runtime::display::Container> debugBannerClip;

private:
    void updateDebugAd(runtime::events::Event& event);
    void broadcast(const std::string& type, const std::string& errorText);
};

}  // namespace customerGame::utils
