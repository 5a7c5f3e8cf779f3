#pragma once

#include <memory>

#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class Clip;
}

namespace customerGame::models {

// A no-prop item (null) and the props that pass the menu's prop filter,
// each drawn from its own art fitted to the thumb, pack props with their
// pack badge; a tap sends "changeProp" with the key, or none for no prop.
class ScrollingPropSet : public ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;

    double getOffsetRightX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;

    // The thumb picture of a prop key (none or empty: the no-prop art).
    static std::shared_ptr<runtime::display::Clip> propThumb(const std::string& sku);
};

}  // namespace customerGame::models
