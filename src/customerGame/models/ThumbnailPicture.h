#pragma once

#include <memory>

#include "runtime/geom/Rectangle.h"

namespace runtime::display {
class Bitmap;
class DisplayObject;
}  // namespace runtime::display

namespace customerGame::models {

// Off-screen thumbnails of the choosers: a display object drawn once into a
// transparent, smoothed picture at device density and shown at the inverse
// scale, so a thumb costs one bitmap on screen however complex its source.
class ThumbnailPicture {
public:
    ThumbnailPicture() = delete;

    // A picture of ceil(box x density) pixels square, every pixel transparent,
    // with `source` drawn into it (its own transform, parent and visibility
    // play no part) through a uniform `scale` (design units per source unit)
    // and moved so that the source's own point (0, 0) lands at (dx, dy) in
    // design units. The bitmap comes back at scale 1 / density, covering the
    // box. A density that is not positive counts as 1.
    static std::shared_ptr<runtime::display::Bitmap> draw(const runtime::display::DisplayObject& source,
                                                          double density, double box, double scale, double dx,
                                                          double dy);

    // A figure centred by its own bounds in the box at the given scale.
    static std::shared_ptr<runtime::display::Bitmap> centred(const runtime::display::DisplayObject& source,
                                                             double density, double box, double scale);

    // A figure fitted to the part `area` of the box (design units from the
    // box's corner), as the strips fit every picture: its longer side
    // spans the area and it stands in the area's middle, so each figure fills
    // its thumb whatever its size in a scene.
    static std::shared_ptr<runtime::display::Bitmap> fitted(const runtime::display::DisplayObject& source,
                                                            double density, double box,
                                                            const runtime::geom::Rectangle& area);
    // The same over the whole box less `margin` on every side: a strip
    // thumb's figure fits 52 of its 57 units, as its other pictures do.
    static std::shared_ptr<runtime::display::Bitmap> fitted(const runtime::display::DisplayObject& source,
                                                            double density, double box, double margin = STRIP_MARGIN);
    static constexpr double STRIP_MARGIN = 2.5;
};

}  // namespace customerGame::models
