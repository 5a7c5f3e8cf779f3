#include "runtime/render/PictureCache.h"

#include <cairo.h>

#include <algorithm>
#include <bit>

#include "runtime/geom/HashMix.h"

namespace runtime::render {

namespace {

// Most recently used at the front.
// Never destroyed: nodes held by static objects may free their pictures
// after this file's statics would be gone.
std::list<PictureCache::Picture*>& recentFirst() {
    static auto* list = new std::list<PictureCache::Picture*>;
    return *list;
}

std::size_t totalBytes = 0;
std::size_t peak = 0;
std::size_t budgetBytes = std::size_t(64) << 20;

// One node rarely needs more pictures than a rig's loop has distinct poses;
// beyond this its least recently used one goes, whatever the budget says.
constexpr std::size_t MAX_PICTURES_PER_NODE = 96;
// A picture used within this many frames counts as in use: an animation
// loop of up to a few seconds comes back to it.
constexpr std::uint64_t IN_USE_FRAMES = 240;

template <typename T>
std::uint64_t mix(std::uint64_t h, T v) {
    return geom::hashMix(h, v);
}

}  // namespace

std::uint64_t PictureCache::Key::hash() const {
    std::uint64_t h = mix(content, static_cast<std::uint64_t>(exact));
    for (double v : {a, b, c, d, fx, fy}) h = mix(h, v);
    const geom::ColorTransform& t = colorTransform;
    for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                     t.greenOffset, t.blueOffset, t.alphaOffset}) {
        h = mix(h, v);
    }
    return mix(h, static_cast<std::uint64_t>(antialias) * 2 + (smoothing ? 1 : 0));
}

PictureCache::Picture::~Picture() {
    if (owner) {
        recentFirst().erase(lru);
        totalBytes -= bytes;
    }
    if (surface) cairo_surface_destroy(surface);
}

PictureCache::Set::~Set() = default;

PictureCache::Picture* PictureCache::Set::find(const Key& key, std::uint64_t frame) {
    auto found = pictures_.find(key.hash());
    if (found == pictures_.end() || !(found->second->key == key)) return nullptr;
    Picture* picture = found->second.get();
    picture->lastUse = frame;
    auto& list = recentFirst();
    list.splice(list.begin(), list, picture->lru);
    return picture;
}

PictureCache::Picture* PictureCache::Set::add(const Key& key, cairo_surface_t* surface, int x0, int y0,
                                              std::uint64_t frame) {
    const std::uint64_t slot = key.hash();
    pictures_.erase(slot);  // a different key that hashed alike gives way
    if (pictures_.size() >= MAX_PICTURES_PER_NODE) {
        auto oldest = std::min_element(pictures_.begin(), pictures_.end(), [](const auto& x, const auto& y) {
            return x.second->lastUse < y.second->lastUse;
        });
        pictures_.erase(oldest);
    }
    auto picture = std::make_unique<Picture>();
    picture->key = key;
    picture->surface = surface;
    picture->x0 = x0;
    picture->y0 = y0;
    if (surface) {
        picture->width = cairo_image_surface_get_width(surface);
        picture->height = cairo_image_surface_get_height(surface);
        picture->bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
                         static_cast<std::size_t>(picture->height);
    }
    picture->lastUse = frame;
    picture->owner = this;
    auto& list = recentFirst();
    list.push_front(picture.get());
    picture->lru = list.begin();
    totalBytes += picture->bytes;
    peak = std::max(peak, totalBytes);
    Picture* kept = picture.get();
    pictures_[slot] = std::move(picture);
    return kept;
}

void PictureCache::Set::remove(Picture* picture) { pictures_.erase(picture->key.hash()); }

void PictureCache::evict(std::size_t limit, std::uint64_t usedBefore) {
    auto& list = recentFirst();
    while (totalBytes > limit && !list.empty() && list.back()->lastUse < usedBefore) {
        list.back()->owner->remove(list.back());
    }
}

bool PictureCache::reserve(std::size_t bytes, std::uint64_t frame) {
    if (bytes > budgetBytes) return false;
    const std::size_t limit = budgetBytes - bytes;
    evict(limit, frame > IN_USE_FRAMES ? frame - IN_USE_FRAMES : 0);
    return totalBytes <= limit;
}

void PictureCache::setBudget(std::size_t bytes) {
    budgetBytes = bytes;
    evict(budgetBytes, ~std::uint64_t{0});
}

std::size_t PictureCache::budget() { return budgetBytes; }

std::size_t PictureCache::bytes() { return totalBytes; }

std::size_t PictureCache::peakBytes() { return peak; }

void PictureCache::resetPeak() { peak = totalBytes; }

void PictureCache::clear() {
    auto& list = recentFirst();
    while (!list.empty()) list.back()->owner->remove(list.back());
}

}  // namespace runtime::render
