/*
 * Builds the running game inside a stage and owns its services, layers, screens and shared layout
 * figures. initGame() lays out once, creates the services, adds the layers, loads the saved data
 * and then shows the title screen under an opening cover. handleResize() turns the stage's pixel
 * size into a scale, offsets and the OFFSCREEN edges in frame units, from which the message bar,
 * banner strip and navigation cover are placed. Screens go through paired show and remove methods
 * over held pointers. Stage activate and deactivate events switch sound, frame rate and quality.
 */
#include "customerGame/core/GameModule.h"

#include <algorithm>
#include <cmath>

#include "art/ArtLibrary.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/screens/CharacterEditorScreen.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/screens/GameTransition.h"

#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/PopupWindow.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/screens/SaveWarningPopup.h"
#include "customerGame/screens/ScenePreviewScreen.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "customerGame/screens/SettingsScreen.h"
#include "customerGame/screens/SplashScreen.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "customerGame/screens/TrovecardPreviewScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/geom/FrameFit.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/AdOffsetEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::events::Event;
using runtime::geom::FrameFit;
using runtime::loop::DebugConsole;
using runtime::render::Quality;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::core {

namespace {
std::string text(double value) { return ValueText::of(value); }
}  // namespace

GameModule::GameModule() { utils::TableArt::install(); }

GameModule::~GameModule() {
    // The timer's callback captures a plain `this`, so it must not outlive the module.
    if (noticeTimer) stopTimer(noticeTimer);
    // Screens first: their destroy() still reaches the bus and the stores,
    // which go with the members below.
    removeTransitionScreen();
    removePopupWindow();
    removePopupScreen();
    removeSettingsScreen();
    removeSaveWarningPopup();
    removeTrovecardTextEditorScreen();
    removeTrovecardEditorScreen();
    removeTrovecardPreviewScreen();
    removeSceneEditorScreen();
    removeScenePreviewScreen();
    removeSceneSelectScreen();
    removeCharacterEditorScreen();
    removeCharacterSelectScreen();
    removeSplashScreen();
    // Uses the stage remembered in initGame(), because stage() may already be null once the module
    // has been taken off it.
    if (auto onStage = subscribedStage.lock()) onStage->removeListenersOf(this);
    if (apiHelper) apiHelper->removeListenersOf(this);
}

// ---------------------------------------------------------------------------
// start-up and life cycle

void GameModule::initGame(void*) {
    // 1. Quality, alignment and scaling (the stage is top-left aligned and
    //    unscaled by construction).
    setDisplayQuality(Quality::Medium);
    // handleAppActivate() goes back to this value after a pause.
    defaultQuality = Quality::Medium;

    // 2. Touch support.
    isMultiTouch = platformSupportsTouch;
    DebugConsole::write(isMultiTouch ? "Supports Touch Events" : "Does NOT support Touch Events");

    // 3. Portrait aspect: a desktop window has no orientation to request.

    // 4. The root container.
    resizerClip = std::make_shared<Container>();
    resizerClip->setMouseEnabled(false);
    addChild(resizerClip);
    // Every pointer release comes here, so a drag ends wherever it is let go.
    if (auto* router = runtime::events::PointerRouter::current()) {
        if (auto self = sharedFromThis()) router->setCaptureNode(self);
    }

    // 5. First layout, and every resize from now on.
    if (auto* onStage = stage()) {
        onStage->addEventListener(Event::RESIZE, this, &GameModule::onStageResize);
        // Held weakly: the module needs the stage again for its later listeners and in the
        // destructor, but must not keep it alive.
        subscribedStage = onStage->sharedFromThis();
    }
    // This first layout runs before the services, the border and the saved settings exist. That is
    // why handleResize() and its helpers check userData, apiHelper and blackBorder for null; the
    // navigation offset counts as off here.
    handleResize();

    // 6. Activate and deactivate notices.
    if (auto onStage = subscribedStage.lock()) {
        onStage->addEventListener(Event::ACTIVATE, this, &GameModule::onActivate);
        onStage->addEventListener(Event::DEACTIVATE, this, &GameModule::onDeactivate);
    }

    // 7. Logging.
    setupLogging();

    // 8. Services, in this order.
    userData = std::make_shared<data::UserData>(this, saveDatabase);
    clothingData = std::make_shared<data::ClothingData>(this);
    gameData = std::make_shared<data::GameData>(this);
    taviManager = std::make_shared<managers::TaviManager>(this);
    sceneManager = std::make_shared<managers::SceneManager>(this, storageDirectory);
    // Every screen loads packaged and stored pictures from these two folders.
    models::ExternalClip::setRoots(assetsDirectory, storageDirectory);
    trovecardManager = std::make_shared<managers::TrovecardManager>(this);
    bookmarkManager = std::make_shared<managers::BookmarkManager>(this);
    soundManager = std::make_shared<managers::SoundManager>(this);
    apiHelper = std::make_shared<utils::APIHelper>(this);

    // 9. Platform services.
    apiHelper->initAPI();
    apiHelper->initExtensions();
    apiHelper->addEventListener(events::AdOffsetEvent::OFFSET, this, &GameModule::adjustTopPadding);

    // 10.
    Tracer::info("Init Game");

    // 11. Layers.
    gameStage = std::make_shared<Container>();
    gameStage->setMouseEnabled(false);
    // The order of the addChild calls is the stacking order: screens at the bottom, the overlay
    // with covers and popup windows above them, and the border on top. Keeping the overlay apart
    // also lets showPopupWindow() hide gameStage without hiding the window itself.
    resizerClip->addChild(gameStage);
    gameOverlay = std::make_shared<Container>();
    gameOverlay->setMouseEnabled(false);
    resizerClip->addChild(gameOverlay);
    blackBorder = ClipUtility::getNewMovieClip("border_overlay", false, false);
    resizerClip->addChild(blackBorder);
    // Parked out of sight until a later handleResize() finds the navigation offset switched on and
    // gives the cover its height and place.
    if (auto navcover = blackBorder->getChildByName("navcover")) {
        navcover->setVisible(false);
        navcover->setY(OFFSCREEN_BOTTOM);
    }

    // 12. Saved data. Temporary files of picture writes that never finished
    // (a run that was stopped while saving) go first.
    if (storageDirectory) {
        const int removed = storageDirectory->removeUnfinishedWrites(std::filesystem::file_time_type::clock::now());
        if (removed > 0) Tracer::info("Removed " + std::to_string(removed) + " unfinished picture writes");
    }
    // Must come before the consent call below, which passes on two flags held by userData.
    userData->loadData();

    // 13. Saved consent answers.
    apiHelper->setAdConsent(userData->hasConfirmedAdsPolicy, userData->hasShownAdsPolicy, false);

    // 14. The cover starts closed and opens.
    showTransitionScreen(gameOverlay, true);

    // 15. The title screen under the opening cover.
    showSplashScreen();
}

void GameModule::setupLogging() {
    Tracer::setLevel(Tracer::ALL);
    Tracer::setPrefixFunction(&GameModule::getLoggingPrefix);
}

std::string GameModule::getLoggingPrefix() { return ""; }

void GameModule::onStageResize(Event& event) { handleResize(&event); }
void GameModule::onActivate(Event& event) { handleAppActivate(&event); }
void GameModule::onDeactivate(Event& event) { handleAppDeactivate(&event); }

// Quiets the game while it is in the background. The sound and the broadcast each have their own
// try block, so a failure in one does not keep the other, or the quality change after them, from
// happening.
void GameModule::handleAppDeactivate(const Event*) {
    DebugConsole::write("App Deactivate!");
    if (auto* onStage = stage()) onStage->setFrameRate(0);
    try {
        if (soundManager) soundManager->appDeactivated();
    } catch (...) {
    }
    try {
        if (apiHelper) apiHelper->broadcastEvent("appPause");
    } catch (...) {
    }
    // Picks a quality that differs from the present one: Medium or Low becomes High, and High
    // becomes Low. handleAppActivate() later restores defaultQuality, so the value chosen here
    // does not need to be remembered.
    setDisplayQuality(displayQuality() != Quality::High ? Quality::High : Quality::Low);
}

void GameModule::handleAppActivate(const Event*) {
    DebugConsole::write("App Activate!");
    if (auto* onStage = stage()) onStage->setFrameRate(30);
    try {
        if (soundManager) soundManager->appActivated();
    } catch (...) {
    }
    try {
        if (apiHelper) apiHelper->broadcastEvent("appResume");
    } catch (...) {
    }
    setDisplayQuality(defaultQuality);
}

// The stage's own setting wins while there is one; without a stage the last value given to
// setDisplayQuality() is reported.
Quality GameModule::displayQuality() const {
    if (auto* onStage = stage()) return onStage->quality();
    return ownQuality;
}

void GameModule::setDisplayQuality(Quality quality) {
    ownQuality = quality;
    if (auto* onStage = stage()) onStage->setQuality(quality);
}

// Returns 0 when no event loop is current, and the task is then dropped without being run. The
// callers treat 0 as "no timer", as the checks on noticeTimer do.
GameModule::TimerId GameModule::startTimer(double delayMs, Callback task) {
    auto* loop = runtime::loop::EventLoop::current();
    return loop ? loop->setTimeout(delayMs, std::move(task)) : 0;
}

void GameModule::stopTimer(TimerId id) {
    if (auto* loop = runtime::loop::EventLoop::current()) loop->clearTimer(id);
}

// ---------------------------------------------------------------------------
// layout

void GameModule::handleResize(const runtime::events::Event*, double width, double height) {
    // The steps below depend on their order: scale and offsets first, then the edges and their
    // limits, then the navigation bar's share, then the paddings, and last the pieces that are
    // placed from all of these.
    double w = 0;
    double h = 0;
    // A size passed in is used only when both sides are above -1, so 0 counts as given; otherwise
    // the stage is measured.
    if (width > -1 && height > -1) {
        w = width;
        h = height;
    } else {
        const auto size = stagePixelSize();
        w = size.first;
        h = size.second;
    }
    // The window is the screen as it stands: the frame takes the largest
    // scale at which both of its sides fit and is centred, so a landscape or
    // short desktop window shows the whole frame with margins beside it. A
    // phone or tablet held upright lays out as it always has (its width
    // sets the scale, or its height on a screen squatter than the frame).
    const FrameFit fit = FrameFit::of(w, h, originalScreenWidth, originalScreenHeight);
    // True when the height is what limits the scale. For a frame of 320 x 480, say, a 960 x 960
    // window would allow 3 by width but only 2 by height, so 2 is used and margins appear left and
    // right.
    if (fit.scale < w / originalScreenWidth) {
        Tracer::log("[[ SQUARE DEVICE ]] Change the upscale amount from " + text(w / originalScreenWidth) +
                    " to " + text(fit.scale));
    }
    upscaleAmount = fit.scale;
    double visibleHeight = h;

    appTopOffset = fit.top;
    Tracer::log("W/H: " + text(w) + "/" + text(h) + ".  Upscale = " + text(upscaleAmount) +
                ", Offset = " + text(appTopOffset));

    // The margin in pixels is turned into frame units and rounded outwards, so the edges never
    // fall short of the window. An offset of 75 at scale 2 is 37.5 units: the top becomes -38, and
    // the bottom of a frame 480 high becomes 518.
    OFFSCREEN_TOP = std::floor(-appTopOffset / upscaleAmount);
    OFFSCREEN_BOTTOM = std::ceil(originalScreenHeight + appTopOffset / upscaleAmount);
    Tracer::log("OFFSCREEN TOP: " + text(OFFSCREEN_TOP) + ", BOTTOM: " + text(OFFSCREEN_BOTTOM));
    // Beyond maxScreenOffset both edges are pulled in by the same rule, which keeps the visible
    // area centred on the frame. layoutTopInPixels() then reports the strip left over above it.
    if (OFFSCREEN_TOP < -maxScreenOffset) {
        OFFSCREEN_TOP = -maxScreenOffset;
        OFFSCREEN_BOTTOM = originalScreenHeight + maxScreenOffset;
        Tracer::log("TOO TALL! SET TO MAX: " + text(OFFSCREEN_TOP) + ", " + text(OFFSCREEN_BOTTOM));
    }

    appLeftOffset = fit.left;
    OFFSCREEN_LEFT = std::floor(-appLeftOffset / upscaleAmount);
    OFFSCREEN_RIGHT = std::ceil(originalScreenWidth + appLeftOffset / upscaleAmount);
    if (OFFSCREEN_LEFT < -maxScreenWidthOffset) {
        OFFSCREEN_LEFT = -maxScreenWidthOffset;
        OFFSCREEN_RIGHT = originalScreenWidth + maxScreenWidthOffset;
        Tracer::log("TOO WIDE! SET TO MAX: " + text(OFFSCREEN_LEFT) + ", " + text(OFFSCREEN_RIGHT));
    }
    Tracer::log("Also do Left/Right in case of square devices = LEFT: " + text(OFFSCREEN_LEFT) +
                ", RIGHT: " + text(OFFSCREEN_RIGHT));

    if (shouldUpscale && resizerClip) {
        placeRootContainer();
        Tracer::log(" --- Resizer scaled to " + text(upscaleAmount) + ", Positioned at " +
                    text(appLeftOffset) + ", " + text(appTopOffset));
        Tracer::log(" --- Top/Bottom: " + text(OFFSCREEN_TOP) + " / " + text(OFFSCREEN_BOTTOM) +
                    ".  Left/Right: " + text(OFFSCREEN_LEFT) + " / " + text(OFFSCREEN_RIGHT));
    }

    const bool navOffset = isNavOffsetOn();
    if (navOffset) {
        // offsetNavAmount is in frame units, so the pixel height loses it times the scale: 40
        // units at scale 2 take 80 pixels. The edge itself is already in units and loses the plain
        // 40. This follows the limits above, so the bar's share comes off the final edge.
        visibleHeight -= offsetNavAmount * upscaleAmount;
        OFFSCREEN_BOTTOM -= offsetNavAmount;
    }

    // Only a screen at least twice as tall as it is wide has a notch and a
    // gesture bar to keep clear of; a wide desktop window has neither.
    if (visibleHeight / w >= 2) {
        // The padding is 5.42% of the longer visible side, rounded up. With edges 800 units apart
        // that is 43.36, so 44.
        screenPaddingTop = std::ceil(std::max(OFFSCREEN_BOTTOM - OFFSCREEN_TOP,
                                              OFFSCREEN_RIGHT - OFFSCREEN_LEFT) *
                                     0.0542);
        // Kept apart from the ad's offset so that adjustTopPadding() can compare the two later.
        // Whichever is larger wins, here and there: 44 from the layout against an adY of 60 gives
        // 60.
        resizeScreenPaddingTop = screenPaddingTop;
        if (adY > screenPaddingTop) screenPaddingTop = adY;
        screenPaddingBottom = 38;
        paddedWidth = w;
        paddedHeight = h;
        Tracer::log("NOTCHED.  Pad Top: " + text(screenPaddingTop) +
                    ", Pad Bottom: " + text(screenPaddingBottom));
    } else if (w != paddedWidth || h != paddedHeight) {
        // A screen that is not tall keeps the paddings of a tall layout only
        // while it is the screen they were worked out for (the navigation
        // bar setting changed); a window resized to a shape that is not tall
        // has none.
        screenPaddingTop = adY;
        resizeScreenPaddingTop = 0;
        screenPaddingBottom = 0;
        paddedWidth = w;
        paddedHeight = h;
    }

    screenWidth = w;
    // This height is without the navigation bar's share, while paddedHeight keeps the full one for
    // comparing with the next resize.
    screenHeight = visibleHeight;

    useDefaultQuality();

    placeNavCover(navOffset);

    // The same sum as in showMessageBar(); the two must stay alike or an open bar would jump on a
    // resize.
    if (messageClip) messageClip->setY(OFFSCREEN_TOP + adAreaHeight + screenPaddingTop);
    // The placeholder strip starts at the visible left edge, which a resized
    // window moves (a phone's never does, so the placeholder's own update
    // leaves its x alone).
    if (bannerPlaceholder) bannerPlaceholder->setX(OFFSCREEN_LEFT);
    if (apiHelper) apiHelper->broadcastEvent("screenResized");

    try {
        updateBannerPlaceholder(adAreaHeight);
    } catch (...) {
        // The placeholder is cosmetic; a failure to re-lay it must not stop the layout.
    }
}

// Works out the screen's diagonal in inches and takes 6.5 or more as a tablet, unless
// deviceIsTablet holds an answer, which then decides. 1280 x 800 at 160 dpi is 8 by 5 inches,
// about 9.4 across, so a tablet; 1080 x 1920 at 480 dpi is 2.25 by 4, about 4.6, so not. Without
// screenMetrics the current layout size at 160 dpi stands in. The diagonal is worked out in either
// case because it is logged.
bool GameModule::isTablet() {
    const ScreenMetrics screen =
        screenMetrics ? screenMetrics() : ScreenMetrics{screenWidth, screenHeight, 160};
    const double widthInches = screen.resolutionX / screen.dpi;
    const double heightInches = screen.resolutionY / screen.dpi;
    const double diagonal = std::sqrt(widthInches * widthInches + heightInches * heightInches);
    Tracer::log("Check if this device is a tablet:  " + text(screen.resolutionX) + "x" +
                text(screen.resolutionY) + " @ " + text(screen.dpi) + "dpi.");
    Tracer::log("-- " + text(widthInches) + "\" x " + text(heightInches) + "\" -- Diagonal = " +
                text(diagonal) + "\"");
    const bool tablet = deviceIsTablet ? *deviceIsTablet : diagonal >= 6.5;
    Tracer::log(tablet ? "-- Probably a Tablet." : "-- Probably NOT a Tablet.");
    return tablet;
}
// Gives the height back unchanged, whatever the flag says; adHeightInUnits() passes each ad height
// through here before scaling it.
double GameModule::adjustAdHeight(double height, bool) { return height; }

// Turns an ad's pixel height into frame units, rounded up so the space kept is never smaller than
// the ad: 100 pixels at scale 1.5 is 66.7, so 67. A scale that is not above zero is replaced by 1,
// which avoids dividing by zero.
double GameModule::adHeightInUnits(const events::AdDimensionEvent& event) {
    const double perUnit = upscaleAmount > 0 ? upscaleAmount : 1;
    return std::ceil(adjustAdHeight(event.height, event.isDefaultAd) / perUnit);
}

// The event's y is in pixels and becomes frame units here. adY keeps the ad's own value for the
// next resize, while the padding in use is the larger of it and the layout's. At scale 2 with a
// layout padding of 44, a y of 60 gives 30 and the padding stays 44; a y of 100 gives 50 and wins.
void GameModule::adjustTopPadding(events::AdOffsetEvent& event) {
    screenPaddingTop = std::ceil(event.y / upscaleAmount);
    adY = screenPaddingTop;
    if (resizeScreenPaddingTop > screenPaddingTop) screenPaddingTop = resizeScreenPaddingTop;
    Tracer::log("ADJUST TOP PADDING: " + text(event.y) + " --> " + text(screenPaddingTop));
}

// The width between the side edges in pixels, but no more than the screen: rounding the edges
// outwards can overshoot it slightly, while the maxScreenWidthOffset limit can leave it well
// short.
double GameModule::layoutWidthInPixels() const {
    return std::min(screenWidth, (OFFSCREEN_RIGHT - OFFSCREEN_LEFT) * upscaleAmount);
}

// Where the visible area's top edge falls in pixels. With an offset of 101 at scale 2 the edge is
// -51 and the sum -1, which is raised to 0. Were the edge held at -40 by the limit, the result
// would be 21.
double GameModule::layoutTopInPixels() const {
    return std::max(0.0, appTopOffset + OFFSCREEN_TOP * upscaleAmount);
}

bool GameModule::isNavOffsetOn() const { return userData && userData->shouldOffsetForNav; }

std::pair<double, double> GameModule::stagePixelSize() const {
    if (auto* onStage = stage()) return {double(onStage->stageWidth()), double(onStage->stageHeight())};
    return {screenWidth, screenHeight};
}

void GameModule::placeRootContainer() {
    resizerClip->setScaleX(upscaleAmount);
    resizerClip->setScaleY(upscaleAmount);
    resizerClip->setX(appLeftOffset);
    resizerClip->setY(appTopOffset);
}

// When the offset is on, OFFSCREEN_BOTTOM has already been moved up by offsetNavAmount, so a cover
// of that height placed there fills exactly the strip given up to the navigation bar. It must
// therefore run after handleResize() has settled that edge.
void GameModule::placeNavCover(bool navOffsetOn) {
    if (!blackBorder) return;
    auto navcover = blackBorder->getChildByName("navcover");
    if (!navcover) return;
    navcover->setVisible(navOffsetOn);
    if (navOffsetOn) navcover->setHeight(offsetNavAmount);
    navcover->setY(OFFSCREEN_BOTTOM);
}

void GameModule::useDefaultQuality() {
    setDisplayQuality(Quality::Medium);
    defaultQuality = Quality::Medium;
}

// ---------------------------------------------------------------------------
// screens and dialogs

bool GameModule::showSplashScreen() {
    return showKept(splashScreen);
}
void GameModule::removeSplashScreen() { removeHeld(splashScreen); }

bool GameModule::showCharacterSelectScreen(double selectWhichWorkerID) {
    return showKept(characterSelectScreen, selectWhichWorkerID);
}
void GameModule::removeCharacterSelectScreen() { removeHeld(characterSelectScreen); }

bool GameModule::showCharacterEditorScreen(const data::RecordObject* taviData) {
    return showReplaced(characterEditorScreen, taviData);
}
void GameModule::removeCharacterEditorScreen() { removeHeld(characterEditorScreen); }

bool GameModule::showSceneSelectScreen(double selectWhichSceneID) {
    return showKept(sceneSelectScreen, selectWhichSceneID);
}
void GameModule::removeSceneSelectScreen() { removeHeld(sceneSelectScreen); }

bool GameModule::showScenePreviewScreen(double sceneID, bool showCopyMessage) {
    return showReplaced(scenePreviewScreen, sceneID, showCopyMessage);
}
void GameModule::removeScenePreviewScreen() { removeHeld(scenePreviewScreen); }

bool GameModule::showSceneEditorScreen(const data::RecordObject* sceneData) {
    return showReplaced(sceneEditorScreen, sceneData);
}
void GameModule::removeSceneEditorScreen() { removeHeld(sceneEditorScreen); }

bool GameModule::showTrovecardPreviewScreen(const data::RecordObject* taviData) {
    return showReplaced(trovecardPreviewScreen, taviData);
}
void GameModule::removeTrovecardPreviewScreen() { removeHeld(trovecardPreviewScreen); }

bool GameModule::showTrovecardEditorScreen(const data::RecordObject& cardData) {
    return showReplaced(trovecardEditorScreen, cardData);
}
void GameModule::removeTrovecardEditorScreen() { removeHeld(trovecardEditorScreen); }

bool GameModule::showTrovecardTextEditorScreen(const data::RecordObject* cardData) {
    return showReplaced(trovecardTextEditorScreen, cardData);
}
void GameModule::removeTrovecardTextEditorScreen() { removeHeld(trovecardTextEditorScreen); }

bool GameModule::showSettingsScreen() {
    return showReplaced(settingsScreen);
}
void GameModule::removeSettingsScreen() { removeHeld(settingsScreen); }

void GameModule::showPopupScreen(const std::string& message, Callback confirmFunction,
                                 Callback cancelFunction, bool useTall,
                                 bool showAdsPolicy) {
    showReplaced(popupScreen, message, std::move(confirmFunction), std::move(cancelFunction), useTall, showAdsPolicy);
}
void GameModule::removePopupScreen() { removeHeld(popupScreen); }

void GameModule::showPopupWindow(const std::string& title, const std::string& path,
                                 bool isVideo,
                                 const std::vector<std::string>& otherPaths,
                                 const std::vector<std::string>& otherTitles,
                                 const std::vector<bool>& otherIsVideo,
                                 bool isOnSplash) {
    // A false result means no window came up. Returning then leaves gameStage visible, so the
    // player is not left with an empty screen.
    if (!showReplaced(popupWindow, gameOverlay, title, path, isVideo, otherPaths, otherTitles, otherIsVideo,
                      isOnSplash)) {
        return;
    }
    if (gameStage) gameStage->setVisible(false);
}
// Shows gameStage again even when no window was open. The destructor calls this too, possibly
// before initGame() has made the layers, hence the null check.
void GameModule::removePopupWindow() {
    removeHeld(popupWindow);
    if (gameStage) gameStage->setVisible(true);
}

void GameModule::showSaveWarningPopup() {
    showKept(saveWarningPopup);
}
void GameModule::removeSaveWarningPopup() { removeHeld(saveWarningPopup); }

void GameModule::showTransitionScreen(std::shared_ptr<Container> container, bool startAtCenter,
                                      Callback readyFunction, bool shouldCheckForAds) {
    // Copied because readyFunction is moved into the transition below, and the callback is still
    // needed if that fails. The fallback skips a cover that starts closed, as the one in
    // initGame() does.
    const Callback ready = readyFunction;
    if (!showReplaced(gameTransition, std::move(container), startAtCenter, std::move(readyFunction),
                      shouldCheckForAds)) {
        // Without a cover the screens still change, in plain view.
        if (ready && !startAtCenter) ready();
        return;
    }
    auto transition = gameTransition;  // start() may already replace or remove it
    transition->start();
}

void GameModule::removeTransitionScreen() { removeHeld(gameTransition); }

void GameModule::showHelp(bool isOnSplash) {
    showPopupWindow("Creating Tavis", "videos/training_tavi_01.svg", false, {"videos/training_scenes_01.svg"},
                    {"Creating Scenes"}, {false}, isOnSplash);
}

void GameModule::showMessageBar(const std::string& message) {
    // Only one bar is held at a time, so the old one goes before messageClip is replaced.
    removeMessageBar();
    auto bar = ClipUtility::getNewMovieClip("editorMessageMC");
    if (auto field = std::dynamic_pointer_cast<runtime::display::TextField>(bar->getChildByName("msg_txt"))) {
        field->setText(message);
        // The gutter counts on both sides. With a gutter of 2, say, a text 298 wide needs 302 and
        // wraps in a field 300 wide.
        if (field->textWidth() + 2 * runtime::display::TextField::GUTTER > field->fieldWidth()) {
            // Wrapped onto as many lines as it needs; the bar's background
            // and its edge move down with the text.
            field->setMultiline(true);
            field->setWordWrap(true);
            // Measured after word wrap is on, so the text height covers all its lines. With a
            // gutter of 2, text 40 high in a field 24 high gives 40 + 4 - 24 = 20, and the field,
            // background and edge all shift by that same 20. A result of zero or less changes
            // nothing.
            const double grow = field->textHeight() + 2 * runtime::display::TextField::GUTTER - field->fieldHeight();
            if (grow > 0) {
                field->setHeight(field->fieldHeight() + grow);
                if (auto bg = bar->getChildByName("bg")) bg->setHeight(bg->height() + grow);
                if (auto edge = bar->getChildByName("edge")) edge->setY(edge->y() + grow);
            }
        }
    }
    bar->setX(0);
    bar->setY(OFFSCREEN_TOP + adAreaHeight + screenPaddingTop);
    bar->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &GameModule::onMessageBarPress);
    messageClip = bar;
    if (resizerClip) resizerClip->addChild(bar);
}

void GameModule::showNotice(const std::string& text) {
    Tracer::warn("Notice: " + text);
    // An earlier notice's timer is dropped so that the new one gets its full time.
    if (noticeTimer) stopTimer(noticeTimer);
    showMessageBar(text);
    // Kept only to compare addresses in the callback and never dereferenced, since the bar may be
    // gone by then. If startTimer() finds no loop, the bar simply stays until it is pressed or
    // replaced.
    const auto* shown = messageClip.get();
    noticeTimer = startTimer(NOTICE_MILLISECONDS, [this, shown] {
        noticeTimer = 0;
        // A later bar (another notice, a debug line) stays for its own time.
        if (messageClip.get() == shown) removeMessageBar();
    });
}

// Logs first, so the message is kept even if the notice cannot be shown. A std::exception thrown
// by the notice is logged as well and goes no further.
void GameModule::screenFailed(const std::string& message) {
    Tracer::error("Could not open the screen: " + message);
    try {
        showNotice(COULD_NOT_OPEN_NOTICE);
    } catch (const std::exception& e) {
        Tracer::error("Error showing a notice: " + std::string(e.what()));
    }
}

void GameModule::onMessageBarPress(Event& event) { removeMessageBar(&event); }

void GameModule::removeMessageBar(const Event*) {
    if (!messageClip) return;
    // The member is emptied before the bar is detached, so a nested call returns at once. The
    // local pointer keeps the bar alive until the end of this method, which matters when the call
    // comes from the bar's own press event.
    auto bar = std::move(messageClip);
    messageClip.reset();
    bar->removeListenersOf(this);
    if (auto* parent = bar->parent()) parent->removeChild(bar.get());
}

// Builds a fresh strip in place of any old one. The old strip is removed first because that call
// reports whether its logo was showing, and the new logo shows if it was or if forceLogo asks for
// it.
void GameModule::showBannerPlaceholder(bool forceLogo) {
    const bool logoWasVisible = removeBannerPlaceholder();
    bannerPlaceholder = ClipUtility::getNewMovieClip("ad_placeholder", false, false);
    bannerPlaceholder->setX(OFFSCREEN_LEFT);
    bannerPlaceholder->setY(OFFSCREEN_TOP + screenPaddingTop);
    layoutBannerPlaceholder(adAreaHeight);
    if (resizerClip) resizerClip->addChild(bannerPlaceholder);
    if (auto logo = bannerPlaceholder->getChildByName("logo")) logo->setVisible(logoWasVisible || forceLogo);
}

// Moves and sizes the existing strip and hides its logo. handleResize() ends here, so a resize
// also hides a logo that showBannerPlaceholder() had shown.
void GameModule::updateBannerPlaceholder(double height) {
    if (!bannerPlaceholder) return;
    bannerPlaceholder->setY(OFFSCREEN_TOP + screenPaddingTop);
    layoutBannerPlaceholder(height);
    if (auto logo = bannerPlaceholder->getChildByName("logo")) logo->setVisible(false);
}

// Sizes the strip's background and centres and fits its logo: under 34 units
// the logo takes the strip's height (keeping its proportions), otherwise its
// natural size.
void GameModule::layoutBannerPlaceholder(double height) {
    // Both callers make sure there is a strip before coming here. A strip without a background is
    // left as it is, and one without a logo only has its background sized.
    auto bg = bannerPlaceholder->getChildByName("bg");
    auto logo = bannerPlaceholder->getChildByName("logo");
    if (!bg) return;
    bg->setWidth(OFFSCREEN_RIGHT - OFFSCREEN_LEFT);
    bg->setHeight(height);
    if (!logo) return;
    logo->setX(bg->width() / 2);
    logo->setY(bg->height() / 2);
    if (bg->height() < 34) {
        // The ratio is taken before the height changes, as setting the height would alter it. A
        // logo of 120 x 40 has ratio 3, so in a strip 20 high it becomes 60 x 20. A logo with no
        // height uses 1.
        const double ratio = logo->height() > 0 ? logo->width() / logo->height() : 1;
        logo->setHeight(bg->height());
        logo->setWidth(bg->height() * ratio);
    } else {
        // Undoes the shrinking from an earlier, lower strip; without it the logo would stay small
        // when the strip grows to 34 or more.
        logo->setScaleX(1);
        logo->setScaleY(1);
    }
}

// The result tells showBannerPlaceholder() whether to carry the logo over; it is false when there
// was no strip or no logo. The local pointer keeps the strip alive while it is detached.
bool GameModule::removeBannerPlaceholder() {
    if (!bannerPlaceholder) return false;
    auto strip = std::move(bannerPlaceholder);
    bannerPlaceholder.reset();
    auto logo = strip->getChildByName("logo");
    const bool logoVisible = logo && logo->visible();
    if (auto* parent = strip->parent()) parent->removeChild(strip.get());
    return logoVisible;
}

// Nothing here is garbage-collected; pictures are released as soon as their
// last owner lets go, so there is nothing left to reclaim on request.
void GameModule::forceGarbageCollection() {}

}  // namespace customerGame::core
