#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/ClipTimeline.h"
#include "runtime/display/Container.h"

namespace runtime::display {

// Raised for a frame label that the timeline lacks; the text names the label.
class ClipLabelError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A container with a timeline of numbered frames (from 1), frame labels,
// per-frame scripts and named timeline children.
//
// Timeline children are made once per instance (setTimeline) and stay the
// same objects on every frame; each frame says which of them are shown, in
// which order, with which matrix (and optionally visibility, alpha and
// colour transform). Children added by code live beside them. A timeline
// child that code removes (or moves to another container) stays out: the
// timeline no longer places it.
//
// Playhead: a new clip stands on frame 1 with frame 1's children placed,
// playing. Frame 1's script has not run yet: it runs at the clip's first
// frame tick (which does not advance it) unless a go-to comes first.
// Going to a frame (by number, clamped to 1..totalFrames, or by label)
// applies its placements and runs its script before the call returns; going
// to the frame the clip already shows changes nothing but the play state.
// gotoAndPlay / play set the clip playing before the script runs, and
// gotoAndStop / stop stop it, so a script's own stop() or play() wins. A
// playing clip advances one frame per tick (advanceFrame), wrapping from the
// last frame to the first; a one-frame clip never re-enters its frame.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    // Installs a timeline and the instance's children for its slots
    // (children[i] for slotNames[i]; each gets that name). Places frame 1,
    // playing, with its script pending. Throws std::invalid_argument when
    // the timeline has no frames or the child count does not match.
    void setTimeline(std::shared_ptr<const ClipTimeline> timeline, std::vector<Ptr> children);
    const std::shared_ptr<const ClipTimeline>& timeline() const { return timeline_; }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame or the nearest labelled frame before it (empty: none).
    std::string currentLabel() const;
    // The label on the current frame itself (empty: none).
    std::string currentFrameLabel() const;
    bool hasLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // Next / previous frame (not past the ends), then stop.
    void nextFrame();
    void prevFrame();
    // Stops this clip and every clip nested anywhere inside it.
    void stopAll();

    // One frame tick: runs frame 1's pending script, or, while playing,
    // enters the next frame. The stage calls this; tests may too.
    void advanceFrame();

    Clip* asClip() override { return this; }

protected:
    void childDetached(DisplayObject& child) override;

private:
    int frameForLabel(const std::string& label) const;
    void enterFrame(int frame);
    void applyLayout(int fromFrame, int toFrame);

    std::shared_ptr<const ClipTimeline> timeline_;
    std::vector<Ptr> slots_;
    std::vector<bool> slotDetached_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool firstScriptPending_ = false;
    bool placing_ = false;
    int scriptDepth_ = 0;
};

}  // namespace runtime::display
