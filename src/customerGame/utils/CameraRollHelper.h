#pragma once

#include <functional>
#include <memory>
#include <string>

#include "customerGame/utils/PhotoLibraryService.h"

namespace runtime::display {
class PixelBuffer;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::utils {

// Saves finished pictures to the photo library as JPEG files named
// "MWK_<title>_<milliseconds>.jpg", asking for permission first when the
// library wants it, and reports every outcome on the bus as a SaveImageEvent.
// It also opens the application's settings page, for a user who refused.
//
// Two states: idle, and waiting for the permission answer with one kept
// picture (a later request replaces it). The helper keeps its own copy of a
// waiting picture, so the screen that asked may drop or dispose its own.
class CameraRollHelper {
public:
    static inline const std::string PLATFORM_IOS = "ios";
    static inline const std::string PLATFORM_ANDROID = "android";
    static inline const std::string PLATFORM_AMAZON = "amazon";
    static constexpr double JPEG_QUALITY = 0.9;
    // Longest title kept in a file name, in bytes.
    static constexpr std::size_t MAX_TITLE_BYTES = 100;

    CameraRollHelper(core::GameModule* gameObj, std::string platform);
    ~CameraRollHelper();
    CameraRollHelper(const CameraRollHelper&) = delete;
    CameraRollHelper& operator=(const CameraRollHelper&) = delete;

    // Takes the game module's photo-library service and listens to it.
    void init();
    void saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& title);
    bool openDeviceApplicationSettings();

    // "MWK_" + the cleaned title + "_" + milliseconds + ".jpg". Cleaning
    // turns every byte other than letters, digits, space, "-" and "_" into
    // "_" and caps the length, so the name is one plain file name.
    static std::string photoFileName(const std::string& title, long long milliseconds);
    static std::string cleanTitle(const std::string& title);

    core::GameModule* gameObj = nullptr;
    std::string platform;
    bool useDefaultMethod = false;
    bool isWaitingToSave = false;
    std::shared_ptr<runtime::display::PixelBuffer> imageToUse;
    std::string titleToUse;
    bool wasPreviouslyDenied = false;
    // The service taken at init (none: saving does nothing).
    std::shared_ptr<PhotoLibraryService> service;
    // Milliseconds since 1970 for the file name.
    std::function<long long()> nowMilliseconds;

private:
    void createAndSaveImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture, const std::string& title);
    void onPermissionChanged(PhotoLibraryService::Permission state);
    void onAddComplete();
    void onAddFailed(int code, const std::string& message);
    void dispatch(const std::string& type, bool alreadyDenied = false);
    void dropWaiting();
    static void log(const std::string& text);
    static void logError(const std::string& text);
};

}  // namespace customerGame::utils
