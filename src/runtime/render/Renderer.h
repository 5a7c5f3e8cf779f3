#pragma once

#include <cstddef>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/render/Quality.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace runtime::display {
class DisplayObject;
class PixelBuffer;
class Stage;
}  // namespace runtime::display

namespace runtime::render {

// Draws display trees with Cairo. The screen, snapshots and exports all go
// through these functions, so a picture drawn into a buffer matches what the
// stage shows.
//
// For each visible node: its matrix and colour transform are concatenated
// with its parent's, its own content is painted, then its children bottom
// to top. Colour transforms (multipliers and offsets, which Cairo lacks)
// apply to each node's own content under the concatenated transform: vector
// content takes them into its colours; other content (bitmaps, custom
// drawings) is painted into a group clipped to its device bounds whose
// pixels are transformed. Alpha below 1 on a leaf goes into its colours; on
// a container with children it composites the children as one group, so
// they do not show through each other. A container's clip rectangle limits
// it and everything below it to that rectangle. Nodes with a singular matrix
// or alpha 0 are skipped.
class Renderer {
public:
    Renderer() = delete;

    // Fills `target` with the stage's background colour and draws the stage
    // tree at the stage's quality. `target` is an ARGB32 image surface.
    static void renderStage(const display::Stage& stage, cairo_surface_t* target);
    static void renderStage(const display::Stage& stage, display::PixelBuffer& target);
    // The same picture of the stage drawn entirely from vectors, never from
    // kept pictures (snapshots written to files).
    static void renderSnapshot(const display::Stage& stage, display::PixelBuffer& target);

    // Draws `source` over `target` under `matrix` and `colorTransform`,
    // ignoring the source's own matrix, alpha, colour transform and
    // visibility (see PixelBuffer::draw).
    static void drawInto(cairo_surface_t* target, const display::DisplayObject& source, const geom::Matrix& matrix,
                         const geom::ColorTransform& colorTransform, bool smoothing, Quality quality);

    // Draws a node as part of a tree (its own transform, alpha, colour
    // transform and visibility applied) onto `cr`, whose current matrix is
    // ignored: `parentMatrix` maps the node's parent's space to device space.
    // `parentTransform` is the parent's concatenated colour transform.
    static void drawNode(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& parentMatrix,
                         const geom::ColorTransform& parentTransform = geom::ColorTransform());

    // Applies a colour transform in place to a premultiplied ARGB32 image
    // surface's pixels.
    static void applyColorTransform(cairo_surface_t* surface, const geom::ColorTransform& transform);
    // Writes `source`'s pixels under a colour transform into `target`, an
    // ARGB32 image surface at least as large.
    static void tintPixels(cairo_surface_t* source, cairo_surface_t* target, const geom::ColorTransform& transform);

    // Sets Cairo's antialiasing for a quality.
    static void applyQuality(cairo_t* cr, Quality quality);

    // True while a draw asked for smoothing of every bitmap (Bitmap reads it).
    static bool smoothingRequested();
    // True while renderStage draws a frame for the screen, not a snapshot or
    // an export: custom drawings may then take shortcuts that do not show
    // (pictures that are saved are always drawn the exact way).
    static bool drawingScreen();

    // Keeping drawn content (renderStage only). A node whose drawing has a
    // content revision throughout (vector shapes, text, or a group of them)
    // keeps it as pixels once it shows the same drawing on consecutive
    // frames (a leaf two, a group three), and later frames paint those
    // pixels instead of the vectors: a still node's pixels are drawn at its
    // exact matrix and moved only by whole pixels, so they match the vectors
    // up to rounding; a node that moved within the last three frames is
    // drawn from pixels made at its matrix less any turn, rounded to a grid
    // fine enough not to show, then turned and placed at its sub-pixel
    // position, so the recurring poses of a loop and every angle of a
    // turning part cost one blit each. Colour transforms are baked into the
    // pixels, so tints stay exact; one that changes from frame to frame (a
    // tint easing toward a colour) is applied to the kept pixels instead, so
    // the easing costs a pass over pixels, not a new picture each frame. A
    // group's alpha is applied when its pixels are painted. A changed
    // drawing (new graphics or text, a clip's new frame, a child added,
    // moved or retinted) is drawn from vectors again. Pictures are found by
    // what they show, so every instance of one art symbol, and a figure built
    // again, uses the pictures already made. They live under one memory
    // budget: beyond it the least recently used are freed, but not those
    // used in the last few seconds (a loop comes back to them), and those of
    // nodes that are gone first; a new picture that does not fit is drawn
    // from vectors meanwhile. drawInto (exports) and renderSnapshot always
    // draw from vectors; drawNode follows the draw it is called from.
    // On by default; switching it off frees every kept picture (tests and
    // benchmarks draw from vectors that way).
    static void setContentCaching(bool enabled);
    static bool contentCaching();
    // The memory budget of kept pictures in bytes (64 MB to start with).
    static void setCacheBudget(std::size_t bytes);
    static std::size_t cacheBudget();
    // Bytes of pixels kept now, and the most kept at once since the last reset.
    static std::size_t cachedBytes();
    static std::size_t peakCachedBytes();
    // How many pictures are kept.
    static std::size_t cachedPictures();
    static void resetPeakCachedBytes();
};

}  // namespace runtime::render
