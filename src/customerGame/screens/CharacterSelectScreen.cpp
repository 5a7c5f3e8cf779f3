/*
 * Shows the saved Tavis as a horizontally dragged carousel and leads from it to the editor, scene,
 * trovecard and splash screens. A few slots stand on one strip; recycleSlots removes those that
 * pass an edge and loads new ones at the other end, so the lists hold only the Tavis near view.
 * The frame tick drives it all: it moves the strip, recycles, builds at most one figure, then
 * names and greets the Tavi nearest the centre line and eases the backdrop tint. A tap or button
 * goes through startMove, which covers the screen with a transition, and then closeScreen, which
 * opens the target before removing this screen. Setting clip and gameObj to null in destroy() is
 * what tells late events that the screen is gone.
 */
#include "customerGame/screens/CharacterSelectScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "art/symbols/ads/HouseAdSymbols.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/ScrollBarArt.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/ColorUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"
#include "runtime/loop/RandomSource.h"


using runtime::display::Clip;
using runtime::display::Container;
using runtime::events::Event;
using runtime::events::PointerEvent;
using runtime::geom::ColorTransform;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::ColorUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {

std::string text(double value) { return ValueText::of(value); }

double uniformRandom() { return runtime::loop::RandomSource::uniform(); }

// Registered in setupScreen and removed in destroy(), which must both use the same name.
const std::string SCREEN_RESIZED = "screenResized";

// One frame of easing: a twentieth of the way to the target.
double ease(double current, double target) { return current == target ? current : current + (target - current) / 20; }

}  // namespace

// The random source is a member, so the greeting choice can be fed by another function;
// updateScreen takes an empty one as a roll of 0.
CharacterSelectScreen::CharacterSelectScreen(core::GameModule* gameObj, double selectWhichWorkerID)
    : gameObj(gameObj), selectWhichWorkerID(selectWhichWorkerID), random(uniformRandom) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// The game module destroys its screens through destroy(); one dropped
// without it (the module going away) only takes its art down.
CharacterSelectScreen::~CharacterSelectScreen() {
    // destroy() clears gameObj, so a screen already destroyed skips a second teardown.
    if (gameObj) destroy();
}

std::shared_ptr<Clip> CharacterSelectScreen::child(const char* name) const {
    // Null when the screen's art is gone or when the named child is not a Clip, so callers test
    // the result before using it.
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

std::shared_ptr<Clip> CharacterSelectScreen::hudChild(const char* name) const {
    auto hud = child("hud");
    return hud ? std::dynamic_pointer_cast<Clip>(hud->getChildByName(name)) : nullptr;
}

// The container whose x is the scroll position. Slots keep fixed x values inside it, and dragging
// or gliding moves only the container.
std::shared_ptr<Container> CharacterSelectScreen::strip() const {
    return clip ? std::dynamic_pointer_cast<Container>(clip->getChildByName("holder")) : nullptr;
}

// Builds in a fixed order: the art first, since child() and strip() search it, then the layout,
// the listeners, the slots and last the state for an empty collection. hasTavis is settled early
// because it decides which buttons get handlers.
void CharacterSelectScreen::setupScreen() {
    clip = ClipUtility::getNewMovieClip("characterSelectMC");
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    hasTavis = gameObj->taviManager && gameObj->taviManager->getTotalTavis() > 0;

    // Set before layoutScreen, which places the floating buttons and the strip below a banner of
    // this height.
    lastAdHeight = gameObj->adAreaHeight;
    layoutScreen();

    // Buttons, each on the press.
    auto hook = [](const std::shared_ptr<Clip>& button, CharacterSelectScreen* self,
                   void (CharacterSelectScreen::*handler)(Event&)) {
        if (button) button->addEventListener(PointerEvent::POINTER_DOWN, self, handler);
    };
    hook(hudChild("new_btn"), this, &CharacterSelectScreen::clickNew);
    hook(child("back_btn"), this, &CharacterSelectScreen::clickBack);
    hook(child("help_btn"), this, &CharacterSelectScreen::clickHelp);
    // Without a saved Tavi these three get no handler here and are greyed out by disableButton
    // further down.
    if (hasTavis) {
        hook(hudChild("edit_btn"), this, &CharacterSelectScreen::clickEdit);
        hook(hudChild("scenes_btn"), this, &CharacterSelectScreen::clickScenes);
        hook(hudChild("trovecard_btn"), this, &CharacterSelectScreen::clickTrovecard);
    }
    clip->addEventListener(Event::ENTER_FRAME, this, &CharacterSelectScreen::updateScreen);
    if (gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                             &CharacterSelectScreen::onAdDimensions);
        gameObj->apiHelper->addEventListener(SCREEN_RESIZED, this, &CharacterSelectScreen::onScreenResized);
    }

    setupTavis(true);
    // layoutScreen ran before the bar existed and so skipped it, and setupTavis gives it only the
    // leftmost x. This call sets its y and moves it to match the opening Tavi.
    placeScrollbar();

    if (!hasTavis) {
        if (auto button = hudChild("new_btn")) button->gotoAndStop(2);
        for (const char* name : {"edit_btn", "scenes_btn", "trovecard_btn"}) disableButton(name);
        if (auto indicator = hudChild("indicator")) indicator->gotoAndStop(2);
        grumoClip = ClipUtility::getNewMovieClip("haddrum_startup", false, false);
        grumoClip->setX(taviCenterX);
        grumoClip->setY(30);
        grumoClip->setScaleX(taviScale);
        grumoClip->setScaleY(taviScale);
        if (auto holder = strip()) holder->addChild(grumoClip);
        grumoBubble = std::make_unique<models::SceneBubble>(gameObj, strip(), taviCenterX - 15, 30 - 10, 0.5, 0, 1, 2,
                                                            "Welcome!", "Bramblyn Regular", 9494);
        if (grumoBubble->clip) {
            grumoBubble->clip->setMouseEnabled(false);
            grumoBubble->clip->setMouseChildren(false);
        }
        // With no record in the slots, updateScreen never reaches the code that names and tints,
        // so the name and tint set here stay for the life of the screen.
        targetColor = data::ClothingData::createColorTransform(emptyTint);
        setName(emptyName);
    } else if (gameObj->sceneManager && gameObj->sceneManager->getTotalScenes() == 0) {
        // The button still works on this frame: with no scenes saved, closeScreen sends the move
        // to the scene editor instead of the scene list.
        if (auto button = hudChild("scenes_btn")) button->gotoAndStop(3);
    }
    // With fewer than two Tavis boundsLeft is 0 and the strip has nowhere to go.
    if (scrollbar && numTavis < 2) scrollbar->setVisible(false);
    gameObj->showBannerPlaceholder(true);
}

void CharacterSelectScreen::disableButton(const char* name) {
    if (auto button = hudChild(name)) {
        button->gotoAndStop(2);
        button->setMouseEnabled(false);
        button->setMouseChildren(false);
    }
}

// Everything placed against the visible edges: the bottom bar, the floating
// buttons under the banner strip, the strip midway in the free area, and
// the scroll bar along the bar. Run when the screen is built and after
// every resize.
void CharacterSelectScreen::layoutScreen() {
    // The same sum appears in placeScrollbar, and the two must stay equal or the scroll bar drifts
    // off the bottom bar.
    const double barY = std::ceil(gameObj->OFFSCREEN_BOTTOM - hudHeight - gameObj->screenPaddingBottom);
    if (auto hud = child("hud")) hud->setY(barY);
    placeFloatingButtons(lastAdHeight);
    const double taviMaxY = barY + taviMaxOffsetY;
    const double freeTop = gameObj->OFFSCREEN_TOP + lastAdHeight + gameObj->screenPaddingTop;
    // Midway between the banner's lower edge and the lowest place allowed: with freeTop at 100 and
    // taviMaxY at 300 the strip goes to 200. The midpoint is raised to taviMinY if it is smaller,
    // and taviMaxY is applied last, so it wins if the two limits cross on a short screen.
    taviTargetY = std::min(taviMaxY, std::max(taviMinY, freeTop + (taviMaxY - freeTop) / 2));
    if (auto holder = strip()) holder->setY(taviTargetY);
    Tracer::debug("Start Tavis at " + text(taviTargetY) + " (" + text(taviMinY) + " - " + text(taviMaxY) + ", " +
                  text(freeTop));
    placeScrollbar();
}

void CharacterSelectScreen::placeScrollbar() {
    // layoutScreen calls this before setupTavis has made the bar.
    if (!scrollbar) return;
    const double barY = std::ceil(gameObj->OFFSCREEN_BOTTOM - hudHeight - gameObj->screenPaddingBottom);
    scrollbar->setY(barY + scrollbarOffsetY);
    scrollbarStartX = gameObj->OFFSCREEN_LEFT + 10;
    // The 20 is a margin of 10 at both ends. On a view 640 wide, a bar of 100 can travel 520.
    scrollbarRange = (gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT) - 20 - scrollbarWidth;
    auto holder = strip();
    // boundsLeft is zero or negative and the strip's x normally lies between it and 0, so the
    // quotient is the share of the way scrolled: -150 of -600 gives 0.25. The zero test avoids a
    // division by zero with one Tavi or none, and the clamp keeps the bar on its track if the
    // strip stands past an end.
    const double t = boundsLeft == 0 || !holder ? 0 : std::clamp(holder->x() / boundsLeft, 0.0, 1.0);
    scrollbar->setX(scrollbarStartX + t * scrollbarRange);
}

void CharacterSelectScreen::onScreenResized(Event&) {
    if (clip && gameObj) layoutScreen();
}

// Takes the height as an argument because onAdDimensions calls it with a new banner height before
// storing that in lastAdHeight.
void CharacterSelectScreen::placeFloatingButtons(double adHeight) {
    const double y = gameObj->OFFSCREEN_TOP + adHeight + topFloatPadding + gameObj->screenPaddingTop;
    if (auto back = child("back_btn")) {
        back->setX(gameObj->OFFSCREEN_LEFT + topFloatPadding);
        back->setY(y);
    }
    if (auto help = child("help_btn")) {
        help->setX(gameObj->OFFSCREEN_RIGHT - 42);
        help->setY(y);
    }
}

void CharacterSelectScreen::setName(const std::string& name) {
    if (auto hud = child("hud")) {
        if (auto field = std::dynamic_pointer_cast<runtime::display::TextField>(hud->getChildByName("name_txt"))) {
            nameText.show(*field, name);
        }
    }
}

// ---------------------------------------------------------------------------
// the strip

int CharacterSelectScreen::startIndex(const core::GameModule* gameObj, double selectWhichWorkerID) {
    if (selectWhichWorkerID == -1 || !gameObj->taviManager) return 0;
    return std::max(0, gameObj->taviManager->getIndexForID(selectWhichWorkerID));
}

// Picks the record indexes to open with: the chosen one and its neighbours. At either end the list
// reaches one past the records, and loadTavi turns that index into an empty slot. With five Tavis,
// k = 0 gives -1, 0, 1; k = 2 gives 1, 2, 3; k = 4 gives 3, 4, 5. Recycling swaps slots one for
// one, so the number chosen here stays the number on the strip.
std::vector<int> CharacterSelectScreen::startSlots(int numTavis, int k) {
    std::vector<int> indexes;
    if (k == 0) {
        indexes = {-1, 0};
        if (1 < numTavis) indexes.push_back(1);
    } else if (k == numTavis - 1) {
        indexes = {k - 1, k, k + 1};
    } else {
        if (k - 1 >= 0) indexes.push_back(k - 1);
        indexes.push_back(k);
        if (k + 1 < numTavis) indexes.push_back(k + 1);
    }
    return indexes;
}

// The carousel's art, the rig and the figures it opens with, built once and
// let go: the art library keeps what it learnt making them, so the carousel
// then builds its own in a fraction of the time. The centred Tavi comes
// first, then the one to its right and the one to its left, as they show.
std::vector<std::function<void()>> CharacterSelectScreen::preparation(core::GameModule* gameObj,
                                                                      double selectWhichWorkerID) {
    std::vector<std::function<void()>> steps;
    if (!gameObj || !gameObj->taviManager) return steps;
    steps.emplace_back([] {
        ClipUtility::getNewMovieClip("characterSelectMC", false, false);
        ClipUtility::getNewMovieClip("worker_select_holder", false, false);
    });
    // The house banner that the carousel shows on its first frame is drawn
    // at random from these.
    const auto& banners = art::symbols::ads::HouseAdSymbols::bannerSkus();
    // Four banners to a step: ten would make three steps, of four, four and two.
    for (std::size_t first = 0; first < banners.size(); first += 4) {
        steps.emplace_back([first, &banners] {
            for (std::size_t i = first; i < std::min(banners.size(), first + 4); ++i) {
                ClipUtility::getNewMovieClip("ad_banner_" + banners[i], false, false);
            }
        });
    }
    const int numTavis = gameObj->taviManager->getTotalTavis();
    if (numTavis == 0) return steps;
    steps.emplace_back([] { ClipUtility::getNewMovieClip(art::symbols::rig::RigSkeleton::WORKER_MODEL, false, false); });
    // The first figure in two halves, its face and body before its clothes,
    // as it is the one that meets the most art not yet made.
    const int k = startIndex(gameObj, selectWhichWorkerID);
    auto figureOf = [gameObj](int index, bool undressed) {
        return [gameObj, index, undressed] {
            // The record is looked up when the step runs, not when the list is made, so a Tavi
            // that has gone by then is passed over.
            const auto record = gameObj->taviManager ? gameObj->taviManager->getDataForIndex(index) : std::nullopt;
            if (!record) return;
            data::WorkerData worker(*record);
            if (undressed) {
                for (std::string* slot : {&worker.shirt, &worker.jacket, &worker.pants, &worker.hat, &worker.shoes,
                                          &worker.acca, &worker.accb, &worker.accc, &worker.accd}) {
                    slot->clear();
                }
            }
            // Built without a parent and dropped at the end of the step; only what the art library
            // keeps from it matters.
            models::WorkerTavi figure(gameObj, nullptr, &worker, 0, 0, taviScale);
        };
    };
    steps.emplace_back(figureOf(k, true));
    // The chosen Tavi comes again here, now dressed, after its undressed half above. Neighbours
    // outside the records are left out.
    for (const int index : {k, k + 1, k - 1}) {
        if (index >= 0 && index < numTavis) steps.emplace_back(figureOf(index, false));
    }
    return steps;
}

// Does both halves of the strip's life: true builds the slots, limits and scroll bar, false takes
// them down again. The false half still needs clip and gameObj, so destroy() calls it before
// clearing them.
void CharacterSelectScreen::setupTavis(bool build) {
    auto holder = strip();
    auto dragger = clip ? clip->getChildByName("dragger") : nullptr;
    if (!build) {
        // From the last to the first, so the places still to be removed keep their numbers.
        for (std::size_t place = currentTaviHolders.size(); place-- > 0;) removeSlot(place);
        if (scrollbar && scrollbar->parent()) scrollbar->parent()->removeChild(scrollbar.get());
        scrollbar.reset();
        scrollbarLeft.reset();
        scrollbarRight.reset();
        scrollbarMiddle.reset();
        if (dragger) dragger->removeEventListener(PointerEvent::POINTER_DOWN, this, &CharacterSelectScreen::clickScroller);
        listenForRelease(false);
        isScrolling = false;
        return;
    }

    numTavis = gameObj->taviManager ? gameObj->taviManager->getTotalTavis() : 0;
    Tracer::debug("How many tavis are saved: " + text(numTavis));
    const int k = startIndex(gameObj, selectWhichWorkerID);
    const std::vector<int> indexes = startSlots(numTavis, k);
    // Slot positions are fixed by record index: Tavi i stands at taviCenterX + i * taviSpacingX
    // within the strip. Moving the strip to -k * taviSpacingX therefore brings Tavi k to the
    // centre line; at a spacing of 100, Tavi 3 stands 300 to the right and the strip starts at
    // -300.
    for (const int index : indexes) loadTavi(index, taviCenterX + index * taviSpacingX);

    if (holder) holder->setX(-k * taviSpacingX);
    // Must equal the strip's starting x. Otherwise the first recycleSlots would take the opening
    // placement for a long scroll and start dealing slots.
    recycledAtX = -k * taviSpacingX;
    boundsRight = 0;
    // The strip's x when the last Tavi is centred: five Tavis at a spacing of 100 give -400. The
    // min covers an empty collection, where the product would come out positive.
    boundsLeft = std::min(0.0, -(numTavis - 1) * taviSpacingX);
    Tracer::debug("BOUNDS LEFT: " + text(boundsLeft));

    // The bar shrinks as the collection grows, between 30 and 250: three Tavis give 250, ten give
    // 90, forty give 30 instead of 22.5. Set before scrollbarRange, which subtracts it.
    scrollbarWidth = std::ceil(std::min(250.0, std::max(30.0, numTavis > 0 ? 900.0 / numTavis : 250.0)));
    auto bar = models::ScrollBarArt::make(scrollbarWidth);
    scrollbar = bar.bar;
    scrollbarLeft = bar.left;
    scrollbarRight = bar.right;
    scrollbarMiddle = bar.middle;
    scrollbarStartX = gameObj->OFFSCREEN_LEFT + 10;
    scrollbarRange = (gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT) - 20 - scrollbarWidth;
    scrollbar->setX(scrollbarStartX);
    if (clip) clip->addChild(scrollbar);

    if (dragger) dragger->addEventListener(PointerEvent::POINTER_DOWN, this, &CharacterSelectScreen::clickScroller);
}

// Adds one slot at the given strip position and leaves its figure to buildNextFigure, so loading
// stays cheap while the strip moves. An index without a record still gets a container, marked -1,
// because recycling counts on an unbroken row of slots to find the far end.
void CharacterSelectScreen::loadTavi(int index, double x) {
    auto holder = strip();
    std::optional<data::RecordObject> record;
    if (gameObj->taviManager) record = gameObj->taviManager->getDataForIndex(index);
    std::shared_ptr<Container> slot;
    std::unique_ptr<data::WorkerData> workerData;
    if (record) {
        Tracer::debug("LOAD TAVI" + text(index));
        slot = ClipUtility::getNewMovieClip("worker_select_holder", false, false);
        workerData = std::make_unique<data::WorkerData>(*record);
    } else {
        slot = std::make_shared<Container>();
        Tracer::error("NULL DATA FOR " + text(index));
        index = -1;
    }
    // Presses belong to the dragger, and a tap is matched to a slot by distance in
    // selectNearestTavi, so the slots themselves take no input.
    slot->setMouseEnabled(false);
    slot->setMouseChildren(false);
    slot->setX(x);
    slot->setY(0);
    if (holder) holder->addChild(slot);
    // The five lists run in parallel, one entry per slot at the same place. Whatever adds or
    // removes an entry must do so in all five, as here and in removeSlot.
    currentTaviIndexes.push_back(index);
    currentTaviData.push_back(std::move(workerData));
    currentTavis.push_back(nullptr);
    currentTaviHolders.push_back(std::move(slot));
    figureWaits.emplace_back();
}

// Builds the figure of one slot that has a record but no figure yet: the one
// nearest the centre line, so the Tavis in view come first. A dressed figure
// is the costliest thing the screen makes, and its first frames on view cost
// more than the later ones (its pictures are being made), so a figure
// follows the one before it after a frame's pause. The figures in view are
// all built before the opening cover shows them.
void CharacterSelectScreen::buildNextFigure() {
    // The counter stops at FIGURE_SPACING, so after an idle spell a newly loaded slot is built at
    // once. With a spacing of 1, a figure built on frame n lets frame n + 1 pass, and the next can
    // come on n + 2.
    if (framesSinceFigure < FIGURE_SPACING) {
        ++framesSinceFigure;
        return;
    }
    auto holder = strip();
    const double stripX = holder ? holder->x() : 0;
    std::optional<std::size_t> next;
    double best = 0;
    for (std::size_t place = 0; place < currentTaviHolders.size(); ++place) {
        // Passes over slots that already have a figure, empty ones and those whose build failed.
        // Without the failed test, a broken figure nearest the centre would be picked again and
        // again and hold up the others.
        if (currentTavis[place] || !currentTaviData[place] || figureWaits[place].failed) continue;
        const double distance = std::abs(currentTaviHolders[place]->x() + stripX - taviCenterX);
        if (!next || distance < best) {
            next = place;
            best = distance;
        }
    }
    if (!next) return;
    const std::size_t place = *next;
    data::WorkerData* worker = currentTaviData[place].get();
    // Reset before the attempt, so a failed build is followed by the same pause as a finished one.
    framesSinceFigure = 0;
    // A figure whose art cannot be built leaves its slot without one: the
    // Tavi still counts, is named and tints the backdrop.
    try {
        currentTavis[place] =
            std::make_shared<models::WorkerTavi>(gameObj, currentTaviHolders[place], worker, 0, 0, taviScale);
    } catch (const std::exception& e) {
        Tracer::error("Could not build the figure of Tavi " + text(worker->workerID) + ": " + e.what());
        // The mark belongs to the slot, not to the Tavi: once recycled away and loaded again, the
        // Tavi gets a fresh entry and another try.
        figureWaits[place].failed = true;
        return;
    }
    // A Tavi greeted before its figure stood plays its greeting now.
    std::string& greeting = figureWaits[place].greeting;
    if (!greeting.empty()) {
        currentTavis[place]->playAnimation(greeting);
        greeting.clear();
    }
}

void CharacterSelectScreen::removeSlot(std::size_t place) {
    if (place >= currentTaviHolders.size()) return;
    // The figure is taken down while its slot and its record still exist; the erases below release
    // both.
    if (currentTavis[place]) currentTavis[place]->destroy();
    // A reference into the list, valid only until currentTaviHolders is erased from below.
    const auto& slot = currentTaviHolders[place];
    if (slot && slot->parent()) slot->parent()->removeChild(slot.get());
    const auto at = static_cast<std::ptrdiff_t>(place);
    currentTaviIndexes.erase(currentTaviIndexes.begin() + at);
    currentTaviData.erase(currentTaviData.begin() + at);
    currentTavis.erase(currentTavis.begin() + at);
    currentTaviHolders.erase(currentTaviHolders.begin() + at);
    figureWaits.erase(figureWaits.begin() + at);
}

// ---------------------------------------------------------------------------
// drag, tap, glide, recycling

void CharacterSelectScreen::listenForRelease(bool on) {
    // Remembers whether the listeners are on, so a repeated call does nothing and adding and
    // removing stay paired. They go through the game module rather than the dragger and last only
    // as long as a drag.
    if (!gameObj || on == listeningForRelease) return;
    gameObj->setEventListener(on, PointerEvent::POINTER_UP, this, &CharacterSelectScreen::releaseScroller);
    gameObj->setEventListener(on, PointerEvent::POINTER_MOVE, this, &CharacterSelectScreen::dragScroller);
    listeningForRelease = on;
}

void CharacterSelectScreen::clickScroller(Event& event) {
    // A second finger pressing during a drag is ignored, so the first keeps control of the strip.
    if (isScrolling || !clip) return;
    auto holder = strip();
    if (!holder) return;
    // Two uses of the same start: clickX lets the release tell a tap from a drag, and lastScrollX
    // is what the next speed sample measures from.
    clickX = lastScrollX = holder->x();
    drag.press(event, *clip, holder->x());
    isScrolling = true;
    listenForRelease(true);
}

void CharacterSelectScreen::followPointer(const PointerEvent& event) {
    if (auto holder = strip()) holder->setX(drag.rowFor(event, *clip, boundsLeft, boundsRight));
}

void CharacterSelectScreen::dragScroller(Event& event) {
    if (!isScrolling || !clip) return;
    auto* move = dynamic_cast<PointerEvent*>(&event);
    if (move && drag.follows(*move)) followPointer(*move);
}

// Ends the drag in one of three ways: as a tap that opens the Tavi under the finger, as a slow
// release that stops the strip, or as a fling that updateScrolling carries on with the last
// sampled speed.
void CharacterSelectScreen::releaseScroller(Event& event) {
    if (!isScrolling || !clip) return;
    auto* release = dynamic_cast<PointerEvent*>(&event);
    // Another finger lifting does not end the drag.
    if (release && !drag.follows(*release)) return;
    // A tap can lead to this screen being closed and let go within the call; the extra owner keeps
    // the members readable until the handler returns.
    auto keepAlive = weak_from_this().lock();
    // Brings the strip to the finger's final position first, so the tap test below counts travel
    // since the last move event.
    if (release) followPointer(*release);
    isScrolling = false;
    listenForRelease(false);
    auto holder = strip();
    if (!holder) return;
    // Only a tap picks: the finger, not just the strip, stayed where it pressed.
    if (std::abs(holder->x() - clickX) < tapTravel && drag.staysATap(tapTravel)) {
        // Converted into the strip's own coordinates, the ones the slots' x values are in.
        const double x = release ? release->pointIn(*holder).x : 0;
        const double y = release ? release->pointIn(*holder).y : 0;
        scrollSpeed = 0;
        selectNearestTavi(x, y);
        if (!clip) return;  // the tap left the screen
    }
    // Drops the small leftover speed of a finger that had all but stopped, so the strip doesn't
    // creep on after it.
    if (std::abs(scrollSpeed) <= slowRelease) {
        scrollSpeed = 0;
        lastScrollX = holder->x();
    }
}

// Chooses by horizontal distance alone; the height of the tap plays no part.
void CharacterSelectScreen::selectNearestTavi(double x, double) {
    Tracer::debug("SELECT NEAREST TAVI...");
    // Starting at half a width makes this the reach of a slot as well as the distance to beat.
    // With a width of 100, a slot at 0 has its middle at 50: a tap at 80 is 30 away and counts,
    // one at 100 is 50 away and does not.
    double best = taviWidth / 2;
    int chosen = -1;
    for (std::size_t place = 0; place < currentTaviHolders.size(); ++place) {
        const int index = currentTaviIndexes[place];
        // Empty slots carry -1 and cannot be opened.
        if (index < 0 || index >= numTavis) continue;
        const double distance = std::abs(x - (currentTaviHolders[place]->x() + taviWidth / 2));
        if (distance < best) {
            Tracer::debug("....current tavi index: " + text(index));
            best = distance;
            chosen = static_cast<int>(place);
        }
    }
    if (chosen < 0) return;
    Tracer::debug("Clicked Tavi " + text(chosen));
    // A place in the lists, not a record index; closeScreen uses it to look in currentTaviData.
    // Recycling shifts places, so the strip must not glide on in the meantime.
    clickedTaviIndex = chosen;
    scrollSpeed = 0;
    startMove("editclick");
}

// While a finger holds the strip, the pointer events move it and this only samples the speed for a
// later fling. Otherwise it applies the decaying speed itself.
void CharacterSelectScreen::updateScrolling() {
    auto holder = strip();
    if (!holder) return;
    if (isScrolling) {
        models::ScrollDrag::sampleSpeed(holder->x(), lastScrollX, scrollSpeed, framesAtZero);
    } else {
        if (scrollSpeed != 0) scrollSpeed = models::ScrollDrag::glide(scrollSpeed, maxFreeScrollSpeed, scrollDecay);
        double x = holder->x() + scrollSpeed;
        // Reaching an end stops the glide dead. The test also runs at speed 0, so a strip let go
        // beyond a limit is put back on the next tick.
        if (x > boundsRight || x < boundsLeft) {
            x = std::clamp(x, boundsLeft, boundsRight);
            scrollSpeed = 0;
        }
        holder->setX(x);
    }

    recycleSlots();
    placeScrollbar();
}

// Recycling follows where the strip stands, not its speed: a slot wholly
// past the edge the strip moves toward goes to the other end, as often as the
// strip's travel since the last frame calls for, so a strip flung between two
// frames still shows the Tavis in view. Slots are visited from the last in
// the lists to the first; the ones dealt more than once in a pass are only
// planned, and a figure is built only for a slot that ends up on the strip.
void CharacterSelectScreen::recycleSlots() {
    auto holder = strip();
    if (!holder || !clip) return;
    const double moved = holder->x() - recycledAtX;
    recycledAtX = holder->x();
    // Falls back on the glide speed when the strip has not moved since the last pass; with neither
    // there is no edge to check against.
    const double direction = moved != 0 ? moved : scrollSpeed;
    if (direction == 0) return;
    // Adding this to a slot's x gives the coordinates that the OFFSCREEN edges are compared in.
    const double stripX = holder->x() + clip->x();
    struct Planned {
        int index;
        double x;
    };
    std::vector<Planned> planned;
    // The record index and origin of the slot at the far end (live or planned).
    auto endSlot = [&](bool leftmost) {
        Planned end{0, 0};
        bool found = false;
        auto consider = [&](int index, double x) {
            if (!found || (leftmost ? x < end.x : x > end.x)) end = {index, x};
            found = true;
        };
        for (std::size_t i = 0; i < currentTaviHolders.size(); ++i) {
            consider(currentTaviIndexes[i], currentTaviHolders[i]->x());
        }
        for (const Planned& slot : planned) consider(slot.index, slot.x);
        return end;
    };
    // The slot that takes the place of one past the edge, or none.
    auto replacement = [&](double x, std::size_t place) -> std::optional<Planned> {
        const double screenX = x + stripX;
        if (direction > 0 && screenX >= gameObj->OFFSCREEN_RIGHT) {
            Tracer::debug(text(static_cast<double>(place)) + " OFF THE RIGHT");
            // The index may run below 0 here, or past the last record in the other direction;
            // loadTavi makes an empty slot where there is no record.
            const Planned first = endSlot(true);
            return Planned{first.index - 1, first.x - taviSpacingX};
        }
        if (direction < 0 && screenX <= gameObj->OFFSCREEN_LEFT - taviWidth) {
            Tracer::debug(text(static_cast<double>(place)) + " OFF THE LEFT");
            const Planned last = endSlot(false);
            // A live empty slot is marked -1 at whichever end it stands, so simply adding 1 beyond
            // the right end would bring Tavi 0 back there. With five Tavis, the slot after an
            // empty rightmost one gets index 5, which has no record.
            return Planned{last.index < 0 ? std::max(numTavis, last.index + 1) : last.index + 1,
                           last.x + taviSpacingX};
        }
        return std::nullopt;
    };
    // One deal moves a slot just beyond the current far end, which may still be out of view after
    // a long fling. Passes repeat until one finds nothing past the edge.
    for (bool dealt = true; dealt;) {
        dealt = false;
        for (std::size_t place = currentTaviHolders.size(); place-- > 0;) {
            if (auto next = replacement(currentTaviHolders[place]->x(), place)) {
                // The replacement was worked out while the old slot was still listed, so endSlot
                // had at least one slot to measure from even when all of them are past the edge.
                planned.push_back(*next);
                removeSlot(place);
                dealt = true;
            }
        }
        for (std::size_t i = planned.size(); i-- > 0;) {
            if (auto next = replacement(planned[i].x, currentTaviHolders.size() + i)) {
                // The visit runs downward, so erasing here and adding at the end leaves the
                // entries still to be visited where they were. The new entry is checked on the
                // next pass, which dealt asks for.
                planned.erase(planned.begin() + static_cast<std::ptrdiff_t>(i));
                planned.push_back(*next);
                dealt = true;
            }
        }
    }
    for (const Planned& slot : planned) loadTavi(slot.index, slot.x);
}

// ---------------------------------------------------------------------------
// the frame tick

void CharacterSelectScreen::updateScreen(Event&) {
    if (!clip || !gameObj) return;
    auto keepAlive = weak_from_this().lock();
    // Done once, on the first tick. The clip is tested again afterwards in case the banner calls
    // brought the screen down.
    if (!didReloadBanner) {
        didReloadBanner = true;
        if (gameObj->apiHelper) {
            gameObj->apiHelper->removeBannerAd();
            gameObj->apiHelper->showBannerAd();
        }
        if (!clip) return;
    }
    updateScrolling();
    buildNextFigure();

    if (auto dots = hudChild("dots")) {
        dots->setX(dots->x() + 1);
        // Moves the dots right by 1 a frame and back by 8 on reaching -20, so from -21 they go to
        // -28 and climb again in an eight-frame loop.
        if (dots->x() >= -20) dots->setX(dots->x() - 8);
    }

    auto holder = strip();
    const double stripX = holder ? holder->x() : 0;
    int nearest = -1;
    double best = 0;
    for (std::size_t place = 0; place < currentTaviHolders.size(); ++place) {
        const double distance = std::abs(currentTaviHolders[place]->x() + stripX - taviCenterX);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(place);
            best = distance;
        }
    }
    // Empty slots take part in the search, unlike in buildNextFigure. If one is nearest, the last
    // name, tint and centred Tavi are kept.
    if (nearest >= 0 && currentTaviData[static_cast<std::size_t>(nearest)]) {
        const auto place = static_cast<std::size_t>(nearest);
        const data::WorkerData& worker = *currentTaviData[place];
        const double previous = centeredWorkerID;
        centeredIndex = nearest;
        centeredName = worker.workerName;
        centeredWorkerID = worker.workerID;
        setName(centeredName);
        // Only a change of Tavi sets a new tint and plays a greeting; without this test the
        // greeting would start over on every frame.
        if (worker.workerID != previous) {
            determineColor(worker);
            const double r = random ? random() : 0;
            // Five reactions with an equal fifth of the range: 0.15 gives score_happy, 0.5 gives
            // react2, 0.8 and up gives react1.
            const char* reaction = r < 0.2 ? "score_happy" : r < 0.4 ? "score_ok" : r < 0.6 ? "react2"
                                                         : r < 0.8 ? "finishday" : "react1";
            if (currentTavis[place]) {
                currentTavis[place]->playAnimation(reaction);
            } else if (!figureWaits[place].failed) {
                // Kept for buildNextFigure, which plays it once the figure stands. A slot whose
                // figure failed would never use it.
                figureWaits[place].greeting = reaction;
            }
        }
    }
    updateColors();
    for (const auto& figure : currentTavis) {
        if (figure) figure->animateModel();
    }
}

// Gives the backdrop the opposite hue of the clothes, lightened, so that the Tavi stands out. Pure
// red (255, 0, 0) turns to cyan (0, 255, 255) and is lifted to (50, 255, 255).
std::uint32_t CharacterSelectScreen::tintColorFor(std::uint32_t dominantColor) {
    const auto rgb = ColorUtility::uintToRGB(dominantColor);
    auto hsv = ColorUtility::RGBtoHSV(rgb.r, rgb.g, rgb.b);
    hsv.h += 180;
    if (hsv.h >= 360) hsv.h -= 360;
    auto turned = ColorUtility::HSVtoRGB(hsv.h, hsv.s, hsv.v);
    const double m = std::max({turned.r, turned.g, turned.b});
    // Adds between 50 and 100 to all three channels, more for dark colours: a brightest channel of
    // 100 gets the full 100, one of 255 still gets 50. The caps at 255 below absorb the overflow.
    const double lift = std::max(50.0, std::min(255 - m, 100.0));
    return ColorUtility::RGBtoHex(std::min(255.0, turned.r + lift), std::min(255.0, turned.g + lift),
                                  std::min(255.0, turned.b + lift));
}

void CharacterSelectScreen::determineColor(const data::WorkerData& workerData) {
    // Without clothing data the previous target stays, and the backdrop keeps its tint.
    if (!gameObj->clothingData) return;
    const std::uint32_t color = tintColorFor(gameObj->clothingData->getDominantColor(workerData.getClothingTags()));
    targetColor = data::ClothingData::createColorTransform(color);
    Tracer::debug("New Color: " + text(targetColor.redMultiplier) + ", " + text(targetColor.greenMultiplier) + ", " +
                  text(targetColor.blueMultiplier));
}

void CharacterSelectScreen::updateColors() {
    // Eases the three multipliers and leaves the rest of the transform alone. From 1.0 towards 0.4
    // the first frames give 0.97 and then 0.9415, so the change is quick at first and slows down.
    auto step = [this](ColorTransform& current) {
        current.redMultiplier = ease(current.redMultiplier, targetColor.redMultiplier);
        current.greenMultiplier = ease(current.greenMultiplier, targetColor.greenMultiplier);
        current.blueMultiplier = ease(current.blueMultiplier, targetColor.blueMultiplier);
    };
    // Backdrop and scroll bar share one target but keep their own current colours, so they may
    // start apart and still meet.
    step(currentColor);
    step(currentScrollbarColor);
    if (auto bg = child("bg")) bg->setColorTransform(currentColor);
    if (scrollbar) scrollbar->setColorTransform(currentScrollbarColor);
}

// ---------------------------------------------------------------------------
// buttons and moves

void CharacterSelectScreen::startMove(const std::string& mode) {
    clickedWhichMode = mode;
    // Input is off from here on, so a second press can't replace the mode while the transition
    // runs. closeScreen turns it on again if the target does not open.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    // Held weakly, so the pending transition neither keeps a removed screen alive nor calls into
    // it.
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeScreen();
    });
}

void CharacterSelectScreen::clickNew(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    startMove("new");
}

void CharacterSelectScreen::clickEdit(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // The ID is -1 until a Tavi has been centred; then the click is heard but nothing opens.
    if (centeredWorkerID != -1) startMove("edit");
}

void CharacterSelectScreen::clickScenes(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    startMove("scenes");
}

void CharacterSelectScreen::clickTrovecard(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (centeredWorkerID != -1) startMove("trovecard");
}

void CharacterSelectScreen::clickBack(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    startMove("back");
}

// Opens over the carousel without leaving it, so there is no startMove and input stays on.
void CharacterSelectScreen::clickHelp(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    gameObj->showHelp();
}

// Runs once the transition calls back. The next screen is opened first, and this one is removed
// only if that worked.
void CharacterSelectScreen::closeScreen() {
    if (!gameObj) return;
    // Removing the screen can drop its last owner, and destroy() clears gameObj; this owner and
    // the local copy of the game pointer last to the end of the method.
    auto keepAlive = weak_from_this().lock();
    auto* game = gameObj;
    // Gives the record to hand on, as a copy separate from the slots, or nothing for a place
    // outside the lists or an empty slot. A missing record counts as not having arrived.
    auto recordOf = [this](int place) -> std::optional<data::RecordObject> {
        if (place < 0 || static_cast<std::size_t>(place) >= currentTaviData.size()) return std::nullopt;
        const auto& worker = currentTaviData[static_cast<std::size_t>(place)];
        if (!worker) return std::nullopt;
        return worker->getDataToSave();
    };
    // A target that cannot open (the game module has told the user) leaves
    // the carousel on view, open to input again.
    bool arrived = true;
    const std::string mode = clickedWhichMode;
    if (mode == "new") {
        arrived = game->showCharacterEditorScreen();
    } else if (mode == "edit" || mode == "editclick") {
        const auto record = recordOf(mode == "edit" ? centeredIndex : clickedTaviIndex);
        arrived = record && game->showCharacterEditorScreen(&*record);
    } else if (mode == "scenes") {
        if (game->sceneManager && game->sceneManager->getTotalScenes() == 0) {
            arrived = game->showSceneEditorScreen();
        } else {
            arrived = game->showSceneSelectScreen();
        }
    } else if (mode == "trovecard") {
        const auto record = recordOf(centeredIndex);
        arrived = record && game->showTrovecardPreviewScreen(&*record);
    } else if (mode == "back") {
        arrived = game->showSplashScreen();
    }
    if (!arrived) {
        Tracer::info("The " + mode + " screen did not open; staying on the Tavi carousel");
        clickedWhichMode = "none";
        // Undoes the input lock that startMove put on the clip.
        takePressesAgain(clip.get());
        return;
    }
    game->removeCharacterSelectScreen();
}

// A new banner height moves only the floating buttons at once; the strip takes it up at the next
// layoutScreen, through lastAdHeight.
void CharacterSelectScreen::onAdDimensions(events::AdDimensionEvent& event) {
    if (!gameObj || !clip) return;
    Tracer::debug("[UPDATED DIMENSIONS FOR AD]");
    // Used only in the trace; the layout goes by h.
    const double adjusted = gameObj->adjustAdHeight(event.height, event.isDefaultAd);
    const double h = gameObj->adHeightInUnits(event);
    Tracer::debug("Returned ad height: " + text(event.height) + " -> " + text(adjusted) + ", Upscale to " + text(h));
    // Shared through the game module: setupScreen reads it as the starting banner height.
    gameObj->adAreaHeight = h;
    gameObj->updateBannerPlaceholder(h);
    placeFloatingButtons(h);
    // Repeats the sum from placeFloatingButtons for the trace alone.
    const double y = gameObj->OFFSCREEN_TOP + h + topFloatPadding + gameObj->screenPaddingTop;
    Tracer::debug("Set Buttons to " + text(gameObj->OFFSCREEN_TOP) + " + " + text(h) + " + " + text(topFloatPadding) +
                  " + " + text(gameObj->screenPaddingTop) + "  --> " + text(y));
    lastAdHeight = h;
}

// Undoes setupScreen. It may be called more than once, since gameObj is null after the first time.
void CharacterSelectScreen::destroy() {
    if (!gameObj) return;
    if (auto button = hudChild("new_btn")) button->gotoAndStop(1);
    if (gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &CharacterSelectScreen::onAdDimensions);
        gameObj->apiHelper->removeEventListener(SCREEN_RESIZED, this, &CharacterSelectScreen::onScreenResized);
    }
    // Comes while clip and gameObj are still set: it finds the dragger through the one and removes
    // the release listeners through the other.
    setupTavis(false);
    if (grumoClip) {
        grumoClip->gotoAndStop(1);
        if (grumoClip->parent()) grumoClip->parent()->removeChild(grumoClip.get());
        grumoClip.reset();
    }
    if (grumoBubble) {
        grumoBubble->destroy();
        grumoBubble.reset();
    }
    if (clip) {
        for (const char* name : {"new_btn", "edit_btn", "scenes_btn", "trovecard_btn"}) {
            if (auto button = hudChild(name)) button->removeListenersOf(this);
        }
        for (const char* name : {"back_btn", "help_btn"}) {
            if (auto button = child(name)) button->removeListenersOf(this);
        }
        clip->removeEventListener(Event::ENTER_FRAME, this, &CharacterSelectScreen::updateScreen);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    // Cleared last, as the steps above go through both pointers. From here the handlers' opening
    // checks turn late events away.
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
