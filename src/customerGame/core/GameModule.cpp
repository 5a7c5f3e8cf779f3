#include "customerGame/core/GameModule.h"

#include <algorithm>
#include <cmath>

#include "customerGame/data/UserData.h"
#include "customerGame/events/AdOffsetEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::core {

namespace {
std::string text(double value) { return ValueText::of(value); }
}  // namespace

GameModule::GameModule() = default;
GameModule::~GameModule() = default;

void GameModule::initGame(void*) {}
void GameModule::setupLogging() {}
std::string GameModule::getLoggingPrefix() { return ""; }
void GameModule::handleAppActivate(const runtime::events::Event*) {}
void GameModule::handleAppDeactivate(const runtime::events::Event*) {}

void GameModule::handleResize(const runtime::events::Event*, double width, double height) {
    double w = 0;
    double h = 0;
    if (width > -1 && height > -1) {
        w = width;
        h = height;
    } else {
        const auto size = stagePixelSize();
        w = size.first;
        h = size.second;
    }
    const double shortSide = std::min(w, h);
    double longSide = std::max(w, h);

    upscaleAmount = shortSide / originalScreenWidth;
    if (longSide / shortSide < originalScreenHeight / originalScreenWidth) {
        Tracer::log("[[ SQUARE DEVICE ]] Change the upscale amount from " + text(upscaleAmount) +
                    " to " + text(longSide / originalScreenHeight));
        upscaleAmount = longSide / originalScreenHeight;
    }

    appTopOffset = (longSide - originalScreenHeight * upscaleAmount) / 2;
    Tracer::log("W/H: " + text(shortSide) + "/" + text(longSide) + ".  Upscale = " +
                text(upscaleAmount) + ", Offset = " + text(appTopOffset));

    OFFSCREEN_TOP = std::floor(-appTopOffset / upscaleAmount);
    OFFSCREEN_BOTTOM = std::ceil(originalScreenHeight + appTopOffset / upscaleAmount);
    Tracer::log("OFFSCREEN TOP: " + text(OFFSCREEN_TOP) + ", BOTTOM: " + text(OFFSCREEN_BOTTOM));
    if (OFFSCREEN_TOP < -maxScreenOffset) {
        OFFSCREEN_TOP = -maxScreenOffset;
        OFFSCREEN_BOTTOM = originalScreenHeight + maxScreenOffset;
        Tracer::log("TOO TALL! SET TO MAX: " + text(OFFSCREEN_TOP) + ", " + text(OFFSCREEN_BOTTOM));
    }

    appLeftOffset = (shortSide - originalScreenWidth * upscaleAmount) / 2;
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
        longSide -= offsetNavAmount * upscaleAmount;
        OFFSCREEN_BOTTOM -= offsetNavAmount;
    }

    if (longSide / shortSide >= 2) {
        screenPaddingTop = std::ceil(std::max(OFFSCREEN_BOTTOM - OFFSCREEN_TOP,
                                              OFFSCREEN_RIGHT - OFFSCREEN_LEFT) *
                                     0.0542);
        resizeScreenPaddingTop = screenPaddingTop;
        if (adY > screenPaddingTop) screenPaddingTop = adY;
        screenPaddingBottom = 38;
        Tracer::log("NOTCHED.  Pad Top: " + text(screenPaddingTop) +
                    ", Pad Bottom: " + text(screenPaddingBottom));
    }

    screenWidth = shortSide;
    screenHeight = longSide;

    useDefaultQuality();

    placeNavCover(navOffset);

    if (apiHelper) apiHelper->broadcastEvent("screenResized");

    try {
        updateBannerPlaceholder(adAreaHeight);
    } catch (...) {
        // The placeholder is cosmetic; a failure to re-lay it must not stop the layout.
    }
}

bool GameModule::isNavOffsetOn() const { return userData && userData->shouldOffsetForNav; }

std::pair<double, double> GameModule::stagePixelSize() const { return {screenWidth, screenHeight}; }
void GameModule::placeRootContainer() {}
void GameModule::placeNavCover(bool) {}
void GameModule::useDefaultQuality() {}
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
double GameModule::adjustAdHeight(double height, bool) { return height; }
void GameModule::adjustTopPadding(const events::AdOffsetEvent& event) {
    screenPaddingTop = std::ceil(event.y / upscaleAmount);
    adY = screenPaddingTop;
    if (resizeScreenPaddingTop > screenPaddingTop) screenPaddingTop = resizeScreenPaddingTop;
    Tracer::log("ADJUST TOP PADDING: " + text(event.y) + " --> " + text(screenPaddingTop));
}

void GameModule::showSplashScreen() {}
void GameModule::removeSplashScreen() {}
void GameModule::showCharacterSelectScreen(double) {}
void GameModule::removeCharacterSelectScreen() {}
void GameModule::showCharacterEditorScreen(const data::RecordObject*) {}
void GameModule::removeCharacterEditorScreen() {}
void GameModule::showSceneSelectScreen(double) {}
void GameModule::removeSceneSelectScreen() {}
void GameModule::showScenePreviewScreen(double, bool) {}
void GameModule::removeScenePreviewScreen() {}
void GameModule::showSceneEditorScreen(const data::RecordObject*) {}
void GameModule::removeSceneEditorScreen() {}
void GameModule::showTrovecardPreviewScreen(const data::RecordObject*) {}
void GameModule::removeTrovecardPreviewScreen() {}
void GameModule::showTrovecardEditorScreen(const data::RecordObject&) {}
void GameModule::removeTrovecardEditorScreen() {}
void GameModule::showTrovecardTextEditorScreen(const data::RecordObject*) {}
void GameModule::removeTrovecardTextEditorScreen() {}
void GameModule::showSettingsScreen() {}
void GameModule::removeSettingsScreen() {}
void GameModule::showPopupScreen(const std::string&, Callback, Callback, bool, bool) {}
void GameModule::removePopupScreen() {}
void GameModule::showPopupWindow(const std::string&, const std::string&, bool,
                                 const std::vector<std::string>&, const std::vector<std::string>&,
                                 const std::vector<bool>&, bool) {}
void GameModule::removePopupWindow() {}
void GameModule::showSaveWarningPopup() {}
void GameModule::removeSaveWarningPopup() {}
void GameModule::showTransitionScreen(std::shared_ptr<runtime::display::Container>, bool, Callback,
                                      bool) {}
void GameModule::removeTransitionScreen() {}

void GameModule::showHelp(bool) {}
void GameModule::showMessageBar(const std::string&) {}
void GameModule::removeMessageBar(const runtime::events::Event*) {}
void GameModule::showBannerPlaceholder(bool) {}
void GameModule::updateBannerPlaceholder(double) {}
bool GameModule::removeBannerPlaceholder() { return false; }
void GameModule::forceGarbageCollection() {}

}  // namespace customerGame::core
