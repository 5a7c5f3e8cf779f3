#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

class Graphics;

// A display node with children, drawn in order: index 0 at the bottom.
//
// Adding a child that already has a parent takes it out of that parent
// first. Misuse throws: an index out of range std::out_of_range, a node that
// is not a child (or adding a node to itself or to one of its descendants)
// std::invalid_argument. ADDED / REMOVED (bubbling) go to a child that
// enters or leaves, and ADDED_TO_STAGE / REMOVED_FROM_STAGE to every node of
// a subtree that enters or leaves a stage; they are sent after the change.
//
// A container may also draw vector content of its own, below its children,
// through graphics() (made on first use).
//
// A clip rectangle, in the container's own space, limits what it and its
// descendants show to that rectangle: the renderer draws nothing outside
// it, presses outside it reach none of them, and the container's bounds
// stop at it (a descendant's own bounds do not).
// It suits a row that scrolls inside a band.
class Container : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    Container();
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ptr>& children() const { return children_; }

    // Adds on top / at an index (0..numChildren). Returns the child.
    Ptr addChild(Ptr child);
    Ptr addChildAt(Ptr child, int index);
    // Removes a child; returns it (the caller's reference keeps it alive).
    Ptr removeChild(const DisplayObject* child);
    Ptr removeChild(const Ptr& child) { return removeChild(child.get()); }
    Ptr removeChildAt(int index);
    // Removes the children in [beginIndex, endIndex] (clamped to the list).
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);

    Ptr getChildAt(int index) const;
    // The first child with that name, or null.
    Ptr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const Ptr& child) const { return getChildIndex(child.get()); }
    // Moves a child to an index (0..numChildren-1).
    void setChildIndex(const DisplayObject* child, int index);
    void setChildIndex(const Ptr& child, int index) { setChildIndex(child.get(), index); }
    void swapChildren(const DisplayObject* first, const DisplayObject* second);
    void swapChildrenAt(int first, int second);
    // True for this node itself and for every descendant.
    bool contains(const DisplayObject* node) const;

    // This container's own vector content.
    Graphics& graphics();
    bool hasGraphics() const { return graphics_ != nullptr; }

    const std::optional<geom::Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<geom::Rectangle> rect) { clipRect_ = rect; }
    // Whether a point of the container's own space lies where it shows
    // anything (inside its clip rectangle, or anywhere without one).
    bool showsAt(const geom::Point& local) const { return !clipRect_ || clipRect_->containsPoint(local); }

    geom::Rectangle localBounds() const override;
    bool hitTestLocal(const geom::Point& local) const override;
    void paint(cairo_t* cr) const override;
    bool paintTinted(cairo_t* cr, const geom::ColorTransform& transform) const override;
    bool paintsNothing() const override;
    std::uint64_t contentRevision() const override;

    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

protected:
    // Called after a child left this container by any route (removal,
    // re-parenting). Timelines use it to learn that code took a child away.
    virtual void childDetached(DisplayObject& child) { (void)child; }

    // Direct access for timelines: these change the list without sending
    // events and without calling childDetached.
    void insertQuietly(int index, Ptr child);
    Ptr removeQuietly(int index);
    std::vector<Ptr>& childList() { return children_; }

private:
    void checkIndex(int index, int limit) const;
    static void sendStageEvent(DisplayObject& node, const std::string& type);

    std::vector<Ptr> children_;
    std::unique_ptr<Graphics> graphics_;
    std::optional<geom::Rectangle> clipRect_;
};

}  // namespace runtime::display
