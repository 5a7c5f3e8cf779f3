#pragma once

#include "customerGame/models/ScrollingTileSet.h"

namespace runtime::events {
class Event;
}

namespace customerGame::models {

// The scene list's grid: a new-scene tile, then the saved scenes (items:
// positions in the scene store's list) drawn from their stored thumbnail,
// else their full picture, else the error icon. A tap sends
// "clickedScroller" with category "scene" and "new" or the position. It
// frees memory whenever scrolling stops and after every screen transition.
class ScrollingSceneTileSet : public ScrollingTileSet {
public:
    using ScrollingTileSet::ScrollingTileSet;

    void setupScreen() override;
    void selectedThumb(int poolIndex) override;
    void updatePanel(int poolIndex) override;
    void stoppedScrolling() override;
    void destroy() override;
    void onTransitionFinished(runtime::events::Event& event);

private:
    bool listening = false;
};

}  // namespace customerGame::models
