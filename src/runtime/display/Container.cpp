/*
 * Keeps an ordered list of children, each held by a shared pointer and pointing back through
 * parent_, and measures and hit-tests them together with optional vector content. Additions go
 * through addChildAt and removals through removeChildAt, which send the events; reordering inside
 * one list sends none. Listeners run in the middle of these changes and may alter the same list,
 * so indexes and parent_ are looked at again after a dispatch. The quiet pair at the end skips
 * both events and checks.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"

namespace runtime::display {

Container::Container() = default;

Container::~Container() {
    // A child may outlive the container through another shared pointer, so its back pointer is
    // cleared here; no REMOVED event is sent.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Container::checkIndex(int index, int limit) const {
    if (index < 0 || index > limit) {
        throw std::out_of_range("child index " + std::to_string(index) + " is out of range 0.." +
                                std::to_string(limit));
    }
}

void Container::sendStageEvent(DisplayObject& node, const std::string& type) {
    // Collect first: listeners may change the subtree.
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    std::vector<DisplayObject*> stack{&node};
    while (!stack.empty()) {
        DisplayObject* n = stack.back();
        stack.pop_back();
        if (auto held = n->sharedFromThis()) nodes.push_back(std::move(held));
        if (Container* c = n->asContainer()) {
            // Pushed in reverse so that index 0 is popped first: a parent comes before its
            // children, and siblings go bottom to top.
            for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    for (auto& n : nodes) {
        if (!n->hasEventListener(type)) continue;
        events::Event event(type);
        // The qualified call bypasses DisplayObject::dispatchEvent, so ancestors see neither a
        // capture nor a bubbling phase.
        n->events::EventDispatcher::dispatchEvent(event);
    }
}

Container::Ptr Container::addChild(Ptr child) { return addChildAt(std::move(child), numChildren()); }

Container::Ptr Container::addChildAt(Ptr child, int index) {
    if (!child) throw std::invalid_argument("cannot add a null child");
    if (child.get() == this) throw std::invalid_argument("a container cannot be its own child");
    // This would close a loop in the parent chain, and walks up parent_ such as root() would not
    // end.
    if (const Container* asParent = child->asContainer(); asParent && asParent->contains(this)) {
        throw std::invalid_argument("cannot add an ancestor as a child");
    }
    Container* oldParent = child->parent_;
    const bool wasOnStage = child->stage() != nullptr;
    if (oldParent == this) {
        checkIndex(index, numChildren());
        // Moving within the same list: the index counts the list after removal.
        const int from = getChildIndex(child.get());
        children_.erase(children_.begin() + from);
        // With three children, addChild on the one at index 0 asks for index 3; two remain after
        // the erase, so it is clamped to 2, the top.
        index = std::min(index, numChildren());
        children_.insert(children_.begin() + index, child);
        return child;
    }
    checkIndex(index, numChildren());
    if (oldParent) {
        // This sends removal events, and their listeners may change this container's list too,
        // hence the clamp that follows.
        oldParent->removeChild(child.get());
        index = std::min(index, numChildren());  // our list is unchanged unless we were involved
    }
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    events::Event added(events::Event::ADDED, true);
    child->dispatchEvent(added);
    // parent_ is tested again because an ADDED listener may already have taken the child away.
    if (!wasOnStage && child->parent_ == this && stage()) sendStageEvent(*child, events::Event::ADDED_TO_STAGE);
    return child;
}

Container::Ptr Container::removeChild(const DisplayObject* child) {
    if (!child || child->parent_ != this) throw std::invalid_argument("the node is not a child of this container");
    return removeChildAt(getChildIndex(child));
}

Container::Ptr Container::removeChildAt(int index) {
    // On an empty list the limit is -1, so any index throws.
    checkIndex(index, numChildren() - 1);
    Ptr child = children_[static_cast<std::size_t>(index)];
    // The notices go out while the child is still in place, as listeners expect.
    events::Event removed(events::Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) sendStageEvent(*child, events::Event::REMOVED_FROM_STAGE);
    // A listener may have moved it already.
    if (child->parent_ == this) {
        // Looked up afresh, since a listener may have reordered the list and made index stale.
        const int at = getChildIndex(child.get());
        children_.erase(children_.begin() + at);
        child->parent_ = nullptr;
        childDetached(*child);
    }
    return child;
}

void Container::removeChildren(int beginIndex, int endIndex) {
    beginIndex = std::max(beginIndex, 0);
    endIndex = std::min(endIndex, numChildren() - 1);
    // Goes downwards so that a removal does not shift the indexes still to come. A listener may
    // shorten the list further, which the check inside allows for.
    for (int i = endIndex; i >= beginIndex; --i) {
        if (i < numChildren()) removeChildAt(i);
    }
}

Container::Ptr Container::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[static_cast<std::size_t>(index)];
}

Container::Ptr Container::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    throw std::invalid_argument("the node is not a child of this container");
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    // The index is the final position: moving A to 2 in A, B, C gives B, C, A.
    checkIndex(index, numChildren() - 1);
    Ptr held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(held));
}

void Container::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void Container::swapChildrenAt(int first, int second) {
    checkIndex(first, numChildren() - 1);
    checkIndex(second, numChildren() - 1);
    std::swap(children_[static_cast<std::size_t>(first)], children_[static_cast<std::size_t>(second)]);
}

bool Container::contains(const DisplayObject* node) const {
    for (const DisplayObject* n = node; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

Graphics& Container::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return *graphics_;
}

geom::Rectangle Container::localBounds() const {
    geom::Rectangle bounds = graphics_ ? graphics_->bounds() : geom::Rectangle{};
    for (const auto& child : children_) {
        if (!child->visible()) continue;
        bounds = bounds.unionWith(child->matrix().transformRect(child->localBounds()));
    }
    // The clip is applied before the result is returned, so it also limits what this container
    // adds to its parent's bounds.
    return clipRect_ ? bounds.intersection(*clipRect_) : bounds;
}

bool Container::hitTestLocal(const geom::Point& local) const {
    if (!showsAt(local)) return false;
    // Topmost child first, own graphics last. A child whose matrix has no inverse, such as one
    // scaled to zero, cannot be hit.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        if (!child.visible() || !child.matrix().isInvertible()) continue;
        if (child.hitTestLocal(child.matrix().inverted().transformPoint(local))) return true;
    }
    return graphics_ && graphics_->hitTest(local);
}

void Container::paint(cairo_t* cr) const {
    if (graphics_) graphics_->paint(cr);
}

bool Container::paintTinted(cairo_t* cr, const geom::ColorTransform& transform) const {
    if (graphics_) graphics_->paint(cr, &transform);
    // True even without graphics: there is nothing to draw, so nothing needs the pixel fallback.
    return true;
}

// Covers this container's own graphics and not its children; 0 means the pixels are not to be
// kept.
std::uint64_t Container::contentRevision() const { return graphics_ ? graphics_->revision() : 0; }

bool Container::paintsNothing() const { return !graphics_ || graphics_->empty(); }

// The caller must pass a non-null child that no other container still lists, and an index from 0
// to numChildren().
void Container::insertQuietly(int index, Ptr child) {
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

Container::Ptr Container::removeQuietly(int index) {
    // Moving leaves an empty slot for the erase to drop; the index must be valid, as nothing
    // checks it.
    Ptr child = std::move(children_[static_cast<std::size_t>(index)]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

}  // namespace runtime::display
