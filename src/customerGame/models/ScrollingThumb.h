#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace runtime::display {
class Bitmap;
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

    // The round pack badge's place in the box, in the box's units.
    struct Disc {
        double x, y, radius;
    };
    static Disc badgeDisc();
    // The scale, at most 1, at which `picture`, shrunk toward its top-left
    // corner where it stands in the box, leaves no part of itself under the
    // pack badge: 1 when it is clear as it is.
    static double scaleClearOfBadge(const runtime::display::Bitmap& picture);
    // A picture from `draw` (centre x, centre y, side of the box it is
    // fitted into), centred on (`centre`, `centre`) in a box of `fit`; when
    // it would reach under the badge, drawn again as much smaller toward its
    // top-left as keeps it clear.
    using PictureDraw = std::function<std::shared_ptr<runtime::display::Bitmap>(double, double, double)>;
    static std::shared_ptr<runtime::display::Bitmap> pictureClearOfBadge(const PictureDraw& draw, double centre,
                                                                         double fit);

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
