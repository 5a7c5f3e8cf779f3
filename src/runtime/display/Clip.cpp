/*
 * Moves a clip's playhead and keeps its child list in step with the frame it stands on. Ticks and
 * go-tos pass through enterFrame, which sets the playhead, has applyLayout apply the difference
 * from the frame just left, and then runs the new frame's script. slots_ and slotDetached_ run in
 * parallel, one entry per timeline child, and a slot marked as detached is skipped by every later
 * layout until setTimeline installs a new set.
 */
#include "runtime/display/Clip.h"

#include <algorithm>

namespace runtime::display {

namespace {

// Frame scripts that jump into each other's frames without end would
// otherwise overflow the stack.
constexpr int MAX_SCRIPT_DEPTH = 64;

// A null frame gives null, the same answer as a slot that the frame does not place.
const ClipPlacement* placementOf(const ClipFrame* frame, int slot) {
    if (!frame) return nullptr;
    for (const ClipPlacement& p : frame->placements) {
        if (p.slot == slot) return &p;
    }
    return nullptr;
}

// Counts nested frame entries. The destructor lowers the count even when a script throws, so a
// failed script does not use up depth for good.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

// All checks come before the first change, so a rejected call leaves the old timeline and its
// children as they were.
void Clip::setTimeline(std::shared_ptr<const ClipTimeline> timeline, std::vector<Ptr> children) {
    if (!timeline || timeline->frames.empty()) throw std::invalid_argument("a timeline needs at least one frame");
    if (children.size() != timeline->slotNames.size()) {
        throw std::invalid_argument("a timeline of " + std::to_string(timeline->slotNames.size()) +
                                    " slots got " + std::to_string(children.size()) + " children");
    }
    for (const auto& child : children) {
        if (!child) throw std::invalid_argument("a timeline child is null");
    }
    // Take away the old timeline's children.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slotDetached_[i] && slots_[i]->parent() == this) removeQuietly(getChildIndex(slots_[i].get()));
    }
    timeline_ = std::move(timeline);
    slots_ = std::move(children);
    slotDetached_.assign(slots_.size(), false);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // A child handed over while it still sits in some container is taken out there first, so
        // that the layout below finds it without a parent and inserts it.
        if (Container* old = slots_[i]->parent()) old->removeChild(slots_[i].get());
        slots_[i]->setName(timeline_->slotNames[i]);
    }
    currentFrame_ = 1;
    playing_ = true;
    firstScriptPending_ = true;
    // From frame 0 means that there is no earlier frame to compare with.
    applyLayout(0, 1);
}

int Clip::totalFrames() const { return timeline_ ? timeline_->totalFrames() : 1; }

std::string Clip::currentLabel() const { return timeline_ ? timeline_->labelAtOrBefore(currentFrame_) : std::string(); }

std::string Clip::currentFrameLabel() const {
    // Frames are numbered from 1 but stored from 0.
    return timeline_ ? timeline_->frames[static_cast<std::size_t>(currentFrame_ - 1)].label : std::string();
}

bool Clip::hasLabel(const std::string& label) const { return timeline_ && timeline_->frameOfLabel(label) > 0; }

int Clip::frameForLabel(const std::string& label) const {
    const int frame = timeline_ ? timeline_->frameOfLabel(label) : 0;
    if (frame == 0) {
        std::string where = name().empty() ? std::string() : " in clip \"" + name() + "\"";
        throw ClipLabelError("Frame label \"" + label + "\" not found" + where);
    }
    return frame;
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    // The label is looked up before the play state changes, so an unknown label throws and leaves
    // the clip playing or stopped as it was.
    const int frame = frameForLabel(label);
    playing_ = false;
    enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
    const int frame = frameForLabel(label);
    playing_ = true;
    enterFrame(frame);
}

void Clip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) enterFrame(currentFrame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) enterFrame(currentFrame_ - 1);
}

// Walks the tree with its own stack instead of recursion. Plain containers are searched too, since
// clips may be nested below them.
void Clip::stopAll() {
    std::vector<Container*> pending{this};
    while (!pending.empty()) {
        Container* node = pending.back();
        pending.pop_back();
        if (Clip* clip = node->asClip()) clip->stop();
        for (const auto& child : node->children()) {
            if (Container* c = child->asContainer()) pending.push_back(c);
        }
    }
}

void Clip::advanceFrame() {
    if (!timeline_) return;
    // Frame 1 is already laid out, so this entry only runs its script. It comes before the playing
    // check, so a clip that was stopped early still runs it.
    if (firstScriptPending_) {
        enterFrame(1);
        return;
    }
    if (!playing_ || totalFrames() <= 1) return;
    // With 3 frames, frame 2 leads to 2 % 3 + 1 = 3 and frame 3 to 3 % 3 + 1 = 1.
    enterFrame(currentFrame_ % totalFrames() + 1);
}

void Clip::enterFrame(int frame) {
    if (!timeline_) return;
    frame = std::clamp(frame, 1, totalFrames());
    // While the first script is pending, a go-to to frame 1 must get past this test, or the script
    // would not run.
    if (frame == currentFrame_ && !firstScriptPending_) return;
    if (scriptDepth_ >= MAX_SCRIPT_DEPTH) {
        throw std::runtime_error("frame scripts of clip \"" + name() + "\" jump between frames without end");
    }
    auto self = sharedFromThis();  // a script may drop the last outside reference
    auto timeline = timeline_;     // ... or install another timeline
    DepthGuard guard(scriptDepth_);
    // The playhead and the pending flag are updated before the script runs, so a go-to inside the
    // script starts from the new frame. That nested entry finishes completely before the outer
    // script continues.
    const int from = currentFrame_;
    currentFrame_ = frame;
    firstScriptPending_ = false;
    if (from != frame) applyLayout(from, frame);
    const ClipFrame& entered = timeline->frame(frame);
    if (entered.script) entered.script(*this);
}

// Works in three steps: remove children that the new frame does not place, put the rest in order,
// then set their state. Steps that find nothing to change leave the children untouched.
void Clip::applyLayout(int fromFrame, int toFrame) {
    const ClipFrame* from = fromFrame > 0 ? &timeline_->frame(fromFrame) : nullptr;
    const ClipFrame& to = timeline_->frame(toFrame);
    // While this is set, childDetached ignores removals, so the timeline's own reshuffling is not
    // mistaken for code taking a child away.
    placing_ = true;
    auto& list = childList();

    // Children that leave the list on this frame.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slotDetached_[slot] || slots_[slot]->parent() != this) continue;
        if (!placementOf(&to, static_cast<int>(slot))) removeQuietly(getChildIndex(slots_[slot].get()));
    }

    // Is the shown order already right? (The usual case: nothing to move.)
    std::vector<const ClipPlacement*> wanted;
    wanted.reserve(to.placements.size());
    for (const ClipPlacement& p : to.placements) {
        // Placements that name a slot outside the range, or one whose child was taken out by code,
        // are passed over.
        if (p.slot >= 0 && p.slot < static_cast<int>(slots_.size()) && !slotDetached_[static_cast<std::size_t>(p.slot)]) {
            wanted.push_back(&p);
        }
    }
    std::vector<bool> fresh(wanted.size(), false);
    bool inOrder = true;
    int expect = -1;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto& child = slots_[static_cast<std::size_t>(wanted[i]->slot)];
        if (child->parent() != this) {
            fresh[i] = true;
            inOrder = false;
            continue;
        }
        const int at = getChildIndex(child.get());
        // The shown children must stand side by side: indices 2, 3, 4 pass, but 2, 4 do not. A
        // child added by code between two of them therefore forces a rebuild: from A, X, B the
        // list becomes A, B, X.
        if (expect >= 0 && at != expect) inOrder = false;
        expect = at + 1;
    }
    if (!inOrder) {
        // Take the shown ones out and put the whole block back in frame order
        // where the first of them stood (at the bottom when none was shown).
        int base = -1;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (fresh[i]) continue;
            const int at = getChildIndex(slots_[static_cast<std::size_t>(wanted[i]->slot)].get());
            if (base < 0 || at < base) base = at;
        }
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!fresh[i]) removeQuietly(getChildIndex(slots_[static_cast<std::size_t>(wanted[i]->slot)].get()));
        }
        // Base was the lowest index of the block, so removing the block does not shift it. The
        // clamp also turns -1, when none was shown, into 0.
        base = std::clamp(base, 0, static_cast<int>(list.size()));
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            insertQuietly(base + static_cast<int>(i), slots_[static_cast<std::size_t>(wanted[i]->slot)]);
        }
    }

    // Each child's state, where it changed.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const ClipPlacement& p = *wanted[i];
        DisplayObject& child = *slots_[static_cast<std::size_t>(p.slot)];
        // A newly inserted child has no earlier placement and gets its full state. One that stays
        // is compared with the previous frame's placement, not with its own current values, so a
        // matrix set by code survives until the timeline's matrix changes. A visibility, alpha or
        // colour transform that the frame leaves unset keeps its last value.
        const ClipPlacement* before = fresh[i] ? nullptr : placementOf(from, p.slot);
        if (!before || before->matrix != p.matrix) child.setMatrix(p.matrix);
        if (p.visible && (!before || before->visible != p.visible)) child.setVisible(*p.visible);
        if (p.alpha && (!before || before->alpha != p.alpha)) child.setAlpha(*p.alpha);
        if (p.colorTransform && (!before || before->colorTransform != p.colorTransform)) {
            child.setColorTransform(*p.colorTransform);
        }
    }
    placing_ = false;
}

// Reached outside a layout, this means that code took the child away. The slot is marked but keeps
// its pointer, so the child stays alive and the indices still match the timeline's slot numbers.
void Clip::childDetached(DisplayObject& child) {
    if (placing_) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].get() == &child) slotDetached_[i] = true;
    }
}

}  // namespace runtime::display
