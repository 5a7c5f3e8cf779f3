#include "customerGame/models/ScrollingSet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ChoiceFailureLog.h"
#include "customerGame/models/ChooserBand.h"
#include "customerGame/models/ContentRelease.h"
#include "customerGame/models/ScrollBarArt.h"
#include "customerGame/models/ScrollingThumb.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::models {

using runtime::display::Container;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace {

constexpr double kBandHeight = 77;
constexpr double kStripY = 35;
constexpr double kScrollbarY = 70;
constexpr double kTapTravel = 5;
constexpr double kSlowRelease = 3;

}  // namespace

ScrollingSet::ScrollingSet(core::GameModule* gameObj, std::shared_ptr<Container> container,
                           std::shared_ptr<Items> items, double selectedIndex)
    : gameObj(gameObj),
      container(std::move(container)),
      selectedPanelIndex(selectedIndex),
      workingArray(items ? std::move(items) : std::make_shared<Items>()) {}

ScrollingSet::~ScrollingSet() = default;

void ScrollingSet::construct() {
    if (constructed) return;
    constructed = true;
    startingIndex = adjustStartingIndex(selectedPanelIndex);
    setupScreen();
}

int ScrollingSet::itemCount() const { return workingArray ? static_cast<int>(workingArray->size()) : 0; }

bool ScrollingSet::isSelectableItem(int index) const {
    if (index < 0 || index >= itemCount()) return false;
    const auto& item = (*workingArray)[static_cast<std::size_t>(index)];
    return !(item.isText() && item.text() == "disabled");
}

double ScrollingSet::getOffsetX() { return 0; }
double ScrollingSet::getOffsetRightX() { return 0; }
double ScrollingSet::adjustStartingIndex(double index) { return index; }
void ScrollingSet::selectedThumb(int) {}
void ScrollingSet::updatePanel(int) {}

void ScrollingSet::setupScreen() {
    const double left = getOffsetX();
    const double right = getOffsetRightX();
    clip = std::make_shared<Container>();
    clip->setName("strip");
    clip->setX(left);
    clip->setY(kStripY);
    const int n = itemCount();
    const double visibleLeft = gameObj ? gameObj->OFFSCREEN_LEFT : 0;
    const double visibleRight = gameObj ? gameObj->OFFSCREEN_RIGHT : 320;
    screenWidth = visibleRight - visibleLeft - left - right;
    drawBand();
    if (container) container->addChild(clip);
    holder = std::make_shared<Container>();
    holder->setName("holder");
    holder->setMouseEnabled(false);
    clip->addChild(holder);

    boundsRight = 0;
    boundsLeft = std::min(0.0, screenWidth - panelStartX - panelSpacing * n);

    // A row that cannot move, or no selection (any negative index), starts
    // at the first item.
    const bool fromStart = boundsLeft == boundsRight || startingIndex < 0;
    const double offset = fromStart ? 0 : panelSpacing * startingIndex;
    Tracer::log("Scroller Bounds Left: " + ValueText::of(boundsLeft) + ", Bounds Right: " +
                ValueText::of(boundsRight) + ", Starting Offset: " + ValueText::of(offset));
    holder->setX(-offset);
    recycledAtX = holder->x();

    numPanels = std::min(7, n);
    thumbs.clear();
    sorters.clear();
    panelIndexes.assign(static_cast<std::size_t>(numPanels), -1);
    for (int k = 0; k < numPanels; ++k) {
        const double x = offset + panelStartX + panelSpacing * k;
        thumbs.push_back(std::make_shared<ScrollingThumb>(holder, x, panelStartY));
        sorters.push_back({k, x});
    }
    const int first = fromStart ? 0 : static_cast<int>(startingIndex);
    for (int k = 0; k < numPanels && !destroyed; ++k) {
        panelIndexes[static_cast<std::size_t>(k)] = first + k;
        updatePanel(k);
    }
    if (destroyed) return;

    buildScrollbar();
    placeScrollbar(true);

    if (holder->x() < boundsLeft) {
        Tracer::log("Scroller went too far to select the current item, nudge it back");
        updateScrolling(true);
    }
    clip->addEventListener(PointerEvent::POINTER_DOWN, this, &ScrollingSet::clickScroller);
}

// The band spans the strip's visible width: the buttons at its ends keep
// their presses, and it stops at the screen's edge. A thumb passing an end
// is cut there, not drawn under the button beside it.
void ScrollingSet::drawBand() { ChooserBand::draw(*clip, screenWidth, kBandHeight); }

void ScrollingSet::placeScrollbar(bool log) {
    if (!scrollbar) return;
    double fraction = 0;
    if (boundsLeft != 0) fraction = std::clamp(holder->x() / boundsLeft, 0.0, 1.0);
    scrollbar->setX(scrollbarStartX + fraction * scrollbarRange);
    if (log) {
        Tracer::log("Scrollbar Start: " + ValueText::of(scrollbarStartX) + ", Range: " +
                    ValueText::of(scrollbarRange) + ", Width: " + ValueText::of(scrollbarWidth) + ", Move to " +
                    ValueText::of(scrollbar->x()) + " (" + ValueText::of(fraction) + "%)");
    }
}

void ScrollingSet::clickScroller(runtime::events::Event& event) {
    if (destroyed || isScrolling) return;
    clickX = holder->x();
    lastScrollX = holder->x();
    isScrolling = true;
    drag.press(event, *clip, holder->x());
    listenForRelease(true);
}

void ScrollingSet::moveHolderWithPointer(PointerEvent& event) {
    holder->setX(drag.rowFor(event, *clip, boundsLeft, boundsRight));
}

void ScrollingSet::dragScroller(runtime::events::Event& event) {
    if (destroyed || !isScrolling) return;
    auto* move = dynamic_cast<PointerEvent*>(&event);
    if (move && drag.follows(*move)) moveHolderWithPointer(*move);
}

void ScrollingSet::listenForRelease(bool on) {
    if (!gameObj || on == listeningForRelease) return;
    gameObj->setEventListener(on, PointerEvent::POINTER_UP, this, &ScrollingSet::releaseScroller);
    gameObj->setEventListener(on, PointerEvent::POINTER_MOVE, this, &ScrollingSet::dragScroller);
    listeningForRelease = on;
}

void ScrollingSet::releaseScroller(runtime::events::Event& event) {
    if (destroyed || !isScrolling) return;
    auto keep = weak_from_this().lock();
    auto* release = dynamic_cast<PointerEvent*>(&event);
    // Another finger lifting does not end the drag.
    if (release && !drag.follows(*release)) return;
    if (release) moveHolderWithPointer(*release);
    isScrolling = false;
    listenForRelease(false);
    // Only a tap picks: the finger, not just the row, stayed where it pressed.
    if (std::abs(holder->x() - clickX) < kTapTravel && drag.staysATap(kTapTravel)) {
        const auto at = release ? release->pointIn(*holder) : runtime::geom::Point{0, 0};
        selectNearestThumb(at.x, at.y);
        scrollSpeed /= 4;
    } else if (std::abs(scrollSpeed) <= kSlowRelease) {
        scrollSpeed = 0;
        lastScrollX = holder->x();
    }
}

void ScrollingSet::selectNearestThumb(double x, double) {
    if (destroyed) return;
    double best = 999999;
    int chosen = -1;
    const double half = thumbSize / 2;
    for (int k = 0; k < static_cast<int>(thumbs.size()); ++k) {
        const double d = std::abs(x - (thumbs[static_cast<std::size_t>(k)]->x + std::floor(half)));
        if (d < best && d < panelSpacing / 2 && isSelectableItem(panelIndexes[static_cast<std::size_t>(k)])) {
            best = d;
            chosen = k;
        }
    }
    if (chosen < 0) return;
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // The choice goes out from inside this pass; its listener may destroy
    // the strip, after which no thumb is touched. A failure is logged and
    // ends the pass, so the strip stays usable.
    ChoiceFailureLog::run([&] {
        for (std::size_t k = 0; !destroyed && k < thumbs.size(); ++k) {
            if (static_cast<int>(k) == chosen) {
                selectedPanelIndex = panelIndexes[k];
                thumbs[k]->selectThumb();
                selectedThumb(chosen);
            } else {
                thumbs[k]->deselectThumb();
            }
        }
    });
}

void ScrollingSet::updateScreen() {
    if (destroyed) return;
    updateScrolling();
}

void ScrollingSet::updateScrolling(bool force) {
    if (destroyed || !holder) return;
    if (isScrolling) {
        ScrollDrag::sampleSpeed(holder->x(), lastScrollX, scrollSpeed, framesAtZero);
    } else if (scrollSpeed != 0) {
        scrollSpeed = ScrollDrag::glide(scrollSpeed, maxFreeScrollSpeed, scrollDecay);
    }
    if (!isScrolling) {
        holder->setX(holder->x() + scrollSpeed);
        if (holder->x() > boundsRight) {
            holder->setX(boundsRight);
            scrollSpeed = 0;
        } else if (holder->x() < boundsLeft) {
            holder->setX(boundsLeft);
            scrollSpeed = 0;
        }
    }
    placeScrollbar();

    recycle(force);
}

// Recycling follows where the row stands, not its speed, so a row moved
// between two frames (a quick flick, or a drag that ends at once) still has
// a thumb for every item in view. The slots are visited by their positions at
// the start of the pass, from the end the row moves toward; a slot past
// that end jumps to the other one, as many pool lengths as the row's travel
// calls for, and is drawn once.
void ScrollingSet::recycle(bool force) {
    const double moved = holder->x() - recycledAtX;
    recycledAtX = holder->x();
    dealSlots(moved != 0 ? moved : scrollSpeed, force);
}

void ScrollingSet::dealSlots(double direction, bool force) {
    if (numPanels <= 0) return;
    for (auto& sorter : sorters) sorter.x = thumbs[static_cast<std::size_t>(sorter.slot)]->x;
    std::sort(sorters.begin(), sorters.end(), [](const Sorter& a, const Sorter& b) { return a.x < b.x; });
    const double jump = numPanels * panelSpacing;
    const auto visit = [&](const Sorter& sorter) {
        if (destroyed) return;
        const auto slot = static_cast<std::size_t>(sorter.slot);
        const int jumps =
            ScrollDrag::poolJumps(sorter.x + holder->x(), screenWidth, panelSpacing, jump, direction, force);
        if (jumps == 0) return;
        thumbs[slot]->setX(sorter.x - jumps * jump);
        panelIndexes[slot] -= jumps * numPanels;
        updatePanel(sorter.slot);
    };
    ScrollDrag::visitFromLeadingEnd(std::vector<Sorter>(sorters), direction, visit);
}

void ScrollingSet::buildScrollbar() {
    if (scrollbar) ContentRelease::detach(scrollbar);
    const int n = itemCount();
    scrollbarStartX = panelStartX;
    const double track = screenWidth - 2 * panelStartX;
    // Worked in doubles: no items means the bar spans the whole track.
    scrollbarWidth = n == 0 ? std::ceil(track) : std::ceil(std::min(track, std::max(30.0, 4.0 / n * track)));
    scrollbarRange = track - scrollbarWidth;
    auto bar = ScrollBarArt::make(scrollbarWidth);
    scrollbar = bar.bar;
    scrollbarLeft = bar.left;
    scrollbarRight = bar.right;
    scrollbarMiddle = bar.middle;
    scrollbar->setY(kScrollbarY);
    // A row that cannot move shows no bar.
    scrollbar->setVisible(boundsLeft < 0);
    clip->addChild(scrollbar);
}

void ScrollingSet::adjustViewWidth() {
    if (destroyed || !gameObj) return;
    const double width = gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT - getOffsetX() - getOffsetRightX();
    if (width == screenWidth) return;
    screenWidth = width;
    drawBand();
    boundsLeft = std::min(0.0, screenWidth - panelStartX - panelSpacing * itemCount());
    if (holder->x() < boundsLeft) holder->setX(boundsLeft);
    if (holder->x() > boundsRight) holder->setX(boundsRight);
    recycledAtX = holder->x();
    // Deal every slot into the run that covers the new width: those left of
    // the view go right, then those past its right end go left.
    dealSlots(-1, false);
    dealSlots(1, true);
    if (destroyed) return;
    buildScrollbar();
    placeScrollbar();
}

void ScrollingSet::destroy() {
    if (destroyed) return;
    destroyed = true;
    if (clip) clip->removeEventListener(PointerEvent::POINTER_DOWN, this, &ScrollingSet::clickScroller);
    listenForRelease(false);
    isScrolling = false;
    ContentRelease::detach(scrollbarMiddle);
    ContentRelease::detach(scrollbarLeft);
    ContentRelease::detach(scrollbarRight);
    ContentRelease::detach(scrollbar);
    scrollbarMiddle.reset();
    scrollbarLeft.reset();
    scrollbarRight.reset();
    scrollbar.reset();
    for (auto it = thumbs.rbegin(); it != thumbs.rend(); ++it) (*it)->destroy();
    thumbs.clear();
    sorters.clear();
    panelIndexes.clear();
    workingArray.reset();
    if (holder) {
        ContentRelease::detach(holder);
        holder->removeChildren();
    }
    ContentRelease::detach(clip);
    holder.reset();
    clip.reset();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
