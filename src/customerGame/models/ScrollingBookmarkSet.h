#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"
#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class Bitmap;
}

namespace customerGame::models {

// The saved outfits behind the save item ("save", or "disabled" right after
// a save), newest first, and in a scene "newest": the Tavi's own saved
// outfit. A tap saves the current outfit, loads a saved one, or (newest)
// loads the Tavi's stored record.
class ScrollingBookmarkSet : public ScrollingSet {
public:
    ScrollingBookmarkSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                         std::shared_ptr<Items> items, std::string gender, double selectedIndex = 0,
                         double workerID = -1, double hairColor = -1);

    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;

    std::string gender;
    double workerID = -1;
    double hairColor = -1;

private:
    // An outfit (none: the fallback outfit) on a mannequin, fitted to the thumb.
    std::shared_ptr<runtime::display::Bitmap> picture(std::optional<data::RecordObject> outfit) const;
};

}  // namespace customerGame::models
