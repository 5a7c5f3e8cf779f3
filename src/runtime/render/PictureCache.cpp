#include "runtime/render/PictureCache.h"

#include <cairo.h>

#include <algorithm>
#include <bit>

#include "runtime/geom/HashMix.h"

namespace runtime::render {

namespace {

// Never destroyed: nodes held by static objects may release their pictures
// after this file's statics would be gone.
struct Store {
    std::unordered_map<std::uint64_t, std::unique_ptr<PictureCache::Picture>> byHash;
    std::list<PictureCache::Picture*> recentFirst;  // most recently used at the front
    std::size_t totalBytes = 0;
    std::size_t peak = 0;
    std::size_t budgetBytes = std::size_t(64) << 20;
};

Store& store() {
    static auto* s = new Store;
    return *s;
}

// Pictures kept at most, those of drawings that could not be kept included;
// beyond it the least recently used go, whatever the budget says. Far more
// than a busy screen shows: figures keep one picture per part and scale.
constexpr std::size_t MAX_PICTURES = 8192;
// A picture used within this many frames counts as in use: an animation
// loop of up to a few seconds comes back to it.
constexpr std::uint64_t IN_USE_FRAMES = 240;

template <typename T>
std::uint64_t mix(std::uint64_t h, T v) {
    return geom::hashMix(h, v);
}

void remove(PictureCache::Picture* picture) { store().byHash.erase(picture->key.hash()); }

// Pictures last used before this count as unused in `frame`; those of
// nodes that are gone (last use 0) always do.
std::uint64_t unusedBefore(std::uint64_t frame) { return frame > IN_USE_FRAMES ? frame - IN_USE_FRAMES : 1; }

}  // namespace

std::uint64_t PictureCache::Key::hash() const {
    std::uint64_t h = mix(content, static_cast<std::uint64_t>(exact));
    for (double v : {a, b, c, d, fx, fy}) h = mix(h, v);
    for (int v : {left, top, right, bottom}) h = mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    const geom::ColorTransform& t = colorTransform;
    for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                     t.greenOffset, t.blueOffset, t.alphaOffset}) {
        h = mix(h, v);
    }
    return mix(h, static_cast<std::uint64_t>(antialias) * 2 + (smoothing ? 1 : 0));
}

PictureCache::Picture::~Picture() {
    Store& s = store();
    s.recentFirst.erase(lru);
    s.totalBytes -= bytes;
    if (surface) cairo_surface_destroy(surface);
}

PictureCache::Picture* PictureCache::find(const Key& key, std::uint64_t frame) {
    Store& s = store();
    auto found = s.byHash.find(key.hash());
    if (found == s.byHash.end() || !(found->second->key == key)) return nullptr;
    Picture* picture = found->second.get();
    picture->lastUse = frame;
    s.recentFirst.splice(s.recentFirst.begin(), s.recentFirst, picture->lru);
    return picture;
}

PictureCache::Picture* PictureCache::add(const Key& key, cairo_surface_t* surface, int x0, int y0,
                                         std::uint64_t frame) {
    Store& s = store();
    const std::uint64_t slot = key.hash();
    s.byHash.erase(slot);  // a different key that hashed alike gives way
    evict(s.budgetBytes, MAX_PICTURES - 1, unusedBefore(frame));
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
    s.recentFirst.push_front(picture.get());
    picture->lru = s.recentFirst.begin();
    s.totalBytes += picture->bytes;
    s.peak = std::max(s.peak, s.totalBytes);
    Picture* kept = picture.get();
    s.byHash[slot] = std::move(picture);
    return kept;
}

void PictureCache::release(std::span<const std::uint64_t> hashes) {
    Store& s = store();
    for (std::uint64_t hash : hashes) {
        auto found = s.byHash.find(hash);
        if (found == s.byHash.end()) continue;
        Picture* picture = found->second.get();
        picture->lastUse = 0;
        s.recentFirst.splice(s.recentFirst.end(), s.recentFirst, picture->lru);
    }
}

void PictureCache::evict(std::size_t limit, std::size_t maxCount, std::uint64_t usedBefore) {
    Store& s = store();
    auto& list = s.recentFirst;
    while (!list.empty() && (s.totalBytes > limit || list.size() > maxCount) && list.back()->lastUse < usedBefore) {
        remove(list.back());
    }
}

bool PictureCache::reserve(std::size_t bytes, std::uint64_t frame) {
    Store& s = store();
    if (bytes > s.budgetBytes) return false;
    const std::size_t limit = s.budgetBytes - bytes;
    evict(limit, MAX_PICTURES, unusedBefore(frame));
    return s.totalBytes <= limit;
}

void PictureCache::setBudget(std::size_t bytes) {
    store().budgetBytes = bytes;
    evict(bytes, MAX_PICTURES, ~std::uint64_t{0});
}

std::size_t PictureCache::budget() { return store().budgetBytes; }

std::size_t PictureCache::bytes() { return store().totalBytes; }

std::size_t PictureCache::peakBytes() { return store().peak; }

void PictureCache::resetPeak() { store().peak = store().totalBytes; }

std::size_t PictureCache::count() { return store().byHash.size(); }

void PictureCache::clear() {
    auto& list = store().recentFirst;
    while (!list.empty()) remove(list.back());
}

}  // namespace runtime::render
