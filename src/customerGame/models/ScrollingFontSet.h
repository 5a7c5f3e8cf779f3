#pragma once

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The bubble fonts. Thumbs follow the item's place in the list (the
// catalogue's three fonts in their order), not its name; a tap sends
// "changeFont" with the family name.
class ScrollingFontSet : public ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;

    double getOffsetX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
};

}  // namespace customerGame::models
