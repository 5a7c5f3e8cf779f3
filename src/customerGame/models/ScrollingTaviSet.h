#pragma once

#include <memory>

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// The figures placed in a scene, each drawn standing in the outfit it wears
// there: a Tavi's workerID (a number) with its scene record string in
// `clothingArray`, or a customer's roster id with its style number. A tap
// sends "selectTavi" with the item as text.
class ScrollingTaviSet : public ScrollingSet {
public:
    ScrollingTaviSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                     std::shared_ptr<Items> items, double selectedIndex = 0,
                     std::shared_ptr<Items> clothingArray = nullptr);

    void setupScreen() override;
    double getOffsetX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
    void destroy() override;

    std::shared_ptr<Items> clothingArray;
};

}  // namespace customerGame::models
