/*
 * Keeps one grid tile's framed art, its content and its position together. The art's frame number
 * carries the state: 2 for selected, otherwise 3 for a gray tile or 1 for a plain one. The grid
 * that owns the tile moves it with setX and setY and refills it with updateContent, which also
 * hides a tile left without content. Once destroy has cleared the clip, the tile ignores further
 * updates.
 */
#include "customerGame/models/ScrollingTile.h"

#include "customerGame/models/ContentRelease.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;

ScrollingTile::ScrollingTile(std::shared_ptr<runtime::display::Container> container, double x, double y,
                             bool useGrayBG, bool useOrangeBG)
    : container(std::move(container)), x(x), y(y), useGrayBG(useGrayBG), useOrangeBG(useOrangeBG) {
    setupTile();
}

ScrollingTile::~ScrollingTile() = default;

void ScrollingTile::setupTile() {
    clip = ClipUtility::getNewMovieClip(useOrangeBG ? "filter_thumb_small" : "scene_thumb", false, false);
    clip->gotoAndStop(useGrayBG ? 3 : 1);
    clip->setX(x);
    clip->setY(y);
    // A new tile has no content yet, so it stays hidden until updateContent fills it.
    clip->setVisible(content != nullptr);
    if (container) container->addChild(clip);
}

void ScrollingTile::setY(double value) {
    y = value;
    if (clip) clip->setY(value);
}

void ScrollingTile::setX(double value) {
    x = value;
    if (clip) clip->setX(value);
}

void ScrollingTile::updateContent(std::shared_ptr<runtime::display::DisplayObject> newContent, bool selected) {
    // A destroyed tile has no clip to hold the content.
    if (!clip) return;
    // The tile owns its content, so the old object is released before its place is taken.
    ContentRelease::release(content);
    content.reset();
    if (newContent) {
        content = std::move(newContent);
        clip->addChild(content);
    }
    selected ? selectThumb() : deselectThumb();
    // This runs for an empty update too, so a tile recycled past the end of the list disappears
    // with its frame.
    clip->setVisible(content != nullptr);
}

void ScrollingTile::selectThumb() {
    isSelected = true;
    if (clip) clip->gotoAndStop(2);
}

void ScrollingTile::deselectThumb() {
    isSelected = false;
    // Deselecting returns to the tile's own resting frame, which is why the gray flag is kept
    // after setup.
    if (clip) clip->gotoAndStop(useGrayBG ? 3 : 1);
}

void ScrollingTile::destroy() {
    if (!clip) return;
    // The content is released before the clip that holds it is detached.
    ContentRelease::release(content);
    content.reset();
    ContentRelease::detach(clip);
    clip.reset();
    container.reset();
}

}  // namespace customerGame::models
