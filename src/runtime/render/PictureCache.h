#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>

#include "runtime/geom/ColorTransform.h"

typedef struct _cairo_surface cairo_surface_t;

namespace runtime::render {

// Pictures of drawn display content that screen frames keep between them,
// under one memory budget: when the pictures together pass it, the least
// recently used are freed first. Pictures are found by what they show, not
// by the node that made them, so every instance of one art symbol (which
// share their drawings' content revisions) and a figure built again after it
// left the screen find the pictures already made. Single-threaded, like the
// renderer.
class PictureCache {
public:
    // What a picture shows and how it was drawn.
    struct Key {
        std::uint64_t content = 0;  // signature of the drawing (content revision or subtree)
        bool exact = false;         // drawn at the exact device matrix (else a quantised linear part)
        double a = 0, b = 0, c = 0, d = 0;  // linear part it was drawn with
        double fx = 0, fy = 0;              // sub-pixel offset it was drawn at (exact pictures)
        // The part of the drawing kept, in whole pixels of the space it was
        // drawn in, when only what shows on the frame is (exact pictures
        // reaching past the frame's edges); all 0 for the whole drawing.
        int left = 0, top = 0, right = 0, bottom = 0;
        geom::ColorTransform colorTransform;
        int antialias = 0;
        bool smoothing = false;

        bool operator==(const Key&) const = default;
        std::uint64_t hash() const;
    };

    // Pixels of one drawing; `surface` is null for a drawing that cannot be
    // kept (too large, empty), remembered so it is not tried every frame.
    // Pixel (0, 0) stands at (x0, y0) in the space the drawing was made in.
    struct Picture {
        Key key;
        cairo_surface_t* surface = nullptr;
        int x0 = 0, y0 = 0, width = 0, height = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;

        Picture() = default;
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        ~Picture();

    private:
        friend class PictureCache;
        std::list<Picture*>::iterator lru;
    };

    // The picture for a key (marked as used in `frame`), or null.
    static Picture* find(const Key& key, std::uint64_t frame);
    // Keeps `surface` (taken over; may be null) for a key. Call reserve()
    // first for a surface.
    static Picture* add(const Key& key, cairo_surface_t* surface, int x0, int y0, std::uint64_t frame);
    // Marks the pictures of these key hashes as unused (their node is gone):
    // they stay findable, but are the first to give way to new ones.
    static void release(std::span<const std::uint64_t> hashes);

    // Makes room for a new picture of `bytes` in frame `frame` by freeing
    // pictures that have not been used for a while, least recently used
    // first. False when it does not fit: everything kept is in use, and
    // freeing pictures that a loop will ask for again would only make it
    // draw everything anew, so the caller draws this one from vectors.
    static bool reserve(std::size_t bytes, std::uint64_t frame);

    static void setBudget(std::size_t bytes);
    static std::size_t budget();
    // Bytes of pixels kept now, and the most kept at once since the last reset.
    static std::size_t bytes();
    static std::size_t peakBytes();
    static void resetPeak();
    // How many pictures are kept (those that could not be made included).
    static std::size_t count();
    // Frees every picture.
    static void clear();

private:
    static void evict(std::size_t limit, std::size_t maxCount, std::uint64_t usedBefore);
};

}  // namespace runtime::render
