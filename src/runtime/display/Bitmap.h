#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/PixelBuffer.h"

namespace runtime::display {

// A leaf node that shows a pixel buffer at (0, 0), one unit per pixel.
// With smoothing the buffer is filtered when scaled or rotated (not at Low
// quality); without it pixels stay sharp. A missing or disposed buffer
// draws nothing and covers nothing.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<PixelBuffer> bitmapData = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<PixelBuffer>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<PixelBuffer> data) { bitmapData_ = std::move(data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool value) { smoothing_ = value; }

    geom::Rectangle localBounds() const override;
    bool hitTestLocal(const geom::Point& local) const override;
    void paint(cairo_t* cr) const override;
    bool paintsNothing() const override { return !bitmapData_ || bitmapData_->disposed(); }

private:
    std::shared_ptr<PixelBuffer> bitmapData_;
    bool smoothing_ = false;
};

}  // namespace runtime::display
