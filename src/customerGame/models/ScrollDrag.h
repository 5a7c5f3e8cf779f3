#pragma once

#include "runtime/events/PointerEvent.h"

namespace runtime::display {
class DisplayObject;
}

namespace customerGame::models {

// One finger dragging a row of thumbs along one axis, as the strips, the
// grids and the carousel do. The row follows the pointer that pressed, by
// the distance that pointer has travelled since the press; other fingers
// neither move the row nor end the drag.
class ScrollDrag {
public:
    enum class Axis { X, Y };

    explicit ScrollDrag(Axis axis) : axis(axis) {}

    // Starts following the pointer of `press` from the row position `rowAt`.
    // A press that is not a pointer event starts a drag that any pointer may move.
    void press(runtime::events::Event& press, const runtime::display::DisplayObject& space, double rowAt);

    // Whether `event` comes from the pointer being followed.
    bool follows(const runtime::events::PointerEvent& event) const {
        return pointerId < 0 || event.pointerId() == pointerId;
    }

    // Where the row goes for the pointer of `event`, held within [lo, hi].
    double rowFor(const runtime::events::PointerEvent& event, const runtime::display::DisplayObject& space, double lo,
                  double hi) const;

    // Samples a dragged row's speed, once a frame: the last step the row
    // made, kept through two still frames so that a finger pausing for a
    // moment before it lifts still flings.
    static void sampleSpeed(double rowAt, double& lastScroll, double& scrollSpeed, int& framesAtZero);

    // One frame of a free glide: the speed capped at `maxSpeed`, decayed,
    // and stopped once it has fallen to one unit or less.
    static double glide(double scrollSpeed, double maxSpeed, double decay);

private:
    double along(const runtime::events::PointerEvent& event, const runtime::display::DisplayObject& space) const;

    Axis axis;
    int pointerId = -1;
    double pressPointer = 0;
    double pressRow = 0;
};

}  // namespace customerGame::models
