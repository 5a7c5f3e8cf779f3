/*
 * Draws symbols into new pixel buffers, either alone or in captioned grids. Each renderer measures
 * its pictures with boundsOf, sizes the buffer with blank, then draws through a matrix that scales
 * and places the picture. Layout stays in design units until that matrix multiplies it by the
 * scale. The two frame renderers step through the frames twice, first to join the bounds and then
 * to draw, because the joined size decides the layout.
 */
#include "art/ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"

namespace art {

using runtime::display::Clip;
using runtime::display::DisplayObject;
using runtime::display::PixelBuffer;
using runtime::display::TextField;
using runtime::geom::Matrix;
using runtime::geom::Rectangle;

namespace {

constexpr double CAPTION_HEIGHT = 16;  // design units under each cell
constexpr std::uint32_t CHECK_LIGHT = 0xFFFFFFFF;
constexpr std::uint32_t CHECK_DARK = 0xFFE4E4E4;

// Sizes are rounded up so that a part of a pixel at the edge is kept: 100.2 units at scale 2 give
// 201 pixels. The minimum of 1 keeps a tiny or zero size from making an empty buffer.
std::shared_ptr<PixelBuffer> blank(double widthUnits, double heightUnits, const ArtSheet::Options& o) {
    const int w = std::max(1, static_cast<int>(std::ceil(widthUnits * o.scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(heightUnits * o.scale)));
    // The background option carries no alpha, so the top byte is set here: 0x112233 becomes the
    // opaque 0xFF112233.
    auto buffer = std::make_shared<PixelBuffer>(w, h, false, 0xFF000000 | o.background.value_or(0xFFFFFF));
    if (!o.background) {
        // Squares are 8 design units wide but at least 4 pixels, which also keeps the loop step
        // above zero: scale 2 gives 16, scale 0.25 gives 4 instead of 2.
        const int tile = std::max(4, static_cast<int>(std::lround(8 * o.scale)));
        for (int y = 0; y < h; y += tile) {
            for (int x = 0; x < w; x += tile) {
                const bool dark = ((x / tile) + (y / tile)) % 2 == 1;
                buffer->fillRect(Rectangle(x, y, tile, tile), dark ? CHECK_DARK : CHECK_LIGHT);
            }
        }
    }
    return buffer;
}

// Position and size are in design units; the matrix below scales the text together with its place.
// A height above the normal strip switches on wrapping, which renderObjectSheet uses for error
// messages.
void caption(PixelBuffer& into, const std::string& text, double x, double y, double width, const ArtSheet::Options& o,
             std::uint32_t color = Palette::INK, double height = CAPTION_HEIGHT) {
    TextField field;
    TextField::Format format;
    format.size = 10;
    format.bold = true;
    format.color = color;
    format.align = TextField::Align::CENTER;
    field.setDefaultTextFormat(format);
    field.setWidth(width);
    field.setHeight(height);
    if (height > CAPTION_HEIGHT) {
        field.setMultiline(true);
        field.setWordWrap(true);
    }
    field.setText(text);
    into.draw(field, Matrix(o.scale, 0, 0, o.scale, x * o.scale, y * o.scale), {}, true);
}

// Bounds are measured in the object's own coordinates. Empty bounds are replaced by a 20 by 20 box
// around the origin, so callers still have a size to lay out and to divide by.
Rectangle boundsOf(const DisplayObject& object) {
    Rectangle b = object.getBounds(&object);
    if (b.isEmpty()) b = Rectangle(-10, -10, 20, 20);
    return b;
}

}  // namespace

std::shared_ptr<PixelBuffer> ArtSheet::renderSymbol(const ArtLibrary& library, const std::string& name,
                                                    const FrameChoice& choice, const Options& o) {
    auto object = library.makeDisplayObject(name);
    // An object that is not a clip has no frames to choose from, so the choice is ignored for it.
    if (Clip* clip = object->asClip()) {
        if (!choice.label.empty()) {
            clip->gotoAndStop(choice.label);
        } else {
            clip->gotoAndStop(choice.frame);
        }
    }
    const Rectangle b = boundsOf(*object);
    auto buffer = blank(b.width + 2 * o.margin, b.height + 2 * o.margin, o);
    // The offset moves the top left of the bounds to the margin. With b.x = -10, margin 8 and
    // scale 2 it is 36 pixels, so the left edge lands at -20 + 36 = 16, which is the margin in
    // pixels.
    buffer->draw(*object, Matrix(o.scale, 0, 0, o.scale, (o.margin - b.x) * o.scale, (o.margin - b.y) * o.scale), {},
                 true);
    return buffer;
}

std::shared_ptr<PixelBuffer> ArtSheet::renderAllFrames(const ArtLibrary& library, const std::string& name,
                                                       const Options& o) {
    auto clip = library.make(name);
    const int frames = clip->totalFrames();
    // One frame size for all: the union of every frame's bounds.
    Rectangle all;
    std::vector<std::string> labels;
    for (int f = 1; f <= frames; ++f) {
        clip->gotoAndStop(f);
        const Rectangle b = boundsOf(*clip);
        // The first bounds replace the empty start value instead of being joined with it.
        all = all.isEmpty() ? b : all.unionWith(b);
        labels.push_back(std::to_string(f) + (clip->currentFrameLabel().empty() ? "" : " " + clip->currentFrameLabel()));
    }
    const double cellW = all.width + 2 * o.margin, cellH = all.height + 2 * o.margin;
    auto buffer = blank(cellW * frames, cellH + CAPTION_HEIGHT, o);
    for (int f = 1; f <= frames; ++f) {
        clip->gotoAndStop(f);
        const double left = (f - 1) * cellW;
        // The offset uses the shared bounds, not this frame's own, so the symbol's origin sits at
        // the same place in each cell and movement between frames shows.
        buffer->draw(*clip,
                     Matrix(o.scale, 0, 0, o.scale, (left + o.margin - all.x) * o.scale, (o.margin - all.y) * o.scale),
                     {}, true);
        caption(*buffer, labels[static_cast<size_t>(f - 1)], left, cellH, cellW, o);
    }
    return buffer;
}

std::shared_ptr<PixelBuffer> ArtSheet::renderFrameSheet(const ArtLibrary& library, const std::string& name,
                                                        const std::vector<int>& frames, const Options& o,
                                                        const std::function<void(Clip&)>& prepare) {
    auto clip = library.make(name);
    // The whole list is checked first, so a bad number throws before prepare has run or a buffer
    // exists.
    for (int f : frames) {
        if (f < 1 || f > clip->totalFrames()) {
            throw std::out_of_range("\"" + name + "\" has no frame " + std::to_string(f));
        }
    }
    // Both passes go through this, so what is measured is what is drawn. It means prepare runs
    // twice for each listed frame and has to leave the clip looking the same both times.
    auto show = [&](int f) {
        clip->gotoAndStop(f);
        if (prepare) prepare(*clip);
    };
    // One scale for every cell, from the union of the chosen frames' bounds.
    Rectangle all;
    for (int f : frames) {
        show(f);
        const Rectangle b = boundsOf(*clip);
        all = all.isEmpty() ? b : all.unionWith(b);
    }
    // An empty list counts as one cell, which keeps columns from becoming 0 in the division below
    // and gives a blank sheet.
    const int count = std::max<int>(1, static_cast<int>(frames.size()));
    // Seven frames have a root of about 2.65, so they get 3 columns and (7 + 3 - 1) / 3 = 3 rows.
    const int columns = o.columns > 0 ? o.columns : static_cast<int>(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    const double cellH = o.cellHeight + CAPTION_HEIGHT;
    auto buffer = blank(columns * o.cellWidth, rows * cellH, o);
    const double pad = 4;
    // The tighter side decides, and small art is enlarged here. In a 120 by 120 cell, art of 56 by
    // 28 gets min(112 / 56, 112 / 28) = 2.
    const double fit = std::min((o.cellWidth - 2 * pad) / all.width, (o.cellHeight - 2 * pad) / all.height);
    for (size_t i = 0; i < frames.size(); ++i) {
        const double left = static_cast<double>(i % columns) * o.cellWidth;
        const double top = static_cast<double>(i / columns) * cellH;
        show(frames[i]);
        const double dx = left + (o.cellWidth - all.width * fit) / 2 - all.x * fit;
        const double dy = top + (o.cellHeight - all.height * fit) / 2 - all.y * fit;
        buffer->draw(*clip, Matrix(fit * o.scale, 0, 0, fit * o.scale, dx * o.scale, dy * o.scale), {}, true);
        const std::string label = clip->currentFrameLabel();
        caption(*buffer, std::to_string(frames[i]) + (label.empty() ? "" : " " + label), left, top + o.cellHeight,
                o.cellWidth, o);
    }
    return buffer;
}

std::shared_ptr<PixelBuffer> ArtSheet::renderContactSheet(const ArtLibrary& library,
                                                          const std::vector<std::string>& names, const Options& o) {
    // The lambda holds references to library and names; that is enough because renderObjectSheet
    // calls it before it returns.
    return renderObjectSheet(names, [&](size_t i) { return library.makeDisplayObject(names[i]); }, o);
}

std::shared_ptr<PixelBuffer> ArtSheet::renderObjectSheet(
    const std::vector<std::string>& names,
    const std::function<std::shared_ptr<runtime::display::DisplayObject>(size_t)>& make, const Options& o) {
    const int count = std::max<int>(1, static_cast<int>(names.size()));
    const int columns = o.columns > 0 ? o.columns : static_cast<int>(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    const double cellH = o.cellHeight + CAPTION_HEIGHT;
    auto buffer = blank(columns * o.cellWidth, rows * cellH, o);
    const double pad = 6;
    for (size_t i = 0; i < names.size(); ++i) {
        const double left = static_cast<double>(i % columns) * o.cellWidth;
        const double top = static_cast<double>(i / columns) * cellH;
        // Each cell has its own try block, so one failing symbol does not cost the others their
        // pictures. Exceptions not derived from std::exception still leave the method.
        try {
            auto object = make(i);
            const Rectangle b = boundsOf(*object);
            // The 1.0 keeps small pictures at their own size. Art 216 wide and 100 high in a 120
            // by 120 cell gets min(1, 108 / 216, 108 / 100) = 0.5.
            const double fit = std::min({1.0, (o.cellWidth - 2 * pad) / b.width, (o.cellHeight - 2 * pad) / b.height});
            // Centre the fitted picture in its cell.
            const double dx = left + (o.cellWidth - b.width * fit) / 2 - b.x * fit;
            const double dy = top + (o.cellHeight - b.height * fit) / 2 - b.y * fit;
            buffer->draw(*object, Matrix(fit * o.scale, 0, 0, fit * o.scale, dx * o.scale, dy * o.scale), {}, true);
            caption(*buffer, names[i], left, top + o.cellHeight, o.cellWidth, o);
        } catch (const std::exception& e) {
            caption(*buffer, names[i], left, top + o.cellHeight, o.cellWidth, o, Palette::CORAL_DEEP);
            // The message fills the padded picture area, whose height makes caption wrap it at the
            // default cell size.
            caption(*buffer, e.what(), left + pad, top + pad, o.cellWidth - 2 * pad, o, Palette::CORAL_DEEP,
                    o.cellHeight - 2 * pad);
        }
    }
    return buffer;
}

}  // namespace art
