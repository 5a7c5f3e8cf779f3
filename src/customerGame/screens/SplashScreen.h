#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::events {
class AdDimensionEvent;
}

namespace customerGame::screens {

// The title screen: the animated logo over scrolling dots, Play, the
// settings and help buttons in the top corners and the cross-promotion strip
// at the bottom. It starts the music and keeps the banner off.
class SplashScreen : public std::enable_shared_from_this<SplashScreen> {
public:
    explicit SplashScreen(core::GameModule* gameObj);
    ~SplashScreen();
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;

    void setupScreen();
    void updateScreen(runtime::events::Event& event);
    void clickPlay(runtime::events::Event& event);
    void clickSettings(runtime::events::Event& event);
    void clickHelp(runtime::events::Event& event);
    void clickViewAll(runtime::events::Event& event);
    void closeSplashScreen();
    void onScreenResized(runtime::events::Event& event);
    void alignLayout();
    void onAdDimensions(events::AdDimensionEvent& event);
    void setupPromos(bool turnOn = true);
    void setupAppPromoDefaultLinks();
    void checkForPromos();
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    bool shouldCheckForPromos = false;

    // The dots move up one unit a frame and jump back by one pattern period.
    static constexpr double DOTS_TOP = 159.5;
    static constexpr double DOTS_RESET = 177;
    static constexpr double PROMO_SCALE = 0.4672131;
    static constexpr const char* MUSIC_TRACK = "mirthwick_track";

private:
    // While the title idles it makes, one a frame, the art the carousel's
    // first figure would otherwise stop to make; not on its first frames,
    // so the title shows at once.
    void prepareArt();
    static constexpr int PREPARE_FROM_FRAME = 3;
    std::vector<std::string> artToPrepare;
    std::size_t artPrepared = 0;
    int framesShown = 0;

    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    std::shared_ptr<runtime::display::Clip> viewAllButton() const;
};

}  // namespace customerGame::screens
