#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"

namespace wendmoor::api::utils {

// Art clips from the art library by symbol name. Defined in the header: the
// art library stands above this utility layer, so only code that links the
// art library (the application, its tests) instantiates these.
class ClipUtility {
public:
    ClipUtility() = delete;

    // A new instance of the clip symbol `className`, with pointer input on
    // the clip itself and on its children as the flags say. Throws
    // art::ArtLibraryError (naming the symbol) for a name the library lacks or
    // a symbol that is no clip; it never returns null.
    static std::shared_ptr<runtime::display::Clip> getNewMovieClip(const std::string& className,
                                                                   bool mouseEnabled = true,
                                                                   bool mouseChildren = true) {
        auto clip = art::ArtLibrary::instance().make(className);
        clip->setMouseEnabled(mouseEnabled);
        clip->setMouseChildren(mouseChildren);
        return clip;
    }

    // A new instance of any symbol: a bitmap comes back with smoothing on, a
    // clip with the pointer flags set, anything else as it is.
    static std::shared_ptr<runtime::display::DisplayObject> getNewDisplayObject(const std::string& className,
                                                                                bool mouseEnabled = true,
                                                                                bool mouseChildren = true) {
        auto object = art::ArtLibrary::instance().makeDisplayObject(className);
        if (auto* clip = object->asClip()) {
            clip->setMouseEnabled(mouseEnabled);
            clip->setMouseChildren(mouseChildren);
        } else if (auto* bitmap = dynamic_cast<runtime::display::Bitmap*>(object.get())) {
            bitmap->setSmoothing(true);
        }
        return object;
    }

    // The descendant of `root` reached by following the child names of
    // `path` in turn, or null when a step is missing.
    static std::shared_ptr<runtime::display::DisplayObject> childAt(
        const std::shared_ptr<runtime::display::DisplayObject>& root, std::initializer_list<const char*> path) {
        auto node = root;
        for (const char* name : path) {
            auto* container = node ? node->asContainer() : nullptr;
            node = container ? container->getChildByName(name) : nullptr;
        }
        return node;
    }

    // The text field at `path` below `root`, or null.
    static std::shared_ptr<runtime::display::TextField> textAt(
        const std::shared_ptr<runtime::display::DisplayObject>& root, std::initializer_list<const char*> path) {
        return std::dynamic_pointer_cast<runtime::display::TextField>(childAt(root, path));
    }

    // Moves the object one step of `speed` toward the target; true once it
    // has arrived. With snap, a last step shorter than `speed` lands exactly.
    static bool tweenToTarget(runtime::display::DisplayObject& clip, double targetX, double targetY, double speed,
                              bool snap = true) {
        const double dx = targetX - clip.x();
        const double dy = targetY - clip.y();
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance == 0) return true;
        double step = speed;
        bool arrived = false;
        if (snap && distance < step) {
            step = distance;
            arrived = true;
        }
        if (arrived) {
            clip.setX(targetX);
            clip.setY(targetY);
        } else {
            clip.setX(clip.x() + dx / distance * step);
            clip.setY(clip.y() + dy / distance * step);
        }
        return arrived || (clip.x() == targetX && clip.y() == targetY);
    }
};

}  // namespace wendmoor::api::utils
