#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
class PixelBuffer;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::events {
class AdDimensionEvent;
class SaveImageEvent;
}  // namespace customerGame::events
namespace customerGame::models {
class ExternalClip;
}

namespace customerGame::screens {

// One saved scene as its stored picture, with its title and a bar of six
// actions: edit it, save it to the photo library, share it, copy it, delete
// it, and go back to the scene list. For the photo library and the share
// sheet it builds, once, a taller picture: the scene above a watermark band.
class ScenePreviewScreen : public std::enable_shared_from_this<ScenePreviewScreen> {
public:
    static constexpr const char* DEFAULT_TITLE = "My Scene";
    static constexpr const char* MESSAGE_COPY = "Make a copy of this Scene?";
    static constexpr const char* MESSAGE_DELETE =
        "Are you sure you want to permanently delete this Scene and remove it from your list?";
    static constexpr const char* MESSAGE_SETTINGS =
        "You have already denied permission for saving photos.\r\rDo you want to open the App Settings to "
        "change this permission?";
    static constexpr const char* NOTICE_COPIED = "Scene Copied!";
    static constexpr const char* NOTICE_COPY_FAILED = "Oops! Try editing this Scene first!";
    static constexpr const char* NOTICE_SAVED = "Photo Saved!";
    static constexpr const char* NOTICE_SAVE_FAILED = "Oops, couldn't save photo!";
    static constexpr const char* NOTICE_DENIED = "Not allowed to save photo!";

    ScenePreviewScreen(core::GameModule* gameObj, double sceneID = -1, bool showCopyMessage = false);
    ~ScenePreviewScreen();
    ScenePreviewScreen(const ScenePreviewScreen&) = delete;
    ScenePreviewScreen& operator=(const ScenePreviewScreen&) = delete;

    void clickEdit(runtime::events::Event& event);
    void clickPhoto(runtime::events::Event& event);
    void clickShare(runtime::events::Event& event);
    void clickCopy(runtime::events::Event& event);
    void clickBack(runtime::events::Event& event);
    void clickTrash(runtime::events::Event& event);

    void confirmDeleteScene();
    void confirmCopyScene();
    void onChooseOpenSettings();

    void sizePreview();
    void failedToLoadPreview();

    void onAdDimensions(events::AdDimensionEvent& event);
    void onSaveImageSuccess(events::SaveImageEvent& event);
    void onSaveImageError(events::SaveImageEvent& event);
    void onSaveImageDenied(events::SaveImageEvent& event);

    void updateScreen(runtime::events::Event& event);
    void closeScreen();
    void createShareablePhoto();
    void showMessage(const std::string& text, bool fromStart = false);
    void destroy();

    // The loaded scene picture, or null while it has not loaded.
    std::shared_ptr<runtime::display::PixelBuffer> loadedPicture() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    double sceneID = -1;
    std::string clickedWhichMode = "none";
    double hudHeight = 109;
    double lastAdHeight = 50;
    std::shared_ptr<models::ExternalClip> previewClip;
    std::shared_ptr<runtime::display::Clip> previewFailClip;
    std::string previewTitle = DEFAULT_TITLE;
    std::shared_ptr<runtime::display::PixelBuffer> shareBMP;
    double copiedSceneID = -1;
    bool showCopyMessage = false;
    int numTimesDenied = 0;

private:
    void setupScreen();
    using Handler = void (ScenePreviewScreen::*)(runtime::events::Event&);
    std::shared_ptr<runtime::display::Container> hud() const;
    std::shared_ptr<runtime::display::DisplayObject> hudChild(const char* name) const;
    void bindButtons(bool on);
    void listenBus(bool on);
    void onScreenResized(runtime::events::Event& event);
    void layoutBar();
    void leave(const std::string& mode, bool checkForAds);
    void playSound(const char* name);
    // A popup callback that runs the member only while this screen lives.
    std::function<void()> later(void (ScenePreviewScreen::*method)());
};

}  // namespace customerGame::screens
