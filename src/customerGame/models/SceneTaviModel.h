#pragma once

// Helpers shared by the SceneTavi sources: angles and the two stacking
// places inside a holder.

#include "customerGame/models/Customer.h"

#include <cmath>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace customerGame::models::scene_tavi {

constexpr double PI = 3.14159265358979323846;
inline double rads(double degrees) { return degrees * PI / 180; }
inline double degs(double radians) { return radians * 180 / PI; }

// Appended as the holder's last child: drawn over the hand art.
inline void onTop(runtime::display::Container& holder, const std::shared_ptr<runtime::display::Clip>& c) {
    holder.addChild(c);
}
// Inserted at index 0: under the holder's own art (fingers close over it).
inline void behind(runtime::display::Container& holder, const std::shared_ptr<runtime::display::Clip>& c) {
    holder.addChildAt(c, 0);
}
inline bool childOf(const runtime::display::DisplayObject* c, const runtime::display::Container* holder) {
    return c && holder && c->parent() == holder;
}
inline runtime::display::Clip* namedChild(const runtime::display::Clip& c, const char* name) {
    auto child = c.getChildByName(name);
    return child ? child->asClip() : nullptr;
}

}  // namespace customerGame::models::scene_tavi
