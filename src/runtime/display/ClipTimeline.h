#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace runtime::display {

class Clip;

// One timeline child's state on one frame.
struct ClipPlacement {
    ClipPlacement() = default;
    ClipPlacement(int slotIndex, const geom::Matrix& frameMatrix, std::optional<bool> shown = std::nullopt,
                  std::optional<double> opacity = std::nullopt,
                  std::optional<geom::ColorTransform> transform = std::nullopt)
        : slot(slotIndex), matrix(frameMatrix), visible(shown), alpha(opacity), colorTransform(transform) {}

    int slot = 0;            // index into ClipTimeline::slotNames
    geom::Matrix matrix;     // the child's matrix on this frame
    std::optional<bool> visible;
    std::optional<double> alpha;
    std::optional<geom::ColorTransform> colorTransform;

    bool operator==(const ClipPlacement&) const = default;
};

// One frame of a timeline.
struct ClipFrame {
    using Script = std::function<void(Clip& clip)>;

    std::string label;                     // empty: no label on this frame
    // The timeline children shown on this frame, bottom to top. A slot that
    // is not listed is off the display list on this frame.
    std::vector<ClipPlacement> placements;
    Script script;                         // runs each time the playhead enters the frame
};

// The definition of a clip's timeline: named child slots and frames (frame
// n is frames[n - 1]). One definition can be shared by every instance of a
// symbol; each Clip gets its own child objects for the slots.
//
// Placement rule: when the playhead enters a frame, a child's listed state
// is applied only where it differs from the state listed on the frame it
// came from (or when the child comes onto the list), so code that moves a
// timeline child keeps its change while the timeline leaves that child
// alone — as on a one-frame clip.
//
// A timeline of hundreds of frames, of which an instance mostly shows a few
// (a character rig's poses), may leave its frames' placements to placeFrame:
// frame(n) then makes frame n's placements the first time it is read, once
// for every instance.
struct ClipTimeline {
    using PlaceFrame = std::function<std::vector<ClipPlacement>(int frame)>;

    std::string symbolName;  // what the timeline was made from, for messages (may be empty)
    std::vector<std::string> slotNames;
    // Labels and scripts of every frame; placements as made so far when
    // placeFrame is set. Read a frame with frame(n).
    mutable std::vector<ClipFrame> frames;
    PlaceFrame placeFrame;

    // Frame n (from 1 to totalFrames()).
    const ClipFrame& frame(int n) const;
    int totalFrames() const { return static_cast<int>(frames.size()); }
    // The first frame (from 1) carrying the label, or 0.
    int frameOfLabel(const std::string& label) const;
    // The label of frame n, or of the nearest labelled frame before it; empty when none.
    std::string labelAtOrBefore(int frame) const;

private:
    mutable std::vector<bool> placed_;  // frames whose placements placeFrame has made
};

}  // namespace runtime::display
