#pragma once

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The nine bubble kinds, each drawn from the bubble's art; a tap sends
// "changeBubbleStyle" with the kind number.
class ScrollingBubbleStyleSet : public ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;

    double getOffsetX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
};

}  // namespace customerGame::models
