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

    // An outfit's garments on a small mannequin figure, fitted into 52 by 52
    // around (28, 28) and drawn at device resolution; no outfit draws the
    // plain fallback outfit. Hair is never drawn; `hairColor` below 0 keeps
    // the record's own.
    static std::shared_ptr<runtime::display::Bitmap> outfitPicture(core::GameModule* gameObj,
                                                                   std::optional<data::RecordObject> outfit,
                                                                   const std::string& gender, double hairColor);

    std::string gender;
    double workerID = -1;
    double hairColor = -1;
};

}  // namespace customerGame::models
