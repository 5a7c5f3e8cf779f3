#pragma once

#include <memory>

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display

namespace customerGame::models {

// One tile of a grid chooser: framed art (`scene_thumb`, or
// `filter_thumb_small` in the orange style) with frames normal, selected and
// gray, holding one content object that it owns. A tile without content is
// hidden entirely.
class ScrollingTile {
public:
    ScrollingTile(std::shared_ptr<runtime::display::Container> container, double x, double y,
                  bool useGrayBG = false, bool useOrangeBG = false);
    ~ScrollingTile();
    ScrollingTile(const ScrollingTile&) = delete;
    ScrollingTile& operator=(const ScrollingTile&) = delete;

    void setupTile();
    void updateContent(std::shared_ptr<runtime::display::DisplayObject> content, bool selected = false);
    void selectThumb();
    void deselectThumb();
    void destroy();

    // Moves the tile within the holder (keeps `x`, `y` and the clip together).
    void setY(double value);
    void setX(double value);

    std::shared_ptr<runtime::display::Clip> clip;
    std::shared_ptr<runtime::display::DisplayObject> content;
    std::shared_ptr<runtime::display::Container> container;
    double x = 0;
    double y = 0;
    bool isSelected = false;
    bool useGrayBG = false;
    bool useOrangeBG = false;
};

}  // namespace customerGame::models
