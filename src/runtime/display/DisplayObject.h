#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

typedef struct _cairo cairo_t;

namespace runtime::display {

class Container;
class Clip;
class Stage;

// A node of the display tree.
//
// Ownership: nodes live in std::shared_ptr (make them with std::make_shared);
// a container owns its children; `parent()` is a plain back pointer that the
// container clears when the child leaves it. Nothing is freed while one of
// its own handlers runs: event delivery and the frame tick hold strong
// references to the objects they call into.
//
// Transform: the node's matrix maps its own coordinates into its parent's.
// `x`, `y`, `scaleX`, `scaleY` and `rotation` (degrees, read back within
// -180..180) are views on that matrix that stay consistent: setting one keeps
// the others, so a rotation keeps the scales. Setting the matrix directly
// decomposes it; a mirrored matrix (a*d < 0) reads back with a negative
// scaleY. Setting a component rebuilds the matrix from the components (a
// skew set through the matrix is then lost).
//
// Drawing: a node draws its own content (paint) below its children. Alpha,
// visibility and the colour transform apply to the node and everything
// below it; colour transforms concatenate down the tree.
//
// Events: dispatchEvent() delivers with a capture phase from the root down,
// the target, and (for bubbling events) a bubbling phase up to the root.
// ENTER_FRAME is a broadcast: every live node with an ENTER_FRAME listener
// gets it once per frame tick, on the display list or not.
class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // The shared owner of this node, or null when it is not owned by a shared_ptr.
    std::shared_ptr<DisplayObject> sharedFromThis();
    std::shared_ptr<const DisplayObject> sharedFromThis() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double value) { matrix_.tx = value; }
    void setY(double value) { matrix_.ty = value; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double value);
    void setScaleY(double value);
    // Degrees, within -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    // Width and height of the node's bounds in its parent's space. Setting
    // one changes the matching scale (its sign kept) so that the unrotated
    // size matches; a node with no content ignores it. Subclasses with a
    // size of their own (text boxes) may resize instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    const geom::Matrix& matrix() const { return matrix_; }
    void setMatrix(const geom::Matrix& matrix);
    // This node's matrix followed by every ancestor's: local -> root space.
    geom::Matrix concatenatedMatrix() const;

    double alpha() const { return alpha_; }
    void setAlpha(double value) { alpha_ = value; }
    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    const geom::ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const geom::ColorTransform& transform) { colorTransform_ = transform; }
    // This node's colour transform inside every ancestor's (alpha not included).
    geom::ColorTransform concatenatedColorTransform() const;

    // Pointer flags: whether the node itself takes pointer input, and whether
    // its children do (meaningful on containers). Routing honours them.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool value) { mouseEnabled_ = value; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool value) { mouseChildren_ = value; }

    Container* parent() const { return parent_; }
    // The topmost ancestor (this node when it has no parent).
    DisplayObject* root();
    const DisplayObject* root() const;
    // The stage this node is shown on, or null when it is not on one.
    Stage* stage() const;

    // Bounds of everything this node draws, in `targetSpace`'s coordinates
    // (null: root space, i.e. the stage's coordinates when on a stage).
    geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Root space (the stage when on a stage) <-> this node's space.
    geom::Point localToGlobal(const geom::Point& local) const;
    geom::Point globalToLocal(const geom::Point& global) const;

    // Bounds of this node's drawn content and its descendants', in its own
    // space (visible descendants only). Empty when nothing is drawn.
    virtual geom::Rectangle localBounds() const;
    // Whether this node's drawn content (fills, strokes, bitmap area) or a
    // visible descendant's covers `local`, a point in this node's space.
    // Alpha, colour and the pointer flags play no part; a node's own
    // visibility is its caller's business.
    virtual bool hitTestLocal(const geom::Point& local) const;
    // Hit test of a root-space point: against the drawn shapes with
    // `shapeFlag`, else against the bounding box.
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;

    // Draws this node's own content (not its children) in its own space. The
    // renderer has set the matrix, clip and antialiasing on `cr`.
    virtual void paint(cairo_t* cr) const;
    // Draws the own content with a colour transform folded into its colours,
    // when the node can do so exactly (vector content). Returns false when it
    // cannot; the renderer then paints into a group and transforms the pixels.
    virtual bool paintTinted(cairo_t* cr, const geom::ColorTransform& transform) const;
    // True when paint() draws nothing (the renderer skips such nodes' content).
    virtual bool paintsNothing() const { return false; }
    // A number that changes whenever paint() would draw something else, so
    // the renderer may keep the drawn pixels of content that stays the same
    // from frame to frame; 0 (the default) means "do not keep".
    virtual std::uint64_t contentRevision() const { return 0; }
    // The renderer's per-node storage (opaque to the display tree).
    std::shared_ptr<void>& renderCache() const { return renderCache_; }

    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }

    bool dispatchEvent(events::Event& event) override;

    // Sends ENTER_FRAME to every live node that listens for it, in the order
    // they first subscribed. The stage calls this once per frame tick.
    static void broadcastEnterFrame();

protected:
    void firstListenerAdded(const std::string& type) override;

private:
    friend class Container;
    void recomposeMatrix();

    std::string name_;
    geom::Matrix matrix_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool frameListener_ = false;
    geom::ColorTransform colorTransform_;
    Container* parent_ = nullptr;
    mutable std::shared_ptr<void> renderCache_;
};

}  // namespace runtime::display
