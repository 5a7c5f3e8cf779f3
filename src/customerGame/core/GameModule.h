#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/render/Quality.h"

namespace runtime::display {
class Clip;
}  // namespace runtime::display
namespace runtime::media {
class SoundService;
}
namespace runtime::io {
class SaveDatabase;
class StorageDirectory;
}  // namespace runtime::io
namespace runtime::platform {
class ShareSheet;
class WebPictureFetcher;
}  // namespace runtime::platform
namespace customerGame::data {
class UserData;
class ClothingData;
class GameData;
class RecordObject;
}  // namespace customerGame::data
namespace customerGame::managers {
class TaviManager;
class SceneManager;
class TrovecardManager;
class BookmarkManager;
class SoundManager;
}  // namespace customerGame::managers
namespace customerGame::utils {
class APIHelper;
class PhotoLibraryService;
}
namespace customerGame::events {
class AdDimensionEvent;
class AdOffsetEvent;
}  // namespace customerGame::events
namespace customerGame::screens {
class SplashScreen;
class CharacterSelectScreen;
class CharacterEditorScreen;
class SceneSelectScreen;
class ScenePreviewScreen;
class SceneEditorScreen;
class TrovecardPreviewScreen;
class TrovecardEditorScreen;
class TrovecardTextEditorScreen;
class SettingsScreen;
class PopupScreen;
class PopupWindow;
class SaveWarningPopup;
class GameTransition;
}  // namespace customerGame::screens

namespace customerGame::core {

// The hub of the running application. It owns every catalogue, store and
// manager, the event bus and platform facade, the display layers and at most
// one instance of each screen kind, and it lays the 320 by 480 design frame
// out on the device.
//
// Ownership convention for everything that keeps the hub: stores, managers,
// screens and dialogs take the game module as a raw, non-owning
// `GameModule*` first constructor argument and keep it as `gameObj`. The
// module outlives all of them (it owns them), so the pointer never dangles
// while its holder is alive; a screen's `destroy()` sets it to nullptr.
//
// Construction has no side effects: a bare GameModule holds only the default
// values below and no services, so a unit test can make one and set just the
// fields it needs. `initGame()` builds the running application.
//
// The game module is itself a display container (make it with
// std::make_shared when it goes on a stage). Drags listen for the pointer's
// release on it, so a drag ends wherever the pointer is let go.
class GameModule : public runtime::display::Container {
public:
    using Callback = std::function<void()>;
    using TimerId = std::uint64_t;

    GameModule();
    ~GameModule() override;
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;

    // --- start-up and life cycle ---------------------------------------
    // Builds the whole application; `main` is the main object (unused later).
    void initGame(void* main = nullptr);
    void setupLogging();
    static std::string getLoggingPrefix();
    void handleAppActivate(const runtime::events::Event* event = nullptr);
    void handleAppDeactivate(const runtime::events::Event* event = nullptr);

    // --- layout ---------------------------------------------------------
    // Runs the layout for the stage size, or for width/height when both > -1.
    void handleResize(const runtime::events::Event* event = nullptr, double width = -1,
                      double height = -1);
    bool isTablet();
    double adjustAdHeight(double height, bool isDefaultAd);
    // The banner's height in design units for an ad-dimensions notice, whole
    // units rounded up, as every screen lays itself out under it.
    double adHeightInUnits(const events::AdDimensionEvent& event);
    void adjustTopPadding(events::AdOffsetEvent& event);
    // The width in device pixels of the area the screens lay out on (the
    // frame and the side margins they use, never more than the screen): the
    // house banner spans at most this.
    double layoutWidthInPixels() const;
    // The device-pixel row of the top edge the screens lay out against: 0,
    // unless the screen is taller than they use, where the border fills the
    // band above it.
    double layoutTopInPixels() const;

    // --- screens and dialogs (show/remove pairs) ------------------------
    bool showSplashScreen();
    void removeSplashScreen();
    bool showCharacterSelectScreen(double selectWhichWorkerID = -1);
    void removeCharacterSelectScreen();
    // Object forms are passed by pointer; nullptr means none (a new record).
    bool showCharacterEditorScreen(const data::RecordObject* taviData = nullptr);
    void removeCharacterEditorScreen();
    bool showSceneSelectScreen(double selectWhichSceneID = -1);
    void removeSceneSelectScreen();
    bool showScenePreviewScreen(double sceneID, bool showCopyMessage = false);
    void removeScenePreviewScreen();
    bool showSceneEditorScreen(const data::RecordObject* sceneData = nullptr);
    void removeSceneEditorScreen();
    bool showTrovecardPreviewScreen(const data::RecordObject* taviData = nullptr);
    void removeTrovecardPreviewScreen();
    bool showTrovecardEditorScreen(const data::RecordObject& cardData);
    void removeTrovecardEditorScreen();
    bool showTrovecardTextEditorScreen(const data::RecordObject* cardData = nullptr);
    void removeTrovecardTextEditorScreen();
    bool showSettingsScreen();
    void removeSettingsScreen();
    void showPopupScreen(const std::string& message, Callback confirmFunction = nullptr,
                         Callback cancelFunction = nullptr, bool useTall = false,
                         bool showAdsPolicy = false);
    void removePopupScreen();
    void showPopupWindow(const std::string& title, const std::string& path, bool isVideo = false,
                         const std::vector<std::string>& otherPaths = {},
                         const std::vector<std::string>& otherTitles = {},
                         const std::vector<bool>& otherIsVideo = {}, bool isOnSplash = false);
    void removePopupWindow();
    void showSaveWarningPopup();
    void removeSaveWarningPopup();
    void showTransitionScreen(std::shared_ptr<runtime::display::Container> container,
                              bool startAtCenter = false, Callback readyFunction = nullptr,
                              bool shouldCheckForAds = false);
    void removeTransitionScreen();

    // The two rules of the show… operations. Kept: an instance is created
    // only when none exists (the existing one stays, with its old
    // arguments). Replaced: an existing instance is destroyed first. Every
    // screen kind takes the game module as its first constructor argument.
    // Both give whether the kind's instance is there afterwards.
    template <typename Screen, typename... Args>
    bool showKept(std::shared_ptr<Screen>& field, Args&&... args) {
        return field || build(field, std::forward<Args>(args)...);
    }
    template <typename Screen, typename... Args>
    bool showReplaced(std::shared_ptr<Screen>& field, Args&&... args) {
        removeHeld(field);
        return build(field, std::forward<Args>(args)...);
    }
    // Makes an instance in its field. One whose set-up fails has released
    // whatever it had built (each screen's set-up sees to that); the field
    // stays empty, the error is logged, the user is told in a short notice,
    // and false tells the screen that asked to stay on view.
    template <typename Screen, typename... Args>
    bool build(std::shared_ptr<Screen>& field, Args&&... args) {
        try {
            field = std::make_shared<Screen>(this, std::forward<Args>(args)...);
            return true;
        } catch (const std::exception& e) {
            field.reset();
            screenFailed(e.what());
            return false;
        }
    }
    // A remove… operation: takes the instance out of its field, then destroys
    // it; nothing when there is none. A handler of the instance that is
    // running keeps it alive until it returns, so a screen may remove itself.
    template <typename Screen>
    static void removeHeld(std::shared_ptr<Screen>& field) {
        if (!field) return;
        auto held = std::move(field);
        field.reset();
        if constexpr (requires { held->destroy(); }) held->destroy();
    }

    void showHelp(bool isOnSplash = false);
    // A one-line notice at the top; a text too long for one line wraps and
    // the bar grows to hold it.
    void showMessageBar(const std::string& text);
    // A short notice for the person on screen (a save that failed, save data
    // that could not be opened, a screen that could not be built): logged,
    // and shown on the message bar in place of whatever it showed; it goes by
    // itself after NOTICE_MILLISECONDS (or at a press, as any bar).
    void showNotice(const std::string& text);
    static constexpr double NOTICE_MILLISECONDS = 4000;
    static inline const std::string COULD_NOT_OPEN_NOTICE = "Sorry, that could not be opened.";
    void removeMessageBar(const runtime::events::Event* event = nullptr);
    void showBannerPlaceholder(bool forceLogo = false);
    void updateBannerPlaceholder(double height);
    bool removeBannerPlaceholder();
    void forceGarbageCollection();

    // One-shot timer on the event loop; 0 (and nothing runs) without a loop.
    TimerId startTimer(double delayMs, Callback task);
    void stopTimer(TimerId id);
    // The display quality now (the stage's, or the module's own without one).
    runtime::render::Quality displayQuality() const;
    void setDisplayQuality(runtime::render::Quality quality);

    // --- fields -----------------------------------------------------------
    std::string gameVersion = "2.0.2";

    std::shared_ptr<runtime::display::Container> resizerClip;
    std::shared_ptr<runtime::display::Container> gameStage;
    std::shared_ptr<runtime::display::Container> gameOverlay;
    std::shared_ptr<runtime::display::Clip> blackBorder;
    runtime::render::Quality defaultQuality = runtime::render::Quality::Medium;

    double originalScreenWidth = 320;
    double originalScreenHeight = 480;
    double screenWidth = 320;
    double screenHeight = 480;
    bool shouldUpscale = true;
    double upscaleAmount = 1.6;
    double appTopOffset = 0;
    double appLeftOffset = 0;
    double maxScreenOffset = 110;
    double maxScreenWidthOffset = 20;
    double offsetNavAmount = 45;
    double OFFSCREEN_TOP = 0;
    double OFFSCREEN_BOTTOM = 640;
    double OFFSCREEN_LEFT = 0;
    double OFFSCREEN_RIGHT = 320;
    double screenPaddingTop = 0;
    double screenPaddingBottom = 0;
    double resizeScreenPaddingTop = 0;
    // The screen size the paddings were last worked out for.
    double paddedWidth = -1;
    double paddedHeight = -1;
    double adY = 0;
    double adAreaHeight = 50;
    double standardHUDHeight = 145;
    bool isMultiTouch = false;
    bool isIOS = false;
    bool isDebugging = false;

    std::shared_ptr<runtime::display::Clip> messageClip;
    std::shared_ptr<runtime::display::Clip> bannerPlaceholder;

    std::shared_ptr<screens::SplashScreen> splashScreen;
    std::shared_ptr<screens::CharacterSelectScreen> characterSelectScreen;
    std::shared_ptr<screens::CharacterEditorScreen> characterEditorScreen;
    std::shared_ptr<screens::SceneSelectScreen> sceneSelectScreen;
    std::shared_ptr<screens::ScenePreviewScreen> scenePreviewScreen;
    std::shared_ptr<screens::SceneEditorScreen> sceneEditorScreen;
    std::shared_ptr<screens::TrovecardPreviewScreen> trovecardPreviewScreen;
    std::shared_ptr<screens::TrovecardEditorScreen> trovecardEditorScreen;
    std::shared_ptr<screens::TrovecardTextEditorScreen> trovecardTextEditorScreen;
    std::shared_ptr<screens::SettingsScreen> settingsScreen;
    std::shared_ptr<screens::PopupScreen> popupScreen;
    std::shared_ptr<screens::PopupWindow> popupWindow;
    std::shared_ptr<screens::SaveWarningPopup> saveWarningPopup;
    std::shared_ptr<screens::GameTransition> gameTransition;

    std::shared_ptr<data::UserData> userData;
    std::shared_ptr<data::ClothingData> clothingData;
    std::shared_ptr<data::GameData> gameData;
    std::shared_ptr<managers::TaviManager> taviManager;
    std::shared_ptr<managers::SceneManager> sceneManager;
    std::shared_ptr<managers::TrovecardManager> trovecardManager;
    std::shared_ptr<managers::BookmarkManager> bookmarkManager;
    std::shared_ptr<managers::SoundManager> soundManager;
    std::shared_ptr<utils::APIHelper> apiHelper;

    // --- runtime services the program hands in before initGame ----------
    // Sound effects and music tracks; none plays nothing.
    std::shared_ptr<runtime::media::SoundService> soundService;
    // The packaged files ("assets/..." paths resolve here).
    std::filesystem::path assetsDirectory;
    // Where the save data lives; none keeps nothing between runs.
    std::shared_ptr<runtime::io::SaveDatabase> saveDatabase;
    // The application storage directory (scene pictures).
    std::shared_ptr<runtime::io::StorageDirectory> storageDirectory;
    // The screen as the platform reports it: resolution in pixels and density.
    struct ScreenMetrics {
        double resolutionX = 320;
        double resolutionY = 480;
        double dpi = 160;
    };
    // Measures the screen; without one the last layout's size at 160 dpi counts.
    std::function<ScreenMetrics()> screenMetrics;
    // A fixed device class (true: tablet) that overrides the measured one.
    std::optional<bool> deviceIsTablet;
    // Opens an outside link; true when it was handed on.
    std::function<bool(const std::string& url)> openLink;
    // The photo library, the share sheet and the fetcher of web pictures
    // (promotion icons); without one, saving, sharing or fetching does nothing.
    std::shared_ptr<utils::PhotoLibraryService> photoLibrary;
    std::shared_ptr<runtime::platform::ShareSheet> shareSheet;
    std::shared_ptr<runtime::platform::WebPictureFetcher> pictureFetcher;

    // Whether the platform delivers touch events (the program says).
    bool platformSupportsTouch = false;

private:
    // A screen or dialog that could not be built: logged, and a notice.
    void screenFailed(const std::string& message);
    void onStageResize(runtime::events::Event& event);
    void onActivate(runtime::events::Event& event);
    void onDeactivate(runtime::events::Event& event);
    void onMessageBarPress(runtime::events::Event& event);
    void layoutBannerPlaceholder(double height);
    std::pair<double, double> stagePixelSize() const;
    void placeRootContainer();
    void placeNavCover(bool navOffsetOn);
    bool isNavOffsetOn() const;
    void useDefaultQuality();

    runtime::render::Quality ownQuality = runtime::render::Quality::Medium;
    TimerId noticeTimer = 0;
    // The stage whose notices the module follows (weak: the stage owns the module).
    std::weak_ptr<runtime::display::DisplayObject> subscribedStage;
};

}  // namespace customerGame::core
