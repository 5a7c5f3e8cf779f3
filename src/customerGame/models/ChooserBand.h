#pragma once

namespace runtime::display {
class Container;
}

namespace customerGame::models {

// The band of a strip or the area of a grid: an opaque rectangle from the
// container's origin that takes the chooser's presses, and the only place
// its scrolling row shows (the container clips to it), so an item passing
// an edge is cut there instead of showing under what stands beside it.
struct ChooserBand {
    static void draw(runtime::display::Container& clip, double width, double height);
};

}  // namespace customerGame::models
