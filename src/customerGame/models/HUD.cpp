/*
 * Builds the menu's background, strips and tab rows into one clip, keeps that clip on the visible
 * bottom edge and moves the highlight between tabs. A tap reaches a MenuTab, which calls
 * setSection or setSubSection here; these record the choice and then select the matching tab and
 * deselect the others of its set. Tabs hold a plain pointer back to the menu, so destroy() takes
 * them down before it lets the clip go. After a resize layoutHUD compares the new edges with the
 * stored ones and rebuilds the rows if they differ.
 */
#include "customerGame/models/HUD.h"

#include <algorithm>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/models/MenuTab.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ContentRelease.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using runtime::display::Container;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

HUD::HUD(core::GameModule* gameObj, std::shared_ptr<Container> container, const std::vector<std::string>& sections,
         const std::vector<std::string>& bottomSections, bool bottomIsMainTabs)
    : gameObj(gameObj), container(std::move(container)), sections(sections), bottomIsMainTabs(bottomIsMainTabs) {
    // Lower names are kept just for the style with two main rows; in the other style a subclass
    // fills the lower row through setupTabRow.
    if (bottomIsMainTabs && !bottomSections.empty()) this->bottomSections = bottomSections;
    // Inside the constructor weak_from_this() still gives nothing, so the tabs built here get the
    // raw pointer and lock the menu later, when tapped.
    setupHUD();
}

HUD::~HUD() = default;

double HUD::visibleWidth() const {
    if (!gameObj) return 320;
    return gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT;
}

void HUD::setupHUD() {
    const double W = visibleWidth();
    clip = std::make_shared<Container>();
    if (container) container->addChild(clip);
    if (bottomIsMainTabs) {
        bg = ClipUtility::getNewMovieClip("tabs_2_bg", false, false);
        topStrip = ClipUtility::getNewMovieClip("tabs_pattern_dots", false, false);
        topStrip->setX(-28);
        topStrip->setY(4);
        bottomStrip = ClipUtility::getNewMovieClip("tabs_pattern_dots_taller", false, false);
        bottomStrip->setX(-28);
        bottomStrip->setY(115);
    } else {
        bg = ClipUtility::getNewMovieClip("tabs_bg", false, false);
        topStrip = ClipUtility::getNewMovieClip("tabs_pattern_dots", false, false);
        topStrip->setX(-28);
        topStrip->setY(4);
        bottomStrip = ClipUtility::getNewMovieClip("tabs_pattern_stripes_taller", false, false);
        bottomStrip->setX(-35);
        bottomStrip->setY(112);
    }
    bg->setWidth(W);
    // The order of adding is the drawing order: the background lies below the strips, and the tab
    // rows, added last by setupTabs, lie on top.
    clip->addChild(bg);
    clip->addChild(topStrip);
    clip->addChild(bottomStrip);
    placeHUD();
    setupTabs();
}

void HUD::placeHUD() {
    // These stored values are what layoutHUD compares against at the next resize, so each
    // placement must refresh them.
    builtLeft = gameObj ? gameObj->OFFSCREEN_LEFT : 0;
    builtWidth = visibleWidth();
    if (bg) bg->setWidth(builtWidth);
    if (!gameObj || !clip) return;
    clip->setX(gameObj->OFFSCREEN_LEFT);
    // With a bottom edge at 480, no padding and the height of 145, the clip's top lands at 335.
    clip->setY(gameObj->OFFSCREEN_BOTTOM - menuHeight - gameObj->screenPaddingBottom);
}

void HUD::layoutHUD() {
    if (destroyed || !clip) return;
    // The old edges must be read before placeHUD overwrites them. If the left edge goes from 0 to
    // -20, the clip moves 20 to the left and the shift passed on is 20, which brings parts tied to
    // the design frame back to their place. A change of the bottom edge alone moves the menu
    // without rebuilding it.
    const double oldLeft = builtLeft;
    const double oldWidth = builtWidth;
    placeHUD();
    if (builtLeft != oldLeft || builtWidth != oldWidth) rebuildForNewEdges(oldLeft - builtLeft);
}

// The tab rows are laid out again across the new width, each in the place
// among the menu's parts that it had, each tab keeping its disabled state
// and the rows their highlights.
void HUD::rebuildForNewEdges(double) {
    const auto relay = [this](bool top) {
        auto& tabs = top ? topTabs : bottomTabs;
        auto& dividers = top ? topDividers : bottomDividers;
        if (tabs.empty()) return;
        std::vector<std::string> names;
        std::vector<std::string> disabled;
        for (const auto& tab : tabs) {
            names.push_back(tab->type);
            if (tab->isDisabled) disabled.push_back(tab->type);
        }
        // Finds the row's lowest child index while its old parts are still in the clip. The
        // rebuilt parts are appended at the end, above whatever a subclass added, and are moved
        // back from this index on.
        int at = clip->numChildren();
        for (const auto& divider : dividers) at = std::min(at, clip->getChildIndex(divider.get()));
        for (const auto& tab : tabs) at = std::min(at, clip->getChildIndex(tab->clip.get()));
        cleanupTabRow(top, !top);
        if (top) {
            setupTabRow(names);
        } else if (bottomIsMainTabs) {
            // The minimum must be the one setupTabs passes, or the lower tabs would change width
            // at a resize.
            setupTabRow(names, false, true, static_cast<int>(sections.size()));
        } else {
            setupTabRow(names, true);
        }
        // Dividers go in before tabs, as setupTabRow adds them, so the tabs stay on top of them.
        for (const auto& divider : dividers) clip->setChildIndex(divider.get(), at++);
        for (const auto& tab : tabs) {
            clip->setChildIndex(tab->clip.get(), at++);
            if (std::find(disabled.begin(), disabled.end(), tab->type) != disabled.end()) tab->disableTab();
        }
    };
    relay(true);
    relay(false);
    // The rebuilt tabs start without a highlight, so the recorded choices are applied again once
    // both rows stand.
    if (currentSection) updateMainTabs(*currentSection);
    if (currentSubSection) updateSubTabs(*currentSubSection);
}

void HUD::shiftX(const std::shared_ptr<runtime::display::DisplayObject>& part, double by) {
    if (part) part->setX(part->x() + by);
}

// Lays out one row, centred, with equal tabs no wider than maxTabWidth. At a width of 320, five
// tabs get 64 each and no margin; three would get 106, are capped at 70 and leave a margin of 55
// on both sides.
void HUD::setupTabRow(const std::vector<std::string>& names, bool isSubRow, bool isLowerMainRow, int minimumCount) {
    const int n = static_cast<int>(names.size());
    if (n == 0) return;
    const double W = visibleWidth();
    // The minimum lets a short row match a longer one: three names with a minimum of five are 64
    // wide at 320, not 70, with margins of 64. The default of -1 turns this off.
    const int divisor = minimumCount > -1 ? std::max(n, minimumCount) : n;
    const double w = std::min(std::floor(W / divisor), maxTabWidth);
    const double margin = (W - w * n) / 2;
    const bool toBottom = isSubRow || isLowerMainRow;
    auto& dividers = toBottom ? bottomDividers : topDividers;
    // Runs to n inclusive, since a row of n tabs has n + 1 edges, the two outer ones included.
    for (int i = 0; i <= n; ++i) {
        std::shared_ptr<runtime::display::Clip> divider;
        if (isSubRow) {
            divider = ClipUtility::getNewMovieClip("tabs_bottomspacer", false, false);
            divider->setX(margin + i * w + bottomSpacerOffset);
            divider->setY(112);
        } else {
            divider = ClipUtility::getNewMovieClip("tabs_topspacer", false, false);
            divider->setX(margin + i * w + topSpacerOffset);
            if (isLowerMainRow) {
                // Mirrored top to bottom, so art that hangs down from its origin in the top row
                // rises from y 147 here.
                divider->setScaleY(-1);
                divider->setY(147);
            } else {
                divider->setY(0);
            }
        }
        clip->addChild(divider);
        dividers.push_back(divider);
    }
    auto& tabs = toBottom ? bottomTabs : topTabs;
    for (int i = 0; i < n; ++i) {
        auto tab = std::make_shared<MenuTab>(names[i], this, w, margin + i * w, isSubRow, isLowerMainRow);
        tab->setupTab();
        tabs.push_back(tab);
    }
}

void HUD::cleanupTabRow(bool top, bool bottom) {
    const auto clear = [](auto& tabs, auto& dividers) {
        while (!tabs.empty()) {
            // The tab leaves the list before it is destroyed, so the list doesn't hold a tab
            // without a clip.
            auto tab = tabs.back();
            tabs.pop_back();
            tab->destroy();
        }
        while (!dividers.empty()) {
            ContentRelease::detach(dividers.back());
            dividers.pop_back();
        }
    };
    if (top) clear(topTabs, topDividers);
    if (bottom) clear(bottomTabs, bottomDividers);
}

void HUD::setupTabs(bool create) {
    if (!create) {
        cleanupTabRow(true, true);
        topTabs.clear();
        bottomTabs.clear();
        topDividers.clear();
        bottomDividers.clear();
        return;
    }
    Tracer::log("(Setup tabs: " + std::to_string(sections.size()) + ")");
    // Building empties the lists without taking old tabs or dividers off the clip, so call this
    // with false first if rows are standing.
    topTabs.clear();
    bottomTabs.clear();
    topDividers.clear();
    bottomDividers.clear();
    setupTabRow(sections);
    if (bottomIsMainTabs) {
        Tracer::log("(Setup Lower Tabs: " + std::to_string(bottomSections.size()) + ")");
        setupTabRow(bottomSections, false, true, static_cast<int>(sections.size()));
    }
}

void HUD::updateMainTabs(const std::string& type) {
    // A type that no tab carries leaves the whole row without a highlight. With two main rows both
    // are gone through, so a choice in one clears the other.
    for (const auto& tab : topTabs) tab->type == type ? tab->selectTab() : tab->deselectTab();
    if (bottomIsMainTabs) {
        for (const auto& tab : bottomTabs) tab->type == type ? tab->selectTab() : tab->deselectTab();
    }
}

void HUD::updateSubTabs(const std::string& type) {
    if (bottomIsMainTabs) return;
    for (const auto& tab : bottomTabs) tab->type == type ? tab->selectTab() : tab->deselectTab();
}

void HUD::setSection(const std::string& type, bool fromClick, bool, double) {
    Tracer::log("[SET SECTION: " + type + "]");
    // Recorded before the highlight and the sound, even if no tab matches, because MenuTab
    // compares against it to ignore a tap on the current section.
    currentSection = type;
    updateMainTabs(type);
    if (fromClick && gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
}

void HUD::setSubSection(const std::string& type, bool fromClick) {
    Tracer::log("[SET SUBSECTION: " + type + "]");
    currentSubSection = type;
    updateSubTabs(type);
    if (fromClick && gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
}

void HUD::updateScreen() {
    if (destroyed) return;
    bottomStrip->setX(bottomStrip->x() + 1);
    // Each strip moves one unit a call and jumps back to its start on reaching -20: from -28 after
    // 8 calls, or from -35 after 15 for the bottom strip of the one-row style. The jump must stay
    // equal to that distance, or the strip would drift from its starting range.
    if (bottomStrip->x() >= -20) bottomStrip->setX(bottomStrip->x() - (bottomIsMainTabs ? 8 : 15));
    topStrip->setX(topStrip->x() + 1);
    if (topStrip->x() >= -20) topStrip->setX(topStrip->x() - 8);
}

void HUD::hideHUD() {
    if (!clip) return;
    clip->setVisible(false);
    // Mouse input goes off along with the picture, and showHUD must turn both back on.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void HUD::showHUD() {
    if (!clip) return;
    clip->setVisible(true);
    clip->setMouseEnabled(true);
    clip->setMouseChildren(true);
}

void HUD::broadcastEvent(const std::string& type) {
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(type);
}

bool HUD::isDestroyed() const { return destroyed; }

void HUD::destroy() {
    if (destroyed) return;
    // Set first, so that a nested call, a late updateScreen or a layoutHUD returns at once and
    // doesn't touch the parts being released. The destructor doesn't call destroy(), so the owner
    // has to.
    destroyed = true;
    setupTabs(false);
    ContentRelease::detach(bg);
    ContentRelease::detach(topStrip);
    ContentRelease::detach(bottomStrip);
    ContentRelease::detach(clip);
    bg.reset();
    topStrip.reset();
    bottomStrip.reset();
    clip.reset();
    container.reset();
    sections.clear();
    bottomSections.clear();
    gameObj = nullptr;
}

}  // namespace customerGame::models
