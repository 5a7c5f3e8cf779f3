/*
 * Shows a card that can be dragged round to its other side, photographed, shared or opened for
 * editing. A hidden editor first builds the front; when its background notice comes, the front is
 * drawn into a picture, the editor is destroyed, and both sides are rendered to bitmaps in two
 * perspective views. From then on the frame tick moves `currentRotation` towards `targetRotation`,
 * which drags and flips set, while `isShowingFront` names the side being settled on. Leaving runs
 * through a transition, and a failed arrival opens the preview to input again.
 */
#include "customerGame/screens/TrovecardPreviewScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/screens/CardBoxFit.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/geom/Matrix.h"
#include "runtime/render/PerspectiveView.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Bitmap;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::PixelBuffer;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using runtime::geom::Matrix;
using runtime::render::PerspectiveView;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

constexpr std::uint32_t STRIP_GREY = 0xFFCFCFCF;
constexpr std::uint32_t STRIP_BLACK = 0xFF000000;

// The card's corners are rounded; the picture under its frame must not show
// past them, so the pixels outside the corner arcs are made clear.
void clearCorners(PixelBuffer& picture, double radius) {
    // Tests the square at the top left and mirrors each hit to the other three corners. Distances
    // are measured from pixel centres: with radius 44, pixel (12, 12) is 31.5 away on both axes,
    // and 1984.5 exceeds 1936, so it is cleared; pixel (13, 13) gives 1860.5 and stays. The
    // picture must be at least as wide and as high as the rounded-up radius.
    const int r = static_cast<int>(std::ceil(radius));
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            const double dx = radius - (x + 0.5), dy = radius - (y + 0.5);
            if (dx * dx + dy * dy <= radius * radius) continue;
            picture.setPixel32(x, y, 0);
            picture.setPixel32(w - 1 - x, y, 0);
            picture.setPixel32(x, h - 1 - y, 0);
            picture.setPixel32(w - 1 - x, h - 1 - y, 0);
        }
    }
}

constexpr double CARD_CORNER_RADIUS = 44;
const std::string SCREEN_RESIZED = "screenResized";

}  // namespace

// Only the worker ID is taken from the record; the rest is looked up again by that ID. Without a
// record, or with an ID of -1, the member keeps its initial value.
TrovecardPreviewScreen::TrovecardPreviewScreen(core::GameModule* gameObj, const data::RecordObject* taviData)
    : gameObj(gameObj) {
    if (taviData) {
        if (taviData->has("workerID") && taviData->number("workerID") != -1) workerID = taviData->number("workerID");
    }
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// Dropped without destroy() (the module going away): only the art comes down.
TrovecardPreviewScreen::~TrovecardPreviewScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// This lookup and the two below search by name on each call and give null once the clip is gone,
// so callers must check the result.
std::shared_ptr<Container> TrovecardPreviewScreen::holder() const {
    return clip ? std::dynamic_pointer_cast<Container>(clip->getChildByName("holder")) : nullptr;
}
std::shared_ptr<DisplayObject> TrovecardPreviewScreen::tinter() const {
    return clip ? clip->getChildByName("tinter") : nullptr;
}
std::shared_ptr<Clip> TrovecardPreviewScreen::hud() const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName("hud")) : nullptr;
}

// Three cases: a stored card with a figure is used as it is, a stored card without one gets the
// default figure added below, and a missing card is created in memory with this worker's ID and
// the same figure.
void TrovecardPreviewScreen::setupTrovecardData() {
    std::optional<data::RecordObject> stored;
    if (gameObj->trovecardManager) stored = gameObj->trovecardManager->getDataForID(workerID);
    if (stored) {
        trovecardData.emplace(*stored);
        // A card string cut short before its figure keeps its texts and
        // takes the figure a new card gets.
        const auto* figure = stored->find("tavi");
        if (figure && figure->object()) return;
    } else {
        // A Tavi without a card gets this one; it is stored only when an editor saves it.
        trovecardData.emplace();
        trovecardData->workerID = workerID;
    }
    data::WorkerData worker;
    if (gameObj->taviManager) worker = data::WorkerData(gameObj->taviManager->getDataForID(workerID));
    // The expressions and the clothing snapshot come from the worker's live record, so a new card
    // starts out looking like the Tavi does now.
    trovecardData->addTavi(workerID, 145, 260, 1.25, 0, 539, worker.eyeDefaultExpression,
                           worker.mouthDefaultExpression, managers::TaviManager::createSceneString(worker));
}

void TrovecardPreviewScreen::setupScreen() {
    // Must come first: createPreview() below builds the hidden editor from this card.
    setupTrovecardData();
    // The projection is shared, so this setting holds for whatever else draws through it too.
    PerspectiveView::sharedProjection().setFieldOfView(20);

    clip = ClipUtility::getNewMovieClip("trovecardPreviewMC");
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    auto bar = hud();
    // Starts from the ad height the hub already knows, so the first layout leaves room for a
    // banner that is up. onAdDimensions() replaces it later.
    lastAdHeight = gameObj->adAreaHeight;

    subscribeButtons(true);
    layoutBar();
    // The arrow is drawn over Back: a press on it is a press on the button.
    if (auto icon = ClipUtility::childAt(hud(), {"back_icon"})) icon->setMouseEnabled(false);

    // The tick is a lambda and cannot be removed by object and method, so destroy() needs this ID
    // to take it off.
    tickId = clip->addEventListener(Event::ENTER_FRAME, [this](Event&) { updateScreen(); });
    tickSubscribed = true;
    createPreview(true);
    subscribeBus(true);

    std::string name;
    if (gameObj->taviManager) name = data::WorkerData(gameObj->taviManager->getDataForID(workerID)).workerName;
    if (auto field = ClipUtility::textAt(bar, {"name_txt"})) StringUtility::resizeTextToFit(*field, name);
    // Kept as the name under which photos are saved and shared.
    previewTitle = name;

    gameObj->showBannerPlaceholder();
    if (gameObj->apiHelper) gameObj->apiHelper->refreshBannerAd();
}

// The bar against the visible bottom, its back button at the visible left.
void TrovecardPreviewScreen::layoutBar() {
    auto bar = hud();
    if (!bar) return;
    // Rounded up to a whole unit, above the device's bottom padding. Called again on a resize, so
    // each position is worked out from the visible edges and not from the previous one.
    bar->setY(std::ceil(gameObj->OFFSCREEN_BOTTOM - hudHeight - gameObj->screenPaddingBottom));
    const double left = gameObj->OFFSCREEN_LEFT;
    // Offsets from the visible left edge. With that edge at -20, the button and its arrow stand at
    // 14, the line at 46 and the name at 56.
    for (auto [name, x] : {std::pair{"back_btn", 34.0}, {"back_icon", 34.0}, {"back_line", 66.0}}) {
        if (auto node = ClipUtility::childAt(bar, {name})) node->setX(left + x);
    }
    if (auto name = ClipUtility::textAt(bar, {"name_txt"})) name->setX(left + 76);
}

// One list serves both adding and removing, so the two cannot drift apart. A button missing from
// the art is skipped.
void TrovecardPreviewScreen::subscribeButtons(bool add) {
    auto bar = hud();
    auto hook = [&](const char* name, void (TrovecardPreviewScreen::*method)(Event&)) {
        auto button = ClipUtility::childAt(bar, {name});
        if (!button) return;
        if (add) button->addEventListener(PointerEvent::POINTER_DOWN, this, method);
        else button->removeEventListener(PointerEvent::POINTER_DOWN, this, method);
    };
    hook("edit_btn", &TrovecardPreviewScreen::clickEdit);
    hook("photo_btn", &TrovecardPreviewScreen::clickPhoto);
    hook("share_btn", &TrovecardPreviewScreen::clickShare);
    hook("back_btn", &TrovecardPreviewScreen::clickBack);
}

void TrovecardPreviewScreen::subscribeCard(bool add) {
    auto layer = tinter();
    // The flag makes repeated calls harmless: a second add would make each press count twice, and
    // destroy() may ask for removal before the card was ever hooked up.
    if (!layer || add == cardSubscribed) return;
    cardSubscribed = add;
    if (add) {
        layer->addEventListener(PointerEvent::POINTER_DOWN, this, &TrovecardPreviewScreen::clickCard);
        layer->addEventListener(PointerEvent::POINTER_UP, this, &TrovecardPreviewScreen::releaseCard);
    } else {
        layer->removeEventListener(PointerEvent::POINTER_DOWN, this, &TrovecardPreviewScreen::clickCard);
        layer->removeEventListener(PointerEvent::POINTER_UP, this, &TrovecardPreviewScreen::releaseCard);
    }
}

void TrovecardPreviewScreen::subscribeBus(bool add) {
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    // Same guard as for the card layer. The flag changes only when there is a bus to subscribe to.
    if (!bus || add == busSubscribed) return;
    busSubscribed = add;
    using events::SaveImageEvent;
    if (add) {
        bus->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &TrovecardPreviewScreen::onAdDimensions);
        bus->addEventListener(SaveImageEvent::SUCCESS, this, &TrovecardPreviewScreen::onSaveImageSuccess);
        bus->addEventListener(SaveImageEvent::ERROR, this, &TrovecardPreviewScreen::onSaveImageError);
        bus->addEventListener(SaveImageEvent::DENIED, this, &TrovecardPreviewScreen::onSaveImageDenied);
        bus->addEventListener(SCREEN_RESIZED, this, &TrovecardPreviewScreen::onScreenResized);
    } else {
        bus->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this, &TrovecardPreviewScreen::onAdDimensions);
        bus->removeEventListener(SaveImageEvent::SUCCESS, this, &TrovecardPreviewScreen::onSaveImageSuccess);
        bus->removeEventListener(SaveImageEvent::ERROR, this, &TrovecardPreviewScreen::onSaveImageError);
        bus->removeEventListener(SaveImageEvent::DENIED, this, &TrovecardPreviewScreen::onSaveImageDenied);
        bus->removeEventListener(SCREEN_RESIZED, this, &TrovecardPreviewScreen::onScreenResized);
    }
}

// ---------------------------------------------------------------------------
// per frame

void TrovecardPreviewScreen::updateScreen(Event*) {
    // The drag sets the target angle first, so the rotation step that follows already works
    // towards the pointer's latest place.
    if (isClickingCard) updateCardWhileClicking();
    rotateCard();
    if (auto dots = ClipUtility::childAt(hud(), {"dots"})) {
        dots->setX(dots->x() + 1);
        // Steps right by one unit a frame and jumps back by 8 on reaching -20: from -21 it goes to
        // -20 and at once to -28, so the strip cycles through eight positions.
        if (dots->x() >= -20) dots->setX(dots->x() - 8);
    }
}

// Moves the angle one step towards its target, turns both views, and picks the side that faces the
// viewer. It does nothing until the pictures exist.
void TrovecardPreviewScreen::rotateCard() {
    if (!previewIsLoaded) return;
    if (currentRotation != targetRotation) {
        if (isSpinningIn) {
            // The opening spin runs at a fixed speed, 26 degrees a frame above 360 and 13 above
            // 80, then eases out by a fifth of what is left: from 80 towards 0 it goes to 64, then
            // 51.2.
            if (currentRotation > 360) currentRotation -= 26;
            else if (currentRotation > 80) currentRotation -= 13;
            else currentRotation += (targetRotation - currentRotation) / 5;
        } else {
            // After the opening, each frame covers a third of the remaining angle: from 180
            // towards 0 the card goes to 120, then 80.
            currentRotation += (targetRotation - currentRotation) / 3;
        }
        // Easing alone would never quite arrive. The snap ends the movement and also ends the
        // opening spin, which is what lets clickCard() accept presses.
        if (std::abs(currentRotation - targetRotation) < 1) {
            currentRotation = targetRotation;
            isSpinningIn = false;
        }
    }
    if (frontView) frontView->setRotationY(currentRotation);
    // The back is fixed half a turn away from the front, so one angle drives both.
    if (backView) backView->setRotationY(currentRotation + 180);

    // fmod keeps the sign of its input, so a negative angle is brought into 0 to 360: -30 becomes
    // 330.
    double a = std::fmod(currentRotation, 360.0);
    if (a < 0) a += 360;
    double d;
    auto box = holder();
    // Between 90 and 270 degrees the front faces away, so the back is raised above it. The order
    // changes only when the side does, not on each frame.
    if (a > 90 && a <= 270) {
        if (frontOnTop && box && backView) {
            box->setChildIndex(backView, box->numChildren() - 1);
            frontOnTop = false;
        }
        d = std::abs(180 - a);
    } else {
        if (!frontOnTop && box && frontView) {
            box->setChildIndex(frontView, box->numChildren() - 1);
            frontOnTop = true;
        }
        // Here `d` is the angle to the nearest flat position, 0 when flat and 90 when edge on. At
        // 330 degrees it is 30.
        d = std::min(std::abs(360 - a), a);
    }
    // The side underneath is covered by the one on top; drawing it would only cost time.
    if (frontView) frontView->setVisible(frontOnTop);
    if (backView) backView->setVisible(!frontOnTop);
    // The shade deepens with the turn, from clear when the card is flat to half opaque when it is
    // edge on.
    if (auto layer = tinter()) layer->setAlpha(d / 180);
}

// Turns the last stored stage position into the layer's own units, so drag distances do not depend
// on how the stage is scaled.
double TrovecardPreviewScreen::pointerXInTinter() const {
    auto layer = tinter();
    return layer ? layer->globalToLocal({pointerStageX, pointerStageY}).x : pointerStageX;
}

// Sets the target for a side and shifts the current angle by a full turn where needed, so the card
// takes the short way and keeps turning as it was dragged. At 200 with the front wanted, the angle
// becomes -160 and rises to 0 instead of falling by 200. The shift does not show, since both
// angles look the same.
void TrovecardPreviewScreen::flipTo(bool front) {
    isShowingFront = front;
    if (front) {
        targetRotation = 0;
        if (currentRotation >= 180) currentRotation -= 360;
    } else {
        targetRotation = 180;
        // Likewise for the back: -30 becomes 330 and falls to 180, a turn of 150 degrees instead
        // of 210.
        if (currentRotation < 0) currentRotation += 360;
    }
}

// Turns the card with the pointer, and flips it once the pointer has moved far enough in either
// direction.
void TrovecardPreviewScreen::updateCardWhileClicking() {
    const double dx = pointerXInTinter() - clickX;
    // Measured from the resting angle of the side and from where the press began, not added up
    // frame by frame, so no error builds up. Dragging to the right lowers the angle.
    targetRotation = (isShowingFront ? 0 : 180) - dx * DRAG_DEGREES_PER_UNIT;
    if (std::abs(dx) >= FLIP_DISTANCE) {
        flipTo(!isShowingFront);
        // The flip ends the drag by itself, without waiting for the release. releaseCard() then
        // sees the cleared flag and neither turns the card back nor plays the sound again.
        isClickingCard = false;
        if (gameObj) gameObj->removeEventListener(PointerEvent::POINTER_MOVE, this, &TrovecardPreviewScreen::onPointerMove);
        if (gameObj && gameObj->soundManager) gameObj->soundManager->playCachedSound("dropticket.wav");
    }
}

void TrovecardPreviewScreen::onPointerMove(Event& event) {
    if (auto* pointer = dynamic_cast<PointerEvent*>(&event)) {
        // Only notes the position; the frame tick turns it into an angle, so several moves within
        // one frame cost a single update.
        pointerStageX = pointer->stageX();
        pointerStageY = pointer->stageY();
    }
}

void TrovecardPreviewScreen::clickCard(PointerEvent& event) {
    // A press is ignored during a drag, during the opening spin and before the pictures are ready.
    if (isClickingCard || isSpinningIn || !previewIsLoaded) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("grabticket.wav");
    pointerStageX = event.stageX();
    pointerStageY = event.stageY();
    // Must follow the two assignments above, because pointerXInTinter() reads the stored position.
    clickX = pointerXInTinter();
    isClickingCard = true;
    gameObj->addEventListener(PointerEvent::POINTER_MOVE, this, &TrovecardPreviewScreen::onPointerMove);
}

void TrovecardPreviewScreen::releaseCard(PointerEvent& event) {
    if (!isClickingCard) return;
    pointerStageX = event.stageX();
    pointerStageY = event.stageY();
    // Takes the release point into account, which may lie beyond the last move seen. If that flips
    // the card, the drag has already been wound up, hence the second check below.
    updateCardWhileClicking();
    if (!isClickingCard) return;
    isClickingCard = false;
    gameObj->removeEventListener(PointerEvent::POINTER_MOVE, this, &TrovecardPreviewScreen::onPointerMove);
    // Too short a drag: aims at the side that was showing, so the card swings back.
    flipTo(isShowingFront);
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("dropticket.wav");
}

// ---------------------------------------------------------------------------
// leaving

void TrovecardPreviewScreen::leave(const std::string& mode, bool checkForAds) {
    // `clickedWhichMode` doubles as a lock. While it is not "none" the screen is on its way out,
    // and further presses on Edit or Back are ignored.
    if (!gameObj || !clip || clickedWhichMode != "none") return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    clickedWhichMode = mode;
    clip->setMouseChildren(false);
    // A weak reference, so that a preview destroyed during the transition is simply not closed a
    // second time.
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeScreen();
    }, checkForAds);
}

void TrovecardPreviewScreen::clickEdit(Event&) { leave("edit", false); }
void TrovecardPreviewScreen::clickBack(Event&) { leave("back", true); }

// Runs once the transition is ready. It opens the chosen screen first and removes the preview only
// if that worked.
void TrovecardPreviewScreen::closeScreen() {
    if (!gameObj) return;
    // Removing the preview from the hub may drop its last reference, so one is held until this
    // method returns. Locking a weak reference gives null, and does not throw, when no shared
    // pointer owns the object.
    auto keepAlive = weak_from_this().lock();
    auto* game = gameObj;
    bool arrived = false;
    if (clickedWhichMode == "edit") {
        const auto card = trovecardData ? trovecardData->getDataToSave() : data::TrovecardData().getDataToSave();
        // The side being shown decides the editor: the front opens the scene editor, the back
        // opens the text editor.
        if (isShowingFront) {
            arrived = game->showTrovecardEditorScreen(card);
        } else {
            arrived = game->showTrovecardTextEditorScreen(&card);
        }
    } else if (clickedWhichMode == "back") {
        arrived = game->showCharacterSelectScreen(workerID);
    }
    if (!arrived) {
        // The preview stays, open to input again (the game module told the user).
        clickedWhichMode = "none";
        if (clip) clip->setMouseChildren(true);
        return;
    }
    // When the hub holds this preview, the hub takes it away and clears its own pointer; otherwise
    // the preview tears itself down.
    if (game->trovecardPreviewScreen.get() == this) game->removeTrovecardPreviewScreen();
    else destroy();
}

// ---------------------------------------------------------------------------
// photo and share

std::shared_ptr<PixelBuffer> TrovecardPreviewScreen::pictureOfSettledSide() {
    // Goes by the side the card is settling on, not by its current angle, so a photo taken in
    // mid-flip shows the side that is coming. Each picture is made once and reused; the result is
    // null if making it failed, and the next call tries again.
    if (isShowingFront) {
        createShareablePhoto();
        return shareBMP;
    }
    createShareableBackPhoto();
    return shareBackBMP;
}

void TrovecardPreviewScreen::clickPhoto(Event&) {
    if (!previewIsLoaded || !gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    auto picture = pictureOfSettledSide();
    if (picture && gameObj->apiHelper) {
        // The suffix gives the two sides of one card different names.
        gameObj->apiHelper->saveToCameraRoll(picture, isShowingFront ? previewTitle : previewTitle + "_back");
    }
}

void TrovecardPreviewScreen::clickShare(Event&) {
    if (!previewIsLoaded || !gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    try {
        auto picture = pictureOfSettledSide();
        // Turned into an exception so that a missing picture and a failed share end in the same
        // log line and sound.
        if (!picture) throw std::runtime_error("no picture");
        if (gameObj->apiHelper) gameObj->apiHelper->shareImage(picture, previewTitle);
    } catch (const std::exception& e) {
        Tracer::log("Could not share card: ", e.what());
        if (gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
    }
}

void TrovecardPreviewScreen::showMessage(const std::string& text) {
    auto message = std::dynamic_pointer_cast<Clip>(ClipUtility::childAt(hud(), {"messageclip"}));
    if (!message) return;
    // The text is set before the clip starts to play, so the old message is not seen. Art without
    // a message clip shows nothing.
    if (auto field = ClipUtility::textAt(message, {"inside", "name_txt"})) noticeText.show(*field, text);
    message->gotoAndPlay(15);
}

void TrovecardPreviewScreen::onSaveImageSuccess(events::SaveImageEvent&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("takephoto.wav");
    showMessage("Photo Saved!");
}

void TrovecardPreviewScreen::onSaveImageError(events::SaveImageEvent&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
    showMessage("Oops, couldn't save photo!");
}

void TrovecardPreviewScreen::onSaveImageDenied(events::SaveImageEvent&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
    showMessage("Not allowed to save photo!");
    ++numTimesDenied;
    // The first denial shows only the short message; from the second one on, the offer to open the
    // settings follows it.
    if (numTimesDenied < 2) return;
    auto* game = gameObj;
    game->showPopupScreen(
        "You have already denied permission for saving photos.\r\rDo you want to open the App Settings to change "
        "this permission?",
        [game] {
            if (game->apiHelper) game->apiHelper->showAppSettings();
        },
        nullptr, true);
}

// A resize moves the visible edges, and the sides' pictures are drawn for
// the device's pixels per design unit, which it changes too.
void TrovecardPreviewScreen::onScreenResized(Event&) {
    if (!clip || !gameObj) return;
    layoutBar();
    // Before the pictures exist there is nothing to size; onPreviewReady() does the first sizing
    // itself.
    if (previewClip) sizePreview();
}

void TrovecardPreviewScreen::onAdDimensions(events::AdDimensionEvent& event) {
    try {
        const double height = gameObj->adHeightInUnits(event);
        // Kept twice: here for this screen's layout, and in the hub, where the next preview reads
        // its starting value. If the ad reports before the card is ready, sizePreview() only logs
        // and the stored height is used later.
        lastAdHeight = height;
        gameObj->adAreaHeight = height;
        gameObj->updateBannerPlaceholder(height);
        sizePreview();
    } catch (const std::exception& e) {
        Tracer::log("Error updating ad dimensions: ", e.what());
    }
}

// ---------------------------------------------------------------------------
// the card's pictures

void TrovecardPreviewScreen::createPreview(bool create) {
    // With true it starts building the front through a hidden editor; with false it drops the
    // listeners and the editor. The second form can be called at any time, also when nothing was
    // started.
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    if (create) {
        // A background that fails is told too: the card is then drawn over
        // black rather than the preview waiting for ever behind the editor.
        if (bus) {
            // Subscribed before the editor is built, so that its notice cannot be missed.
            bus->addEventListener(TrovecardEditorScreen::BACKGROUND_LOADED, this, &TrovecardPreviewScreen::onPreviewReady);
            bus->addEventListener(TrovecardEditorScreen::BACKGROUND_FAILED, this, &TrovecardPreviewScreen::onPreviewReady);
        }
        previewEditor = std::make_shared<TrovecardEditorScreen>(gameObj, trovecardData->getDataToSave());
        // It is there only to be drawn: presses go to the preview beneath.
        if (previewEditor->clip) {
            previewEditor->clip->setMouseEnabled(false);
            previewEditor->clip->setMouseChildren(false);
        }
        return;
    }
    if (bus) {
        bus->removeEventListener(TrovecardEditorScreen::BACKGROUND_LOADED, this, &TrovecardPreviewScreen::onPreviewReady);
        bus->removeEventListener(TrovecardEditorScreen::BACKGROUND_FAILED, this, &TrovecardPreviewScreen::onPreviewReady);
    }
    if (previewEditor) {
        previewEditor->destroy();
        previewEditor.reset();
    }
}

void TrovecardPreviewScreen::onPreviewReady(Event&) {
    // Only the first notice does the work; a second one finds the card loaded or the editor gone.
    if (previewEditor && !previewIsLoaded) {
        try {
            // The front: the scene box at 2.56 pixels per unit over black, so
            // whatever the background leaves uncovered stays black.
            previewBMP = std::make_shared<PixelBuffer>(int(CARD_WIDTH), int(CARD_HEIGHT), true, 0xFF000000);
            // The scene box is 400 units high, so a height of 1024 gives 2.56.
            const double s = CARD_HEIGHT / 400;
            previewBMP->draw(*previewEditor->holder, Matrix(s, 0, 0, s, 0, 0), {}, true);
            clearCorners(*previewBMP, CARD_CORNER_RADIUS);

            std::string name;
            if (gameObj->taviManager) name = data::WorkerData(gameObj->taviManager->getDataForID(workerID)).workerName;

            previewClip = ClipUtility::getNewMovieClip("trovecard_card");
            previewBitmap = std::make_shared<Bitmap>(previewBMP, true);
            if (auto box = std::dynamic_pointer_cast<Container>(previewClip->getChildByName("holder"))) {
                box->addChild(previewBitmap);
            }
            if (auto field = ClipUtility::textAt(previewClip, {"textclip", "name_txt"})) StringUtility::resizeTextToFit(*field, name);
            if (auto field = ClipUtility::textAt(previewClip, {"textclip", "subtitle_txt"})) {
                field->setY(91);
                StringUtility::resizeTextToFit(*field, trovecardData->subtitle);
            }

            trovecardBadge = ClipUtility::getNewMovieClip("trovecard_badge");
            trovecardBadge->setX(348);
            trovecardBadge->setY(950);
            if (auto field = ClipUtility::textAt(trovecardBadge, {"pin_txt"})) field->setText(managers::TaviManager::getPINForID(workerID));
            if (auto bg = trovecardBadge->getChildByName("bg")) bg->setWidth(pinBgSize);
            previewClip->addChild(trovecardBadge);

            previewClipBack = ClipUtility::getNewMovieClip("trovecard_card_back");
            // The back's buttons are art only here: the clip is never on the display list, just
            // drawn into pictures.
            if (auto buttons = previewClipBack->getChildByName("buttonclip")) buttons->setVisible(false);
            showCardBackTexts(previewClipBack, *trovecardData, name);

            // The back's picture is made at once, while the front's share picture waits until it
            // is first asked for.
            createShareableBackPhoto();

            frontView = std::make_shared<PerspectiveView>();
            backView = std::make_shared<PerspectiveView>();
            if (auto box = holder()) {
                box->addChild(frontView);
                box->addChild(backView);
            }
            // The back view was added last and so lies on top. The flag has to say so, or
            // rotateCard() would not raise the front when it faces the viewer.
            frontOnTop = false;
            subscribeCard(true);
            // Set as the last step, so an exception above leaves it false and the card takes no
            // drags, photos or shares.
            previewIsLoaded = true;
        } catch (const std::exception& e) {
            Tracer::log("Could not create card preview: ", e.what());
        }
    }
    // The editor is dropped whether or not the drawing worked. The front is already copied into
    // `previewBMP`, so nothing needs the editor any more.
    createPreview(false);
    sizePreview();
    if (frontView) {
        // The projection's centre: the middle of the card on screen, in device pixels.
        const double h = CARD_HEIGHT * (previewClip ? previewClip->scaleY() : 1);
        PerspectiveView::sharedProjection().setProjectionCenter(frontView->localToGlobal({0, h / 2}));
    }
}

// Fits the card into the room left between ad and bar, places both views and redraws their
// pictures at device resolution. It is called again whenever the ad height or the screen size
// changes.
void TrovecardPreviewScreen::sizePreview() {
    if (!previewClip || !frontView) {
        Tracer::log("--- NO PREVIEW TO SIZE YET ---");
        return;
    }
    // The visible height less the bar, the ad, both paddings and a margin of 25 above and below.
    const double freeH = gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP - hudHeight - lastAdHeight -
                         gameObj->screenPaddingBottom - gameObj->screenPaddingTop - 2 * 25;
    const double freeW = gameObj->OFFSCREEN_RIGHT - gameObj->OFFSCREEN_LEFT;
    const auto [w, h] = fitCardBox(freeW, freeH);
    // Centres the card in the free room. With the top at 0, an ad of 50, no padding, 400 free and
    // a card 360 high, y is 50 + 20 + 25 = 95.
    const double y = gameObj->OFFSCREEN_TOP + lastAdHeight + gameObj->screenPaddingTop + (freeH - h) / 2 + 25;
    const double s = std::min(w / CARD_WIDTH, h / CARD_HEIGHT);
    for (const auto& view : {frontView, backView}) {
        if (!view) continue;
        view->setX(160);
        view->setY(y);
    }
    for (const auto& side : {previewClip, previewClipBack}) {
        if (!side) continue;
        side->setScaleX(s);
        side->setScaleY(s);
    }
    // The turning card shows each side as a picture drawn once at the size it
    // has on the device, so a frame only maps two pictures instead of drawing
    // the scaled front picture, the frame art and the texts again.
    const double device = s * std::max(gameObj->upscaleAmount, 0.01);
    auto face = [&](const std::shared_ptr<Clip>& side) -> std::shared_ptr<DisplayObject> {
        if (!side) return nullptr;
        const int pw = std::max(1, int(std::ceil(CARD_WIDTH * device)));
        const int ph = std::max(1, int(std::ceil(CARD_HEIGHT * device)));
        auto picture = std::make_shared<PixelBuffer>(pw, ph, true, 0);
        // The card art has its origin at the top middle, so it is moved right by half a width to
        // fall inside the picture.
        picture->draw(*side, Matrix(device, 0, 0, device, CARD_WIDTH / 2 * device, 0), {}, true);
        auto bitmap = std::make_shared<Bitmap>(picture, true);
        // Undoes the device scaling, so the picture takes up the size s gives it in design units
        // while keeping its finer pixels.
        bitmap->setScaleX(s / device);
        bitmap->setScaleY(s / device);
        // Puts the middle of the picture back on the view's origin, so the card turns about its
        // own centre line.
        bitmap->setX(-CARD_WIDTH / 2 * s);
        auto holder = std::make_shared<Container>();
        holder->addChild(bitmap);
        return holder;
    };
    if (frontView) frontView->setContent(face(previewClip));
    if (backView) backView->setContent(face(previewClipBack));
}

// Draws a string of bits as black cells on grey, starting at the bottom right, filling each column
// upwards and then moving left. With 10 bits, 4 rows and cells of 5 by 5 there are 3 columns, so
// the strip is 15 by 20, and bit 5 lands at (5, 10). `rows` must be above zero because it divides.
std::shared_ptr<PixelBuffer> TrovecardPreviewScreen::createBinaryCode(const std::string& bits, int cellWidth,
                                                                       int cellHeight, int maxColumns, int rows) {
    const int n = static_cast<int>(bits.size());
    // Rounds up to whole columns. An empty string still gives one grey column, so the strip has a
    // width.
    const int columns = std::min(maxColumns, std::max(1, (n + rows - 1) / rows));
    const int width = cellWidth * columns, height = cellHeight * rows;
    auto strip = std::make_shared<PixelBuffer>(width, height, false, STRIP_GREY);
    // Bits that do not fit into the allowed columns are left out.
    const int shown = std::min(n, columns * rows);
    for (int i = 0; i < shown; ++i) {
        if (bits[i] == '0') continue;
        const int k = i / rows, r = i % rows;
        const double x = width - cellWidth - cellWidth * k;
        const double y = height - cellHeight - cellHeight * r;
        strip->fillRect({x, y, double(cellWidth), double(cellHeight)}, STRIP_BLACK);
    }
    return strip;
}

// Draws the front at full size with the code strip in place of the readable PIN. The live badge is
// altered for the drawing and put back afterwards.
void TrovecardPreviewScreen::createShareablePhoto() {
    if (shareBMP || !previewClip) return;
    auto pin = trovecardBadge ? trovecardBadge->getChildByName("pin_txt") : nullptr;
    auto bg = trovecardBadge ? trovecardBadge->getChildByName("bg") : nullptr;
    try {
        // Opaque white, so the cleared corners of the card come out white in the saved picture.
        auto picture = std::make_shared<PixelBuffer>(int(CARD_WIDTH), int(CARD_HEIGHT), false, 0xFFFFFFFF);
        if (pin) pin->setVisible(false);
        std::string bits;
        if (gameObj->taviManager) bits = gameObj->taviManager->generateBinaryString(workerID, managers::TaviManager::getPINForID(workerID));
        auto strip = createBinaryCode(bits);
        if (bg) bg->setWidth(strip->width() + 10);
        picture->draw(*previewClip, Matrix(1, 0, 0, 1, CARD_WIDTH / 2, 0), {}, true);
        // Copied after the card is drawn, so it lies on top. Its right edge stays at 708 whatever
        // its width: a strip 100 wide starts at 608.
        picture->copyPixels(*strip, strip->rect(), {708.0 - strip->width(), 956});
        strip->dispose();
        // Assigned only when the whole picture is done, so a failure leaves it null and the next
        // request starts afresh.
        shareBMP = picture;
    } catch (const std::exception& e) {
        Tracer::log("Could not create sharable photo: ", e.what());
    }
    // Outside the try block, so the badge gets its width and PIN back after a failure too;
    // sizePreview() draws the same badge for the turning card.
    if (bg) bg->setWidth(pinBgSize);
    if (pin) pin->setVisible(true);
}

// The back carries no badge, so it can be drawn as it stands.
void TrovecardPreviewScreen::createShareableBackPhoto() {
    if (shareBackBMP || !previewClipBack) return;
    try {
        auto picture = std::make_shared<PixelBuffer>(int(CARD_WIDTH), int(CARD_HEIGHT), false, 0xFFFFFFFF);
        picture->draw(*previewClipBack, Matrix(1, 0, 0, 1, CARD_WIDTH / 2, 0), {}, true);
        shareBackBMP = picture;
    } catch (const std::exception& e) {
        Tracer::log("Could not create sharable photo: ", e.what());
    }
}

// ---------------------------------------------------------------------------

void TrovecardPreviewScreen::destroy() {
    // The hub pointer serves as the mark for a finished teardown, which makes a second call do
    // nothing. It is cleared last because the steps below need it to take the listeners off.
    if (!gameObj) return;
    subscribeBus(false);
    // Also covers leaving before the background notice has come: the hidden editor goes with its
    // listeners.
    createPreview(false);
    subscribeCard(false);
    subscribeButtons(false);
    // The preview may be closed in the middle of a drag, when this listener is still on the hub.
    gameObj->removeEventListener(PointerEvent::POINTER_MOVE, this, &TrovecardPreviewScreen::onPointerMove);
    // The pixel memory is freed explicitly rather than left to the last reference, since the
    // bitmaps still share these buffers.
    for (auto* picture : {&shareBMP, &shareBackBMP, &previewBMP}) {
        if (*picture) (*picture)->dispose();
        picture->reset();
    }
    if (auto box = holder()) box->removeChildren();
    if (trovecardBadge && trovecardBadge->parent()) trovecardBadge->parent()->removeChild(trovecardBadge.get());
    frontView.reset();
    backView.reset();
    previewBitmap.reset();
    previewClip.reset();
    previewClipBack.reset();
    trovecardBadge.reset();
    trovecardData.reset();
    // The clip goes after the rest, because holder(), tinter() and hud() find their parts through
    // it.
    if (clip) {
        clip->removeListenersOf(this);
        if (tickSubscribed) clip->removeEventListener(Event::ENTER_FRAME, tickId);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
