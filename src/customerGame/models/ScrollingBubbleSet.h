#pragma once

#include <memory>
#include <vector>

#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class DisplayObject;
}

namespace customerGame::models {

// The bubbles placed in a scene, each drawn upright from its live clip with
// its text and tail, to pick the one to edit; a tap sends "selectBubble"
// with the bubble's identifier. The clips belong to the scene.
class ScrollingBubbleSet : public ScrollingSet {
public:
    using ClipList = std::vector<std::shared_ptr<runtime::display::DisplayObject>>;

    ScrollingBubbleSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                       std::shared_ptr<Items> items, double selectedIndex = 0,
                       std::shared_ptr<ClipList> clipArray = nullptr);

    double getOffsetX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
    void destroy() override;

    std::shared_ptr<ClipList> clipArray;
};

}  // namespace customerGame::models
