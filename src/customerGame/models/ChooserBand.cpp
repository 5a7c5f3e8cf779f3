/*
 * Paints a container's background as one grey rectangle and clips the container to the same area;
 * a later call with a new size replaces both.
 */
#include "customerGame/models/ChooserBand.h"

#include <cstdint>

#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"

namespace customerGame::models {

namespace {
constexpr std::uint32_t kBandColor = 0xEFEFEF;
}

void ChooserBand::draw(runtime::display::Container& clip, double width, double height) {
    auto& g = clip.graphics();
    g.clear();
    g.beginFill(kBandColor, 1);
    g.drawRect(0, 0, width, height);
    g.endFill();
    clip.setClipRect(runtime::geom::Rectangle(0, 0, width, height));
}

}  // namespace customerGame::models
