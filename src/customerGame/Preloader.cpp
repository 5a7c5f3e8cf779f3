/*
 * Covers the start of the program with a splash picture while the main object is made. start()
 * fits the splash to the stage and sets a delay; onDelay() lets the two-frame timeline run,
 * checkLastFrame() makes the main object on the last frame, and countdown() then takes the splash
 * away. Each step adds the listener for the next and drops its own, so the steps run once and in
 * that order.
 */
#include "customerGame/Preloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipTimeline.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::events::Event;
using runtime::loop::DebugConsole;
using wendmoor::api::utils::ValueText;

namespace {

// A file that cannot be opened and a decoder that throws both give null, so a bad picture costs
// the splash and not the start-up.
std::shared_ptr<runtime::display::PixelBuffer> readPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return runtime::io::PixelBufferCodec::decode(bytes);
    } catch (...) {
        return nullptr;
    }
}

// Two frames: the second is reached once everything has loaded, which in
// this program is the first tick after the delay.
std::shared_ptr<const runtime::display::ClipTimeline> preloaderTimeline() {
    auto timeline = std::make_shared<runtime::display::ClipTimeline>();
    timeline->frames.resize(2);
    return timeline;
}

}  // namespace

Preloader::Preloader(runtime::display::Stage& stage, runtime::loop::EventLoop& loop, std::filesystem::path splashFile,
                     MainFactory makeMain)
    : stageRef(stage), stageWeak(stage.sharedFromThis()), loop(loop), makeMain(std::move(makeMain)) {
    setTimeline(preloaderTimeline(), {});
    if (auto pixels = readPicture(splashFile)) {
        splashScreen = std::make_shared<runtime::display::Bitmap>(pixels, true);
        addChild(splashScreen);
        splashScreenNormalWidth = pixels->width();
        splashScreenNormalHeight = pixels->height();
    }
}

Preloader::~Preloader() {
    // The stage owns the preloader, so it may be going away itself.
    if (auto onStage = stageWeak.lock()) onStage->removeListenersOf(this);
    // Zero means no delay is pending. The loop is touched only while it is still the current one.
    if (delayTimer && runtime::loop::EventLoop::current() == &loop) loop.clearTimer(delayTimer);
}

void Preloader::start() {
    stageRef.addEventListener(Event::RESIZE, this, &Preloader::onResize);
    handleSplashResize();
    stop();
    std::weak_ptr<DisplayObject> self = sharedFromThis();
    // The callback holds a weak reference, so a pending timer does not keep the preloader alive,
    // and `this` is used only after the lock shows it still exists.
    delayTimer = loop.setTimeout(100, [this, self] {
        if (self.lock()) onDelay();
    });
}

void Preloader::onResize(Event& event) { handleSplashResize(&event); }

void Preloader::handleSplashResize(Event*) {
    const double w = stageRef.stageWidth();
    const double h = stageRef.stageHeight();
    const double shortSide = std::min(w, h);
    const double longSide = std::max(w, h);
    DebugConsole::write("Stage WxH: " + ValueText::of(shortSide) + " x " + ValueText::of(longSide));
    if (!splashScreen) {
        DebugConsole::write("(No Splash Screen)");
        return;
    }
    // The long side sets the scale and the width is centred, so it may overhang. A 500 x 1000
    // picture on a 360 x 800 stage gets scale 0.8, is 400 wide and lands at x -20, y 0.
    const double scale = longSide / splashScreenNormalHeight;
    splashScreen->setScaleX(scale);
    splashScreen->setScaleY(scale);
    splashScreen->setSmoothing(true);
    const double x = (shortSide - splashScreenNormalWidth * scale) / 2;
    const double y = (longSide - splashScreenNormalHeight * scale) / 2;
    splashScreen->setX(x);
    splashScreen->setY(y);
    DebugConsole::write("wScale, hScale: " + ValueText::of(shortSide / splashScreenNormalWidth) + ", " +
                        ValueText::of(longSide / splashScreenNormalHeight) + ".  Splash Scale: " +
                        ValueText::of(scale) + ", XY: " + ValueText::of(x) + ", " + ValueText::of(y));
}

void Preloader::onDelay() {
    // The timer has fired, so the destructor must not clear its id.
    delayTimer = 0;
    play();
    addEventListener(Event::ENTER_FRAME, this, &Preloader::checkLastFrame);
}

void Preloader::checkLastFrame(Event&) {
    if (currentFrame() != totalFrames()) return;
    stop();
    removeEventListener(Event::ENTER_FRAME, this, &Preloader::checkLastFrame);
    stageRef.removeEventListener(Event::RESIZE, this, &Preloader::onResize);
    addEventListener(Event::ENTER_FRAME, this, &Preloader::countdown);
    if (makeMain) {
        // Added while the splash is still a child, so there is no gap between the two.
        mainObject = makeMain();
        if (mainObject) addChild(mainObject);
    }
}

void Preloader::countdown(Event&) {
    // Three calls count 1, 2 and 3; the fourth goes on to remove the splash.
    if (splashRemoveTimer < 3) {
        splashRemoveTimer += 1;
        DebugConsole::write("PRELOADER COUNTDOWN: " + ValueText::of(splashRemoveTimer));
        return;
    }
    removeEventListener(Event::ENTER_FRAME, this, &Preloader::countdown);
    if (splashScreen) {
        removeChild(splashScreen.get());
        // The bitmap lets go of its pixels even if someone else still holds the public
        // splashScreen pointer.
        splashScreen->setBitmapData(nullptr);
        splashScreen.reset();
    }
    DebugConsole::write("PRELOADER REMOVED");
}
