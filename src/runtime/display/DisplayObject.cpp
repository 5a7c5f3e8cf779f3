/*
 * Implements the display tree node: its transform, the mapping between local and root space, and
 * event delivery. Scale and rotation are stored beside the matrix, so setting one of them rebuilds
 * the matrix and setting the matrix derives them again. Coordinate queries walk parent_ up to the
 * root on each call, with nothing cached. Targeted events travel along that same chain, while the
 * frame tick uses a global list that a node joins with its first ENTER_FRAME listener and leaves
 * in its destructor.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace runtime::display {

namespace {

// Nodes that listen for ENTER_FRAME, in subscription order. A node leaves the
// list when it is destroyed, so a broadcast never calls a dead node.
std::vector<DisplayObject*>& frameListeners() {
    static std::vector<DisplayObject*> list;
    return list;
}

double normalizeDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // fmod keeps the sign of its input, so both ends need folding: 270 becomes -90, -270 becomes
    // 90, and 540 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (frameListener_) std::erase(frameListeners(), this);
}

std::shared_ptr<DisplayObject> DisplayObject::sharedFromThis() {
    // lock() gives null when no shared pointer owns the node, where shared_from_this() would
    // throw.
    return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

std::shared_ptr<const DisplayObject> DisplayObject::sharedFromThis() const {
    return std::static_pointer_cast<const DisplayObject>(weak_from_this().lock());
}

void DisplayObject::recomposeMatrix() {
    const double r = rotation_ * std::numbers::pi / 180.0;
    // x and y are stored nowhere but in the matrix, so its translation is carried over.
    const geom::Matrix m = geom::Matrix::fromComponents(scaleX_, scaleY_, r, matrix_.tx, matrix_.ty);
    matrix_ = m;
}

void DisplayObject::setScaleX(double value) {
    scaleX_ = value;
    recomposeMatrix();
}

void DisplayObject::setScaleY(double value) {
    scaleY_ = value;
    recomposeMatrix();
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = normalizeDegrees(degrees);
    recomposeMatrix();
}

void DisplayObject::setMatrix(const geom::Matrix& m) {
    matrix_ = m;
    // hypot loses the sign, which the determinant test below restores on scaleY. A matrix with a =
    // -1 and d = 1 reads back as scaleX 1, rotation 180 and scaleY -1, which compose to the same
    // matrix.
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (scaleX_ != 0) {
        rotation_ = normalizeDegrees(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
    } else if (scaleY_ != 0) {
        // With the x axis collapsed, the angle comes from the y axis. If both are zero, the
        // previous rotation stays.
        rotation_ = normalizeDegrees(std::atan2(-m.c, m.d) * 180.0 / std::numbers::pi);
    }
    if (m.determinant() < 0) scaleY_ = -scaleY_;
}

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double value) {
    const geom::Rectangle local = localBounds();
    if (local.isEmpty()) return;
    // The sign of the old scale is kept: a local width of 50 at scaleX -2, set to 200, gives -4. A
    // scale of 0 counts as positive, so a collapsed node can grow again.
    setScaleX(std::copysign(value / local.width, scaleX_ == 0 ? 1.0 : scaleX_));
}

void DisplayObject::setHeight(double value) {
    const geom::Rectangle local = localBounds();
    if (local.isEmpty()) return;
    setScaleY(std::copysign(value / local.height, scaleY_ == 0 ? 1.0 : scaleY_));
}

geom::Matrix DisplayObject::concatenatedMatrix() const {
    geom::Matrix m = matrix_;
    // Nearest parent first, because each matrix maps into the space of the node directly above it.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->matrix_);
    return m;
}

geom::ColorTransform DisplayObject::concatenatedColorTransform() const {
    geom::ColorTransform ct = colorTransform_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) ct = geom::ColorTransform::combine(p->colorTransform_, ct);
    return ct;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() const { return const_cast<Stage*>(dynamic_cast<const Stage*>(root())); }

geom::Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    geom::Matrix toTarget = concatenatedMatrix();
    // Goes up to root space and back down, so the target need not be an ancestor, but both nodes
    // should share a root for the result to mean anything.
    if (targetSpace) toTarget.concat(targetSpace->concatenatedMatrix().inverted());
    return toTarget.transformRect(localBounds());
}

geom::Point DisplayObject::localToGlobal(const geom::Point& local) const {
    return concatenatedMatrix().transformPoint(local);
}

geom::Point DisplayObject::globalToLocal(const geom::Point& global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

geom::Rectangle DisplayObject::localBounds() const { return {}; }

bool DisplayObject::hitTestLocal(const geom::Point&) const { return false; }

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    const geom::Matrix m = concatenatedMatrix();
    // A node scaled to zero has no inverse to map the point with, so it is not hit in either mode.
    if (!m.isInvertible()) return false;
    if (shapeFlag) return hitTestLocal(m.inverted().transformPoint({globalX, globalY}));
    return m.transformRect(localBounds()).contains(globalX, globalY);
}

void DisplayObject::paint(cairo_t*) const {}

// By default, just a node that paints nothing can claim an exact tint; others leave it to the
// renderer's pixel group.
bool DisplayObject::paintTinted(cairo_t*, const geom::ColorTransform&) const { return paintsNothing(); }

bool DisplayObject::dispatchEvent(events::Event& event) {
    // Strong references to the whole path: a listener may remove any of them.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // Not read again: it keeps the target alive while listeners run.
    auto self = sharedFromThis();
    for (Container* p = parent_; p; p = p->parent_) {
        auto held = p->sharedFromThis();
        if (!held) break;  // an unowned ancestor cannot be kept alive; stop the path there
        path.push_back(std::move(held));
    }
    event.beginDelivery(this);
    using Phase = events::Event::Phase;
    // The path is stored nearest parent first, so capturing walks it backwards and bubbling
    // forwards.
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it) {
        event.setCurrent(it->get(), Phase::Capturing);
        (*it)->invokeListeners(event);
    }
    if (!event.propagationStopped()) {
        event.setCurrent(this, Phase::AtTarget);
        invokeListeners(event);
    }
    if (event.bubbles()) {
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it) {
            event.setCurrent(it->get(), Phase::Bubbling);
            (*it)->invokeListeners(event);
        }
    }
    event.setCurrent(nullptr, Phase::None);
    return !event.isDefaultPrevented();
}

void DisplayObject::firstListenerAdded(const std::string& type) {
    // The flag stays set when listeners are removed, so a node is listed once and keeps its place;
    // the broadcast checks for a current listener itself.
    if (type == events::Event::ENTER_FRAME && !frameListener_) {
        frameListener_ = true;
        frameListeners().push_back(this);
    }
}

void DisplayObject::broadcastEnterFrame() {
    // Listeners may add or destroy nodes and so change the list during the loop. A node that
    // subscribes during a broadcast waits for the next one.
    const std::vector<DisplayObject*> snapshot = frameListeners();
    for (DisplayObject* node : snapshot) {
        // Skip nodes destroyed by an earlier listener of this broadcast.
        const auto& live = frameListeners();
        if (std::find(live.begin(), live.end(), node) == live.end()) continue;
        if (!node->hasEventListener(events::Event::ENTER_FRAME)) continue;
        // Keeps the node alive if its own listener drops the last other reference.
        auto hold = node->sharedFromThis();
        events::Event event(events::Event::ENTER_FRAME);
        node->events::EventDispatcher::dispatchEvent(event);
    }
}

}  // namespace runtime::display
