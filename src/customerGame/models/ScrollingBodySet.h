#pragma once

#include <memory>
#include <string>

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::models {

// One body option list of the body menu: hair styles, bangs and facial hair
// (SKUs), skin, hair and eye colours (RGB numbers), eye styles ("1".."21")
// or freckle patterns ("0".."13", 0 = none). A tap sends the value as text
// under the list's body type. For eye styles the owner passes the Tavi's
// default eye expression in `gender`: the eyes are drawn on that frame.
class ScrollingBodySet : public ScrollingSet {
public:
    ScrollingBodySet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                     std::shared_ptr<Items> items, std::string gender, std::string bodyType, double hairColor,
                     double selectedIndex = 0);

    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;

    std::string gender;
    std::string bodyType;
    double hairColor = 0;
};

}  // namespace customerGame::models
