#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/RecordValue.h"
#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

class FigureThumb;

// The poses offered to the selected figure, each drawn on that figure: one
// render figure, built off screen for the strip's whole life, is re-posed
// for every thumb. A tap sends "changePose" with the frame number.
class ScrollingPoseSet : public ScrollingSet {
public:
    // `workerDataObj`: a Tavi's record object (none: a default Tavi) or, with
    // a roster id in `customerType`, the customer's style.
    ScrollingPoseSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                     std::shared_ptr<Items> items, double selectedIndex = 0,
                     data::RecordValue workerDataObj = nullptr, std::optional<std::string> customerType = std::nullopt);
    ~ScrollingPoseSet() override;

    double getOffsetX() override;
    double getOffsetRightX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
    void destroy() override;

    data::RecordValue workerDataObj;
    std::optional<std::string> customerType;
    std::unique_ptr<FigureThumb> renderTavi;
};

}  // namespace customerGame::models
