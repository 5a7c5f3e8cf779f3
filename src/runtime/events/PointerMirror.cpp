/*
 * Keeps the press point and the last mouse position and sends the mouse and mirror points derived
 * from them to the sink; presses, drags and Ctrl changes meet in updateMirror, which lands or
 * lifts the second point.
 */
#include "runtime/events/PointerMirror.h"

#include <cmath>

namespace runtime::events {

void PointerMirror::mouseDown(double x, double y, bool ctrl) {
    if (pressed) mouseUp(lastX, lastY);  // a lost release: end the old press first
    pressed = true;
    pressX = lastX = x;
    pressY = lastY = y;
    out(Phase::DOWN, MOUSE_ID, x, y);
    updateMirror(ctrl);
}

void PointerMirror::mouseMove(double x, double y, bool ctrl) {
    lastX = x;
    lastY = y;
    out(Phase::MOVE, MOUSE_ID, x, y);
    if (!pressed) return;
    // Once Ctrl is let go no mirror move is sent; updateMirror lifts the point at its new position
    // instead.
    if (mirrored && ctrl) out(Phase::MOVE, MIRROR_ID, mirrorX(), mirrorY());
    updateMirror(ctrl);
}

void PointerMirror::mouseUp(double x, double y) {
    if (!pressed) return;
    lastX = x;
    lastY = y;
    if (mirrored) {
        mirrored = false;
        out(Phase::UP, MIRROR_ID, mirrorX(), mirrorY());
    }
    pressed = false;
    out(Phase::UP, MOUSE_ID, x, y);
}

void PointerMirror::ctrlChanged(bool ctrl) {
    if (pressed) updateMirror(ctrl);
}

// Press at (100, 100), mouse at (110, 95): the distance is about 11.2, so with Ctrl held the
// mirror lands at (90, 105).
void PointerMirror::updateMirror(bool ctrl) {
    if (mirrored && !ctrl) {
        mirrored = false;
        out(Phase::UP, MIRROR_ID, mirrorX(), mirrorY());
    } else if (!mirrored && ctrl && std::hypot(lastX - pressX, lastY - pressY) >= START_DISTANCE) {
        mirrored = true;
        out(Phase::DOWN, MIRROR_ID, mirrorX(), mirrorY());
    }
}

}  // namespace runtime::events
