#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class Clip;
}

namespace customerGame::models {

// The item-type filter button that the clothes menu and the scene menu show
// at the right end of their strip row, in the 36 units the strip leaves
// free there.
struct FilterButton {
    static constexpr double WIDTH = 36;
    static constexpr double ROW_Y = 35;

    // Shows the button unfiltered (frame 1, its funnel), or filtered (frame
    // 2) with the filter's own icon fitted inside its face in place of any
    // icon it showed; `icon` holds the icon on show, or none.
    static void show(runtime::display::Clip& button, std::shared_ptr<runtime::display::Clip>& icon,
                     const std::string& filterKey, bool filtered);
};

}  // namespace customerGame::models
