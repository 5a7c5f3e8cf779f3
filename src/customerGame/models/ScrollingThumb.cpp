/*
 * Keeps one box of a strip chooser together: background, content, optional badge and selection
 * frame, all children of a single clip. updateContent swaps the content and badge in place, so a
 * box can be reused for another item, and then puts the frame back on top. The clip also serves as
 * the sign of life: destroy clears it, and later calls that need it do nothing.
 */
#include "customerGame/models/ScrollingThumb.h"

#include <algorithm>

#include "customerGame/models/ContentRelease.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;

namespace {
// updateContent places the badge here and badgeDisc measures from the same spot, so the reported
// disc follows the drawn badge.
constexpr double BADGE_AT = 40;
}  // namespace

ScrollingThumb::ScrollingThumb(std::shared_ptr<runtime::display::Container> container, double x, double y,
                               std::shared_ptr<runtime::display::DisplayObject> initialContent, double index,
                               bool selected)
    : container(std::move(container)), index(index), x(x), y(y) {
    clip = ClipUtility::getNewMovieClip("box_bg", false, false);
    selectionClip = ClipUtility::getNewMovieClip("box_selected", false, false);
    // The frame starts 2 units up and left of the box's origin.
    selectionClip->setX(-2);
    selectionClip->setY(-2);
    clip->addChild(selectionClip);
    if (initialContent) {
        content = std::move(initialContent);
        // Inserting at the frame's own index pushes the frame up by one, so it stays above the
        // content.
        clip->addChildAt(content, clip->getChildIndex(selectionClip.get()));
    }
    selected ? selectThumb() : deselectThumb();
    clip->setX(x);
    clip->setY(y);
    // The parameter of the same name was moved from above, so the member has to be named through
    // `this`.
    if (this->container) this->container->addChild(clip);
}

ScrollingThumb::~ScrollingThumb() = default;

void ScrollingThumb::setX(double value) {
    // The position is recorded even when the clip is gone.
    x = value;
    if (clip) clip->setX(value);
}

void ScrollingThumb::releaseContent() {
    ContentRelease::release(content);
    content.reset();
}

void ScrollingThumb::releaseBadge() {
    if (!themeClip) return;
    themeClip->stop();
    ContentRelease::detach(themeClip);
    themeClip.reset();
}

void ScrollingThumb::updateContent(std::shared_ptr<runtime::display::DisplayObject> newContent, double newIndex,
                                   bool selected, const std::optional<std::string>& packKey) {
    // After destroy there is no box left to fill, so a late update is ignored and the new content
    // is not shown.
    if (!clip) return;
    // The old content is released before the new one goes in, so callers must pass a new object,
    // not the one on show.
    releaseContent();
    releaseBadge();
    if (newContent) {
        content = std::move(newContent);
        clip->addChild(content);
    }
    if (newIndex != -1) index = newIndex;
    if (packKey) {
        themeClip = ClipUtility::getNewMovieClip("thumb_theme", false, false);
        themeClip->setX(BADGE_AT);
        themeClip->setY(BADGE_AT);
        themeClip->gotoAndStop(*packKey);
        clip->addChild(themeClip);
    }
    selected ? selectThumb() : deselectThumb();
    // The frame is always drawn over the content and the badge.
    clip->setChildIndex(selectionClip.get(), clip->numChildren() - 1);
}

// The disc is centred on the badge's bounds and takes half the longer side as radius. If the
// bounds were 0, 0, 20, 18, the centre would be 50, 49 and the radius 10.
data::ClothingData::KeepOut ScrollingThumb::badgeDisc() {
    // Measured once from the badge's art, which is round.
    static const data::ClothingData::KeepOut disc = [] {
        const auto badge = ClipUtility::getNewMovieClip("thumb_theme", false, false);
        const auto b = badge->getBounds(badge.get());
        return data::ClothingData::KeepOut{BADGE_AT + b.x + b.width / 2, BADGE_AT + b.y + b.height / 2,
                                           std::max(b.width, b.height) / 2};
    }();
    return disc;
}

void ScrollingThumb::selectThumb() {
    isSelected = true;
    if (selectionClip) selectionClip->setVisible(true);
}

void ScrollingThumb::deselectThumb() {
    isSelected = false;
    if (selectionClip) selectionClip->setVisible(false);
}

void ScrollingThumb::destroy() {
    // The clip is cleared below, so a second call returns here.
    if (!clip) return;
    ContentRelease::detach(selectionClip);
    // Content and badge go while the clip still exists; the box itself leaves the container after
    // them.
    releaseContent();
    releaseBadge();
    ContentRelease::detach(clip);
    selectionClip.reset();
    clip.reset();
    container.reset();
}

}  // namespace customerGame::models
