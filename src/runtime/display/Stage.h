#pragma once

#include <cstdint>

#include "runtime/display/Container.h"
#include "runtime/render/Quality.h"

namespace runtime::display {

// The root of what a backend shows: a container of a given pixel size.
//
// Frame ticks: tick() first advances every Clip reachable from the stage,
// in tree order (a parent before its children, children bottom to top; the
// list is taken before any clip moves, and a clip taken off the stage by an
// earlier one is skipped), then sends ENTER_FRAME to every listener (see
// DisplayObject::broadcastEnterFrame). Clips that are not on a stage do not
// advance. An exception from a frame script is reported as an uncaught
// error and the tick goes on.
class Stage : public Container {
public:
    Stage(int stageWidth, int stageHeight);
    ~Stage() override;

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    // Changes the size and sends RESIZE to the stage's listeners.
    void setSize(int stageWidth, int stageHeight);

    render::Quality quality() const { return quality_; }
    void setQuality(render::Quality quality) { quality_ = quality; }
    // Frame ticks per second; 0 means no ticks. The backend's loop follows it.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate) { frameRate_ = rate > 0 ? rate : 0; }
    // What shows where nothing is drawn (0xRRGGBB).
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF; }

    void tick();

private:
    int stageWidth_;
    int stageHeight_;
    render::Quality quality_ = render::Quality::High;
    double frameRate_ = 30;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
};

}  // namespace runtime::display
