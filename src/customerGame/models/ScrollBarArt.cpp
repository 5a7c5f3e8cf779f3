/*
 * Assembles a scroll bar from two copies of one cap clip and a stretched middle, all inside one
 * container.
 */
#include "customerGame/models/ScrollBarArt.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;

ScrollBarArt ScrollBarArt::make(double width) {
    ScrollBarArt art;
    art.bar = std::make_shared<runtime::display::Container>();
    art.bar->setMouseEnabled(false);
    art.bar->setMouseChildren(false);
    art.left = ClipUtility::getNewMovieClip("tabs_scroll_cap", false, false);
    // The flip makes the cap extend the other way from its origin, mirroring the right end.
    art.left->setScaleX(-1);
    art.left->setX(5);
    art.right = ClipUtility::getNewMovieClip("tabs_scroll_cap", false, false);
    art.right->setX(width - 5);
    art.middle = ClipUtility::getNewMovieClip("tabs_scroll_bar", false, false);
    art.middle->setX(3);
    // For a width of 100 the middle runs from 3 to 97 and the cap origins sit at 5 and 95, so the
    // pieces overlap.
    art.middle->setWidth(width - 6);
    // The middle goes in first so that the caps cover its ends.
    art.bar->addChild(art.middle);
    art.bar->addChild(art.left);
    art.bar->addChild(art.right);
    return art;
}

}  // namespace customerGame::models
