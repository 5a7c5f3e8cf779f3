/*
 * Scrolls a long list as a vertical grid drawn by a small pool of tiles. Tiles live in `holder`,
 * whose y runs from boundsBottom (0) down to the negative boundsTop; panelIndexes says which item
 * a pooled tile shows. Pointer events move the holder, and updateScreen, called repeatedly,
 * samples the drag speed or glides, clamps, places the bar and recycles tiles that left the view.
 * Subclasses draw in updatePanel and react in selectedThumb. construct must run first, and because
 * a choice may destroy the grid from inside a call, code after such calls checks `destroyed`.
 */
#include "customerGame/models/ScrollingTileSet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ChoiceFailureLog.h"
#include "customerGame/models/ChooserBand.h"
#include "customerGame/models/ContentRelease.h"
#include "customerGame/models/ScrollBarArt.h"
#include "customerGame/models/ScrollingTile.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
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

constexpr double kLabelHeight = 35;
// A grid released at this speed or slower stops at once; a faster one glides on.
constexpr double kSlowRelease = 3;

}  // namespace

// The list is shared with the caller, not copied, and a null one becomes an empty list. Nothing is
// built here; that waits for construct.
ScrollingTileSet::ScrollingTileSet(core::GameModule* gameObj, std::shared_ptr<Container> container,
                                   std::shared_ptr<Items> items, double startingIndex, double viewHeight,
                                   bool useLabel, std::optional<std::string> labelText)
    : gameObj(gameObj),
      container(std::move(container)),
      startingIndex(startingIndex),
      selectedPanelIndex(startingIndex),
      viewHeight(viewHeight),
      useLabel(useLabel),
      labelText(std::move(labelText)),
      workingArray(items ? std::move(items) : std::make_shared<Items>()) {}

ScrollingTileSet::~ScrollingTileSet() = default;

// Building is kept out of the constructor because setupScreen and updatePanel are virtual: called
// from there, they would not reach a subclass's overrides. The flag is set first, so a repeated
// call does nothing.
void ScrollingTileSet::construct() {
    if (constructed) return;
    constructed = true;
    setupScreen();
}

// destroy drops the list, so a null one counts as empty.
int ScrollingTileSet::itemCount() const { return workingArray ? static_cast<int>(workingArray->size()) : 0; }

bool ScrollingTileSet::isSelectableItem(int index) const {
    // The last row of tiles may reach past the end of the list, so an index from panelIndexes can
    // be out of range.
    if (index < 0 || index >= itemCount()) return false;
    const auto& item = (*workingArray)[static_cast<std::size_t>(index)];
    return !(item.isText() && item.text() == "disabled");
}

void ScrollingTileSet::selectedThumb(int) {}
void ScrollingTileSet::stoppedScrolling() {}
void ScrollingTileSet::updatePanel(int) {}

// Gives the holder's lowest y, at which the last row meets the bottom of the view. With 10 items
// in rows of 3 there are 4 rows; at a spacing of 100, a start of 5, no label and a view of 300,
// that is 300 - 400 - 5 = -105. Content that fits gives 0, so the grid cannot scroll.
double ScrollingTileSet::computeBoundsTop() const {
    const int n = itemCount();
    const double rows = std::ceil(static_cast<double>(n) / panelsPerRow);
    return std::min(0.0, screenHeight - rows * panelSpacing - panelStartY - labelOffset);
}

void ScrollingTileSet::setupScreen() {
    const double visibleLeft = gameObj ? gameObj->OFFSCREEN_LEFT : 0;
    const double visibleRight = gameObj ? gameObj->OFFSCREEN_RIGHT : 320;
    const double W = visibleRight - visibleLeft;
    const int n = itemCount();
    const double rows = std::ceil(static_cast<double>(n) / panelsPerRow);

    // The area stands at the visible left edge; the columns keep their place
    // on the design frame.
    if (visibleLeft != 0) panelStartX += std::abs(visibleLeft);
    // Remembers the inset already added to panelStartX, so adjustViewWidth can later add just the
    // difference.
    builtLeftInset = std::abs(visibleLeft);

    clip = std::make_shared<Container>();
    clip->setName("grid");
    areaWidth = W;
    drawArea();
    if (container) container->addChild(clip);
    holder = std::make_shared<Container>();
    holder->setName("holder");
    // The holder takes no pointer input itself: presses are heard on the clip, and the tile is
    // found by distance.
    holder->setMouseEnabled(false);
    clip->addChild(holder);

    if (useLabel) {
        labelClip = ClipUtility::getNewMovieClip("chooser_titlebar", false, false);
        labelClip->gotoAndStop(1);
        clip->addChild(labelClip);
        if (auto field = std::dynamic_pointer_cast<runtime::display::TextField>(labelClip->getChildByName("name_txt"))) {
            field->setWidth(W);
            field->setX(0);
            field->setText(labelText.value_or(""));
        }
        labelDots = labelClip->getChildByName("dots");
        // This must be set before the bounds, tiles and scrollbar are worked out, since they all
        // make room for the label.
        labelOffset = kLabelHeight;
    }

    screenHeight = viewHeight;
    boundsTop = computeBoundsTop();
    boundsBottom = 0;

    // Finds the row of the starting item: index 7 in rows of 3 gives row 2, so the holder moves up
    // by two spacings. A negative index counts as 0.
    const double startRow = std::floor(std::max(0.0, startingIndex) / panelsPerRow);
    const double offset = shouldOffsetToSelected ? startRow * panelSpacing : 0;
    holder->setY(-offset);
    // The base from which recycle measures how far the grid has travelled.
    recycledAtY = holder->y();
    Tracer::log("Scroller Bounds Top: " + ValueText::of(boundsTop) + ", Bounds Bottom: " + ValueText::of(boundsBottom) +
                ", Starting Offset: " + ValueText::of(offset));
    Tracer::log(" -- height of content is " + ValueText::of(rows * panelSpacing) + ".  View Area: " +
                ValueText::of(screenHeight) + ".  Length: " + std::to_string(n));

    Tracer::log(" -- Panels that would fit on screen (plus one row): " + std::to_string(panelsFittingView()) + ".");
    numPanels = poolSizeForView();
    Tracer::log("(Need " + std::to_string(numPanels) + " panels)");

    thumbs.clear();
    sorters.clear();
    // -1 means that the tile has no item yet.
    panelIndexes.assign(static_cast<std::size_t>(numPanels), -1);
    for (int i = 0; i < numPanels; ++i) {
        const double x = panelStartX + (i % panelsPerRow) * panelSpacing;
        // Tile positions are in the holder's space. The holder stands at minus `offset`, so adding
        // `offset` here puts the pool's first row at the top of the view.
        const double y = labelOffset + offset + panelStartY + std::floor(i / panelsPerRow) * panelSpacing;
        thumbs.push_back(std::make_shared<ScrollingTile>(holder, x, y, useGrayPanels, useOrangePanels));
        sorters.push_back({i, x, y});
    }
    // The pool starts at the first item of the starting row, not at the item itself, so the
    // columns line up: row 2 in rows of 3 starts at item 6.
    const int first = shouldOffsetToSelected ? static_cast<int>(startRow) * panelsPerRow : 0;
    // updatePanel is a subclass's code, so the loop checks whether the grid was destroyed
    // meanwhile.
    for (int i = 0; i < numPanels && !destroyed; ++i) {
        panelIndexes[static_cast<std::size_t>(i)] = first + i;
        updatePanel(i);
    }
    // destroy has cleared the holder and the clip, which the rest of the setup needs.
    if (destroyed) return;

    scrollbarStartY = panelStartY + labelOffset;
    buildScrollbar();
    placeScrollbar(true);

    // Starting at one of the last rows can lift the holder past its limit. With a limit of -105
    // and an offset of 200, updateScrolling brings -200 back to -105 and recycles the tiles to
    // match.
    if (holder->y() < boundsTop) {
        Tracer::log("Scroller went too far to select the current item, nudge it back");
        updateScrolling(true);
    }
    clip->addEventListener(PointerEvent::POINTER_DOWN, this, &ScrollingTileSet::clickScroller);
}

void ScrollingTileSet::placeScrollbar(bool log) {
    if (!scrollbar) return;
    double ratio = 0;
    // Both values are zero or negative while in bounds, so the quotient runs from 0 at the top to
    // 1 at the end: -50 of -200 gives 0.25. A limit of 0 would divide by zero, so the bar then
    // stays at its start.
    if (boundsTop != 0) ratio = std::clamp(holder->y() / boundsTop, 0.0, 1.0);
    scrollbar->setY(scrollbarStartY + ratio * scrollbarRange);
    if (log) {
        Tracer::log("Scrollbar Start: " + ValueText::of(scrollbarStartY) + ", Range: " + ValueText::of(scrollbarRange) +
                    ", Height: " + ValueText::of(scrollbarWidth) + ", Move to " + ValueText::of(scrollbar->y()) + " (" +
                    ValueText::of(ratio) + "%)");
    }
}

// The bar's length and travel follow the view's height, so a grid made
// for one height and one set to it after a resize show the same bar.
void ScrollingTileSet::buildScrollbar() {
    const int n = itemCount();
    // The bar shortens as the list grows. On a track of 300, 2 items would give 600 and are cut to
    // 300, 20 items give 60, and 100 items give 12, raised to the minimum of 30.
    const double track = screenHeight - 2 * scrollbarStartY - labelOffset;
    // Worked in doubles: an empty list takes the whole track.
    const double length = n == 0 ? std::ceil(track) : std::ceil(std::min(track, std::max(30.0, 1200.0 / n)));
    scrollbarRange = std::max(0.0, screenHeight - 2 * panelStartY - length - labelOffset);
    // The art is made anew when its length changes; otherwise the present bar is kept and just
    // gets its new travel.
    if (!scrollbar || length != scrollbarWidth) {
        if (scrollbar) ContentRelease::detach(scrollbar);
        scrollbarWidth = length;
        auto bar = ScrollBarArt::make(scrollbarWidth);
        scrollbar = bar.bar;
        scrollbarLeft = bar.left;
        scrollbarRight = bar.right;
        scrollbarMiddle = bar.middle;
        // The art is made lying down and turned upright, so scrollbarWidth is the bar's height on
        // screen.
        scrollbar->setRotation(90);
        scrollbar->setX(areaWidth - 5);
        clip->addChild(scrollbar);
    }
    // A grid whose rows all fit shows no bar.
    scrollbar->setVisible(boundsTop < 0);
}

// The area covers the view only, so it neither runs under the menu below it
// nor past the screen's edges, and a row scrolled past its top or bottom is
// cut at that edge, not drawn by the banner or under the menu.
void ScrollingTileSet::drawArea() { ChooserBand::draw(*clip, areaWidth, viewHeight); }

// The extra row covers the moment when one row is cut at the top and another at the bottom. A view
// of 300 with a spacing of 90 needs 4 rows plus 1, so 15 tiles in rows of 3.
int ScrollingTileSet::panelsFittingView() const {
    return (static_cast<int>(std::ceil(screenHeight / panelSpacing)) + 1) * panelsPerRow;
}

// The result is a whole number of rows, which recycle relies on to keep tiles in their columns. If
// 15 tiles fit, 10 items in rows of 3 get 12 tiles and 40 items get 15.
int ScrollingTileSet::poolSizeForView() const {
    const int n = itemCount();
    const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / panelsPerRow));
    const int fitting = panelsFittingView();
    return n < fitting ? rows * panelsPerRow : fitting;
}

void ScrollingTileSet::growPoolToView() {
    const int wanted = poolSizeForView();
    // The pool does not shrink: a lower view keeps its spare tiles.
    if (wanted <= numPanels) return;
    for (int i = numPanels; i < wanted; ++i) {
        // New tiles start at 0, 0 and get their real place in the loop below, together with the
        // old ones.
        thumbs.push_back(std::make_shared<ScrollingTile>(holder, 0, 0, useGrayPanels, useOrangePanels));
        sorters.push_back({i, 0, 0});
    }
    numPanels = wanted;
    panelIndexes.assign(static_cast<std::size_t>(numPanels), -1);
    // From the first row that shows in the view, downwards.
    const double rowsAbove = std::floor((-holder->y() - labelOffset - panelStartY - thumbSize) / panelSpacing) + 1;
    // With the holder at -250, no label, a start of 10, tiles of 90 and a spacing of 100, the row
    // is floor(1.5) + 1 = 2. Row 1 ends at 200, above the view's top at 250, while row 2 reaches
    // 300 and still shows.
    const int firstRow = static_cast<int>(std::max(0.0, rowsAbove));
    for (int i = 0; i < numPanels && !destroyed; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int row = firstRow + i / panelsPerRow;
        thumbs[at]->setX(panelStartX + (i % panelsPerRow) * panelSpacing);
        thumbs[at]->setY(labelOffset + panelStartY + row * panelSpacing);
        sorters[at] = {i, thumbs[at]->x, thumbs[at]->y};
        // The item follows from row and column: row 2, column 1 in rows of 3 shows item 7.
        panelIndexes[at] = row * panelsPerRow + i % panelsPerRow;
        updatePanel(i);
    }
}

void ScrollingTileSet::adjustViewHeight(double h) {
    if (destroyed || h == viewHeight) return;
    viewHeight = h;
    screenHeight = h;
    drawArea();
    // The limit comes before the scrollbar, which uses it for its visibility and position.
    boundsTop = computeBoundsTop();
    growPoolToView();
    // Growing the pool redraws tiles through updatePanel, after which the grid may be gone.
    if (destroyed) return;
    buildScrollbar();
    placeScrollbar();
    // A taller view raises the limit, so a grid that stood at its end may now be past it.
    if (holder->y() < boundsTop) {
        Tracer::log("Scroller is too far after adjusting the visible view height, nudge it back");
        updateScrolling(true);
    }
}

void ScrollingTileSet::adjustViewWidth() {
    if (destroyed || !gameObj) return;
    const double W = gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT;
    if (W != areaWidth) {
        areaWidth = W;
        drawArea();
    }
    // The columns keep their place on the design frame as the area's left
    // edge moves with the visible one.
    const double shift = std::abs(gameObj->OFFSCREEN_LEFT) - builtLeftInset;
    // If the inset goes from 20 to 35, the columns move by 15, and 35 becomes the new base. A
    // second call with the same edges moves nothing.
    builtLeftInset += shift;
    if (shift != 0) {
        panelStartX += shift;
        for (std::size_t i = 0; i < thumbs.size(); ++i) {
            thumbs[i]->setX(thumbs[i]->x + shift);
            sorters[i].x = thumbs[static_cast<std::size_t>(sorters[i].poolIndex)]->x;
        }
    }
    if (labelClip) {
        if (auto field = std::dynamic_pointer_cast<runtime::display::TextField>(labelClip->getChildByName("name_txt"))) {
            field->setWidth(W);
        }
    }
    if (scrollbar) scrollbar->setX(W - 5);
}

void ScrollingTileSet::clickScroller(runtime::events::Event& event) {
    // A second press during a drag is ignored, so the first finger keeps the grid.
    if (destroyed || isScrolling) return;
    // The starting y is kept to tell a tap from a drag on release.
    clickY = holder->y();
    lastScrollY = holder->y();
    isScrolling = true;
    didMoveScroller = false;
    drag.press(event, *clip, holder->y());
    listenForRelease(true);
}

void ScrollingTileSet::moveHolderWithPointer(PointerEvent& event) {
    holder->setY(drag.rowFor(event, *clip, boundsTop, boundsBottom));
}

void ScrollingTileSet::dragScroller(runtime::events::Event& event) {
    if (destroyed || !isScrolling) return;
    auto* move = dynamic_cast<PointerEvent*>(&event);
    // Moves of a pointer other than the one that pressed are ignored.
    if (move && drag.follows(*move)) moveHolderWithPointer(*move);
}

// Release and move are heard through gameObj, not the grid's clip. The flag keeps the pair from
// being added or removed twice.
void ScrollingTileSet::listenForRelease(bool on) {
    if (!gameObj || on == listeningForRelease) return;
    gameObj->setEventListener(on, PointerEvent::POINTER_UP, this, &ScrollingTileSet::releaseScroller);
    gameObj->setEventListener(on, PointerEvent::POINTER_MOVE, this, &ScrollingTileSet::dragScroller);
    listeningForRelease = on;
}

void ScrollingTileSet::releaseScroller(runtime::events::Event& event) {
    if (destroyed || !isScrolling) return;
    // A listener of the choice may drop the last owner of this grid; this pointer keeps the object
    // alive until the method returns.
    auto keep = weak_from_this().lock();
    auto* release = dynamic_cast<PointerEvent*>(&event);
    // Another finger lifting does not end the drag.
    if (release && !drag.follows(*release)) return;
    // The last position is applied before the distance is measured, so travel since the last move
    // event counts.
    if (release) moveHolderWithPointer(*release);
    isScrolling = false;
    listenForRelease(false);
    const double dist = holder->y() - clickY;
    Tracer::log("Release Scroller.  Dist = " + ValueText::of(dist) +
                ".  Did Move Scroller: " + ValueText::of(didMoveScroller));
    // Only a tap picks: the finger, not just the grid, stayed where it pressed.
    if (std::abs(dist) < clickThreshold && !didMoveScroller && drag.staysATap(clickThreshold)) {
        // The point is taken in the holder's space, the same one the tiles' x and y are in, so the
        // scroll position needs no correction.
        const auto at = release ? release->pointIn(*holder) : runtime::geom::Point{0, 0};
        selectNearestThumb(at.x, at.y);
        // A tap leaves a quarter of the sampled speed, so a speed of 8 goes on as 2.
        scrollSpeed /= 4;
    } else if (std::abs(scrollSpeed) <= kSlowRelease) {
        // updateScrolling reports a stop when a glide ends or hits a limit. With the speed set to
        // 0 here no glide follows, so the stop is reported at once.
        scrollSpeed = 0;
        lastScrollY = holder->y();
        stoppedScrolling();
    }
}

void ScrollingTileSet::selectNearestThumb(double x, double y) {
    if (destroyed) return;
    double best = 999999;
    int chosen = -1;
    // Half a tile, rounded up, leads from a tile's corner to its centre: 89 gives 45.
    const double half = std::ceil(thumbSize / 2);
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        const double d = std::hypot(x - (thumbs[i]->x + half), y - (thumbs[i]->y + half));
        // A tile must be nearer than half the spacing, so with a spacing of 100 a tap 50 or more
        // units from the centres picks nothing. Tiles with a disabled item or none are passed
        // over.
        if (d < best && d < panelSpacing / 2 && isSelectableItem(panelIndexes[i])) {
            best = d;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) return;
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // The choice goes out from inside this pass and its listener may destroy
    // the grid; the pass then stops touching tiles. A failure is logged and
    // ends the pass, so the grid stays usable.
    ChoiceFailureLog::run([&] {
        // `destroyed` is tested before the size, and the loop goes on to clear the old selection
        // from the tiles after the chosen one.
        for (std::size_t i = 0; !destroyed && i < thumbs.size(); ++i) {
            if (static_cast<int>(i) == chosen) {
                // The new selection is stored and shown before the subclass sends it out, since
                // nothing may be touched after a listener has destroyed the grid.
                selectedPanelIndex = panelIndexes[i];
                thumbs[i]->selectThumb();
                selectedThumb(chosen);
            } else {
                thumbs[i]->deselectThumb();
            }
        }
    });
}

void ScrollingTileSet::updateScreen() {
    if (destroyed) return;
    updateScrolling();
    if (destroyed) return;
    if (labelDots) {
        // The dots creep right by 1 per call and jump back 8 on reaching 0, so -1 is followed by
        // -8 and the pattern seems endless.
        labelDots->setX(labelDots->x() + 1);
        if (labelDots->x() >= 0) labelDots->setX(labelDots->x() - 8);
    }
}

void ScrollingTileSet::updateScrolling(bool force) {
    if (destroyed || !holder) return;
    if (isScrolling) {
        // During a drag the pointer events move the holder; here its travel is turned into a speed
        // for the glide after release.
        ScrollDrag::sampleSpeed(holder->y(), lastScrollY, scrollSpeed, framesAtZero);
        // This stays set even if the finger returns to where it started, so such a drag is not
        // taken for a tap.
        if (std::abs(holder->y() - clickY) >= clickThreshold) didMoveScroller = true;
    } else if (scrollSpeed != 0) {
        scrollSpeed = ScrollDrag::glide(scrollSpeed, maxFreeScrollSpeed, scrollDecay);
        if (scrollSpeed == 0) {
            stoppedScrolling();
            if (destroyed) return;
        }
    }
    if (!isScrolling) {
        holder->setY(holder->y() + scrollSpeed);
        // A step past a limit lands on it and ends the glide: from -100 at speed -10 with a limit
        // of -105, the grid stops at -105.
        if (holder->y() > boundsBottom || holder->y() < boundsTop) {
            holder->setY(holder->y() > boundsBottom ? boundsBottom : boundsTop);
            scrollSpeed = 0;
            stoppedScrolling();
            if (destroyed) return;
        }
    }
    placeScrollbar();

    recycle(force);
}

// Recycling follows where the grid stands, not its speed, so a grid moved
// between two frames still has a tile for every item in view. The pool is
// visited in reading order of the tiles' positions at the start of the pass,
// from the end the grid moves toward; a tile past that end moves to the
// other one, as many pool heights as the grid's travel calls for, keeps its
// column and is drawn once.
void ScrollingTileSet::recycle(bool force) {
    const double moved = holder->y() - recycledAtY;
    recycledAtY = holder->y();
    // Without travel since the last pass, the speed's sign decides from which end the tiles are
    // visited.
    const double direction = moved != 0 ? moved : scrollSpeed;
    if (numPanels <= 0) return;
    // Tiles may have been moved since the last pass, so the positions are read anew before
    // sorting.
    for (auto& sorter : sorters) {
        const auto& tile = thumbs[static_cast<std::size_t>(sorter.poolIndex)];
        sorter.x = tile->x;
        sorter.y = tile->y;
    }
    std::sort(sorters.begin(), sorters.end(),
              [](const Sorter& a, const Sorter& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const int rowsInPool = numPanels / std::max(1, panelsPerRow);
    // The height of the whole pool, which is the distance one jump moves a tile.
    const double jump = rowsInPool * panelSpacing;
    const auto visit = [&](const Sorter& sorter) {
        if (destroyed) return;
        const auto i = static_cast<std::size_t>(sorter.poolIndex);
        const int jumps =
            ScrollDrag::poolJumps(sorter.y + holder->y(), screenHeight, panelSpacing, jump, direction, force);
        if (jumps == 0) return;
        // With 15 tiles in 5 rows at a spacing of 100, one jump moves the tile up 500 and its item
        // back by 15. A jump of -1 moves it down 500 and its item on by 15. As 15 is a whole
        // number of rows, the column stays right.
        thumbs[i]->setY(sorter.y - jumps * jump);
        panelIndexes[i] -= jumps * numPanels;
        updatePanel(sorter.poolIndex);
    };
    // A copy is visited because updatePanel may lead to destroy, which clears the member list in
    // the middle of the pass.
    ScrollDrag::visitFromLeadingEnd(std::vector<Sorter>(sorters), direction, visit);
}

void ScrollingTileSet::destroy() {
    if (destroyed) return;
    // Set before anything is taken down, so calls that arrive during the teardown return early.
    destroyed = true;
    if (clip) clip->removeEventListener(PointerEvent::POINTER_DOWN, this, &ScrollingTileSet::clickScroller);
    // This needs gameObj, so it must run before the pointer is cleared below.
    listenForRelease(false);
    isScrolling = false;
    ContentRelease::detach(labelClip);
    labelClip.reset();
    labelDots.reset();
    // The bar's pieces come off before the bar that carries them.
    ContentRelease::detach(scrollbarMiddle);
    ContentRelease::detach(scrollbarLeft);
    ContentRelease::detach(scrollbarRight);
    ContentRelease::detach(scrollbar);
    scrollbarMiddle.reset();
    scrollbarLeft.reset();
    scrollbarRight.reset();
    scrollbar.reset();
    // Tiles are destroyed from last to first, and each releases its own content.
    for (auto it = thumbs.rbegin(); it != thumbs.rend(); ++it) (*it)->destroy();
    thumbs.clear();
    sorters.clear();
    panelIndexes.clear();
    // Only this grid's share of the list is dropped; itemCount then reports 0.
    workingArray.reset();
    if (holder) {
        ContentRelease::detach(holder);
        if (holder->hasGraphics()) holder->graphics().clear();
        holder->removeChildren();
    }
    ContentRelease::detach(clip);
    holder.reset();
    clip.reset();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
