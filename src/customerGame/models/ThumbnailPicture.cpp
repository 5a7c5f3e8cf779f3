/*
 * Renders a display object into a square pixel buffer and wraps that in a bitmap scaled back to
 * design units. `centred` and `fitted` only turn the source's local bounds into a scale and an
 * offset; `draw` does the rendering for them.
 */
#include "customerGame/models/ThumbnailPicture.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/Matrix.h"

namespace customerGame::models {

using runtime::display::Bitmap;
using runtime::display::PixelBuffer;

std::shared_ptr<Bitmap> ThumbnailPicture::draw(const runtime::display::DisplayObject& source, double density,
                                               double box, double scale, double dx, double dy) {
    // A NaN or infinite density counts as 1 too, since `u` sizes the buffer and divides the
    // bitmap's scale.
    const double u = density > 0 && std::isfinite(density) ? density : 1;
    // Rounding up keeps the box covered: 57 units at density 1.5 need 85.5 pixels and get 86,
    // shown about 57.3 units wide. The minimum of 1 keeps an empty box from asking for a buffer of
    // no size.
    const int pixels = std::max(1, static_cast<int>(std::ceil(box * u)));
    auto picture = std::make_shared<PixelBuffer>(pixels, pixels, true, 0x00000000);
    // A source without a finite size would give the renderer a singular
    // matrix; its picture simply stays empty.
    if (std::isfinite(scale) && scale != 0 && std::isfinite(dx) && std::isfinite(dy)) {
        picture->draw(source, runtime::geom::Matrix(scale * u, 0, 0, scale * u, dx * u, dy * u),
                      runtime::geom::ColorTransform(), true);
    }
    auto bitmap = std::make_shared<Bitmap>(picture, true);
    bitmap->setScaleX(1 / u);
    bitmap->setScaleY(1 / u);
    return bitmap;
}

std::shared_ptr<Bitmap> ThumbnailPicture::centred(const runtime::display::DisplayObject& source, double density,
                                                  double box, double scale) {
    const auto b = source.localBounds();
    // The first term brings the bounds' left or top edge to 0, the second adds half the free
    // space. With b.x = -10, width 20, scale 2 and box 57, dx is 20 + 8.5 = 28.5, and the figure
    // spans 8.5 to 48.5.
    return draw(source, density, box, scale, -scale * b.x + (box - scale * b.width) / 2,
                -scale * b.y + (box - scale * b.height) / 2);
}

std::shared_ptr<Bitmap> ThumbnailPicture::fitted(const runtime::display::DisplayObject& source, double density,
                                                 double box, const runtime::geom::Rectangle& area) {
    const auto b = source.localBounds();
    // The larger ratio decides, so neither side leaves the area: a 104 x 26 figure in a 52 x 52
    // area gives 2 and 0.5, hence scale 0.5 and a size of 52 x 13.
    const double longer = std::max(b.width / area.width, b.height / area.height);
    // Empty bounds give scale 0, which `draw` skips, so the picture stays transparent.
    const double scale = longer > 0 ? 1 / longer : 0;
    return draw(source, density, box, scale, area.x - scale * b.x + (area.width - scale * b.width) / 2,
                area.y - scale * b.y + (area.height - scale * b.height) / 2);
}

std::shared_ptr<Bitmap> ThumbnailPicture::fitted(const runtime::display::DisplayObject& source, double density,
                                                 double box, double margin) {
    return fitted(source, density, box, {margin, margin, box - 2 * margin, box - 2 * margin});
}

}  // namespace customerGame::models
