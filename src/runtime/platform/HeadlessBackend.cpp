/*
 * Runs a stage without a window, on a clock that moves only when told to. Each round of runTicks
 * copies the stage's frame rate to the loop, hands out the input queued for that tick number, then
 * advances the loop, whose frame handler ticks the stage. Pictures are rendered on request from
 * the stage's current state.
 */
#include "runtime/platform/HeadlessBackend.h"

#include <fstream>
#include <stdexcept>

#include "runtime/io/PngCodec.h"
#include "runtime/io/RasterImage.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/render/Renderer.h"

namespace runtime::platform {

// The frame handler captures `this`, so the object has to stay at one address.
HeadlessBackend::HeadlessBackend(int width, int height)
    : loop_(clock_), stage_(std::make_shared<display::Stage>(width, height)) {
    loop_.setFrameHandler([this] { stage_->tick(); });
}

HeadlessBackend::~HeadlessBackend() {
    // Listeners of the tree may refer to the loop: take the tree down first.
    stage_->removeChildren();
}

// Ticks count from construction, not from the next runTicks call: after 10 ticks, an entry for
// tick 3 matches nothing any more.
void HeadlessBackend::queueTap(double x, double y, int tick) { taps_.push_back({x, y, tick < 0 ? 0 : tick}); }

void HeadlessBackend::queueAction(int tick, std::function<void()> action) {
    actions_.emplace_back(tick < 0 ? 0 : tick, std::move(action));
}

void HeadlessBackend::deliverTaps(int tick) {
    // Due taps leave the queue before a handler runs, so a handler can queue more taps without
    // disturbing this loop.
    std::vector<QueuedTap> now;
    std::erase_if(taps_, [&](const QueuedTap& tap) {
        if (tap.tick != tick) return false;
        now.push_back(tap);
        return true;
    });
    for (const QueuedTap& tap : now) {
        TapHandler handler = tapHandler_;  // it may replace itself while it runs
        if (handler) loop::UncaughtErrors::guard([&] { handler(tap.x, tap.y); });
    }
    // Collected only after the taps have run, so an action that a tap handler queues for this same
    // tick still goes out now.
    std::vector<std::function<void()>> due;
    std::erase_if(actions_, [&](auto& queued) {
        if (queued.first != tick) return false;
        due.push_back(std::move(queued.second));
        return true;
    });
    for (auto& action : due) loop::UncaughtErrors::guard(action);
}

void HeadlessBackend::runTicks(int count) {
    for (int i = 0; i < count; ++i) {
        // The application may change the frame rate from inside a tick
        // (0 while it is in the background).
        if (stage_->frameRate() != loop_.frameRate()) loop_.setFrameRate(stage_->frameRate());
        // A frame rate changed by this input reaches the loop in the next round, since the rates
        // were compared above.
        deliverTaps(ticksRun_);
        if (loop_.frameRate() > 0) {
            loop_.runTicks(1);
        } else {
            loop_.advance(1000.0 / 30.0);
        }
        // Counts at frame rate 0 too, so queued input still falls due and can bring the
        // application back.
        ++ticksRun_;
    }
}

std::shared_ptr<display::PixelBuffer> HeadlessBackend::snapshot() const {
    auto buffer = std::make_shared<display::PixelBuffer>(stage_->stageWidth(), stage_->stageHeight(), false);
    render::Renderer::renderSnapshot(*stage_, *buffer);
    return buffer;
}

void HeadlessBackend::writeScreenshot(const std::filesystem::path& file) const { writePng(*snapshot(), file); }

void HeadlessBackend::writePng(const display::PixelBuffer& buffer, const std::filesystem::path& file) {
    // The buffer's stride is in bytes and the view's in pixels: 1280 bytes make 320 pixels.
    const io::RasterView view(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(), buffer.height(),
                              buffer.stride() / 4, true);
    const std::vector<std::uint8_t> bytes = io::PngCodec::encode(view, buffer.transparent());
    // Written beside the target and renamed over it, so a failed write never
    // leaves half a picture under the real name.
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the remaining bytes, so a full disk shows in the stream's state before
        // it is tested.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write the picture " + file.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

}  // namespace runtime::platform
