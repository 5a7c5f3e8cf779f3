/*
 * Fills one pooled tile of a grid: the tile's entry in `panelIndexes` picks the item, and `build`
 * is called only when that item is in the list.
 */
#include "customerGame/models/TilePanel.h"

#include <string>

#include "customerGame/models/ScrollingTile.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "runtime/display/DisplayObject.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

void TilePanel::update(ScrollingTileSet& grid, int poolIndex, const Builder& build) {
    if (grid.thumbs.empty() || poolIndex < 0 || poolIndex >= static_cast<int>(grid.thumbs.size())) {
        wendmoor::api::utils::Tracer::error("COULDN'T UPDATE PANEL " + std::to_string(poolIndex));
        return;
    }
    auto tile = grid.thumbs[static_cast<std::size_t>(poolIndex)];
    // Only `thumbs` was range-checked, so `panelIndexes` must have an entry for each tile.
    const int k = grid.panelIndexes[static_cast<std::size_t>(poolIndex)];
    if (k < 0 || k >= grid.itemCount()) {
        tile->updateContent(nullptr);
        return;
    }
    // `selectedPanelIndex` is a double, so a fractional value matches no tile.
    tile->updateContent(build(k), k == grid.selectedPanelIndex);
}

}  // namespace customerGame::models
