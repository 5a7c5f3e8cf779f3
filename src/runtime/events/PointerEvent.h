#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/geom/Point.h"

namespace runtime::display {
class DisplayObject;
}

namespace runtime::events {

// A touch point going down, moving or going up. The mouse is touch point 0;
// fingers and the Ctrl-drag mirror point have their own ids (see
// PointerMirror and the window backend). Positions are in stage pixels.
//
// Pointer events bubble from the node under the point to the root and are
// cancelable. localX / localY are in the space of the node whose listeners
// run now (currentTarget), so a listener on a container reads the position
// in that container's own coordinates whichever child was hit.
class PointerEvent : public Event {
public:
    static inline const std::string POINTER_DOWN = "pointerDown";
    static inline const std::string POINTER_MOVE = "pointerMove";
    static inline const std::string POINTER_UP = "pointerUp";

    PointerEvent(std::string type, int pointerId, double stageX, double stageY, bool primary = true,
                 bool buttonDown = false, bool bubbles = true, bool cancelable = true);

    std::unique_ptr<Event> clone() const override;

    int pointerId() const { return pointerId_; }
    // The mouse, or the first finger of a touch gesture.
    bool isPrimaryPointer() const { return primary_; }
    // Whether the pointer is pressed (true for down and for moves of a pressed pointer).
    bool buttonDown() const { return buttonDown_; }

    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    // The position in the current target's coordinates (the stage position
    // when the current target is not a display node).
    double localX() const { return localPoint().x; }
    double localY() const { return localPoint().y; }
    geom::Point localPoint() const;
    // The position in any node's coordinates.
    geom::Point pointIn(const display::DisplayObject& node) const;

private:
    int pointerId_;
    double stageX_;
    double stageY_;
    bool primary_;
    bool buttonDown_;
};

}  // namespace runtime::events
