#pragma once

#include <memory>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display

namespace customerGame::models {

// The scroll bar of the strips, the grids and the carousel: a stretched
// middle between two round caps, `width` units long, lying along x. It
// takes no presses.
struct ScrollBarArt {
    std::shared_ptr<runtime::display::Container> bar;
    std::shared_ptr<runtime::display::Clip> left;
    std::shared_ptr<runtime::display::Clip> right;
    std::shared_ptr<runtime::display::Clip> middle;

    static ScrollBarArt make(double width);
};

}  // namespace customerGame::models
