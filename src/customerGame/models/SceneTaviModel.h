#pragma once

// Shared by the SceneTavi sources: the customer model joins the build on its
// own schedule, so the figure's customer path compiles only where the model
// exists; without it a customer figure stays without a model.

#if __has_include("customerGame/models/Customer.h")
#include "customerGame/models/Customer.h"
#define MW_SCENE_CUSTOMER 1
#else
#define MW_SCENE_CUSTOMER 0
#endif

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
