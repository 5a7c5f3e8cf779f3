#pragma once

#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/RealClock.h"
#include "runtime/platform/ScreenDensity.h"
#include "runtime/platform/SdlWindow.h"

namespace runtime::display {
class PixelBuffer;
}

namespace runtime::platform {

// The backend with a real window: a stage the size of the window's drawable
// area, a real-time loop, pointer routing and text entry fed by the window.
//
// Each turn delivers the window's events (pointer events through the router,
// keys and text to the focused text-entry field), then runs the loop's
// posted tasks, timers and frame tick; after a tick the stage is drawn and
// shown. The loop follows the stage's frame rate (30, or 0 in the
// background). A size change of the window resizes the stage (RESIZE on the
// stage); focus and minimise send ACTIVATE / DEACTIVATE to the stage. The
// screen density is that of the display the window is on.
class SdlBackend : public ScreenDensity {
public:
    // Opens a window of width by height points (0 by 0: the default size that
    // fits the display, see SdlWindow); throws std::runtime_error
    // when no window can be opened.
    SdlBackend(int width, int height, const std::string& title);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    display::Stage& stage() { return *stage_; }
    const std::shared_ptr<display::Stage>& stagePtr() const { return stage_; }
    loop::EventLoop& loop() { return loop_; }
    events::PointerRouter& router() { return router_; }
    SdlWindow& window() { return window_; }
    double dpi() const override { return window_.displayDpi(); }

    // Runs until the window is closed (or quit() is called).
    void run();
    void quit() { quitting_ = true; }

    // Draws the stage and shows it now (the loop does this after every tick).
    void present();

private:
    void wireHandlers();

    SdlWindow window_;
    loop::RealClock clock_;
    loop::EventLoop loop_;
    std::shared_ptr<display::Stage> stage_;
    events::PointerRouter router_;
    std::unique_ptr<display::PixelBuffer> frame_;
    SdlWindow::Handlers handlers_;
    bool quitting_ = false;
};

}  // namespace runtime::platform
