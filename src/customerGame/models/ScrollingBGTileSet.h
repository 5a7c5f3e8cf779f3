#pragma once

#include "customerGame/models/ScrollingTileSet.h"

namespace customerGame::models {

// The backgrounds of one category, drawn from their packaged art files
// fitted to the tile; a tap sends "clickedScroller" with category "bg".
class ScrollingBGTileSet : public ScrollingTileSet {
public:
    using ScrollingTileSet::ScrollingTileSet;

    void selectedThumb(int poolIndex) override;
    void updatePanel(int poolIndex) override;
};

}  // namespace customerGame::models
