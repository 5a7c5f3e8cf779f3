#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <bit>
#include <cstdint>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/HashMix.h"
#include "runtime/render/PictureCache.h"

namespace runtime::render {

namespace {

thread_local bool smoothingFlag = false;
bool cachingOn = true;
// True while a screen frame is drawn: only then may kept pictures stand in
// for vectors. Exports, snapshots and the pictures themselves are drawn from
// vectors.
thread_local bool screenFrame = false;
// Counts screen frames; per-frame bookkeeping is stamped with it.
std::uint64_t frameNumber = 0;

// Draws with the same device matrix after which a node counts as still and
// is drawn at its exact transform again.
constexpr int SETTLE_DRAWS = 3;
// Largest kept picture of one node's own content, and of a group of nodes
// kept as one (larger groups keep their parts instead, so that one of them
// starting to move does not cost a redraw of all the others).
constexpr double MAX_CONTENT_PIXELS = 2048.0 * 2048.0;
constexpr double MAX_GROUP_PIXELS = 512.0 * 512.0;
// How far a moving picture may stray from the true outline, in device
// pixels, through quantising its linear part.
constexpr double QUANTISE_ERROR = 0.5;

// Which drawing of a node a picture holds: its own content, or the node with
// everything below it.
enum class Part { Own, Whole };

// What the renderer remembers of a node between frames.
struct NodeState {
    // Signature of everything the node and its visible descendants draw, in
    // the node's own space; cacheable when every part of it has a content
    // revision (or draws nothing). sigSteadyFrames: how many takings in a
    // row it has been the same.
    std::uint64_t sigFrame = 0;
    std::uint64_t sig = 0;
    bool cacheable = false;
    int sigSteadyFrames = 0;
    // The last draw: device matrix, colour transform, own content revision.
    std::uint64_t drawFrame = 0;
    bool drawn = false;
    geom::Matrix lastMatrix;
    geom::ColorTransform lastTransform;
    std::uint64_t lastRevision = 0;
    int stillDraws = SETTLE_DRAWS;  // a node never seen moving counts as still
    bool transformSteady = false;
    bool revisionSteady = false;
    // Bounds (and the quantising step they give) of the drawing last kept.
    struct Extent {
        std::uint64_t content = 0;
        geom::Rectangle bounds;
        double step = 0;
    };
    Extent own, whole;
    std::uint64_t groupTooLarge = 0;  // signature of a group found too large to keep
    PictureCache::Set pictures;
    // Moving pictures made and reused: a node whose poses do not come back
    // (a free spin, a one-off tween) stops making them, since each would
    // cost more than the vectors, until a pose is seen a second time.
    int motionMade = 0;
    int motionReused = 0;
    std::vector<std::uint64_t> posesSeen;  // ring of recent keys that got no picture
    std::size_t nextPose = 0;
};

NodeState& stateOf(const display::DisplayObject& node) {
    std::shared_ptr<void>& slot = node.renderCache();
    if (!slot) slot = std::make_shared<NodeState>();
    return *static_cast<NodeState*>(slot.get());
}

template <typename T>
std::uint64_t mix(std::uint64_t h, T v) {
    return geom::hashMix(h, v);
}

// Takes the signature of a node's drawing once per frame (children first).
void takeSignature(const display::DisplayObject& node, NodeState& state) {
    if (state.sigFrame == frameNumber) return;
    std::uint64_t h = 0x5EED;
    bool cacheable = true;
    if (!node.paintsNothing()) {
        const std::uint64_t revision = node.contentRevision();
        cacheable = revision != 0;
        h = mix(h, revision);
    }
    if (const display::Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            if (!child->visible()) continue;
            NodeState& childState = stateOf(*child);
            takeSignature(*child, childState);
            cacheable = cacheable && childState.cacheable;
            h = mix(h, childState.sig);
            const geom::Matrix& m = child->matrix();
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, child->alpha()}) h = mix(h, v);
            const geom::ColorTransform& t = child->colorTransform();
            for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                             t.greenOffset, t.blueOffset, t.alphaOffset}) {
                h = mix(h, v);
            }
        }
    }
    const bool same = state.sigFrame != 0 && h == state.sig && cacheable == state.cacheable;
    state.sigSteadyFrames = same ? std::min(state.sigSteadyFrames + 1, SETTLE_DRAWS) : 0;
    state.sig = h;
    state.cacheable = cacheable;
    state.sigFrame = frameNumber;
}

// Notes where a node is drawn this frame, so that moving and still nodes
// can be told apart.
void noteDraw(const display::DisplayObject& node, NodeState& state, const geom::Matrix& m,
              const geom::ColorTransform& ct) {
    if (state.drawFrame == frameNumber) return;
    const std::uint64_t revision = node.paintsNothing() ? 0 : node.contentRevision();
    if (state.drawn) {
        state.stillDraws = m == state.lastMatrix ? std::min(state.stillDraws + 1, SETTLE_DRAWS) : 0;
        state.transformSteady = ct == state.lastTransform;
        state.revisionSteady = revision == state.lastRevision;
    }
    state.drawn = true;
    state.drawFrame = frameNumber;
    state.lastMatrix = m;
    state.lastTransform = ct;
    state.lastRevision = revision;
}

struct SmoothingScope {
    bool saved;
    explicit SmoothingScope(bool value) : saved(smoothingFlag) { smoothingFlag = value; }
    ~SmoothingScope() { smoothingFlag = saved; }
};

struct ScreenScope {
    bool saved;
    explicit ScreenScope(bool value) : saved(screenFrame) { screenFrame = value; }
    ~ScreenScope() { screenFrame = saved; }
};

void setCairoMatrix(cairo_t* cr, const geom::Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void drawSubtree(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                 const geom::ColorTransform& ct);
void drawChildren(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                  const geom::ColorTransform& ct);

// Clips to a node's device bounds (one pixel of margin for antialiased
// edges) after cairo_save. False, with the state restored, when nothing of
// it can show.
bool clipToDeviceBounds(cairo_t* cr, const geom::Rectangle& device) {
    if (device.isEmpty()) return false;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    const double x0 = std::floor(device.x) - 1, y0 = std::floor(device.y) - 1;
    const double x1 = std::ceil(device.right()) + 1, y1 = std::ceil(device.bottom()) + 1;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (cx1 <= cx0 || cy1 <= cy0) {
        cairo_restore(cr);
        return false;
    }
    return true;
}

// A node's own content under the concatenated colour transform. Vector
// content takes the transform into its colours; anything else is painted
// into a group whose pixels are transformed.
void paintDirect(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                 const geom::ColorTransform& ct) {
    if (ct.isIdentity()) {
        cairo_save(cr);
        setCairoMatrix(cr, m);
        node.paint(cr);
        cairo_restore(cr);
        return;
    }
    cairo_save(cr);
    setCairoMatrix(cr, m);
    const bool done = node.paintTinted(cr, ct);
    cairo_restore(cr);
    if (done) return;
    const geom::Rectangle own = node.asContainer() ? geom::Rectangle() : node.localBounds();
    if (!clipToDeviceBounds(cr, m.transformRect(own))) return;
    cairo_push_group(cr);
    setCairoMatrix(cr, m);
    node.paint(cr);
    cairo_pattern_t* group = cairo_pop_group(cr);
    if (!ct.isAlphaOnly()) {
        cairo_surface_t* surface = nullptr;
        if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS && surface) {
            Renderer::applyColorTransform(surface, ct);
        }
    }
    cairo_identity_matrix(cr);
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, ct.isAlphaOnly() ? std::clamp(ct.alphaMultiplier, 0.0, 1.0) : 1.0);
    cairo_pattern_destroy(group);
    cairo_restore(cr);
}

// Bounds of a node's own content (a container's own graphics only).
geom::Rectangle ownBounds(const display::DisplayObject& node) {
    if (const display::Container* container = node.asContainer()) {
        if (!container->hasGraphics()) return {};
        return const_cast<display::Container*>(container)->graphics().bounds();
    }
    return node.localBounds();
}

// The bounds of a drawing about to be kept, taken once per drawing, and the
// quantising step of its linear part: the largest power of two that keeps
// every point within QUANTISE_ERROR of where the true matrix puts it,
// measured from the bounds' centre, which moving pictures are placed by.
const NodeState::Extent& extentOf(const display::DisplayObject& node, NodeState& state, Part part,
                                  std::uint64_t content) {
    NodeState::Extent& extent = part == Part::Own ? state.own : state.whole;
    if (extent.content == content && extent.step > 0) return extent;
    extent.content = content;
    extent.bounds = part == Part::Own ? ownBounds(node) : node.localBounds();
    const double reach = std::max(1.0, (extent.bounds.width + extent.bounds.height) / 2);
    extent.step = std::clamp(std::exp2(std::floor(std::log2(2 * QUANTISE_ERROR / reach))), 1.0 / 4096, 1.0 / 16);
    return extent;
}

double quantise(double v, double step) { return std::round(v / step) * step; }

// Whether a moving node should get a picture for a new pose: yes while its
// pictures get reused, or when this pose has been met before.
bool worthKeeping(NodeState& state, std::uint64_t pose) {
    constexpr int TRIAL_PICTURES = 8;
    constexpr std::size_t POSES_REMEMBERED = 64;
    if (state.motionMade < TRIAL_PICTURES || state.motionReused * 2 >= state.motionMade) return true;
    if (std::find(state.posesSeen.begin(), state.posesSeen.end(), pose) != state.posesSeen.end()) return true;
    if (state.posesSeen.size() < POSES_REMEMBERED) {
        state.posesSeen.push_back(pose);
    } else {
        state.posesSeen[state.nextPose] = pose;
        state.nextPose = (state.nextPose + 1) % POSES_REMEMBERED;
    }
    return false;
}

// Draws a node's own content (Part::Own) or the node with its descendants
// (Part::Whole) from a kept picture, making the picture when this drawing
// has none yet. A still node's picture is drawn at its exact matrix and
// placed by whole pixels, so it matches the vectors; a moving node's is
// drawn at its linear part rounded to a fine grid (so the poses of a loop
// share pictures) and placed by its centre where the true matrix puts it,
// to a fraction of a pixel. `ct` is
// baked into the picture, so tints stay exact; `alpha` is applied when the
// picture is painted. False when the drawing cannot be kept: the caller
// draws it from vectors.
bool drawKept(cairo_t* cr, const display::DisplayObject& node, NodeState& state, Part part,
              const geom::Matrix& m, const geom::ColorTransform& ct, double alpha) {
    const std::uint64_t content = part == Part::Whole ? state.sig : mix(node.contentRevision(), std::uint64_t{0x0A11});
    if (part == Part::Whole && state.groupTooLarge == content) return false;
    const bool still = state.stillDraws >= SETTLE_DRAWS;
    PictureCache::Key key;
    key.content = content;
    key.exact = still;
    key.colorTransform = ct;
    key.antialias = static_cast<int>(cairo_get_antialias(cr));
    key.smoothing = smoothingFlag;
    double ox = 0, oy = 0;  // device position of the picture's drawing space origin
    const NodeState::Extent* extent = nullptr;
    if (still) {
        ox = std::floor(m.tx);
        oy = std::floor(m.ty);
        key.a = m.a;
        key.b = m.b;
        key.c = m.c;
        key.d = m.d;
        key.fx = m.tx - ox;
        key.fy = m.ty - oy;
    } else {
        extent = &extentOf(node, state, part, content);
        const double step = extent->step;
        key.a = quantise(m.a, step);
        key.b = quantise(m.b, step);
        key.c = quantise(m.c, step);
        key.d = quantise(m.d, step);
    }
    PictureCache::Picture* picture = state.pictures.find(key, frameNumber);
    if (picture && !still) ++state.motionReused;
    if (!picture && !still && !worthKeeping(state, key.hash())) return false;
    if (!picture) {
        if (!still) ++state.motionMade;
        if (!extent) extent = &extentOf(node, state, part, content);
        const geom::Matrix drawing(key.a, key.b, key.c, key.d, key.fx, key.fy);
        const geom::Rectangle r = drawing.transformRect(extent->bounds);
        cairo_surface_t* surface = nullptr;
        int x0 = 0, y0 = 0;
        if (!r.isEmpty() && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.right()) &&
            std::isfinite(r.bottom())) {
            x0 = static_cast<int>(std::floor(r.x)) - 1;
            y0 = static_cast<int>(std::floor(r.y)) - 1;
            const double width = std::ceil(r.right()) + 1 - x0, height = std::ceil(r.bottom()) + 1 - y0;
            const bool group = part == Part::Whole && node.asContainer() && node.asContainer()->numChildren() > 0;
            if (group && width * height > MAX_GROUP_PIXELS) {
                state.groupTooLarge = content;
                return false;
            }
            const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
            if (width * height > MAX_CONTENT_PIXELS) {
                // Too large to keep: remembered as such below.
            } else if (!PictureCache::reserve(bytes, frameNumber)) {
                return false;  // the budget is taken by pictures in use; try again on a later frame
            } else {
                surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                     static_cast<int>(height));
                if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(surface);
                    surface = nullptr;
                }
            }
        }
        if (surface) {
            cairo_surface_set_device_offset(surface, -x0, -y0);
            cairo_t* inner = cairo_create(surface);
            cairo_set_antialias(inner, cairo_get_antialias(cr));
            {
                ScreenScope vectors(false);
                if (part == Part::Own) paintDirect(inner, node, drawing, ct);
                else drawChildren(inner, node, drawing, ct);
            }
            cairo_destroy(inner);
            cairo_surface_flush(surface);
            cairo_surface_set_device_offset(surface, 0, 0);
        }
        picture = state.pictures.add(key, surface, x0, y0, frameNumber);
    }
    if (!picture->surface) return false;
    if (!still) {
        // Place the picture so that its centre lands where the true matrix
        // puts it, sub-pixel offset included: snapping to whole pixels would
        // make slow motion jitter.
        const geom::Rectangle& b = extent->bounds;
        const geom::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        const geom::Point truePlace = m.transformPoint(centre);
        const geom::Point drawnPlace = geom::Matrix(key.a, key.b, key.c, key.d, 0, 0).transformPoint(centre);
        ox = truePlace.x - drawnPlace.x;
        oy = truePlace.y - drawnPlace.y;
    }
    // A whole-pixel offset is a plain copy; a fractional one (moving
    // pictures) is resampled bilinearly, which for a translation alone
    // stays cheap. The picture's transparent margin covers the spill.
    const double px = ox + picture->x0, py = oy + picture->y0;
    const bool whole = px == std::floor(px) && py == std::floor(py);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture->surface, px, py);
    cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_new_path(cr);
    const int spill = whole ? 0 : 1;
    cairo_rectangle(cr, std::floor(px), std::floor(py), picture->width + spill, picture->height + spill);
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    return true;
}

bool keeping() { return cachingOn && screenFrame; }

void drawOwnContent(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                    const geom::ColorTransform& ct) {
    if (node.paintsNothing()) return;
    if (keeping() && node.contentRevision() != 0) {
        NodeState& state = stateOf(node);
        if (state.revisionSteady && state.transformSteady && drawKept(cr, node, state, Part::Own, m, ct, 1.0)) return;
    }
    paintDirect(cr, node, m, ct);
}

void drawChildren(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                  const geom::ColorTransform& ct) {
    drawOwnContent(cr, node, m, ct);
    if (const display::Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            if (!child->visible()) continue;
            drawSubtree(cr, *child, geom::Matrix::multiply(child->matrix(), m),
                        geom::ColorTransform::combine(ct, child->colorTransform()));
        }
    }
}

// Whether a node's alpha can go into its colours: a leaf draws its content
// once, so no part of it shows through another.
bool isLeaf(const display::DisplayObject& node) {
    const display::Container* c = node.asContainer();
    return !c || c->numChildren() == 0;
}

// The one visible child of a container without content of its own, or null.
const display::DisplayObject* onlyVisibleChild(const display::DisplayObject& node) {
    const display::Container* container = node.asContainer();
    if (!container || !node.paintsNothing()) return nullptr;
    const display::DisplayObject* only = nullptr;
    for (const auto& child : container->children()) {
        if (!child->visible()) continue;
        if (only) return nullptr;
        only = child.get();
    }
    return only;
}

// Draws a node (matrix `m` and colour transform `ct` already concatenated)
// with its alpha: folded into the colours of a leaf, or as a group for a
// container, so that its children do not show through each other.
void drawSubtreeWithAlpha(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                          const geom::ColorTransform& ct, double alpha) {
    // A singular or non-finite matrix draws nothing; handing one to Cairo
    // would put the whole frame's context into an error state.
    if (!m.isInvertible() || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
    alpha = std::clamp(std::isfinite(alpha) ? alpha : 1.0, 0.0, 1.0);
    if (!(alpha > 0)) return;
    if (keeping()) {
        NodeState& state = stateOf(node);
        takeSignature(node, state);
        // A leaf's alpha goes into its colours, as when drawn from vectors.
        const bool leaf = isLeaf(node);
        geom::ColorTransform drawn = ct;
        if (leaf && alpha < 1) {
            drawn.alphaMultiplier *= alpha;
            drawn.alphaOffset *= alpha;
        }
        noteDraw(node, state, m, drawn);
        // A leaf is kept once it shows the same drawing twice; a group only
        // once its arrangement has held for a few frames, so that passing
        // arrangements do not each cost a picture.
        const bool steady = state.sigSteadyFrames >= (leaf ? 1 : SETTLE_DRAWS - 1);
        const bool drawsSomething = !leaf || !node.paintsNothing();
        if (drawsSomething && state.cacheable && steady && state.transformSteady &&
            drawKept(cr, node, state, Part::Whole, m, drawn, leaf ? 1.0 : alpha)) {
            return;
        }
    }
    if (alpha >= 1) {
        drawChildren(cr, node, m, ct);
        return;
    }
    if (isLeaf(node)) {
        geom::ColorTransform faded = ct;
        faded.alphaMultiplier *= alpha;
        faded.alphaOffset *= alpha;
        drawChildren(cr, node, m, faded);
        return;
    }
    // A container that draws nothing of its own and shows one child has
    // nothing that could show through: its alpha goes to that child, which
    // saves compositing a group as large as the child.
    if (const display::DisplayObject* only = onlyVisibleChild(node)) {
        drawSubtreeWithAlpha(cr, *only, geom::Matrix::multiply(only->matrix(), m),
                             geom::ColorTransform::combine(ct, only->colorTransform()), alpha * only->alpha());
        return;
    }
    if (!clipToDeviceBounds(cr, m.transformRect(node.localBounds()))) return;
    cairo_push_group(cr);
    drawChildren(cr, node, m, ct);
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(group);
    cairo_restore(cr);
}

void drawSubtree(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                 const geom::ColorTransform& ct) {
    drawSubtreeWithAlpha(cr, node, m, ct, node.alpha());
}

}  // namespace

void Renderer::applyQuality(cairo_t* cr, Quality quality) {
    switch (quality) {
        case Quality::Low: cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); break;
        case Quality::Medium: cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST); break;
        case Quality::High: cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD); break;
        case Quality::Best: cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST); break;
    }
}

bool Renderer::smoothingRequested() { return smoothingFlag; }

bool Renderer::drawingScreen() { return screenFrame; }

void Renderer::setContentCaching(bool enabled) {
    cachingOn = enabled;
    if (!enabled) PictureCache::clear();
}

void Renderer::setCacheBudget(std::size_t bytes) { PictureCache::setBudget(bytes); }

std::size_t Renderer::cacheBudget() { return PictureCache::budget(); }

std::size_t Renderer::cachedBytes() { return PictureCache::bytes(); }

std::size_t Renderer::peakCachedBytes() { return PictureCache::peakBytes(); }

void Renderer::resetPeakCachedBytes() { PictureCache::resetPeak(); }

bool Renderer::contentCaching() { return cachingOn; }

void Renderer::drawNode(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& parentMatrix,
                        const geom::ColorTransform& parentTransform) {
    if (!node.visible()) return;
    drawSubtree(cr, node, geom::Matrix::multiply(node.matrix(), parentMatrix),
                geom::ColorTransform::combine(parentTransform, node.colorTransform()));
}

namespace {

void paintStage(const display::Stage& stage, cairo_surface_t* target) {
    SmoothingScope scope(false);
    cairo_t* cr = cairo_create(target);
    const std::uint32_t bg = stage.backgroundColor();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Renderer::applyQuality(cr, stage.quality());
    Renderer::drawNode(cr, stage, geom::Matrix(), geom::ColorTransform());
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

}  // namespace

void Renderer::renderStage(const display::Stage& stage, cairo_surface_t* target) {
    ScreenScope screen(true);
    ++frameNumber;
    paintStage(stage, target);
}

void Renderer::renderStage(const display::Stage& stage, display::PixelBuffer& target) {
    renderStage(stage, target.surface());
}

void Renderer::renderSnapshot(const display::Stage& stage, display::PixelBuffer& target) {
    ScreenScope vectors(false);
    paintStage(stage, target.surface());
}

void Renderer::drawInto(cairo_surface_t* target, const display::DisplayObject& source, const geom::Matrix& matrix,
                        const geom::ColorTransform& colorTransform, bool smoothing, Quality quality) {
    SmoothingScope scope(smoothing);
    ScreenScope vectors(false);
    cairo_t* cr = cairo_create(target);
    applyQuality(cr, quality);
    drawSubtreeWithAlpha(cr, source, matrix, colorTransform, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Renderer::applyColorTransform(cairo_surface_t* surface, const geom::ColorTransform& ct) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto table = [](double mult, double off) {
        std::array<std::uint8_t, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double r = std::floor(v * mult + off);
            t[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(r <= 0 ? 0 : r >= 255 ? 255 : r);
        }
        return t;
    };
    const auto tr = table(ct.redMultiplier, ct.redOffset);
    const auto tg = table(ct.greenMultiplier, ct.greenOffset);
    const auto tb = table(ct.blueMultiplier, ct.blueOffset);
    const auto ta = table(ct.alphaMultiplier, ct.alphaOffset);
    const bool keepEmpty = ta[0] == 0;  // transparent pixels stay transparent
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 && keepEmpty) continue;
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 255 && a != 0) {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            const std::uint32_t na = ta[a];
            std::uint32_t nr = tr[r], ng = tg[g], nb = tb[b];
            if (na != 255) {
                nr = (nr * na + 127) / 255;
                ng = (ng * na + 127) / 255;
                nb = (nb * na + 127) / 255;
            }
            row[x] = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace runtime::render
