/*
 * Fills one pool slot of a strip: `panelIndexes` says which item the slot stands for, `build`
 * makes that item's content, and the slot's thumb takes it.
 */
#include "customerGame/models/StripPanel.h"

#include <string>

#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "runtime/display/DisplayObject.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

void StripPanel::update(ScrollingSet& strip, int slot, const Builder& build, const std::function<bool()>& drawable) {
    if (strip.thumbs.empty() || slot < 0 || slot >= static_cast<int>(strip.thumbs.size())) {
        wendmoor::api::utils::Tracer::error("COULDN'T UPDATE PANEL " + std::to_string(slot));
        return;
    }
    auto thumb = strip.thumbs[static_cast<std::size_t>(slot)];
    const int i = strip.panelIndexes[static_cast<std::size_t>(slot)];
    // `drawable` is asked only for an index inside the list, and `build` runs only after both
    // tests pass, so builders need no range check of their own.
    if (i < 0 || i >= strip.itemCount() || (drawable && !drawable())) {
        thumb->updateContent(nullptr, i, false);
        return;
    }
    Content content = build(i);
    thumb->updateContent(content.picture, i, content.mayHighlight && i == strip.selectedPanelIndex, content.packKey);
}

}  // namespace customerGame::models
