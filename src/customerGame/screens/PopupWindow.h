#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
class TextField;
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
namespace customerGame::models {
class ExternalClip;
}

namespace customerGame::screens {

// The paged help window: a panel over the visible screen below the banner
// strip with a title, one help page at a time fitted into the page box, page
// arrows when there is more than one page and a close button. It pops in
// with a short overshooting scale.
//
// Held by the game module in a shared_ptr; while one of its handlers runs the
// runtime keeps it alive, so the close button may remove it.
class PopupWindow : public std::enable_shared_from_this<PopupWindow> {
public:
    PopupWindow(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container, std::string title,
                std::string contentPath, bool isVideo = false, std::vector<std::string> otherContentPages = {},
                std::vector<std::string> otherContentTitles = {}, std::vector<bool> otherContentIsVideo = {},
                bool isOnSplash = false);
    ~PopupWindow();
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    void updateLayout();
    void animateScaling(runtime::events::Event* event = nullptr);
    void onScreenResized(runtime::events::Event& event);
    void onAdDimensions(events::AdDimensionEvent& event);
    void setSection(const std::string& title, const std::string& path, bool isVideo);
    void onImageLoaded();
    void cleanupContent();
    void clickClose(runtime::events::Event& event);
    void clickNext(runtime::events::Event& event);
    void clickPrevious(runtime::events::Event& event);
    void destroy();

    // The page box for the present layout, in the window's units.
    struct PageBox {
        double left, top, width, height;
    };
    PageBox pageBox() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string title;
    std::string contentPath;
    bool isVideo = false;
    std::vector<std::string> otherContentPages;
    std::vector<std::string> otherContentTitles;
    std::vector<bool> otherContentIsVideo;
    bool isOnSplash = false;
    int currentPage = 0;
    bool hasMultiplePages = false;
    bool isScaling = true;
    double scalePercent = 0.863;
    bool scaleDidBounce = false;
    double scaleTargetX = 0;
    double scaleTargetY = 0;
    std::shared_ptr<models::ExternalClip> externalClip;

    static constexpr double SCALE_GROW = 0.026;
    static constexpr double SCALE_SETTLE = 0.003;
    static constexpr double SCALE_OVERSHOOT = 1.01;

private:
    void setup();
    void onFrame(runtime::events::Event& event);
    void showPage(int page);
    void goToPage(int page);
    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    std::shared_ptr<runtime::display::TextField> titleField() const;
    void fitTitle();
    double bannerHeight() const;

    // The title field as the art draws it; each fit starts from these.
    double titleArtWidth = 0;
    double titleArtSize = 0;
    double titleArtY = 0;
};

}  // namespace customerGame::screens
