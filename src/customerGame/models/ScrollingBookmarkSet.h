#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"
#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class Bitmap;
}
namespace customerGame::data {
class WorkerData;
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
                         double workerID = -1, double hairColor = -1, const data::WorkerData* wearer = nullptr);

    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;

    std::string gender;
    double workerID = -1;
    double hairColor = -1;
    // The Tavi being dressed, whom the saved outfits are shown on (none: on
    // the mannequin). Not owned: the menu's record outlives the strip.
    const data::WorkerData* wearer = nullptr;

private:
    // An outfit (none: the fallback outfit) on the wearer, or else on a
    // mannequin, fitted to the thumb.
    std::shared_ptr<runtime::display::Bitmap> picture(std::optional<data::RecordObject> outfit,
                                                      const data::WorkerData* on) const;
};

}  // namespace customerGame::models
