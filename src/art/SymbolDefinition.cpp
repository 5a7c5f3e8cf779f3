/*
 * Works out where a child stands on a frame by laying that frame's sparse changes over its common
 * placement, then turns the result into one matrix.
 */
#include "art/SymbolDefinition.h"

#include <numbers>

namespace art {

void PlacementPatch::mergeOnto(PlacementPatch& t) const {
    // This tests whether the optional holds a value, not the value itself, so a change to 0 or
    // false still gets through.
    if (x) t.x = x;
    if (y) t.y = y;
    if (scaleX) t.scaleX = scaleX;
    if (scaleY) t.scaleY = scaleY;
    if (rotation) t.rotation = rotation;
    if (alpha) t.alpha = alpha;
    if (visible) t.visible = visible;
    if (matrix) t.matrix = matrix;
}

Placement Placement::patched(const PlacementPatch& p) const {
    Placement r = *this;
    if (p.x) r.x = *p.x;
    if (p.y) r.y = *p.y;
    if (p.scaleX) r.scaleX = *p.scaleX;
    if (p.scaleY) r.scaleY = *p.scaleY;
    if (p.rotation) r.rotation = *p.rotation;
    if (p.alpha) r.alpha = *p.alpha;
    if (p.visible) r.visible = *p.visible;
    if (p.matrix) r.matrix = p.matrix;
    return r;
}

runtime::geom::Matrix Placement::toMatrix() const {
    // A whole matrix wins over the separate fields. Otherwise rotation is taken in degrees, so 90
    // becomes pi / 2 radians; alpha and visible stay outside the matrix.
    if (matrix) return *matrix;
    return runtime::geom::Matrix::fromComponents(scaleX, scaleY, rotation * std::numbers::pi / 180.0, x, y);
}

Placement ChildSpec::placementOn(int frame) const {
    Placement base = common;
    if (frame >= 1 && frame <= static_cast<int>(track.size())) base.matrix = track[static_cast<size_t>(frame - 1)];
    auto it = frames.find(frame);
    return it == frames.end() ? base : base.patched(it->second);
}

}  // namespace art
