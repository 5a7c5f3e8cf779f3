/*
 * Shows the saved scenes as a scrolling grid and takes the user on to the editor, a scene's
 * preview or the character select screen. A choice travels in two steps: onChooseScroller() or
 * clickBack() hands a mode to leave(), which turns input off and starts a transition, and the
 * transition's callback runs closeScreen(), which opens the next screen. While clickedWhichMode is
 * not "none", further choices are ignored. The banner height in usingAdHeight both places the
 * grid's holder and shortens the grid. The screen has to be owned by a shared_ptr, because leaving
 * relies on weak_from_this() and shared_from_this().
 */
#include "customerGame/screens/SceneSelectScreen.h"

#include <cmath>
#include <exception>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::display::DisplayObject;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {
// The dots move right one unit a frame and jump back one period from here.
constexpr double DOTS_WRAP_X = 0;
constexpr double DOTS_PERIOD = 8;
const std::string SCREEN_RESIZED = "screenResized";
}  // namespace

SceneSelectScreen::SceneSelectScreen(core::GameModule* gameObj, double selectSceneID)
    : gameObj(gameObj), selectWhichSceneID(selectSceneID) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// usingAdHeight is taken from the game module first, since layoutScreen() and gridViewHeight()
// both read it. The grid is built inside the holder only after the holder has been placed.
void SceneSelectScreen::setupScreen() {
    auto& g = *gameObj;
    clip = ClipUtility::getNewMovieClip("sceneSelectMC");
    if (g.gameStage) g.gameStage->addChild(clip);
    usingAdHeight = g.adAreaHeight;

    layoutScreen();
    auto holder = std::dynamic_pointer_cast<runtime::display::Container>(clip->getChildByName("holder"));

    if (auto back = hudChild("back_btn")) back->addEventListener(PointerEvent::POINTER_DOWN, this, &SceneSelectScreen::clickBack);
    clip->addEventListener(Event::ENTER_FRAME, this, &SceneSelectScreen::updateScreen);
    if (g.apiHelper) {
        g.apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &SceneSelectScreen::onAdDimensions);
        g.apiHelper->addEventListener(events::ShowScrollerEvent::CLICKED_SCROLLER, this,
                                      &SceneSelectScreen::onChooseScroller);
        g.apiHelper->addEventListener(SCREEN_RESIZED, this, &SceneSelectScreen::onScreenResized);
    }

    // The numbers after "new" are positions in the store, not scene IDs; closeScreen() turns the
    // chosen one into an ID. Two saved scenes give "new", 0, 1, and an empty store leaves the
    // "new" tile alone.
    items = std::make_shared<models::ScrollingTileSet::Items>();
    items->emplace_back(std::string("new"));
    const int total = g.sceneManager ? g.sceneManager->getTotalScenes() : 0;
    for (int i = 0; i < total; ++i) items->emplace_back(double(i));
    scrollingTiles = models::ScrollingTileSet::create<models::ScrollingSceneTileSet>(gameObj, holder, items, -1,
                                                                                     gridViewHeight(), false);

    g.showBannerPlaceholder();
    // Asked for last, so that a banner size reported from now on finds the grid built and can
    // resize it.
    if (g.apiHelper) g.apiHelper->refreshBannerAd();
}

// The game module destroys its screens through destroy(); a screen dropped
// without it only takes its art down.
SceneSelectScreen::~SceneSelectScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

std::shared_ptr<DisplayObject> SceneSelectScreen::hudChild(const char* name) const {
    auto hud = clip ? std::dynamic_pointer_cast<runtime::display::Container>(clip->getChildByName("hud")) : nullptr;
    return hud ? hud->getChildByName(name) : nullptr;
}

// The bottom bar against the visible bottom with its title in the middle of
// the visible width, the grid's holder under the banner strip at the visible
// left edge.
void SceneSelectScreen::layoutScreen() {
    const auto& g = *gameObj;
    if (auto hud = clip->getChildByName("hud")) {
        hud->setY(std::ceil(g.OFFSCREEN_BOTTOM - hudHeight - g.screenPaddingBottom));
        hud->setX(g.OFFSCREEN_LEFT);
        // The title sits inside the bar, which already starts at the visible left edge, so its x
        // is counted from there. A visible width of 400 and a title 100 wide give 150.
        if (auto title = hudChild("name_txt")) title->setX((g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT - title->width()) / 2);
    }
    if (auto holder = clip->getChildByName("holder")) {
        holder->setX(g.OFFSCREEN_LEFT);
        holder->setY(g.OFFSCREEN_TOP + usingAdHeight + g.screenPaddingTop);
    }
}

void SceneSelectScreen::onScreenResized(Event&) {
    if (!gameObj || !clip) return;
    layoutScreen();
    if (scrollingTiles) {
        scrollingTiles->adjustViewWidth();
        scrollingTiles->adjustViewHeight(gridViewHeight());
    }
}

// For a visible span from -20 to 460, a bar of 34, a banner of 50 and paddings of 10 and 0, the
// grid gets 480 - 34 - 50 - 10 = 386. It reads usingAdHeight, so that has to be current before the
// call.
double SceneSelectScreen::gridViewHeight() const {
    const auto& g = *gameObj;
    return g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - hudHeight - usingAdHeight - g.screenPaddingBottom -
           g.screenPaddingTop;
}

void SceneSelectScreen::updateScreen(Event&) {
    if (auto dots = hudChild("dots")) {
        dots->setX(dots->x() + 1);
        // Dots at -1 step to 0, reach the wrap and go back to -8, one whole period, so the repeat
        // shows no jump.
        if (dots->x() >= DOTS_WRAP_X) dots->setX(dots->x() - DOTS_PERIOD);
    }
    if (scrollingTiles) scrollingTiles->updateScreen();
}

// The tile's sku is either "new" or a store position written as text. Once a choice is under way
// the mode is no longer "none", so a second tap cannot change the target during the transition.
void SceneSelectScreen::onChooseScroller(events::ShowScrollerEvent& event) {
    if (!gameObj || clickedWhichMode != "none") return;
    const std::string sku = event.sku.value_or("");
    if (sku == "new") {
        leave("new", false);
        return;
    }
    try {
        // Despite its name the member now holds a position in the store. An absent sku arrives
        // here as empty text, which std::stod rejects with an exception; the mode is then still
        // "none" and the list stays usable.
        selectWhichSceneID = std::stod(sku);
    } catch (const std::exception&) {
        Tracer::error("Unknown scene tile: " + sku);
        return;
    }
    leave("preview", false);
}

void SceneSelectScreen::clickBack(Event&) {
    if (!gameObj || clickedWhichMode != "none") return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    leave("back", true);
}

void SceneSelectScreen::leave(const std::string& mode, bool checkForAds) {
    // The mode is set before the transition starts, because closeScreen() reads it to choose the
    // target. The callback holds only a weak pointer, so a screen released during the transition
    // is not kept alive and nothing is opened.
    clickedWhichMode = mode;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeScreen();
    }, checkForAds);
}

void SceneSelectScreen::closeScreen() {
    if (!gameObj) return;
    // Removing the screen may drop its last outside owner and lets destroy() clear gameObj. The
    // extra reference and the local game pointer keep both usable until this method returns.
    auto keepAlive = shared_from_this();
    auto* game = gameObj;
    bool arrived = false;
    if (clickedWhichMode == "new") {
        arrived = game->showSceneEditorScreen();
    } else if (clickedWhichMode == "back") {
        arrived = game->showCharacterSelectScreen();
    } else {
        // The preview wants a scene ID, so the position is looked up only now. Without a scene
        // manager -999 is passed on instead.
        const double sceneID =
            game->sceneManager ? game->sceneManager->getSceneIDForIndex(static_cast<int>(selectWhichSceneID)) : -999;
        arrived = game->showScenePreviewScreen(sceneID);
    }
    if (!arrived) {
        // The list stays, open to input again (the game module told the user).
        clickedWhichMode = "none";
        takePressesAgain(clip.get());
        return;
    }
    game->removeSceneSelectScreen();
}

void SceneSelectScreen::onAdDimensions(events::AdDimensionEvent& event) {
    if (!gameObj) return;
    auto& g = *gameObj;
    try {
        // Worked out before anything is stored, so a failure here leaves both heights untouched.
        // The copy in adAreaHeight is what setupScreen() starts from when the list is opened
        // again.
        const double h = g.adHeightInUnits(event);
        usingAdHeight = h;
        g.adAreaHeight = h;
        g.updateBannerPlaceholder(h);
        if (auto holder = clip ? clip->getChildByName("holder") : nullptr) {
            holder->setY(g.OFFSCREEN_TOP + h + g.screenPaddingTop);
        }
        if (scrollingTiles) scrollingTiles->adjustViewHeight(gridViewHeight());
    } catch (const std::exception&) {
        // A banner that cannot be laid out leaves the list as it was.
    }
}

// Listeners go first, while the clip and gameObj needed to reach them are still there; gameObj is
// cleared last, and the handlers that test it then return at once. Each step checks what exists,
// so a half-built screen or a second call is handled too.
void SceneSelectScreen::destroy() {
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &SceneSelectScreen::onAdDimensions);
        gameObj->apiHelper->removeEventListener(events::ShowScrollerEvent::CLICKED_SCROLLER, this,
                                                &SceneSelectScreen::onChooseScroller);
        gameObj->apiHelper->removeEventListener(SCREEN_RESIZED, this, &SceneSelectScreen::onScreenResized);
    }
    if (clip) {
        if (auto back = hudChild("back_btn")) {
            back->removeEventListener(PointerEvent::POINTER_DOWN, this, &SceneSelectScreen::clickBack);
        }
        clip->removeEventListener(Event::ENTER_FRAME, this, &SceneSelectScreen::updateScreen);
    }
    if (scrollingTiles) scrollingTiles->destroy();
    scrollingTiles.reset();
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
