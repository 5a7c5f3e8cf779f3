/*
 * Looks up frames by number, counting from 1, or by label, and fills in a frame's placements on
 * its first read when placeFrame is set.
 */
#include "runtime/display/ClipTimeline.h"

namespace runtime::display {

const ClipFrame& ClipTimeline::frame(int n) const {
    ClipFrame& f = frames[static_cast<std::size_t>(n - 1)];
    if (!placeFrame) return f;
    // Sized on first use; if the number of frames changes, every mark is dropped and placements
    // are made again when next read.
    if (placed_.size() != frames.size()) placed_.assign(frames.size(), false);
    if (!placed_[static_cast<std::size_t>(n - 1)]) {
        f.placements = placeFrame(n);
        placed_[static_cast<std::size_t>(n - 1)] = true;
    }
    return f;
}

int ClipTimeline::frameOfLabel(const std::string& label) const {
    if (label.empty()) return 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].label == label) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string ClipTimeline::labelAtOrBefore(int frame) const {
    for (int i = std::min(frame, totalFrames()); i >= 1; --i) {
        if (!frames[static_cast<std::size_t>(i - 1)].label.empty()) return frames[static_cast<std::size_t>(i - 1)].label;
    }
    return {};
}

}  // namespace runtime::display
