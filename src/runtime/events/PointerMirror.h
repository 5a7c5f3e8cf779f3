#pragma once

#include <functional>

namespace runtime::events {

// Desktop stand-in for two-finger gestures. Turns the mouse into touch
// points: the mouse is touch point MOUSE_ID; while Ctrl is held during a drag
// a second point, MIRROR_ID, is down at the mirror image of the mouse about
// the press point, so dragging away from the press point spreads two fingers
// apart and circling it turns them.
//
// The second point lands once the mouse is START_DISTANCE pixels from the
// press point (two fingers never land on the same spot), lifts when Ctrl is
// let go, and lifts before the mouse point when the button is released.
class PointerMirror {
public:
    enum class Phase { DOWN, MOVE, UP };
    using Sink = std::function<void(Phase phase, int pointerId, double x, double y)>;

    static constexpr int MOUSE_ID = 0;
    static constexpr int MIRROR_ID = 1;
    static constexpr double START_DISTANCE = 8;

    explicit PointerMirror(Sink sink) : out(std::move(sink)) {}

    void mouseDown(double x, double y, bool ctrl);
    // A move with or without the button held.
    void mouseMove(double x, double y, bool ctrl);
    void mouseUp(double x, double y);
    // Ctrl pressed or released without the mouse moving.
    void ctrlChanged(bool ctrl);

    bool buttonDown() const { return pressed; }
    bool mirrorDown() const { return mirrored; }
    double mouseX() const { return lastX; }
    double mouseY() const { return lastY; }
    double mirrorX() const { return 2 * pressX - lastX; }
    double mirrorY() const { return 2 * pressY - lastY; }

private:
    void updateMirror(bool ctrl);

    Sink out;
    bool pressed = false;
    bool mirrored = false;
    double pressX = 0, pressY = 0;
    double lastX = 0, lastY = 0;
};

}  // namespace runtime::events
