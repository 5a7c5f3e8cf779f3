#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/display/Clip.h"

namespace runtime::display {
class Bitmap;
class Stage;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace runtime::loop {
class EventLoop;
}

// The application's first display object: shows the packaged splash picture,
// waits 100 ms, plays its frames to the last one, then makes the main object
// and removes the splash four frame ticks later.
class Preloader : public runtime::display::Clip {
public:
    // Makes the main object once everything is loaded.
    using MainFactory = std::function<std::shared_ptr<runtime::display::DisplayObject>()>;

    // `splashFile` may be missing: then no splash shows.
    Preloader(runtime::display::Stage& stage, runtime::loop::EventLoop& loop, std::filesystem::path splashFile,
              MainFactory makeMain);
    ~Preloader() override;

    // Call once the preloader is owned by a shared_ptr (the program does).
    void start();

    void handleSplashResize(runtime::events::Event* event = nullptr);

    std::shared_ptr<runtime::display::Bitmap> splashScreen;
    double splashScreenNormalWidth = 320;
    double splashScreenNormalHeight = 240;
    double splashRemoveTimer = 0;
    std::shared_ptr<runtime::display::DisplayObject> mainObject;

private:
    void onResize(runtime::events::Event& event);
    void onDelay();
    void checkLastFrame(runtime::events::Event& event);
    void countdown(runtime::events::Event& event);

    runtime::display::Stage& stageRef;
    std::weak_ptr<runtime::display::DisplayObject> stageWeak;
    runtime::loop::EventLoop& loop;
    MainFactory makeMain;
    std::uint64_t delayTimer = 0;
};
