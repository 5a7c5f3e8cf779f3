/*
 * Finds the node under a touch point and sends it a bubbling PointerEvent, while tracking which
 * pointers are down and which of them is primary. The three pointer calls update that state first
 * and then go through deliver, so listeners already see the new state. For releases and pressed
 * moves, deliver also makes sure the capture node is served: watcher listeners on that node set a
 * flag when bubbling gets there, and a direct event follows if the flag stays unset.
 */
#include "runtime/events/PointerRouter.h"

#include <climits>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime::events {

namespace {

using display::DisplayObject;

// Searches depth first for the topmost node that takes the point, given in the node's own space.
// Each level maps the point through the inverse of the child's matrix, so a child moved by (50, 0)
// sees (60, 10) as (10, 10).
std::shared_ptr<DisplayObject> findTarget(DisplayObject& node, const geom::Point& local) {
    if (!node.visible()) return nullptr;
    display::Container* container = node.asContainer();
    if (!container) {
        return node.mouseEnabled() && node.hitTestLocal(local) ? node.sharedFromThis() : nullptr;
    }
    if (!container->showsAt(local)) return nullptr;
    if (!node.mouseChildren()) {
        return node.mouseEnabled() && node.hitTestLocal(local) ? node.sharedFromThis() : nullptr;
    }
    const auto& children = container->children();
    // Later children are drawn on top, so they are asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DisplayObject& child = **it;
        // A child scaled to zero has no inverse matrix and covers no area, so it is passed over.
        if (!child.visible() || !child.matrix().isInvertible()) continue;
        if (auto hit = findTarget(child, child.matrix().inverted().transformPoint(local))) return hit;
    }
    // The container's own drawing lies below its children.
    if (node.mouseEnabled() && container->hasGraphics() && container->graphics().hitTest(local)) {
        return node.sharedFromThis();
    }
    return nullptr;
}

}  // namespace

namespace {
PointerRouter* currentRouter = nullptr;
}

// Routers form a stack through previous_: the newest is current, and its destruction brings back
// the one before it.
PointerRouter::PointerRouter(std::shared_ptr<display::DisplayObject> root)
    : root_(std::move(root)), previous_(currentRouter) {
    currentRouter = this;
}

PointerRouter::~PointerRouter() {
    // The watcher listeners hold a raw pointer to this router, so they must leave the capture node
    // before the router is gone.
    watchCapture(false);
    if (currentRouter == this) currentRouter = previous_;
}

PointerRouter* PointerRouter::current() { return currentRouter; }

void PointerRouter::setRoot(std::shared_ptr<display::DisplayObject> root) { root_ = std::move(root); }

void PointerRouter::setCaptureNode(const std::shared_ptr<display::DisplayObject>& node) {
    // The stored ids belong to the old node, so they are removed there before capture_ changes. A
    // null node just ends capturing.
    watchCapture(false);
    capture_ = node;
    watchCapture(true);
}

// A listener of the router's own, run first on the capture node, tells the
// router that bubbling reached it.
void PointerRouter::watchCapture(bool on) {
    auto node = capture_.lock();
    if (!node) return;
    if (on) {
        auto mark = [this](Event&) {
            if (captureReached_) *captureReached_ = true;
        };
        // The top priority lets the mark be set before ordinary listeners on the node can stop the
        // event.
        watchUp_ = node->addEventListener(PointerEvent::POINTER_UP, mark, false, INT_MAX);
        watchMove_ = node->addEventListener(PointerEvent::POINTER_MOVE, mark, false, INT_MAX);
    } else {
        node->removeEventListener(PointerEvent::POINTER_UP, watchUp_);
        node->removeEventListener(PointerEvent::POINTER_MOVE, watchMove_);
    }
}

std::shared_ptr<display::DisplayObject> PointerRouter::targetAt(display::DisplayObject& root, double x, double y) {
    if (!root.matrix().isInvertible()) return nullptr;
    return findTarget(root, root.matrix().inverted().transformPoint({x, y}));
}

// Walks from the node up to the root, checking visibility at each step and the clip rectangle of
// each ancestor in that ancestor's own space, before testing the drawn shape itself.
bool PointerRouter::hitTest(const display::DisplayObject& node, double x, double y) {
    for (const DisplayObject* p = &node; p; p = p->parent()) {
        if (!p->visible()) return false;
        // What an ancestor clips off takes no press.
        const display::Container* container = p->asContainer();
        if (p != &node && container && container->clipRect()) {
            const geom::Matrix m = p->concatenatedMatrix();
            if (!m.isInvertible() || !container->showsAt(m.inverted().transformPoint({x, y}))) return false;
        }
    }
    return node.hitTestPoint(x, y, true);
}

void PointerRouter::pointerDown(int pointerId, double x, double y) {
    if (isDown(pointerId)) pointerUp(pointerId, x, y);  // a lost release: end the old press first
    // Only a press made while no other pointer is down is primary. If fingers 1 and 2 are down and
    // 1 lifts, a new finger 3 is not primary, since 2 is still down.
    const bool primary = pressed_.empty();
    if (primary) primaryId_ = pointerId;
    pressed_[pointerId] = {x, y, primary};
    deliver(PointerEvent::POINTER_DOWN, pointerId, x, y, primary, true, false);
}

void PointerRouter::pointerMove(int pointerId, double x, double y) {
    auto found = pressed_.find(pointerId);
    const bool down = found != pressed_.end();
    if (down) {
        found->second.x = x;
        found->second.y = y;
    }
    // A pressed pointer keeps the flag from its press; a hovering one is primary while nothing is
    // pressed.
    const bool primary = down ? found->second.primary : (pressed_.empty() || pointerId == primaryId_);
    deliver(PointerEvent::POINTER_MOVE, pointerId, x, y, primary, down, down);
}

void PointerRouter::pointerUp(int pointerId, double x, double y) {
    auto found = pressed_.find(pointerId);
    const bool primary = found != pressed_.end() ? found->second.primary : pressed_.empty();
    // Erased before delivery, so isDown is already false for the listeners; primary was read above
    // because the entry is gone from here on.
    if (found != pressed_.end()) pressed_.erase(found);
    if (pointerId == primaryId_) primaryId_ = -1;
    deliver(PointerEvent::POINTER_UP, pointerId, x, y, primary, false, true);
}

void PointerRouter::releaseAll() {
    while (!pressed_.empty()) {
        // A copy, since pointerUp erases the entry. Starting again from begin() each time stays
        // valid even when listeners change the map.
        const auto [id, press] = *pressed_.begin();
        pointerUp(id, press.x, press.y);
    }
}

void PointerRouter::deliver(const std::string& type, int pointerId, double x, double y, bool primary, bool down,
                            bool toCapture) {
    // Strong references: listeners may take any of these nodes off the tree.
    std::shared_ptr<display::DisplayObject> root = root_;
    std::shared_ptr<display::DisplayObject> capture = toCapture ? capture_.lock() : nullptr;
    bool reached = false;
    bool* outer = captureReached_;  // deliveries may nest (a listener that presses)
    // The watchers write through this pointer into the flag of the innermost delivery.
    captureReached_ = &reached;
    if (root) {
        std::shared_ptr<display::DisplayObject> target = targetAt(*root, x, y);
        if (!target) target = root;
        PointerEvent event(type, pointerId, x, y, primary, down);
        target->dispatchEvent(event);
    }
    captureReached_ = outer;
    if (capture && !reached) {
        // Sent without bubbling, so the capture node's ancestors do not get the same release or
        // move a second time.
        PointerEvent direct(type, pointerId, x, y, primary, down, false, true);
        capture->dispatchEvent(direct);
    }
}

}  // namespace runtime::events
