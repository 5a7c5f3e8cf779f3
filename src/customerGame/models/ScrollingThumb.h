#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/ClothingData.h"

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display

namespace customerGame::models {

// One panel of a strip chooser: the 57-unit box, its selection frame, one
// content object and an optional pack badge. The thumb owns its content and
// badge: replacing or destroying them releases a picture's pixels, destroys
// an external clip and detaches whatever it was.
class ScrollingThumb {
public:
    ScrollingThumb(std::shared_ptr<runtime::display::Container> container, double x, double y,
                   std::shared_ptr<runtime::display::DisplayObject> content = nullptr, double index = -1,
                   bool selected = false);
    ~ScrollingThumb();
    ScrollingThumb(const ScrollingThumb&) = delete;
    ScrollingThumb& operator=(const ScrollingThumb&) = delete;

    // Shows `content` (none leaves the box empty); an index of -1 keeps the
    // current one; a pack key adds the badge stopped on that pack's frame.
    void updateContent(std::shared_ptr<runtime::display::DisplayObject> content, double index = -1,
                       bool selected = false, const std::optional<std::string>& packKey = std::nullopt);
    void selectThumb();
    void deselectThumb();
    void destroy();

    // Moves the box within the holder (keeps `x` and the clip together).
    void setX(double value);

    // Where the round pack badge covers the box, in the box's units.
    static data::ClothingData::KeepOut badgeDisc();

    std::shared_ptr<runtime::display::Clip> clip;
    std::shared_ptr<runtime::display::Clip> selectionClip;
    std::shared_ptr<runtime::display::DisplayObject> content;
    std::shared_ptr<runtime::display::Container> container;
    double index = -1;
    double x = 0;
    double y = 0;
    bool isSelected = false;
    std::shared_ptr<runtime::display::Clip> themeClip;

private:
    void releaseContent();
    void releaseBadge();
};

}  // namespace customerGame::models
