#include "runtime/platform/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/PixelBuffer.h"
#include "runtime/events/Event.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/render/Renderer.h"

namespace runtime::platform {

namespace {

// How long the window may wait for input when nothing is due: short enough
// that tasks posted from other threads (web pictures) run promptly while the
// frame rate is 0.
constexpr double IDLE_WAIT_MS = 25;

}  // namespace

SdlBackend::SdlBackend(int width, int height, const std::string& title)
    : window_(width, height, title),
      loop_(clock_),
      stage_(std::make_shared<display::Stage>(std::max(1, window_.pixelWidth()), std::max(1, window_.pixelHeight()))),
      router_(stage_) {
    loop_.setFrameHandler([this] { stage_->tick(); });
    loop_.setRenderHandler([this] { present(); });
    wireHandlers();
}

SdlBackend::~SdlBackend() {
    TextEntry::setInputMethod({});
    // Listeners of the tree may refer to the loop: take the tree down first.
    stage_->removeChildren();
}

void SdlBackend::wireHandlers() {
    using Phase = SdlWindow::Phase;
    handlers_.pointer = [this](Phase phase, int id, double x, double y) {
        loop::UncaughtErrors::guard([&] {
            if (phase == Phase::DOWN) router_.pointerDown(id, x, y);
            if (phase == Phase::MOVE) router_.pointerMove(id, x, y);
            if (phase == Phase::UP) router_.pointerUp(id, x, y);
        });
    };
    handlers_.resized = [this](int w, int h) {
        loop::UncaughtErrors::guard([&] { stage_->setSize(std::max(1, w), std::max(1, h)); });
        present();  // also while ticks are off
    };
    handlers_.activation = [this](bool active) {
        if (!active) router_.releaseAll();
        loop::UncaughtErrors::guard([&] {
            events::Event notice(active ? events::Event::ACTIVATE : events::Event::DEACTIVATE);
            stage_->dispatchEvent(notice);
        });
    };
    handlers_.textInput = [](const std::string& text) {
        if (auto* entry = TextEntry::focused()) loop::UncaughtErrors::guard([&] { entry->typeText(text); });
    };
    handlers_.textEditing = [](const std::string& text) {
        if (auto* entry = TextEntry::focused()) loop::UncaughtErrors::guard([&] { entry->compose(text); });
    };
    handlers_.paste = [](const std::string& text) {
        if (auto* entry = TextEntry::focused()) loop::UncaughtErrors::guard([&] { entry->paste(text); });
    };
    handlers_.key = [](int code, bool down) {
        auto* entry = TextEntry::focused();
        if (!entry) return;
        loop::UncaughtErrors::guard([&] {
            if (down) {
                entry->keyDown(code);
            } else {
                entry->keyUp(code);
            }
        });
    };
    handlers_.quit = [this] { quitting_ = true; };
    // In the background no frames are drawn: show the last one again.
    handlers_.exposed = [this] {
        if (frame_) {
            window_.present(frame_->data(), frame_->width(), frame_->height(), frame_->stride());
        } else {
            present();
        }
    };

    TextEntry::setInputMethod({[this](const geom::Rectangle& r) { window_.startTextInput(r.x, r.y, r.width, r.height); },
                               [this] { window_.stopTextInput(); }});
}

void SdlBackend::present() {
    const int w = stage_->stageWidth();
    const int h = stage_->stageHeight();
    if (!frame_ || frame_->width() != w || frame_->height() != h) {
        frame_ = std::make_unique<display::PixelBuffer>(w, h, false);
    }
    loop::UncaughtErrors::guard([&] { render::Renderer::renderStage(*stage_, *frame_); });
    window_.present(frame_->data(), w, h, frame_->stride());
}

void SdlBackend::run() {
    present();
    while (!quitting_) {
        if (stage_->frameRate() != loop_.frameRate()) loop_.setFrameRate(stage_->frameRate());
        // Rounded up: waiting 0 ms for a tick due in 0.6 ms would spin.
        const double wait = std::clamp(std::ceil(loop_.millisecondsUntilNextDue()), 0.0, IDLE_WAIT_MS);
        if (!window_.pumpEvents(handlers_, static_cast<int>(wait))) break;
        loop_.runOnce();
    }
}

}  // namespace runtime::platform
