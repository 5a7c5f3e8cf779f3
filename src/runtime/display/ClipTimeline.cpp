#include "runtime/display/ClipTimeline.h"

namespace runtime::display {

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
