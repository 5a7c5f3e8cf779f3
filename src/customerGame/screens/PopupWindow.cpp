/*
 * Builds the help window, lays it out under the banner strip, pops it in and swaps its pages.
 * setup() measures the title's art, wires buttons and listeners, lays everything out and ends by
 * showing page 0. From then on resize and banner events go through updateLayout(), while arrow
 * presses go through goToPage() and showPage() to setSection(), which replaces the title and the
 * page loader. updateLayout() writes the scale targets that animateScaling() reads, so a new
 * layout may arrive in mid-animation. destroy() takes the listeners off and nulls clip and
 * gameObj, which the layout and animation steps test first.
 */
#include "customerGame/screens/PopupWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::display::Clip;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {
// Both margins are totals for the two sides together: 20 leaves 10 units on each side of the page,
// 120 leaves 60 on each for an arrow.
constexpr double PAGE_MARGIN = 20;
constexpr double PAGE_MARGIN_WITH_ARROWS = 120;
constexpr double PAGE_TOP = 60;
// Includes PAGE_TOP, so 75 - 60 leaves 15 units between the page box and the lower edge of bg.
constexpr double PAGE_BOTTOM_ROOM = 75;
constexpr double CLOSE_FROM_RIGHT = 55;
constexpr double CLOSE_TOP = 12;
// Clear space kept between the title field and the close button.
constexpr double TITLE_GAP_TO_CLOSE = 4;
}  // namespace

PopupWindow::PopupWindow(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                         std::string title, std::string contentPath, bool isVideo,
                         std::vector<std::string> otherContentPages, std::vector<std::string> otherContentTitles,
                         std::vector<bool> otherContentIsVideo, bool isOnSplash)
    : gameObj(gameObj),
      container(std::move(container)),
      title(std::move(title)),
      contentPath(std::move(contentPath)),
      isVideo(isVideo),
      otherContentPages(std::move(otherContentPages)),
      otherContentTitles(std::move(otherContentTitles)),
      otherContentIsVideo(std::move(otherContentIsVideo)),
      isOnSplash(isOnSplash) {
    setUpOrRelease(*this, [this] { setup(); });
}

// The game module destroys its screens through destroy(); a window dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
PopupWindow::~PopupWindow() {
    // After destroy() both pointers are null and nothing is left to do here. Otherwise the loader
    // has to go first, because its callback holds a bare this.
    if (externalClip) externalClip->destroy();
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

std::shared_ptr<Clip> PopupWindow::child(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

// Zero on the splash, where the window also takes the room of the banner strip. It reads
// adAreaHeight afresh on each call, so a new height must be stored before the layout runs.
double PopupWindow::bannerHeight() const { return isOnSplash || !gameObj ? 0 : gameObj->adAreaHeight; }

void PopupWindow::setup() {
    // The roots are set before setSection() creates the first loader further down.
    if (gameObj) models::ExternalClip::setRoots(gameObj->assetsDirectory, gameObj->storageDirectory);
    clip = ClipUtility::getNewMovieClip("popupWindowMC");
    // The art's own width, text size and y must be read before updateLayout(), whose fitTitle()
    // overwrites them on the field.
    if (auto field = titleField()) {
        titleArtWidth = field->fieldWidth();
        titleArtSize = field->getTextFormat().size;
        titleArtY = field->y();
    }
    auto left = child("left_btn");
    auto right = child("right_btn");
    if (!otherContentPages.empty()) {
        hasMultiplePages = true;
        if (right) {
            right->setVisible(true);
            right->addEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickNext);
        }
        if (left) {
            // Page 0 has nothing before it; goToPage() shows this arrow once a later page is
            // reached.
            left->setVisible(false);
            left->addEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickPrevious);
        }
    } else {
        if (left) left->setVisible(false);
        if (right) right->setVisible(false);
    }
    if (auto close = child("close_btn")) close->addEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickClose);

    updateLayout();
    // The first scale step is applied before the clip joins the container, so the window is not
    // drawn at full size ahead of its pop-in.
    animateScaling();

    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &PopupWindow::onAdDimensions);
        gameObj->apiHelper->addEventListener("screenResized", this, &PopupWindow::onScreenResized);
    }
    if (container) container->addChild(clip);
    Tracer::debug("(ADDED TO STAGE)");
    clip->addEventListener(Event::ENTER_FRAME, this, &PopupWindow::onFrame);
    // Comes last because it needs the clip, and it fits the title again, now with the real text
    // instead of the art's.
    setSection(title, contentPath, isVideo);
}

// Everything inside the clip is placed relative to the clip's corner. With a visible height of 0
// to 600, a banner of 50 and paddings of 20 and 10, bg is 520 high and the clip sits at y 70, so
// the panel spans 70 to 590.
void PopupWindow::updateLayout() {
    if (!clip || !gameObj) return;
    const auto& g = *gameObj;
    const double a = bannerHeight();
    const double width = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    const double bgHeight = g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - a - g.screenPaddingTop - g.screenPaddingBottom;
    auto bg = clip->getChildByName("bg");
    if (bg) {
        bg->setWidth(width);
        bg->setHeight(bgHeight);
    }
    clip->setX(g.OFFSCREEN_LEFT);
    clip->setY(g.OFFSCREEN_TOP + a + g.screenPaddingTop);
    // The flat backing ignores both paddings: in the same example it is 550 high and starts at 70
    // - 20 = 50, filling the screen from the banner down to 600.
    if (auto flat = clip->getChildByName("flatbg")) {
        flat->setWidth(width);
        flat->setHeight(g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - a);
        flat->setX(0);
        flat->setY(-g.screenPaddingTop);
    }
    // The resting place at scale 1. During the pop-in the next animateScaling() step offsets the
    // clip from these values again.
    scaleTargetX = clip->x();
    scaleTargetY = clip->y();
    if (auto left = child("left_btn")) {
        left->setX(0);
        left->setY(bgHeight / 2);
    }
    if (auto right = child("right_btn")) {
        right->setX(width);
        right->setY(bgHeight / 2);
    }
    const double bgWidth = bg ? bg->width() : width;
    if (auto close = child("close_btn")) {
        close->setX(bgWidth - CLOSE_FROM_RIGHT);
        close->setY(CLOSE_TOP);
    }
    // Must follow the placing of bg and the close button, since the fit measures both.
    fitTitle();
}

std::shared_ptr<TextField> PopupWindow::titleField() const {
    return clip ? std::dynamic_pointer_cast<TextField>(clip->getChildByName("title_txt")) : nullptr;
}

// The title stays centred on the window, so the room it may take is twice
// the distance from the middle to the close button. On narrow screens that
// is less than the art's field, and a long title is shrunk into it rather
// than run under the button.
void PopupWindow::fitTitle() {
    auto field = titleField();
    if (!field || !gameObj) return;
    auto bg = clip->getChildByName("bg");
    const double bgWidth = bg ? bg->width() : gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT;
    double width = titleArtWidth;
    if (auto close = child("close_btn")) {
        const double closeLeft = close->getBounds(clip.get()).left();
        // With bg 800 wide and the button's left edge at 745, the room is 2 * (745 - 4 - 400) =
        // 682. A 700 wide field shrinks to 682 and starts at 59, so it ends at 741, 4 units short
        // of the button.
        width = std::min(width, std::floor(2 * (closeLeft - TITLE_GAP_TO_CLOSE - bgWidth / 2)));
    }
    // A button at or left of the middle would give a negative width.
    width = std::max(0.0, width);
    field->setWidth(width);
    field->setX(std::round((bgWidth - width) / 2));
    // Fitting only ever shrinks, so each fit starts again from the art's size.
    StringUtility::resetTextSize(*field, titleArtSize, titleArtY);
    StringUtility::resizeTextToFit(*field, field->text());
}

// For a window 800 wide the box is 680 wide at x 60 with arrows, or 780 wide at x 10 for a single
// page. Without a game module all four values are zero.
PopupWindow::PageBox PopupWindow::pageBox() const {
    PageBox box{};
    if (!gameObj) return box;
    const auto& g = *gameObj;
    const double width = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    box.width = width - (otherContentPages.empty() ? PAGE_MARGIN : PAGE_MARGIN_WITH_ARROWS);
    box.height = g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - bannerHeight() - g.screenPaddingBottom - g.screenPaddingTop -
                 PAGE_BOTTOM_ROOM;
    box.left = (width - box.width) / 2;
    box.top = PAGE_TOP;
    return box;
}

void PopupWindow::onFrame(Event& event) { animateScaling(&event); }

// One step per call. The scale climbs from 0.863 by 0.026 and passes 1.01 at the sixth step with
// 1.019, then falls by 0.003 until the seventh step down reaches 0.998, which is snapped to 1.
void PopupWindow::animateScaling(Event*) {
    if (!clip || !isScaling) return;
    if (!scaleDidBounce) {
        if (scalePercent < SCALE_OVERSHOOT) scalePercent += SCALE_GROW;
    } else {
        if (scalePercent > 1) scalePercent -= SCALE_SETTLE;
    }
    clip->setScaleX(scalePercent);
    clip->setScaleY(scalePercent);
    auto flat = clip->getChildByName("flatbg");
    const double flatWidth = flat ? flat->width() : 0;
    const double flatHeight = flat ? flat->height() : 0;
    // Scaling works from the clip's corner, so half of the lost size is added to keep the window
    // centred: at scale 0.9 a width of 1000 shifts it by 50. Past scale 1 the shift turns
    // negative.
    clip->setX(scaleTargetX + flatWidth * (1 - scalePercent) / 2);
    clip->setY(scaleTargetY + flatHeight * (1 - scalePercent) / 2);
    if (scaleDidBounce) {
        if (scalePercent <= 1) {
            Tracer::debug("[DONE SCALING]");
            isScaling = false;
            // The last step lands slightly below 1, so scale and position are set exactly before
            // the frame listener is dropped.
            scalePercent = 1;
            clip->setScaleX(1);
            clip->setScaleY(1);
            clip->setX(scaleTargetX);
            clip->setY(scaleTargetY);
            clip->removeEventListener(Event::ENTER_FRAME, this, &PopupWindow::onFrame);
        }
    } else if (scalePercent >= SCALE_OVERSHOOT) {
        scaleDidBounce = true;
    }
}

void PopupWindow::onAdDimensions(events::AdDimensionEvent& event) {
    if (!gameObj) return;
    const double h = gameObj->adHeightInUnits(event);
    // Stored before updateLayout(), which reads it back through bannerHeight(). On the splash the
    // value is kept but this window does not move.
    gameObj->adAreaHeight = h;
    gameObj->updateBannerPlaceholder(h);
    updateLayout();
}

// After a resize the window fills the new visible area and its page is
// fitted to it again.
void PopupWindow::onScreenResized(Event&) {
    if (!clip || !gameObj) return;
    updateLayout();
    if (!isScaling) {
        clip->setX(scaleTargetX);
        clip->setY(scaleTargetY);
    }
    showPage(currentPage);
}

// Shows one page in place of the present one. The path must end in a dot and a three-letter type:
// "help1.png" is split into "help1" and "png". A path of four characters or fewer gives an empty
// name.
void PopupWindow::setSection(const std::string& pageTitle, const std::string& path, bool) {
    if (!clip) return;
    if (auto field = titleField()) {
        field->setText(pageTitle);
        fitTitle();
    }
    cleanupContent();
    Tracer::debug("Setup image:");
    const std::string name = path.size() > 4 ? path.substr(0, path.size() - 4) : std::string();
    const std::string type = path.size() >= 3 ? path.substr(path.size() - 3) : std::string();
    const PageBox box = pageBox();
    // Page 0 is shown while the window is still being built, before anything
    // shares it, so the callback holds the window itself. That is safe: the
    // window destroys its loader before it goes (cleanupContent, destroy and
    // the destructor), and a destroyed loader calls nobody back.
    externalClip = models::ExternalClip::create(
        name, clip, box.left, box.top, true, box.width, box.height, true, type, false, false, 1, false, false,
        [this] { onImageLoaded(); });
}

void PopupWindow::onImageLoaded() { Tracer::debug("IMAGE LOADED"); }

void PopupWindow::cleanupContent() {
    if (!externalClip) return;
    Tracer::debug("(Cleanup popup content)");
    // The member is emptied before the loader is destroyed, so code reached during the teardown
    // finds no page here.
    auto page = std::move(externalClip);
    externalClip.reset();
    page->destroy();
}

// Page 0 is the window's own title and path; page n uses entry n - 1 of the other lists. The title
// and video lists may be shorter, giving an empty title or false, but the page number itself must
// be in range, which goToPage() checks before storing it.
void PopupWindow::showPage(int page) {
    if (page == 0) {
        setSection(title, contentPath, isVideo);
        return;
    }
    const auto k = static_cast<std::size_t>(page - 1);
    const std::string pageTitle = k < otherContentTitles.size() ? otherContentTitles[k] : std::string();
    const bool video = k < otherContentIsVideo.size() ? otherContentIsVideo[k] : false;
    setSection(pageTitle, otherContentPages[k], video);
}

void PopupWindow::goToPage(int page) {
    // Page 0 is not in the list, so the list's size is also the last page number: two other pages
    // give pages 0 to 2, and on page 2 the right arrow is hidden.
    const int last = static_cast<int>(otherContentPages.size());
    if (page < 0 || page > last) {
        Tracer::debug("Page " + ValueText::of(page) + " doesn't exist?");
        return;
    }
    currentPage = page;
    showPage(page);
    if (auto left = child("left_btn")) left->setVisible(page > 0);
    if (auto right = child("right_btn")) right->setVisible(page + 1 <= last);
}

void PopupWindow::clickNext(Event&) {
    if (otherContentPages.empty()) return;
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    goToPage(currentPage + 1);
}

void PopupWindow::clickPrevious(Event&) {
    if (otherContentPages.empty()) return;
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    goToPage(currentPage - 1);
}

void PopupWindow::clickClose(Event&) {
    if (!gameObj) return;
    // Keeps the window alive to the end of this handler, as removal may drop the module's pointer
    // to it.
    auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent("closePopupWindow");
    // Tested again because a listener of the broadcast may already have destroyed the window,
    // which nulls gameObj.
    if (gameObj) gameObj->removePopupWindow();
}

// The helper's listeners come off while gameObj is still set, and the buttons' while clip is,
// since child() looks them up through it. A second call finds these pointers null and changes
// nothing.
void PopupWindow::destroy() {
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &PopupWindow::onAdDimensions);
        gameObj->apiHelper->removeEventListener("screenResized", this, &PopupWindow::onScreenResized);
    }
    cleanupContent();
    if (clip) {
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        if (auto left = child("left_btn")) left->removeEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickPrevious);
        if (auto right = child("right_btn")) right->removeEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickNext);
        if (auto close = child("close_btn")) close->removeEventListener(PointerEvent::POINTER_DOWN, this, &PopupWindow::clickClose);
        clip->removeEventListener(Event::ENTER_FRAME, this, &PopupWindow::onFrame);
    }
    clip.reset();
    otherContentPages.clear();
    otherContentTitles.clear();
    otherContentIsVideo.clear();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
