/*
 * Shows the picture of one stored scene above a bar of buttons, from which the scene can be
 * edited, saved as a photo, shared, copied or deleted. Setup places the bar, starts loading the
 * picture and listens to the API helper, whose events report banner size, screen size and the
 * outcome of saving a photo. Leaving takes two stages: a button stores a mode and starts a
 * transition, and the transition's callback opens the screen for that mode. If that screen does
 * not open, this one takes input again. Teardown sets the game pointer to null, which later
 * callbacks check before they act.
 */
#include "customerGame/screens/ScenePreviewScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/geom/Matrix.h"
#include "runtime/io/FileLoader.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::PixelBuffer;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {
constexpr double DOTS_WRAP_X = -20;
constexpr double DOTS_PERIOD = 8;
constexpr int NOTICE_LONG_FRAME = 2;
constexpr int NOTICE_SHORT_FRAME = 15;

// Gives null for a null node as well as for one that is not a container, so one test by the caller
// covers both.
std::shared_ptr<Container> containerOf(const std::shared_ptr<DisplayObject>& node) {
    return std::dynamic_pointer_cast<Container>(node);
}
}  // namespace

ScenePreviewScreen::ScenePreviewScreen(core::GameModule* gameObj, double sceneID, bool showCopyMessage)
    : gameObj(gameObj), sceneID(sceneID), showCopyMessage(showCopyMessage) {
    // No shared pointer owns the object while its constructor runs, so weak_from_this() would
    // still be empty here. That is why the picture callbacks in setupScreen capture this directly.
    setUpOrRelease(*this, [this] { setupScreen(); });
}

void ScenePreviewScreen::setupScreen() {
    auto& g = *gameObj;
    clip = ClipUtility::getNewMovieClip("scenePreviewMC");
    if (g.gameStage) g.gameStage->addChild(clip);
    // Starts from the banner height the game already knows, so the first layout leaves room before
    // any dimension event arrives.
    lastAdHeight = g.adAreaHeight;

    bindButtons(true);
    layoutBar();
    clip->addEventListener(Event::ENTER_FRAME, this, &ScenePreviewScreen::updateScreen);

    // The clip reaches neither its callbacks nor this screen once destroyed,
    // and destroy() and the destructor both destroy it first.
    const double w = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    const std::string folder = g.gameData ? g.gameData->pathToSceneImages : "scenes/";
    previewClip = models::ExternalClip::create(
        folder + ValueText::of(sceneID), containerOf(clip->getChildByName("holder")), g.OFFSCREEN_LEFT, 0, true, w, w,
        true, "png", false, false, 1, false, false, [this] { sizePreview(); }, true, [this] { failedToLoadPreview(); });
    // A callback that ran inside create() would have found previewClip still null and placed
    // nothing, so the layout is done once more now that the member is set.
    sizePreview();

    listenBus(true);

    // A missing record is treated like an empty title: the field on the bar stays blank, while the
    // photo and share calls get DEFAULT_TITLE.
    const auto record = g.sceneManager ? g.sceneManager->getDataForID(sceneID) : std::nullopt;
    const std::string title = record ? record->text("sceneTitle") : std::string();
    if (auto field = std::dynamic_pointer_cast<TextField>(hudChild("name_txt"))) {
        if (!title.empty()) {
            StringUtility::resizeTextToFit(*field, title);
        } else {
            field->setText("");
        }
    }
    previewTitle = title.empty() ? DEFAULT_TITLE : title;

    g.showBannerPlaceholder();
    if (g.apiHelper) g.apiHelper->refreshBannerAd();
    if (showCopyMessage) showMessage(NOTICE_COPIED, true);
}

// The game module destroys its screens through destroy(); a screen dropped
// without it stops its picture load and takes its art down.
ScenePreviewScreen::~ScenePreviewScreen() {
    // The picture goes first because its callbacks hold a plain pointer to this screen. After
    // destroy() both members are null and nothing is left to do here.
    if (previewClip) previewClip->destroy();
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

std::shared_ptr<Container> ScenePreviewScreen::hud() const {
    return clip ? containerOf(clip->getChildByName("hud")) : nullptr;
}

std::shared_ptr<DisplayObject> ScenePreviewScreen::hudChild(const char* name) const {
    auto bar = hud();
    return bar ? bar->getChildByName(name) : nullptr;
}

// Adding and removing walk the same table, so a button added here is also released on teardown.
// Buttons are looked up through clip, which must therefore still exist when this is called with
// false; a name the art lacks is skipped.
void ScenePreviewScreen::bindButtons(bool on) {
    const std::pair<const char*, Handler> buttons[] = {
        {"edit_btn", &ScenePreviewScreen::clickEdit},   {"photo_btn", &ScenePreviewScreen::clickPhoto},
        {"share_btn", &ScenePreviewScreen::clickShare}, {"copy_btn", &ScenePreviewScreen::clickCopy},
        {"back_btn", &ScenePreviewScreen::clickBack},   {"trash_btn", &ScenePreviewScreen::clickTrash},
    };
    for (const auto& [name, handler] : buttons) {
        auto button = hudChild(name);
        if (!button) continue;
        button->setEventListener(on, PointerEvent::POINTER_DOWN, this, handler);
    }
}

// The bus is reached through gameObj, so destroy() must call this before it clears that pointer.
// Without an API helper nothing is bound.
void ScenePreviewScreen::listenBus(bool on) {
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    if (!bus) return;
    using events::SaveImageEvent;
    bus->setEventListener(on, events::AdDimensionEvent::DIMENSIONS, this, &ScenePreviewScreen::onAdDimensions);
    bus->setEventListener(on, "screenResized", this, &ScenePreviewScreen::onScreenResized);
    bus->setEventListener(on, SaveImageEvent::SUCCESS, this, &ScenePreviewScreen::onSaveImageSuccess);
    bus->setEventListener(on, SaveImageEvent::ERROR, this, &ScenePreviewScreen::onSaveImageError);
    bus->setEventListener(on, SaveImageEvent::DENIED, this, &ScenePreviewScreen::onSaveImageDenied);
}

// Sets positions from the visible edges alone and adds nothing to earlier values, so it can be
// repeated after each resize.
void ScenePreviewScreen::layoutBar() {
    const auto& g = *gameObj;
    if (auto bar = hud()) bar->setY(std::ceil(g.OFFSCREEN_BOTTOM - hudHeight - g.screenPaddingBottom));
    const std::pair<const char*, double> places[] = {
        {"back_btn", g.OFFSCREEN_LEFT},          {"back_icon", g.OFFSCREEN_LEFT + 32},
        {"back_line", g.OFFSCREEN_LEFT + 64.5},  {"trash_btn", g.OFFSCREEN_RIGHT - 67},
        {"trash_icon", g.OFFSCREEN_RIGHT - 51},  {"trash_line", g.OFFSCREEN_RIGHT - 69.5},
    };
    for (const auto& [name, x] : places) {
        if (auto item = hudChild(name)) item->setX(x);
    }
    if (auto field = hudChild("name_txt")) {
        // The title fills the space between the two dividing lines, with 5 units of air on the
        // left. With edges at 0 and 400 it starts at 69.5 and is 400 - 69.5 - 69.5 = 261 wide. On
        // a very narrow screen the width stops at 0 instead of turning negative.
        const double left = g.OFFSCREEN_LEFT + 64.5 + 5;
        field->setX(left);
        field->setWidth(std::max(0.0, g.OFFSCREEN_RIGHT - 69.5 - left));
    }
}

// Wraps a method for a popup that may be answered after this screen has gone. The weak pointer
// covers a screen already freed, and the gameObj test covers one that is destroyed but still held
// by someone.
std::function<void()> ScenePreviewScreen::later(void (ScenePreviewScreen::*method)()) {
    auto self = weak_from_this();
    return [self, method] {
        if (auto screen = self.lock(); screen && screen->gameObj) ((*screen).*method)();
    };
}

void ScenePreviewScreen::playSound(const char* name) {
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playCachedSound(name);
}

// Returns the pixels only when the load has finished and the buffer has not been disposed of,
// otherwise null. Photo and copy both depend on it, so neither works before the picture is there.
std::shared_ptr<PixelBuffer> ScenePreviewScreen::loadedPicture() const {
    if (!previewClip || !previewClip->isLoaded || !previewClip->loader) return nullptr;
    auto bitmap = previewClip->loader->bitmap();
    auto pixels = bitmap ? bitmap->bitmapData() : nullptr;
    return pixels && !pixels->disposed() ? pixels : nullptr;
}

// ---------------------------------------------------------------------------
// picture

void ScenePreviewScreen::sizePreview() {
    // Fits a square into the space between the banner and the bar. If the space is 400 wide and
    // 600 high, the side is 400 and y moves down by 100 to centre it; if it is 400 by 300, the
    // side is 300 and x moves right by 50. It runs after loading, failure, resize and banner
    // changes, and skips whichever of the two clips is absent.
    if (!gameObj) return;
    const auto& g = *gameObj;
    const double w = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    const double top = g.OFFSCREEN_TOP + lastAdHeight + g.screenPaddingTop;
    const double h = g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - hudHeight - lastAdHeight - g.screenPaddingBottom -
                     g.screenPaddingTop;
    const double side = h >= w ? w : h;
    const double x = h >= w ? g.OFFSCREEN_LEFT : g.OFFSCREEN_LEFT + (w - h) / 2;
    const double y = h >= w ? top + (h - w) / 2 : top;

    if (previewClip && previewClip->isLoaded) {
        // Scale from the picture's own size, so a report that gives room back
        // grows it again.
        const auto bounds = previewClip->localBounds();
        // The longer side is fitted and both axes get the same factor, so a picture that is not
        // square keeps its shape and stays within the square.
        const double own = std::max(bounds.width, bounds.height);
        if (own > 0) {
            previewClip->setScaleX(side / own);
            previewClip->setScaleY(side / own);
        }
        previewClip->setX(x);
        previewClip->setY(y);
    }
    if (previewFailClip) {
        if (h >= w) {
            previewFailClip->setScaleX(1);
            previewFailClip->setScaleY(1);
            previewFailClip->setX(0);
            previewFailClip->setY(y);
        } else {
            const auto bounds = previewFailClip->localBounds();
            // Measured from the clip's origin to its far edge, since scaling works from the
            // origin: content that starts at 20 and is 380 wide counts as 400, and with h 300 the
            // scale is 0.75.
            const double own = std::max(bounds.x + bounds.width, bounds.y + bounds.height);
            const double s = own > 0 ? h / own : 1;
            previewFailClip->setScaleX(s);
            previewFailClip->setScaleY(s);
            previewFailClip->setX(x);
            previewFailClip->setY(y);
        }
    }
}

void ScenePreviewScreen::failedToLoadPreview() {
    if (!gameObj || !clip) return;
    try {
        auto holder = containerOf(clip->getChildByName("holder"));
        if (!holder) throw std::runtime_error("the screen has no picture holder");
        // The error art is kept in a member because sizePreview places it now and again after
        // later layout changes. If anything here throws, the member is cleared and the screen goes
        // on without it.
        previewFailClip = ClipUtility::getNewMovieClip("image_load_error", false, false);
        holder->addChild(previewFailClip);
        sizePreview();
    } catch (const std::exception& e) {
        Tracer::error("Error showing the missing picture: " + std::string(e.what()));
        previewFailClip.reset();
    }
}

// Builds the picture once and keeps it for later photo and share clicks. A failure is only logged
// and leaves shareBMP null, so the next click tries again.
void ScenePreviewScreen::createShareablePhoto() {
    if (shareBMP) return;
    try {
        auto picture = loadedPicture();
        if (!picture) throw std::runtime_error("the scene picture has not loaded");
        // The buffer is higher than the picture is wide to make room for a strip underneath. With
        // the fallback sizes the picture fills rows 0 to 1023 and the watermark gets the 56 rows
        // from 1024 on.
        const int width = gameObj && gameObj->gameData ? int(gameObj->gameData->sceneImageSize) : 1024;
        const int height = gameObj && gameObj->gameData ? int(gameObj->gameData->sceneImageWatermarkHeight) : 1080;
        auto made = std::make_shared<PixelBuffer>(width, height, false, 0xFFFFFFFF);
        made->copyPixels(*picture, picture->rect(), {0, 0});
        auto watermark = ClipUtility::getNewMovieClip("image_watermark", false, false);
        runtime::geom::Matrix below;
        // Moving down by the width is right because the scene picture is square, so its width is
        // also the row where it ends.
        below.translate(0, width);
        made->draw(*watermark, below, {}, true);
        // Stored only after every step has worked, so a half-drawn picture is never kept for
        // reuse.
        shareBMP = std::move(made);
    } catch (const std::exception& e) {
        Tracer::error("Could not create sharable photo: " + std::string(e.what()));
    }
}

// ---------------------------------------------------------------------------
// buttons

void ScenePreviewScreen::leave(const std::string& mode, bool checkForAds) {
    // The mode is set before the transition starts. It tells closeScreen where to go, and while it
    // is not "none" the edit, back, delete and copy paths refuse to start a second exit. The
    // callback holds a weak pointer, since the screen may be gone before the transition calls it.
    clickedWhichMode = mode;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeScreen();
    }, checkForAds);
}

void ScenePreviewScreen::clickEdit(Event&) {
    if (!gameObj || clickedWhichMode != "none") return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    leave("edit", false);
}

void ScenePreviewScreen::clickPhoto(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    createShareablePhoto();
    // The user hears of the outcome through the onSaveImage handlers, not from this call.
    if (gameObj->apiHelper) gameObj->apiHelper->saveToCameraRoll(shareBMP, previewTitle);
}

void ScenePreviewScreen::clickShare(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    createShareablePhoto();
    if (!shareBMP) return;
    try {
        const auto& g = *gameObj;
        auto button = hudChild("share_btn");
        auto bar = hud();
        if (!button || !bar) throw std::runtime_error("the bar has no share button");
        // The share call gets the middle of the button's top edge, measured from the visible
        // corner and scaled up. With the left edge at -20, a button at x 100 that is 40 wide, bar
        // and clip at 0 and an upscale of 2, x is (120 + 20) * 2 = 280.
        const double x = std::round((button->x() + button->width() / 2 + bar->x() + clip->x() - g.OFFSCREEN_LEFT) *
                                    g.upscaleAmount);
        const double y = std::round((button->y() + bar->y() + clip->y() - g.OFFSCREEN_TOP) * g.upscaleAmount);
        if (g.apiHelper) g.apiHelper->shareImage(shareBMP, previewTitle, x, y);
    } catch (const std::exception& e) {
        Tracer::error("Error sharing: " + std::string(e.what()));
        playSound("boing.wav");
    }
}

void ScenePreviewScreen::clickCopy(Event&) {
    if (!gameObj) return;
    playSound("talkbubble.wav");
    // Nothing is copied yet; the work waits for the answer to the popup, and confirmCopyScene
    // checks the state again because the screen may have begun to leave meanwhile.
    gameObj->showPopupScreen(MESSAGE_COPY, later(&ScenePreviewScreen::confirmCopyScene));
}

void ScenePreviewScreen::clickBack(Event&) {
    if (!gameObj || clickedWhichMode != "none") return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    leave("back", true);
}

void ScenePreviewScreen::clickTrash(Event&) {
    if (!gameObj) return;
    playSound("talkbubble.wav");
    gameObj->showPopupScreen(MESSAGE_DELETE, later(&ScenePreviewScreen::confirmDeleteScene));
}

void ScenePreviewScreen::confirmDeleteScene() {
    if (!gameObj || clickedWhichMode != "none") return;
    // The picture is released before the scene is deleted, so this screen is no longer loading or
    // showing it when the store removes the scene.
    if (previewClip) previewClip->destroy();
    previewClip.reset();
    if (gameObj->sceneManager) gameObj->sceneManager->deleteScene(sceneID);
    leave("delete", false);
}

void ScenePreviewScreen::confirmCopyScene() {
    if (!gameObj || clickedWhichMode != "none") return;
    auto* store = gameObj->sceneManager.get();
    try {
        if (!store) throw std::runtime_error("no scene store");
        auto record = store->getDataForID(sceneID);
        if (!record) throw std::runtime_error("no scene " + ValueText::of(sceneID));
        // The copy must not keep the original's ID. It goes to the store with -1, and the ID it
        // has after saving is read back from the same record below.
        record->set("sceneID", -1.0);
        record->set("sceneTitle", managers::SceneManager::copyTitle(record->text("sceneTitle")));
        // The copy is saved from the pixels already in memory, so copying fails with a notice if
        // the preview has not loaded.
        auto picture = loadedPicture();
        if (!picture) throw std::runtime_error("the scene picture has not loaded");
        if (!gameObj->gameData) throw std::runtime_error("no game data");
        auto thumb = gameObj->gameData->createSceneThumb(picture);
        // The result is held in a variable so that the thumbnail is disposed of whether or not the
        // save worked.
        const bool written = store->saveScene(*record, picture, thumb);
        thumb->dispose();
        if (!written) {
            // Nothing of the copy was kept, and the store has told why.
            Tracer::error("Error copying scene: the copy could not be saved");
            return;
        }
        // closeScreen uses this ID to open the preview of the copy.
        copiedSceneID = record->number("sceneID");
    } catch (const std::exception& e) {
        Tracer::error("Error copying scene: " + std::string(e.what()));
        showMessage(NOTICE_COPY_FAILED);
        return;
    }
    leave("copy", false);
}

void ScenePreviewScreen::onChooseOpenSettings() {
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->showAppSettings();
}

// ---------------------------------------------------------------------------
// leaving

void ScenePreviewScreen::closeScreen() {
    if (!gameObj) return;
    // Opening the next screen can destroy this one and clear gameObj while this method is still
    // running. The shared pointer keeps the object alive, and the local pointer keeps the game
    // reachable.
    auto keepAlive = shared_from_this();
    auto* game = gameObj;
    bool arrived = false;
    if (clickedWhichMode == "edit") {
        const auto record = game->sceneManager ? game->sceneManager->getDataForID(sceneID) : std::nullopt;
        arrived = game->showSceneEditorScreen(record ? &*record : nullptr);
    } else if (clickedWhichMode == "delete") {
        arrived = game->showSceneSelectScreen();
    } else if (clickedWhichMode == "back") {
        arrived = game->showSceneSelectScreen(sceneID);
    } else if (clickedWhichMode == "copy") {
        // The new preview replaces this one, which is gone by now: a copy
        // that cannot be shown leads back to this scene's preview, then to
        // the list.
        const double original = sceneID;
        if (!game->showScenePreviewScreen(copiedSceneID, true) && !game->showScenePreviewScreen(original)) {
            game->showSceneSelectScreen(original);
        }
        // There is nothing left to remove or reopen at this point, so the shared ending below is
        // skipped.
        return;
    }
    if (!arrived) {
        // The preview stays, open to input again (the game module told the user).
        clickedWhichMode = "none";
        takePressesAgain(clip.get());
        return;
    }
    // Removed only once the next screen is up, so a failed change still has this one to fall back
    // on.
    game->removeScenePreviewScreen();
}

// ---------------------------------------------------------------------------
// bus

void ScenePreviewScreen::onAdDimensions(events::AdDimensionEvent& event) {
    if (!gameObj) return;
    auto& g = *gameObj;
    try {
        // The height is worked out before anything is stored, so if this throws, the old values
        // and layout stay. The result is also kept in the game module, where setupScreen of a
        // later preview picks it up.
        const double h = g.adHeightInUnits(event);
        lastAdHeight = h;
        g.adAreaHeight = h;
        g.updateBannerPlaceholder(h);
        sizePreview();
    } catch (const std::exception& e) {
        Tracer::error("Error updating ad dimensions: " + std::string(e.what()));
    }
}

// After a resize: the bar against the visible bottom and edges, the picture
// in the new free area.
void ScenePreviewScreen::onScreenResized(Event&) {
    if (!gameObj || !clip) return;
    layoutBar();
    sizePreview();
}

void ScenePreviewScreen::onSaveImageSuccess(events::SaveImageEvent&) {
    playSound("takephoto.wav");
    showMessage(NOTICE_SAVED);
}

void ScenePreviewScreen::onSaveImageError(events::SaveImageEvent&) {
    playSound("boing.wav");
    showMessage(NOTICE_SAVE_FAILED);
}

void ScenePreviewScreen::onSaveImageDenied(events::SaveImageEvent&) {
    playSound("boing.wav");
    showMessage(NOTICE_DENIED);
    // The first refusal shows just the notice. From the second one on, a popup also offers the way
    // to the app settings. The count belongs to this screen object, so a new preview starts again
    // from zero.
    ++numTimesDenied;
    if (numTimesDenied > 1 && gameObj) {
        gameObj->showPopupScreen(MESSAGE_SETTINGS, later(&ScenePreviewScreen::onChooseOpenSettings), nullptr, true);
    }
}

// ---------------------------------------------------------------------------

void ScenePreviewScreen::updateScreen(Event&) {
    if (auto dots = hudChild("dots")) {
        // Moves one unit per frame and jumps back by one period on reaching -20, so x goes -22,
        // -21, -28, -27 and so on. If the dots repeat every 8 units, the jump cannot be seen and
        // the row seems to run on without end.
        dots->setX(dots->x() + 1);
        if (dots->x() >= DOTS_WRAP_X) dots->setX(dots->x() - DOTS_PERIOD);
    }
}

void ScenePreviewScreen::showMessage(const std::string& text, bool fromStart) {
    auto notice = std::dynamic_pointer_cast<Clip>(hudChild("messageclip"));
    if (!notice) return;
    auto inside = containerOf(notice->getChildByName("inside"));
    // A missing text field does not stop the notice from playing; only a missing notice clip does.
    if (auto field = inside ? std::dynamic_pointer_cast<TextField>(inside->getChildByName("name_txt")) : nullptr) {
        field->setText(text);
    }
    notice->gotoAndPlay(fromStart ? NOTICE_LONG_FRAME : NOTICE_SHORT_FRAME);
}

void ScenePreviewScreen::destroy() {
    // The order matters: the bus is reached through gameObj and the buttons through clip, so both
    // are unbound before those members are cleared. A second call finds the members null and
    // changes nothing.
    listenBus(false);
    if (shareBMP) shareBMP.reset();  // the platform helper holds its own reference while it needs one
    if (previewClip) previewClip->destroy();
    previewClip.reset();
    if (previewFailClip && previewFailClip->parent()) previewFailClip->parent()->removeChild(previewFailClip.get());
    previewFailClip.reset();
    if (clip) {
        bindButtons(false);
        clip->removeEventListener(Event::ENTER_FRAME, this, &ScenePreviewScreen::updateScreen);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    clip.reset();
    // Cleared last, as the steps above need it. From here on the handlers, and callbacks made by
    // later(), see null and return without acting.
    gameObj = nullptr;
}

}  // namespace customerGame::screens
