/*
 * Carries a pointer's stage position and converts it on request into the space of a display node,
 * by default the one whose listeners run now.
 */
#include "runtime/events/PointerEvent.h"

#include "runtime/display/DisplayObject.h"

namespace runtime::events {

PointerEvent::PointerEvent(std::string type, int pointerId, double stageX, double stageY, bool primary,
                           bool buttonDown, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable),
      pointerId_(pointerId),
      stageX_(stageX),
      stageY_(stageY),
      primary_(primary),
      buttonDown_(buttonDown) {}

// Goes through the constructor rather than the copy constructor, so target, phase and stop flags
// start out unset.
std::unique_ptr<Event> PointerEvent::clone() const {
    return std::make_unique<PointerEvent>(type(), pointerId_, stageX_, stageY_, primary_, buttonDown_, bubbles(),
                                          cancelable());
}

geom::Point PointerEvent::localPoint() const {
    // Outside a delivery currentTarget is null, the cast gives null too, and the stage position is
    // returned.
    if (const auto* node = dynamic_cast<const display::DisplayObject*>(currentTarget())) return pointIn(*node);
    return {stageX_, stageY_};
}

geom::Point PointerEvent::pointIn(const display::DisplayObject& node) const {
    return node.globalToLocal({stageX_, stageY_});
}

}  // namespace runtime::events
