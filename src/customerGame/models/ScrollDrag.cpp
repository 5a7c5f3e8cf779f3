/*
 * Turns pointer positions into row positions, and supplies the speed and panel recycling
 * arithmetic for scrolling rows. A press stores the starting values that every later rowFor call
 * measures from, so it must come first. rowFor doesn't check whose pointer it is given; that is
 * what follows() is for. The static helpers hold no state, and the caller keeps the speed values
 * between frames.
 */
#include "customerGame/models/ScrollDrag.h"

#include <algorithm>
#include <cmath>


namespace customerGame::models {

using runtime::display::DisplayObject;
using runtime::events::Event;
using runtime::events::PointerEvent;

double ScrollDrag::along(const PointerEvent& event, const DisplayObject& space) const {
    const auto at = event.pointIn(space);
    return axis == Axis::X ? at.x : at.y;
}

void ScrollDrag::press(Event& press, const DisplayObject& space, double rowAt) {
    const auto* pointer = dynamic_cast<PointerEvent*>(&press);
    pointerId = pointer ? pointer->pointerId() : -1;
    pressPoint = pointer ? pointer->pointIn(space) : runtime::geom::Point{};
    pressPointer = pointer ? along(*pointer, space) : 0;
    pressRow = rowAt;
    farthest = 0;
}

void ScrollDrag::noteTravel(const PointerEvent& event, const DisplayObject& space) {
    // Keeping the maximum means that a finger which strays and comes back still doesn't count as a
    // tap.
    farthest = std::max(farthest, runtime::geom::Point::distance(event.pointIn(space), pressPoint));
}

double ScrollDrag::rowFor(const PointerEvent& event, const DisplayObject& space, double lo, double hi) {
    // Without a pointer press there is no press point to measure from.
    if (pointerId >= 0) noteTravel(event, space);
    // With the row at 100, a press at 40 and the pointer now at 70, the row goes to 130, or to 120
    // if that is hi. lo must not exceed hi.
    return std::clamp(pressRow + along(event, space) - pressPointer, lo, hi);
}

void ScrollDrag::sampleSpeed(double rowAt, double& lastScroll, double& scrollSpeed, int& framesAtZero) {
    const double step = rowAt - lastScroll;
    // After a moving frame, three still frames only raise the counter and keep the speed; the
    // fourth in a row sets it to 0.
    if (step != 0 || framesAtZero > 2) {
        lastScroll = rowAt;
        scrollSpeed = step;
        framesAtZero = 0;
    } else {
        ++framesAtZero;
    }
}

double ScrollDrag::glide(double scrollSpeed, double maxSpeed, double decay) {
    const double speed = std::clamp(scrollSpeed, -maxSpeed, maxSpeed) * decay;
    return std::abs(speed) <= 1 ? 0 : speed;
}

int ScrollDrag::poolJumps(double at, double visible, double spacing, double jump, double direction, bool force) {
    // A pool without length would keep the loops below from ending.
    if (jump <= 0) return 0;
    int jumps = 0;
    // With at 950, visible 400 and jump 300, the panel passes 650 and stops at 350, giving 2.
    // Going the other way, at -130 with spacing 100 gives -1 and lands on 170.
    if (direction > 0 || force) {
        while (at - jumps * jump >= visible) ++jumps;
    } else if (direction < 0) {
        while (at - jumps * jump <= -spacing) --jumps;
    }
    return jumps;
}

}  // namespace customerGame::models
