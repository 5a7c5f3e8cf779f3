#pragma once

#include <memory>

namespace runtime::display {
class DisplayObject;
}

namespace customerGame::models {

// How choosers let go of what a thumb or tile showed: a picture frees its
// pixels at once (thumbs are redrawn on every recycle and nothing is kept),
// an external clip is destroyed so its load stops, and the object leaves
// its parent.
class ContentRelease {
public:
    ContentRelease() = delete;

    static void release(const std::shared_ptr<runtime::display::DisplayObject>& content);
    static void detach(const std::shared_ptr<runtime::display::DisplayObject>& object);
};

}  // namespace customerGame::models
