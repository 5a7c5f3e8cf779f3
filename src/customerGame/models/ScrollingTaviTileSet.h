#pragma once

#include "customerGame/models/ScrollingTileSet.h"

namespace customerGame::models {

// The user's own Tavis (items: positions in the Tavi store's list) or the
// customers of one pack (items: roster ids) that can still join a scene,
// each drawn as a small standing figure, customers with their name; a tap
// sends "clickedScroller" with category "tavi" or "customer".
class ScrollingTaviTileSet : public ScrollingTileSet {
public:
    ScrollingTaviTileSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                         std::shared_ptr<Items> items, double startingIndex = 0, double viewHeight = 640,
                         bool useLabel = false, std::optional<std::string> labelText = std::nullopt,
                         bool isCustomers = false);

    void setupScreen() override;
    void selectedThumb(int poolIndex) override;
    void updatePanel(int poolIndex) override;

    bool isCustomers = false;
};

}  // namespace customerGame::models
