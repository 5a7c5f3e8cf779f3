#pragma once

#include <vector>

#include "runtime/events/PointerEvent.h"
#include "runtime/geom/Point.h"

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

    // Where the row goes for the pointer of `event`, held within [lo, hi];
    // also notes how far the pointer has strayed from where it pressed.
    double rowFor(const runtime::events::PointerEvent& event, const runtime::display::DisplayObject& space, double lo,
                  double hi);

    // Whether the press has stayed within `tapDistance` of where it began
    // (in the press's space, either way), however little the row could
    // move: only such a press picks an item. A drag against a bound, where
    // the row stands still, is not a tap.
    bool staysATap(double tapDistance) const { return farthest < tapDistance; }

    // Samples a dragged row's speed, once a frame: the last step the row
    // made, kept through two still frames so that a finger pausing for a
    // moment before it lifts still flings.
    static void sampleSpeed(double rowAt, double& lastScroll, double& scrollSpeed, int& framesAtZero);

    // One frame of a free glide: the speed capped at `maxSpeed`, decayed,
    // and stopped once it has fallen to one unit or less.
    static double glide(double scrollSpeed, double maxSpeed, double decay);

    // Recycling a pool of panels that is `jump` long: how many pool lengths a
    // panel whose leading edge stands at `at` (the row's offset included) must
    // move back to stay in the run that covers the view, given the way the
    // row moves (`direction`'s sign). Moving toward higher positions (or
    // `force`), a panel at or past `visible` goes back by whole pools (a
    // positive count); moving the other way, one at or before `-spacing`
    // goes forward (a negative count). 0: the panel stays.
    static int poolJumps(double at, double visible, double spacing, double jump, double direction, bool force);

    // Visits a pool ordered by position from the end the row moves toward:
    // from the last when `direction` is positive, else from the first.
    template <class Entry, class Visit>
    static void visitFromLeadingEnd(const std::vector<Entry>& order, double direction, Visit visit) {
        if (direction > 0) {
            for (auto it = order.rbegin(); it != order.rend(); ++it) visit(*it);
        } else {
            for (const auto& entry : order) visit(entry);
        }
    }

private:
    double along(const runtime::events::PointerEvent& event, const runtime::display::DisplayObject& space) const;
    void noteTravel(const runtime::events::PointerEvent& event, const runtime::display::DisplayObject& space);

    Axis axis;
    int pointerId = -1;
    double pressPointer = 0;
    double pressRow = 0;
    runtime::geom::Point pressPoint;
    double farthest = 0;
};

}  // namespace customerGame::models
