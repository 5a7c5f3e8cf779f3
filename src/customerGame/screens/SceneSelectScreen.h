#pragma once

#include <memory>
#include <string>

#include "customerGame/models/ScrollingTileSet.h"

namespace runtime::display {
class Clip;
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
class ShowScrollerEvent;
}  // namespace customerGame::events
namespace customerGame::models {
class ScrollingSceneTileSet;
}

namespace customerGame::screens {

// The scene list: a grid of the saved scenes' thumbnails, newest first, led
// by a tile for a new scene, under the banner strip and above a bottom bar
// with Back. A tile opens the scene's preview or a new scene in the editor;
// Back returns to the Tavi carousel.
class SceneSelectScreen : public std::enable_shared_from_this<SceneSelectScreen> {
public:
    // selectSceneID is kept but changes nothing: the list always opens at
    // its top with no tile marked.
    explicit SceneSelectScreen(core::GameModule* gameObj, double selectSceneID = -1);
    ~SceneSelectScreen();
    SceneSelectScreen(const SceneSelectScreen&) = delete;
    SceneSelectScreen& operator=(const SceneSelectScreen&) = delete;

    void updateScreen(runtime::events::Event& event);
    void onChooseScroller(events::ShowScrollerEvent& event);
    void clickBack(runtime::events::Event& event);
    void closeScreen();
    void onAdDimensions(events::AdDimensionEvent& event);
    void destroy();

    // Visible height left to the grid between the banner strip and the bar.
    void layoutScreen();
    void onScreenResized(runtime::events::Event& event);
    double gridViewHeight() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    double selectWhichSceneID = -1;
    std::string clickedWhichMode = "none";
    double hudHeight = 34;
    double usingAdHeight = 50;
    std::shared_ptr<models::ScrollingSceneTileSet> scrollingTiles;
    // The grid's items ("new", then the store positions); the grid keeps it.
    std::shared_ptr<models::ScrollingTileSet::Items> items;

private:
    void setupScreen();
    std::shared_ptr<runtime::display::DisplayObject> hudChild(const char* name) const;
    void leave(const std::string& mode, bool checkForAds);
};

}  // namespace customerGame::screens
