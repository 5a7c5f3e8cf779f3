#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

class FigureThumb;

// The outfit styles of the selected customer, each drawn on that customer
// (one render figure restyled per thumb, on its rig's first frame). A tap
// sends "changeCustomerStyle" with the style number.
class ScrollingCustomerStyleSet : public ScrollingSet {
public:
    ScrollingCustomerStyleSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                              std::shared_ptr<Items> items, double selectedIndex = 0,
                              std::optional<std::string> customerType = std::nullopt);
    ~ScrollingCustomerStyleSet() override;

    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
    void destroy() override;

    std::optional<std::string> customerType;
    std::unique_ptr<FigureThumb> renderTavi;
};

}  // namespace customerGame::models
