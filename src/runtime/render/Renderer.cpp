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
// The device size of the screen frame being drawn.
int frameWidth = 0, frameHeight = 0;
// Pixels of the pictures made so far in this screen frame. Making a picture
// costs more than drawing its vectors once, so a frame keeps to about one
// screenful of new pictures and leaves the rest to the frames that follow
// (drawn from vectors until then): a screen that comes on view all at once
// spreads its first pictures instead of stalling one frame.
double madeThisFrame = 0;
constexpr double MAKING_SCREENS_PER_FRAME = 1.0;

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
    // The pictures this node painted lately: when the node goes they are
    // the first to give way, though another instance of the same art may
    // still find them.
    std::vector<std::uint64_t> used;
    // A kept picture under a colour transform that changes from frame to
    // frame (a tint easing toward its colour), and which picture and
    // transform it was made of.
    cairo_surface_t* tinted = nullptr;
    std::uint64_t tintedFrom = 0;
    geom::ColorTransform tintedBy;

    NodeState() = default;
    NodeState(const NodeState&) = delete;
    NodeState& operator=(const NodeState&) = delete;
    ~NodeState() {
        PictureCache::release(used);
        if (tinted) cairo_surface_destroy(tinted);
    }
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
        if (const auto& clip = container->clipRect()) {
            for (double v : {clip->x, clip->y, clip->width, clip->height}) h = mix(h, v);
        }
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

// Narrows the clip (saved by the caller) to the current path. False, with
// the state restored, when nothing is left to draw in.
bool clipToPath(cairo_t* cr) {
    cairo_clip(cr);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (cx1 <= cx0 || cy1 <= cy0) {
        cairo_restore(cr);
        return false;
    }
    return true;
}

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
    return clipToPath(cr);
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

// A linear part split into a turn and what is left (scale, shear, mirror):
// linear = R(angle) · rest. Moving pictures are drawn at the rest only, so a
// part that only turns, as the limbs of an animated figure do, keeps one
// picture for every angle and is turned when it is painted.
struct Turn {
    double cos = 1, sin = 0;
    geom::Matrix rest;  // linear part only (tx = ty = 0)
};

Turn splitTurn(const geom::Matrix& m) {
    // The angle of the polar decomposition: of the matrix, or of the matrix
    // after a flip of x when it mirrors, so that the rest of a turned, scaled
    // and possibly mirrored part is its scale and flip alone.
    const double det = m.a * m.d - m.b * m.c;
    const double angle = det >= 0 ? std::atan2(m.b - m.c, m.a + m.d) : std::atan2(-m.b - m.c, m.d - m.a);
    Turn t;
    if (std::abs(angle) > 1e-9) {
        t.cos = std::cos(angle);
        t.sin = std::sin(angle);
    }
    t.rest = geom::Matrix(t.cos * m.a + t.sin * m.b, -t.sin * m.a + t.cos * m.b, t.cos * m.c + t.sin * m.d,
                          -t.sin * m.c + t.cos * m.d, 0, 0);
    return t;
}

double quantise(double v, double step) { return std::round(v / step) * step; }

void rememberUse(NodeState& state, std::uint64_t hash) {
    constexpr std::size_t REMEMBERED = 16;
    if (std::find(state.used.begin(), state.used.end(), hash) != state.used.end()) return;
    if (state.used.size() >= REMEMBERED) state.used.erase(state.used.begin());
    state.used.push_back(hash);
}

// Whether a colour transform can be applied to kept pixels instead of the
// colours they were drawn with, to the same result: it must leave alpha
// alone, since alpha folded into a node's colours lets its fills show
// through one another and alpha on its pixels does not.
bool tintableLater(const geom::ColorTransform& ct) { return ct.alphaMultiplier == 1 && ct.alphaOffset == 0; }

// A picture's pixels under a colour transform, made once per picture and
// transform and kept with the node until either changes.
cairo_surface_t* tintedPixels(NodeState& state, const PictureCache::Picture& picture,
                              const geom::ColorTransform& ct) {
    const std::uint64_t from = picture.key.hash();
    if (state.tinted && state.tintedFrom == from && state.tintedBy == ct) return state.tinted;
    if (state.tinted && (cairo_image_surface_get_width(state.tinted) != picture.width ||
                         cairo_image_surface_get_height(state.tinted) != picture.height)) {
        cairo_surface_destroy(state.tinted);
        state.tinted = nullptr;
    }
    if (!state.tinted) {
        state.tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
        if (cairo_surface_status(state.tinted) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(state.tinted);
            state.tinted = nullptr;
            return nullptr;
        }
    }
    Renderer::tintPixels(picture.surface, state.tinted, ct);
    state.tintedFrom = from;
    state.tintedBy = ct;
    return state.tinted;
}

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
// placed by whole pixels, so it matches the vectors. A moving node's is drawn
// at its matrix less any turn, with that rounded to a fine grid (so the poses
// of a loop, and every angle of a turning part, share one picture), then
// turned and placed by its centre where the true matrix puts it, to a
// fraction of a pixel. `ct` is baked into the picture, so tints stay exact,
// unless it changed since the last frame: then the picture is drawn without
// it and the pixels are tinted as they are painted. `alpha` is applied when
// the picture is painted. False when the drawing cannot be kept: the caller
// draws it from vectors.
bool drawKept(cairo_t* cr, const display::DisplayObject& node, NodeState& state, Part part,
              const geom::Matrix& m, const geom::ColorTransform& ct, double alpha) {
    const std::uint64_t content = part == Part::Whole ? state.sig : mix(node.contentRevision(), std::uint64_t{0x0A11});
    if (part == Part::Whole && state.groupTooLarge == content) return false;
    const bool still = state.stillDraws >= SETTLE_DRAWS;
    const bool tintLater = !state.transformSteady && !ct.isIdentity();
    PictureCache::Key key;
    key.content = content;
    key.exact = still;
    if (!tintLater) key.colorTransform = ct;
    key.antialias = static_cast<int>(cairo_get_antialias(cr));
    key.smoothing = smoothingFlag;
    double ox = 0, oy = 0;  // device position of the picture's drawing space origin
    Turn turn;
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
        // Still art reaching past the frame (a backdrop larger than the
        // screen) keeps only what shows, and a pixel of margin.
        if (frameWidth > 0 && !extent) {
            extent = &extentOf(node, state, part, content);
            const geom::Rectangle r =
                geom::Matrix(key.a, key.b, key.c, key.d, key.fx, key.fy).transformRect(extent->bounds);
            if (!r.isEmpty() && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.right()) &&
                std::isfinite(r.bottom())) {
                const double left = -ox - 1, top = -oy - 1, right = frameWidth - ox + 1, bottom = frameHeight - oy + 1;
                if (r.x < left || r.y < top || r.right() > right || r.bottom() > bottom) {
                    key.left = static_cast<int>(std::floor(std::max(r.x, left))) - 1;
                    key.top = static_cast<int>(std::floor(std::max(r.y, top))) - 1;
                    key.right = static_cast<int>(std::ceil(std::min(r.right(), right))) + 1;
                    key.bottom = static_cast<int>(std::ceil(std::min(r.bottom(), bottom))) + 1;
                    if (key.right <= key.left || key.bottom <= key.top) return true;  // nothing of it shows
                }
            }
        }
    } else {
        turn = splitTurn(m);
        extent = &extentOf(node, state, part, content);
        const double step = extent->step;
        key.a = quantise(turn.rest.a, step);
        key.b = quantise(turn.rest.b, step);
        key.c = quantise(turn.rest.c, step);
        key.d = quantise(turn.rest.d, step);
    }
    const std::uint64_t hash = key.hash();
    PictureCache::Picture* picture = PictureCache::find(key, frameNumber);
    if (picture && !still) ++state.motionReused;
    if (!picture && !still && !worthKeeping(state, hash)) return false;
    if (!picture) {
        if (!extent) extent = &extentOf(node, state, part, content);
        const geom::Matrix drawing(key.a, key.b, key.c, key.d, key.fx, key.fy);
        const geom::Rectangle r = drawing.transformRect(extent->bounds);
        cairo_surface_t* surface = nullptr;
        int x0 = 0, y0 = 0;
        if (!r.isEmpty() && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.right()) &&
            std::isfinite(r.bottom())) {
            x0 = static_cast<int>(std::floor(r.x)) - 1;
            y0 = static_cast<int>(std::floor(r.y)) - 1;
            double width = std::ceil(r.right()) + 1 - x0, height = std::ceil(r.bottom()) + 1 - y0;
            if (key.left != key.right) {
                x0 = key.left;
                y0 = key.top;
                width = key.right - key.left;
                height = key.bottom - key.top;
            }
            const bool group = part == Part::Whole && node.asContainer() && node.asContainer()->numChildren() > 0;
            if (group && width * height > MAX_GROUP_PIXELS) {
                state.groupTooLarge = content;
                return false;
            }
            const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
            const double making = MAKING_SCREENS_PER_FRAME * frameWidth * frameHeight;
            if (width * height > MAX_CONTENT_PIXELS) {
                // Too large to keep: remembered as such below.
            } else if (madeThisFrame > 0 && madeThisFrame + width * height > making) {
                return false;  // this frame has made its share; a later one makes it
            } else if (!PictureCache::reserve(bytes, frameNumber)) {
                return false;  // the budget is taken by pictures in use; try again on a later frame
            } else {
                madeThisFrame += width * height;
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
                if (part == Part::Own) paintDirect(inner, node, drawing, key.colorTransform);
                else drawChildren(inner, node, drawing, key.colorTransform);
            }
            cairo_destroy(inner);
            cairo_surface_flush(surface);
            cairo_surface_set_device_offset(surface, 0, 0);
        }
        if (!still) ++state.motionMade;
        picture = PictureCache::add(key, surface, x0, y0, frameNumber);
    }
    rememberUse(state, hash);
    if (!picture->surface) return false;
    cairo_surface_t* pixels = tintLater ? tintedPixels(state, *picture, ct) : picture->surface;
    if (!pixels) return false;
    const bool turned = !still && (turn.cos != 1 || turn.sin != 0);
    if (!still) {
        // Place the picture so that its centre lands where the true matrix
        // puts it, sub-pixel offset included: snapping to whole pixels would
        // make slow motion jitter.
        const geom::Rectangle& b = extent->bounds;
        const geom::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        const geom::Point truePlace = m.transformPoint(centre);
        const geom::Point drawn = geom::Matrix(key.a, key.b, key.c, key.d, 0, 0).transformPoint(centre);
        ox = truePlace.x - (turn.cos * drawn.x - turn.sin * drawn.y);
        oy = truePlace.y - (turn.sin * drawn.x + turn.cos * drawn.y);
    }
    cairo_save(cr);
    if (turned) {
        // Turned pixels are resampled bilinearly over the device box they
        // cover; the picture's transparent margin gives its edges their fade.
        const geom::Matrix placed(turn.cos, turn.sin, -turn.sin, turn.cos, ox, oy);
        setCairoMatrix(cr, placed);
        cairo_set_source_surface(cr, pixels, picture->x0, picture->y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_identity_matrix(cr);
        const geom::Rectangle box =
            placed.transformRect({double(picture->x0), double(picture->y0), double(picture->width),
                                  double(picture->height)});
        const double bx = std::floor(box.x), by = std::floor(box.y);
        cairo_new_path(cr);
        cairo_rectangle(cr, bx, by, std::ceil(box.right()) - bx, std::ceil(box.bottom()) - by);
    } else {
        // A whole-pixel offset is a plain copy; a fractional one (moving
        // pictures) is resampled bilinearly, which for a translation alone
        // stays cheap. The picture's transparent margin covers the spill.
        const double px = ox + picture->x0, py = oy + picture->y0;
        const bool whole = px == std::floor(px) && py == std::floor(py);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, pixels, px, py);
        cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_new_path(cr);
        const int spill = whole ? 0 : 1;
        cairo_rectangle(cr, std::floor(px), std::floor(py), picture->width + spill, picture->height + spill);
    }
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
        if (state.revisionSteady && (state.transformSteady || tintableLater(ct)) &&
            drawKept(cr, node, state, Part::Own, m, ct, 1.0)) {
            return;
        }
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

// Narrows the clip to a container's clip rectangle (under `m`) after
// cairo_save. An upright rectangle is snapped to whole device pixels, so
// Cairo clips by region (no mask, no cost to kept pictures) and the edge
// stays crisp. False, with the state restored, when nothing of it can show.
bool clipToRect(cairo_t* cr, const geom::Matrix& m, const geom::Rectangle& rect) {
    if (rect.isEmpty()) return false;
    cairo_save(cr);
    cairo_new_path(cr);
    if (m.b == 0 && m.c == 0) {
        cairo_identity_matrix(cr);
        const geom::Rectangle device = m.transformRect(rect);
        const double x0 = std::round(device.left()), y0 = std::round(device.top());
        const double x1 = std::round(device.right()), y1 = std::round(device.bottom());
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    } else {
        setCairoMatrix(cr, m);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_identity_matrix(cr);
    }
    return clipToPath(cr);
}

void drawUnclipped(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                   const geom::ColorTransform& ct, double alpha);

// Draws a node (matrix `m` and colour transform `ct` already concatenated)
// with its alpha: folded into the colours of a leaf, or as a group for a
// container, so that its children do not show through each other; inside
// the node's clip rectangle when it has one.
void drawSubtreeWithAlpha(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                          const geom::ColorTransform& ct, double alpha) {
    // A singular or non-finite matrix draws nothing; handing one to Cairo
    // would put the whole frame's context into an error state.
    if (!m.isInvertible() || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
    alpha = std::clamp(std::isfinite(alpha) ? alpha : 1.0, 0.0, 1.0);
    if (!(alpha > 0)) return;
    const display::Container* container = node.asContainer();
    if (!container || !container->clipRect()) {
        drawUnclipped(cr, node, m, ct, alpha);
        return;
    }
    if (!clipToRect(cr, m, *container->clipRect())) return;
    drawUnclipped(cr, node, m, ct, alpha);
    cairo_restore(cr);
}

void drawUnclipped(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                   const geom::ColorTransform& ct, double alpha) {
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
        if (drawsSomething && state.cacheable && steady && (state.transformSteady || tintableLater(drawn)) &&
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

std::size_t Renderer::cachedPictures() { return PictureCache::count(); }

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
    frameWidth = cairo_image_surface_get_width(target);
    frameHeight = cairo_image_surface_get_height(target);
    madeThisFrame = 0;
    paintStage(stage, target);
    frameWidth = frameHeight = 0;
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

void Renderer::tintPixels(cairo_surface_t* source, cairo_surface_t* target, const geom::ColorTransform& ct) {
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(target);
    if (!from || !to) return;
    const int w = std::min(cairo_image_surface_get_width(source), cairo_image_surface_get_width(target));
    const int h = std::min(cairo_image_surface_get_height(source), cairo_image_surface_get_height(target));
    const int fromStride = cairo_image_surface_get_stride(source), toStride = cairo_image_surface_get_stride(target);
    const auto inUnit = [](double v) { return v >= 0 && v <= 1; };
    const bool scalesOnly = ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 &&
                            ct.alphaMultiplier == 1 && inUnit(ct.redMultiplier) && inUnit(ct.greenMultiplier) &&
                            inUnit(ct.blueMultiplier);
    if (!scalesOnly) {
        for (int y = 0; y < h; ++y) {
            std::copy_n(from + static_cast<std::ptrdiff_t>(y) * fromStride, static_cast<std::size_t>(w) * 4,
                        to + static_cast<std::ptrdiff_t>(y) * toStride);
        }
        cairo_surface_mark_dirty(target);
        applyColorTransform(target, ct);
        return;
    }
    // Multipliers of at most 1 and nothing else: on premultiplied pixels
    // that is a scale of each colour channel, alpha untouched.
    const auto factor = [](double m) { return static_cast<std::uint32_t>(std::lround(m * 65536)); };
    const std::uint32_t kr = factor(ct.redMultiplier), kg = factor(ct.greenMultiplier), kb = factor(ct.blueMultiplier);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * fromStride);
        auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t r = (((p >> 16) & 0xFF) * kr + 32768) >> 16;
            const std::uint32_t g = (((p >> 8) & 0xFF) * kg + 32768) >> 16;
            const std::uint32_t b = ((p & 0xFF) * kb + 32768) >> 16;
            out[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(target);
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
