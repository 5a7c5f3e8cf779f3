/*
 * Drives a frame: gathers the clips below the stage, advances them one by one, then broadcasts
 * ENTER_FRAME, so listeners see the clips already moved.
 */
#include "runtime/display/Stage.h"

#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/loop/UncaughtErrors.h"

namespace runtime::display {

Stage::Stage(int stageWidth, int stageHeight) : stageWidth_(stageWidth), stageHeight_(stageHeight) {}

Stage::~Stage() = default;

void Stage::setSize(int stageWidth, int stageHeight) {
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    // The new size is stored first, so RESIZE listeners read it.
    events::Event event(events::Event::RESIZE);
    events::EventDispatcher::dispatchEvent(event);
}

namespace {
// Shared pointers keep each clip alive even if an earlier clip's script removes it from the tree.
void collectClips(Container& node, std::vector<std::shared_ptr<Clip>>& out) {
    for (const auto& child : node.children()) {
        if (child->asClip()) out.push_back(std::static_pointer_cast<Clip>(child));
        if (Container* c = child->asContainer()) collectClips(*c, out);
    }
}
}  // namespace

void Stage::tick() {
    std::vector<std::shared_ptr<Clip>> clips;
    collectClips(*this, clips);
    for (const auto& clip : clips) {
        if (clip->stage() != this) continue;
        loop::UncaughtErrors::guard([&] { clip->advanceFrame(); });
    }
    broadcastEnterFrame();
}

}  // namespace runtime::display
