#pragma once

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The tail positions one bubble kind allows, each drawn on a bubble of that
// kind; a tap sends "changeBubblePosition" with the position number.
class ScrollingBubbleTailSet : public ScrollingSet {
public:
    ScrollingBubbleTailSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                           std::shared_ptr<Items> items, double selectedIndex = 0, double bubbleType = 1);

    double getOffsetX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;

    double bubbleType = 1;
};

}  // namespace customerGame::models
