#include "customerGame/models/ScrollingThumb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "customerGame/models/ContentRelease.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;

namespace {
constexpr double BADGE_AT = 40;
}  // namespace

ScrollingThumb::ScrollingThumb(std::shared_ptr<runtime::display::Container> container, double x, double y,
                               std::shared_ptr<runtime::display::DisplayObject> initialContent, double index,
                               bool selected)
    : container(std::move(container)), index(index), x(x), y(y) {
    clip = ClipUtility::getNewMovieClip("box_bg", false, false);
    selectionClip = ClipUtility::getNewMovieClip("box_selected", false, false);
    selectionClip->setX(-2);
    selectionClip->setY(-2);
    clip->addChild(selectionClip);
    if (initialContent) {
        content = std::move(initialContent);
        clip->addChildAt(content, clip->getChildIndex(selectionClip.get()));
    }
    selected ? selectThumb() : deselectThumb();
    clip->setX(x);
    clip->setY(y);
    if (this->container) this->container->addChild(clip);
}

ScrollingThumb::~ScrollingThumb() = default;

void ScrollingThumb::setX(double value) {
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
    if (!clip) return;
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

ScrollingThumb::Disc ScrollingThumb::badgeDisc() {
    // Measured once from the badge's art, which is round.
    static const Disc disc = [] {
        const auto badge = ClipUtility::getNewMovieClip("thumb_theme", false, false);
        const auto b = badge->getBounds(badge.get());
        return Disc{BADGE_AT + b.x + b.width / 2, BADGE_AT + b.y + b.height / 2, std::max(b.width, b.height) / 2};
    }();
    return disc;
}

double ScrollingThumb::scaleClearOfBadge(const runtime::display::Bitmap& picture) {
    const auto& pixels = picture.bitmapData();
    if (!pixels || pixels->disposed() || picture.scaleX() <= 0 || picture.scaleY() <= 0) return 1;
    const Disc badge = badgeDisc();
    const double left = picture.x(), top = picture.y();
    const double unitX = picture.scaleX(), unitY = picture.scaleY();
    // A faint edge of smoothing under the badge's white rim does not show.
    constexpr std::uint32_t SEEN = 0x50;
    // Shrinking toward the top-left only moves a point up and left, so only
    // what already lies right of and below the badge's top-left can reach it.
    const int fromX = std::max(0, static_cast<int>(std::floor((badge.x - badge.radius - left) / unitX)));
    const int fromY = std::max(0, static_cast<int>(std::floor((badge.y - badge.radius - top) / unitY)));
    std::vector<std::pair<double, double>> near;  // from the picture's top-left, in box units
    for (int y = fromY; y < pixels->height(); ++y) {
        for (int x = fromX; x < pixels->width(); ++x) {
            if ((pixels->getPixel32(x, y) >> 24) >= SEEN) near.emplace_back((x + 0.5) * unitX, (y + 0.5) * unitY);
        }
    }
    const auto clearAt = [&](double s) {
        return std::none_of(near.begin(), near.end(), [&](const auto& p) {
            return std::hypot(left + s * p.first - badge.x, top + s * p.second - badge.y) < badge.radius;
        });
    };
    // Steps fine enough that a picture gives up no more than it must.
    constexpr double STEP = 0.02, LEAST = 0.6;
    double s = 1;
    while (s > LEAST && !clearAt(s)) s -= STEP;
    return std::max(s, LEAST);
}

std::shared_ptr<runtime::display::Bitmap> ScrollingThumb::pictureClearOfBadge(const PictureDraw& draw, double centre,
                                                                              double fit) {
    auto picture = draw(centre, centre, fit);
    const double s = picture ? scaleClearOfBadge(*picture) : 1;
    if (s >= 1) return picture;
    return draw(picture->x() + s * picture->width() / 2, picture->y() + s * picture->height() / 2, s * fit);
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
    if (!clip) return;
    ContentRelease::detach(selectionClip);
    releaseContent();
    releaseBadge();
    ContentRelease::detach(clip);
    selectionClip.reset();
    clip.reset();
    container.reset();
}

}  // namespace customerGame::models
