#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"

namespace runtime::render {

namespace {

thread_local bool smoothingFlag = false;
bool cachingOn = true;

// Largest kept picture of one node's content, in pixels.
constexpr double MAX_CACHE_PIXELS = 2048.0 * 2048.0;

// The pixels of a node's own content as last drawn: reused while the
// content, the linear part of its device matrix, its sub-pixel position, its
// colour transform and the drawing settings stay the same. A picture is made
// only when the same state comes round a second time, so content that
// changes every frame never pays for one.
struct ContentCache {
    struct Key {
        std::uint64_t revision = 0;
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;
        geom::ColorTransform ct;
        int antialias = 0;
        bool smoothing = false;
        bool operator==(const Key&) const = default;
    };
    Key key;
    cairo_surface_t* surface = nullptr;
    bool unusable = false;
    int x0 = 0, y0 = 0, width = 0, height = 0;

    ContentCache() = default;
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;
    ~ContentCache() {
        if (surface) cairo_surface_destroy(surface);
    }
};

struct SmoothingScope {
    bool saved;
    explicit SmoothingScope(bool value) : saved(smoothingFlag) { smoothingFlag = value; }
    ~SmoothingScope() { smoothingFlag = saved; }
};

void setCairoMatrix(cairo_t* cr, const geom::Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void drawSubtree(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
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

void buildCache(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& relative,
                const geom::ColorTransform& ct, ContentCache& cache) {
    const geom::Rectangle r = relative.transformRect(node.localBounds());
    if (r.isEmpty()) {
        cache.unusable = true;
        return;
    }
    cache.x0 = static_cast<int>(std::floor(r.x)) - 1;
    cache.y0 = static_cast<int>(std::floor(r.y)) - 1;
    cache.width = static_cast<int>(std::ceil(r.right())) + 1 - cache.x0;
    cache.height = static_cast<int>(std::ceil(r.bottom())) + 1 - cache.y0;
    if (double(cache.width) * cache.height > MAX_CACHE_PIXELS) {
        cache.unusable = true;
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cache.width, cache.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        cache.unusable = true;
        return;
    }
    cairo_surface_set_device_offset(surface, -cache.x0, -cache.y0);
    cairo_t* inner = cairo_create(surface);
    cairo_set_antialias(inner, cairo_get_antialias(cr));
    paintDirect(inner, node, relative, ct);
    cairo_destroy(inner);
    cairo_surface_flush(surface);
    cache.surface = surface;
}

void drawOwnContent(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& m,
                    const geom::ColorTransform& ct) {
    if (node.paintsNothing()) return;
    const std::uint64_t revision = cachingOn ? node.contentRevision() : 0;
    if (revision != 0) {
        const double ix = std::floor(m.tx), iy = std::floor(m.ty);
        const ContentCache::Key key{revision, m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy,
                                    ct, static_cast<int>(cairo_get_antialias(cr)), smoothingFlag};
        std::shared_ptr<void>& slot = node.renderCache();
        auto* cache = static_cast<ContentCache*>(slot.get());
        if (cache && cache->key == key) {
            if (!cache->surface && !cache->unusable) {
                buildCache(cr, node, geom::Matrix(m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy), ct, *cache);
            }
            if (cache->surface) {
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_set_source_surface(cr, cache->surface, ix, iy);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_new_path(cr);
                cairo_rectangle(cr, ix + cache->x0, iy + cache->y0, cache->width, cache->height);
                cairo_fill(cr);
                cairo_restore(cr);
                return;
            }
        } else {
            auto fresh = std::make_shared<ContentCache>();
            fresh->key = key;
            slot = std::move(fresh);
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

void Renderer::setContentCaching(bool enabled) { cachingOn = enabled; }

bool Renderer::contentCaching() { return cachingOn; }

void Renderer::drawNode(cairo_t* cr, const display::DisplayObject& node, const geom::Matrix& parentMatrix,
                        const geom::ColorTransform& parentTransform) {
    if (!node.visible()) return;
    drawSubtree(cr, node, geom::Matrix::multiply(node.matrix(), parentMatrix),
                geom::ColorTransform::combine(parentTransform, node.colorTransform()));
}

void Renderer::renderStage(const display::Stage& stage, cairo_surface_t* target) {
    SmoothingScope scope(false);
    cairo_t* cr = cairo_create(target);
    const std::uint32_t bg = stage.backgroundColor();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    applyQuality(cr, stage.quality());
    drawNode(cr, stage, geom::Matrix(), geom::ColorTransform());
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Renderer::renderStage(const display::Stage& stage, display::PixelBuffer& target) {
    renderStage(stage, target.surface());
}

void Renderer::drawInto(cairo_surface_t* target, const display::DisplayObject& source, const geom::Matrix& matrix,
                        const geom::ColorTransform& colorTransform, bool smoothing, Quality quality) {
    SmoothingScope scope(smoothing);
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
