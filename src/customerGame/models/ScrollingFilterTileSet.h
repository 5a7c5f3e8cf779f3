#pragma once

#include "customerGame/models/ScrollingTileSet.h"

namespace customerGame::models {

// The filter keys of the prop list or of one clothing type's list, as icon
// tiles with titles, four to a row; a tap sends "clickedScroller" with
// category "propfilter" or "clothesfilter" and the key (never its title).
// It always opens at its first row.
class ScrollingFilterTileSet : public ScrollingTileSet {
public:
    ScrollingFilterTileSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                           std::shared_ptr<Items> items, double startingIndex = 0, double viewHeight = 640,
                           bool useLabel = false, std::optional<std::string> labelText = std::nullopt,
                           bool isProps = false);

    void setupScreen() override;
    void selectedThumb(int poolIndex) override;
    void updatePanel(int poolIndex) override;

    bool isProps = false;
};

}  // namespace customerGame::models
