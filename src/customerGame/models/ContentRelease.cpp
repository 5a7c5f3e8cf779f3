/*
 * Branches on the runtime type of the content before taking it off its parent; null content and an
 * object without a parent are passed over.
 */
#include "customerGame/models/ContentRelease.h"

#include "customerGame/models/ExternalClip.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"

namespace customerGame::models {

void ContentRelease::release(const std::shared_ptr<runtime::display::DisplayObject>& content) {
    if (!content) return;
    if (auto* picture = dynamic_cast<runtime::display::Bitmap*>(content.get())) {
        // A bitmap can be without a pixel buffer, so that is checked before disposing.
        if (picture->bitmapData()) picture->bitmapData()->dispose();
    } else if (auto* external = dynamic_cast<ExternalClip*>(content.get())) {
        external->destroy();
    }
    detach(content);
}

void ContentRelease::detach(const std::shared_ptr<runtime::display::DisplayObject>& object) {
    // The caller's shared pointer keeps the object alive through the removal.
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

}  // namespace customerGame::models
