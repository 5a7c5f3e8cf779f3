#pragma once

#include <functional>
#include <memory>

namespace runtime::display {
class DisplayObject;
}

namespace customerGame::models {

class ScrollingTileSet;

// The tile update that every concrete grid shares: a pool index outside the
// pool is logged and left as it is, an item index past the list hides the
// tile, and any other tile gets its item's picture, selected when it shows
// the selected item.
class TilePanel {
public:
    using Builder = std::function<std::shared_ptr<runtime::display::DisplayObject>(int itemIndex)>;

    TilePanel() = delete;

    // A square picture (a background, a scene's thumbnail) stands this far in
    // on the 93-unit tile, inside its rounded face and clear of the ring that
    // marks the selected tile.
    static constexpr double PICTURE_INSET = 6;
    static constexpr double PICTURE_SIZE = 81;

    static void update(ScrollingTileSet& grid, int poolIndex, const Builder& build);
};

}  // namespace customerGame::models
