/*
 * Runs the editor for the texts on a card's back: the back is shown live, a click on it or the
 * menu picks a section, and text events on the API helper's bus change the working copy in
 * trovecardData and redraw the card. That copy is handed to the trovecard manager only on Finish,
 * so leaving by Back drops the edits. Both exits set `leaving`, run a transition and end in
 * closeEditorScreen, which brings up the next screen before this one is torn down. A failed save
 * or a failed arrival clears the flag and opens input again.
 */
#include "customerGame/screens/TrovecardTextEditorScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/TrovecardHUD.h"
#include "customerGame/screens/CardBoxFit.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

// Child names looked up under "buttonclip" on the card back. Each must end in a four-character
// suffix, because clickCardText cuts that off to get the section name.
constexpr const char* BUTTONS[] = {"firstappearance_btn", "info_btn", "hometown_btn",
                                   "occupation_btn", "loves_btn", "hates_btn"};

}  // namespace

TrovecardTextEditorScreen::TrovecardTextEditorScreen(core::GameModule* gameObj, const data::RecordObject* cardData)
    : gameObj(gameObj) {
    // With a null cardData the card keeps its default-constructed values.
    if (cardData) trovecardData = data::TrovecardData(*cardData);
    // No shared_ptr owns the object while its constructor runs, so weak_from_this() is still empty
    // during setupScreen; callbacks that need it have to be made later.
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// Dropped without destroy() (the module going away): only the art comes down.
TrovecardTextEditorScreen::~TrovecardTextEditorScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// The order matters: the clip must exist before the backdrop is painted and the menu is built on
// it, and setupCard must come before sizePreview, which does nothing without a card.
void TrovecardTextEditorScreen::setupScreen() {
    lastAdHeight = gameObj->adAreaHeight;
    clip = std::make_shared<Container>();
    fillBackdrop();
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);

    hud = std::make_shared<models::TrovecardHUD>(gameObj, clip, &trovecardData);
    // The listener captures a bare `this`, so the id is kept for destroy() to remove it.
    tickId = clip->addEventListener(Event::ENTER_FRAME, [this](Event&) { updateScreen(); });
    subscribeBus(true);
    setupCard(true);
    sizePreview();
    gameObj->showBannerPlaceholder();
    if (gameObj->apiHelper) gameObj->apiHelper->refreshBannerAd();
}

// Safe to repeat: busSubscribed makes a second add or a second removal a no-op. Removal needs
// gameObj to reach the bus, so it has to happen before destroy() clears that pointer.
void TrovecardTextEditorScreen::subscribeBus(bool add) {
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    if (!bus || add == busSubscribed) return;
    busSubscribed = add;
    using Self = TrovecardTextEditorScreen;
    if (add) {
        bus->addEventListener(events::ChangeSceneEvent::CHANGE_TEXT, this, &Self::onChangeText);
        bus->addEventListener(events::ChangeNameEvent::CHANGE_NAME, this, &Self::onChangeNameText);
        bus->addEventListener("clickedBack", this, &Self::onClickedBack);
        bus->addEventListener("clickedFinish", this, &Self::onClickedFinish);
        bus->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &Self::onAdDimensions);
        bus->addEventListener("screenResized", this, &Self::onScreenResized);
    } else {
        bus->removeEventListener(events::ChangeSceneEvent::CHANGE_TEXT, this, &Self::onChangeText);
        bus->removeEventListener(events::ChangeNameEvent::CHANGE_NAME, this, &Self::onChangeNameText);
        bus->removeEventListener("clickedBack", this, &Self::onClickedBack);
        bus->removeEventListener("clickedFinish", this, &Self::onClickedFinish);
        bus->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this, &Self::onAdDimensions);
        bus->removeEventListener("screenResized", this, &Self::onScreenResized);
    }
}

// After a resize: the menu against the visible bottom and edges, the card in
// the new free area.
void TrovecardTextEditorScreen::onScreenResized(Event&) {
    if (!gameObj || !clip) return;
    fillBackdrop();
    if (hud) hud->layoutHUD();
    sizePreview();
}

// Adding and removing walk the same BUTTONS list, so what was subscribed is also unsubscribed; a
// button absent from the art is skipped both ways.
void TrovecardTextEditorScreen::setupCard(bool add) {
    if (add) {
        previewClipBack = ClipUtility::getNewMovieClip("trovecard_card_back");
        clip->addChild(previewClipBack);
        for (const char* name : BUTTONS) {
            if (auto button = ClipUtility::childAt(previewClipBack, {"buttonclip", name})) {
                button->addEventListener(PointerEvent::POINTER_DOWN, this, &TrovecardTextEditorScreen::clickCardText);
            }
        }
        updateCardText();
        return;
    }
    if (!previewClipBack) return;
    for (const char* name : BUTTONS) {
        if (auto button = ClipUtility::childAt(previewClipBack, {"buttonclip", name})) {
            button->removeEventListener(PointerEvent::POINTER_DOWN, this, &TrovecardTextEditorScreen::clickCardText);
        }
    }
    if (previewClipBack->parent()) previewClipBack->parent()->removeChild(previewClipBack.get());
    previewClipBack.reset();
}

void TrovecardTextEditorScreen::updateCardText() {
    if (!previewClipBack) return;
    std::string name;
    // The name is looked up by workerID at each redraw and stays empty without a Tavi manager.
    if (gameObj->taviManager) name = data::WorkerData(gameObj->taviManager->getDataForID(trovecardData.workerID)).workerName;
    showCardBackTexts(previewClipBack, trovecardData, name);
}

// The dark backdrop reaches past every visible edge, however tall or wide
// the window, so nothing of the screen beneath shows round the card.
void TrovecardTextEditorScreen::fillBackdrop() {
    constexpr double BLEED_X = 20, BLEED_Y = 80;
    const auto& g = *gameObj;
    auto& paint = clip->graphics();
    // This runs again on every resize; without the clear the old rectangle would remain under the
    // new one.
    paint.clear();
    paint.beginFill(0x161616);
    // The origin moves out by one bleed, so the size grows by two: a visible width of 760 from x =
    // 0 is painted from -20 to 780.
    paint.drawRect(g.OFFSCREEN_LEFT - BLEED_X, g.OFFSCREEN_TOP - BLEED_Y,
                   g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT + 2 * BLEED_X, g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP + 2 * BLEED_Y);
    paint.endFill();
}

void TrovecardTextEditorScreen::sizePreview() {
    if (!previewClipBack) return;
    // Height left after the 145 units set aside, the ad, the screen paddings and a 5 unit margin
    // above and below. With 1024 visible, an ad of 50 and no padding, that is 1024 - 145 - 50 - 10
    // = 819.
    const double freeH = gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP - 145 - lastAdHeight -
                         gameObj->screenPaddingBottom - gameObj->screenPaddingTop - 2 * 5;
    const double freeW = gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT;
    const auto [w, h] = fitCardBox(freeW, freeH);
    previewClipBack->setX(160);
    previewClipBack->setY(gameObj->OFFSCREEN_TOP + lastAdHeight + gameObj->screenPaddingTop + (freeH - h) / 2 + 5);
    // One factor for both axes keeps the card's 730 by 1024 proportions; the tighter side decides.
    // A box of 365 by 600 gives min(0.5, 0.586) = 0.5.
    const double s = std::min(w / 730, h / 1024);
    previewClipBack->setScaleX(s);
    previewClipBack->setScaleY(s);
}

void TrovecardTextEditorScreen::updateScreen() {
    if (hud) hud->updateScreen();
}

void TrovecardTextEditorScreen::clickCardText(Event& event) {
    if (!hud || leaving) return;
    auto* target = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!target) return;
    // Drops the "_btn" ending: "info_btn" has 8 characters and gives "info". "firstappearance" is
    // then mapped to "finish", the section name the menu uses for it.
    std::string section = target->name().substr(0, target->name().size() - 4);
    if (section == "firstappearance") section = "finish";
    // Holds the menu until the call returns, even if something it sets off resets the `hud`
    // member.
    auto keepAlive = hud;
    hud->chooseSection(section, false, true);
}

void TrovecardTextEditorScreen::onChangeText(events::ChangeSceneEvent& event) {
    if (!hud || !hud->currentSection) return;
    // The "finish" section is left out because its text arrives through onChangeNameText. For the
    // others, an event without a sku empties the text.
    if (std::string* text = hud->textFor(*hud->currentSection); text && *hud->currentSection != "finish") {
        *text = event.sku.value_or("");
    }
    updateCardText();
}

void TrovecardTextEditorScreen::onChangeNameText(events::ChangeNameEvent& event) {
    trovecardData.firstAppearanceText = event.newName;
    updateCardText();
}

void TrovecardTextEditorScreen::onClickedBack(Event&) {
    if (leaving || !gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    // The popup may outlive this screen; a weak reference lets its callback do nothing then,
    // rather than keep the screen alive.
    auto self = weak_from_this();
    gameObj->showPopupScreen("Are you sure you want to exit? Any changes will be lost!", [self] {
        if (auto screen = self.lock()) screen->clickConfirmBack();
    });
}

void TrovecardTextEditorScreen::clickConfirmBack() {
    // Checked again because Finish may have started leaving while the popup was open.
    if (leaving || !gameObj) return;
    leaving = true;
    clip->setMouseChildren(false);
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->transitionReady();
    }, true);
}

void TrovecardTextEditorScreen::onClickedFinish(Event&) {
    if (leaving || !gameObj) return;
    // Set before saving, so a further Back or Finish event arriving meanwhile is ignored.
    leaving = true;
    clip->setMouseChildren(false);
    if (gameObj->trovecardManager && !gameObj->trovecardManager->saveTrovecard(trovecardData.getDataToSave())) {
        // Nothing was kept (the message bar says why): stay, so the texts
        // are not lost and Save can be tried again.
        leaving = false;
        clip->setMouseChildren(true);
        if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(models::FinishPanel::SAVE_FAILED);
        return;
    }
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->transitionReady();
    }, false);
}

void TrovecardTextEditorScreen::onAdDimensions(events::AdDimensionEvent& event) {
    try {
        // Computed before anything is stored: if it throws, the previous ad height stays in use
        // here and in the game module.
        const double height = gameObj->adHeightInUnits(event);
        lastAdHeight = height;
        gameObj->adAreaHeight = height;
        gameObj->updateBannerPlaceholder(height);
        sizePreview();
    } catch (const std::exception& e) {
        Tracer::log("Error updating ad dimensions: ", e.what());
    }
}

void TrovecardTextEditorScreen::transitionReady() { closeEditorScreen(); }

void TrovecardTextEditorScreen::closeEditorScreen() {
    if (!gameObj) return;
    // Keeps this object alive to the end of the function, although the calls below may drop the
    // module's reference to it. `game` is copied for a similar reason, as destroy() nulls gameObj.
    auto keepAlive = weak_from_this().lock();
    auto* game = gameObj;
    std::optional<data::RecordObject> tavi;
    if (game->taviManager) tavi = game->taviManager->getDataForID(trovecardData.workerID);
    // A card whose Tavi is no longer stored has no preview to go back to.
    const bool arrived = tavi ? game->showTrovecardPreviewScreen(&*tavi) : game->showCharacterSelectScreen();
    if (!arrived) {
        // The editor stays, open to input again (the game module told the user).
        leaving = false;
        if (clip) clip->setMouseChildren(true);
        return;
    }
    // If the module still holds this editor, the module removes it; otherwise the screen takes
    // itself down.
    if (game->trovecardTextEditorScreen.get() == this) game->removeTrovecardTextEditorScreen();
    else destroy();
}

// A null gameObj marks a destroyed screen, so a second call returns at once. It is cleared last
// because unsubscribing from the bus needs it.
void TrovecardTextEditorScreen::destroy() {
    if (!gameObj) return;
    subscribeBus(false);
    setupCard(false);
    if (hud) {
        // Moved out first, so handlers reached during the menu's own teardown already find `hud`
        // null and return.
        auto menu = std::move(hud);
        hud.reset();
        menu->destroy();
    }
    if (clip) {
        clip->removeEventListener(Event::ENTER_FRAME, tickId);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
