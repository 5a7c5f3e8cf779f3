#pragma once

#include <map>
#include <memory>

#include "runtime/events/EventDispatcher.h"
#include "runtime/events/PointerEvent.h"

namespace runtime::display {
class DisplayObject;
}

namespace runtime::events {

// Turns touch points (down, move, up in stage pixels, each with an id) into
// PointerEvents on the display tree.
//
// Targeting runs front to back over the drawn shapes: an invisible node
// never hits; a node with mouseEnabled off is not a target itself but its
// children can be; a node with mouseChildren off is the target for any hit
// in its subtree (and nothing in it is one when its own flag is off too).
// Alpha and colour play no part, so a fully transparent hit area works. A
// point over nothing goes to the root.
//
// The capture node (the game module's node) receives every release and,
// while that pointer is down, every move, wherever the point is, also
// outside all children and outside the window, and also when a listener
// nearer the target stopped the event: drags end there. It gets each event
// once: through bubbling when it lies on the target's path, else directly
// (with itself as target, without bubbling).
class PointerRouter {
public:
    explicit PointerRouter(std::shared_ptr<display::DisplayObject> root);
    ~PointerRouter();

    // The router made most recently that still exists (the backend's), or
    // null. The application names its capture node through it:
    //     if (auto* router = PointerRouter::current()) router->setCaptureNode(gameNode);
    static PointerRouter* current();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void setRoot(std::shared_ptr<display::DisplayObject> root);
    void setCaptureNode(const std::shared_ptr<display::DisplayObject>& node);
    std::shared_ptr<display::DisplayObject> captureNode() const { return capture_.lock(); }

    void pointerDown(int pointerId, double stageX, double stageY);
    void pointerMove(int pointerId, double stageX, double stageY);
    void pointerUp(int pointerId, double stageX, double stageY);
    // Releases every pressed pointer where it was last seen (the window lost
    // the pointer: a drag must still end).
    void releaseAll();

    bool isDown(int pointerId) const { return pressed_.count(pointerId) != 0; }
    int pressedCount() const { return static_cast<int>(pressed_.size()); }

    // The node a press at a root-space point goes to, or null when nothing
    // under `root` takes it.
    static std::shared_ptr<display::DisplayObject> targetAt(display::DisplayObject& root, double x, double y);

    // Whether a visible part of `node`'s drawn content covers the root-space
    // point, whatever the pointer flags say (figure picking). An invisible
    // node, or one under an invisible ancestor, is never hit, nor a point an
    // ancestor clips off.
    static bool hitTest(const display::DisplayObject& node, double x, double y);

private:
    struct Press {
        double x = 0;
        double y = 0;
        bool primary = false;
    };

    void deliver(const std::string& type, int pointerId, double x, double y, bool primary, bool down,
                 bool toCapture);
    void watchCapture(bool on);

    std::shared_ptr<display::DisplayObject> root_;
    std::weak_ptr<display::DisplayObject> capture_;
    EventDispatcher::ListenerId watchUp_ = 0;
    EventDispatcher::ListenerId watchMove_ = 0;
    bool* captureReached_ = nullptr;
    std::map<int, Press> pressed_;
    int primaryId_ = -1;
    PointerRouter* previous_ = nullptr;
};

}  // namespace runtime::events
