#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/ScreenDensity.h"

namespace runtime::platform {

// The backend without a window: a stage of a given pixel size, a manual
// clock and an event loop, and PNG snapshots of what the stage shows. Tests,
// benchmarks and the program's --headless mode use it.
//
// The loop's frame handler ticks the stage; the loop follows the stage's
// frame rate before every tick that runTicks runs. Taps are queued for a tick and handed,
// before that tick, to the tap handler (pointer input installs one).
// Its screen has a phone panel's density, so a phone-sized stage measures as
// a phone.
class HeadlessBackend : public ScreenDensity {
public:
    using TapHandler = std::function<void(double x, double y)>;

    static constexpr double PHONE_PANEL_DPI = 326;

    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    display::Stage& stage() { return *stage_; }
    const std::shared_ptr<display::Stage>& stagePtr() const { return stage_; }
    loop::EventLoop& loop() { return loop_; }
    loop::ManualClock& clock() { return clock_; }
    // Frame ticks run so far.
    int ticksRun() const { return ticksRun_; }
    double dpi() const override { return PHONE_PANEL_DPI; }

    // Runs `count` frame ticks on the manual clock (timers due in between run
    // at their times). Queued taps for each tick go out just before it. At
    // frame rate 0 only the clock moves (by count / 30 s) and timers run.
    void runTicks(int count);

    // A tap at (x, y) to be delivered before tick `tick` (0 = before the first).
    void queueTap(double x, double y, int tick);
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    // Any other input to be delivered before tick `tick`, after that tick's
    // taps, in the order queued.
    void queueAction(int tick, std::function<void()> action);

    // What the stage shows now, as an opaque buffer of the stage's size,
    // drawn from vectors (never from pictures kept for screen frames).
    std::shared_ptr<display::PixelBuffer> snapshot() const;
    // Writes the snapshot as a PNG; throws std::runtime_error naming the
    // file when it cannot be written.
    void writeScreenshot(const std::filesystem::path& file) const;
    // Writes any buffer as a PNG (with alpha when the buffer is transparent).
    static void writePng(const display::PixelBuffer& buffer, const std::filesystem::path& file);

private:
    struct QueuedTap {
        double x, y;
        int tick;
    };
    void deliverTaps(int tick);

    loop::ManualClock clock_;
    loop::EventLoop loop_;
    std::shared_ptr<display::Stage> stage_;
    std::vector<QueuedTap> taps_;
    std::vector<std::pair<int, std::function<void()>>> actions_;
    TapHandler tapHandler_;
    int ticksRun_ = 0;
};

}  // namespace runtime::platform
