/*
 * Draws one tab, an icon over a highlight, and passes taps on it to the menu. The constructor just
 * stores values; setupTab must run before the other methods have an effect, since they return
 * while there is no clip. Selecting, deselecting and disabling change the icon's tint and the
 * highlight's visibility, but the current section is kept by the HUD, which decides which tab to
 * select. The pointer to the HUD is not an owning one and is cleared in destroy().
 */
#include "customerGame/models/MenuTab.h"

#include <exception>

#include "customerGame/models/HUD.h"
#include "customerGame/models/ContentRelease.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/geom/ColorTransform.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using runtime::display::Container;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

MenuTab::MenuTab(std::string type, HUD* hud, double width, double x, bool isSubMenu, bool isMainBottom)
    : hud(hud), targetWidth(width), isSubMenu(isSubMenu), isMainBottom(isMainBottom), type(std::move(type)),
      x(x) {}

MenuTab::~MenuTab() = default;

void MenuTab::setupTab() {
    width = targetWidth;
    clip = std::make_shared<Container>();
    bg = ClipUtility::getNewMovieClip("tabs_top_white", false, false);
    bg->setWidth(width);
    // Invisible but still in the clip, so the tab spans its full width for presses and not just
    // the icon.
    bg->setAlpha(0);
    clip->addChild(bg);
    activeHolder = std::make_shared<Container>();
    activeHolder->setMouseEnabled(false);
    // Added between background and icon, so the highlight appears behind the icon.
    clip->addChild(activeHolder);
    // The tab is one target: presses anywhere on it reach its own clip.
    clip->setMouseEnabled(true);
    clip->setMouseChildren(false);

    try {
        icon = ClipUtility::getNewMovieClip("icon_" + type, false, false);
        if (auto* frames = icon->asClip()) frames->gotoAndStop(1);
    } catch (const std::exception&) {
        Tracer::error("Could not find icon for " + type);
        // An empty container stands in for a missing icon, so placing and tinting need no special
        // case; the frame changes are guarded by asClip().
        icon = std::make_shared<Container>();
    }
    clip->addChild(icon);

    clip->setX(x);
    icon->setX(width / 2);
    if (isSubMenu) {
        clip->setY(112);
        icon->setY(2);
    } else if (isMainBottom) {
        clip->setY(112);
        icon->setY(5);
    } else {
        clip->setY(0);
        icon->setY(5);
    }
    // The menu's clip must exist by now, or the tab is built but not shown.
    if (hud && hud->clip) hud->clip->addChild(clip);
    clip->addEventListener(PointerEvent::POINTER_DOWN, this, &MenuTab::clickTab);
}

void MenuTab::clickTab(runtime::events::Event&) {
    if (!hud) return;
    // A disabled tab keeps its listener, so taps still arrive and are dropped here.
    if (isDisabled) {
        Tracer::log("Clicked Tab for " + type + ", but it's disabled!");
        return;
    }
    // The section change may destroy the menu and with it this tab; both stay
    // alive until this handler returns.
    auto keepMenu = hud->weak_from_this().lock();
    auto keepTab = weak_from_this().lock();
    // A sub tab reports every tap, even when it is the current one; a main tab reports one just
    // when the section would change, or when none is set yet.
    if (isSubMenu) {
        hud->setSubSection(type, true);
    } else if (!hud->currentSection || *hud->currentSection != type) {
        hud->setSection(type, true);
    }
}

void MenuTab::selectTab() {
    if (!clip) return;
    tintIcon(isSubMenu ? COLOR_RED : COLOR_ORANGE);
    // The highlight is built at the first selection and from then on merely shown or hidden, so
    // its parts keep the width they got then.
    if (activeParts.empty()) {
        if (isSubMenu) {
            auto left = ClipUtility::getNewMovieClip("tabs_bottom_sides", false, false);
            left->setScaleX(-1);
            left->setX(5);
            auto right = ClipUtility::getNewMovieClip("tabs_bottom_sides", false, false);
            right->setX(width - 5);
            auto middle = ClipUtility::getNewMovieClip("tabs_bottom_white", false, false);
            middle->setWidth(width - 4);
            middle->setX(2);
            // For a width of 64 the mirrored left side sits at 5, the right side at 59, and the
            // middle is 60 wide from 2 to 62, one continuous face.
            activeParts = {left, right, middle};
        } else {
            auto white = ClipUtility::getNewMovieClip("tabs_top_white", false, false);
            white->setWidth(width - 1);
            white->setX(0);
            // A lower-row tab's face starts at the row's top: it meets the
            // content row above, which strips and panels fill to its foot.
            white->setY(isMainBottom ? 0 : 2);
            activeParts = {white};
        }
        for (const auto& part : activeParts) activeHolder->addChild(part);
    }
    activeHolder->setVisible(true);
}

void MenuTab::deselectTab() {
    if (!clip) return;
    // A disabled tab goes back to its disabled tint, so moving the highlight elsewhere doesn't
    // make it look enabled.
    if (isDisabled) {
        tintIcon(isSubMenu ? COLOR_RED_DISABLED : COLOR_ORANGE_DISABLED);
    } else {
        tintIcon(-1);
    }
    activeHolder->setVisible(false);
}

void MenuTab::enableTab() {
    if (!isDisabled || !clip) return;
    Tracer::log("[ENABLE TAB: " + type + "]");
    if (auto* frames = icon->asClip(); frames && frames->currentFrame() > 1) frames->gotoAndStop(1);
    tintIcon(-1);
    isDisabled = false;
}

void MenuTab::disableTab() {
    if (!clip) return;
    Tracer::log("[DISABLE TAB: " + type + "]");
    // Icons with a single frame have no disabled picture and show the state by tint alone.
    if (auto* frames = icon->asClip(); frames && frames->totalFrames() >= 2) frames->gotoAndStop(2);
    tintIcon(isSubMenu ? COLOR_RED_DISABLED : COLOR_ORANGE_DISABLED);
    activeHolder->setVisible(false);
    isDisabled = true;
}

void MenuTab::tintIcon(std::int64_t color) {
    if (!icon) return;
    // -1 means no tint. It can't clash with a colour, as those are nonnegative, which is why the
    // parameter is signed.
    if (color == -1) {
        icon->setColorTransform(runtime::geom::ColorTransform());
        return;
    }
    // Splits the packed colour into parts from 0 to 1: 0xFF8000 gives 1, about 0.5 and 0.
    const double r = static_cast<double>((color >> 16) & 0xFF) / 255;
    const double g = static_cast<double>((color >> 8) & 0xFF) / 255;
    const double b = static_cast<double>(color & 0xFF) / 255;
    icon->setColorTransform(runtime::geom::ColorTransform(r, g, b));
}

void MenuTab::destroy() {
    if (!clip) return;
    // The listener comes off while the clip is still there. The reset clip then makes a second
    // call return at once.
    clip->removeEventListener(PointerEvent::POINTER_DOWN, this, &MenuTab::clickTab);
    ContentRelease::detach(icon);
    ContentRelease::detach(bg);
    while (!activeParts.empty()) {
        ContentRelease::detach(activeParts.back());
        activeParts.pop_back();
    }
    ContentRelease::detach(activeHolder);
    ContentRelease::detach(clip);
    icon.reset();
    bg.reset();
    activeHolder.reset();
    clip.reset();
    hud = nullptr;
}

}  // namespace customerGame::models
