#pragma once

#include "runtime/display/Clip.h"

namespace art::symbols::bubble {

// The box of a speech bubble: a clip whose frames are the box styles, drawn
// at the size it is given rather than scaled to it, so that round corners,
// spikes and outlines keep their shape however wide or tall the text makes
// the box. Setting its width or height resizes the box (the size divided by
// the clip's own scale, like a text field) and redraws it; the box always
// spans ±width/2 and ±height/2 about its origin.
//
// Frames: 1 the speech balloon, 2 the caption banner, 3 the corner caption
// box, 4 the shout box, 5 no box (text only), 6 and 7 the chooser's
// pictures of a text-only bubble with dark and with white text.
class BubbleBox : public runtime::display::Clip {
public:
    static constexpr int FRAMES = 7;
    static constexpr double DEFAULT_WIDTH = 150;
    static constexpr double DEFAULT_HEIGHT = 70;

    BubbleBox();

    double width() const override;
    double height() const override;
    void setWidth(double value) override;
    void setHeight(double value) override;

    // The box in the clip's own units.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

    // Draws the current frame's style at the box's size (the frame scripts
    // call it; a size change calls it).
    void redraw();

private:
    double boxWidth_ = DEFAULT_WIDTH;
    double boxHeight_ = DEFAULT_HEIGHT;
};

}  // namespace art::symbols::bubble
