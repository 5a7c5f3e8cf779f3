#pragma once

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The categories of figures that can join a scene: the user's own Tavis
// ("mine") and each customer pack. A tap asks for that category's figure
// grid ("showScroller").
class ScrollingCharacterSet : public ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;

    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
};

}  // namespace customerGame::models
