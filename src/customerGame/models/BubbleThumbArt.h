#pragma once

#include <memory>

namespace runtime::display {
class Clip;
}

namespace customerGame::models {

// The pictures of the bubble-kind and tail strips, built from the speech
// bubble's art: each is a live `bubble_clip` with its text hidden, its
// background on the kind's frame and its tail placed, sized for a 57-unit
// thumb. Kinds: 1 to 4 tailed balloons, 5 the full-width caption, 6 the
// corner caption, 7 the shout, 8 and 9 text without a box.
class BubbleThumbArt {
public:
    BubbleThumbArt() = delete;

    // The thumb of kind t in the kind strip.
    static std::shared_ptr<runtime::display::Clip> kindThumb(int t);
    // The thumb of tail position n (1 to 9) for kind t in the tail strip.
    static std::shared_ptr<runtime::display::Clip> tailThumb(int t, int n);

    // Background frames: the kind strip shows kinds 8 and 9 on their own
    // chooser pictures (frames 6 and 7), the tail strip as placed (frame 5).
    static int kindBackgroundFrame(int t);
    static int tailBackgroundFrame(int t);
};

}  // namespace customerGame::models
