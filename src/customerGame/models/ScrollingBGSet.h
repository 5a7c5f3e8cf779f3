#pragma once

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The background categories: outside, inside, patterns and one per customer
// pack. A tap asks for that category's background grid ("showScroller").
// A highlighted pack opens with its thumb first; the built-in three open at
// the left end.
class ScrollingBGSet : public ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;

    double adjustStartingIndex(double index) override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
};

}  // namespace customerGame::models
