/*
 * Takes a picture through the photo library's permission check to a JPEG save and sends the
 * outcome as a SaveImageEvent through the game module's apiHelper. init has to run first, since it
 * fetches the service and hooks up its callbacks; until then a save request ends without an event.
 * A save goes straight on when access is granted, is parked as a copied picture and title while
 * the user is asked, or is reported as denied. The permission callback picks up the parked
 * request, clears it and finishes it by the same save path.
 */
#include "customerGame/utils/CameraRollHelper.h"

#include <exception>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PixelBufferCodec.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/ProgramTime.h"

using customerGame::events::SaveImageEvent;
using wendmoor::api::utils::Tracer;
using Permission = customerGame::utils::PhotoLibraryService::Permission;

namespace customerGame::utils {

namespace {

const std::string LOG_PREFIX = "[CameraRoll API]: ";

long long systemMilliseconds() { return static_cast<long long>(runtime::loop::ProgramTime::epochMilliseconds()); }

// The null and disposed tests come first, so the size is read only from a live picture. A picture
// with zero width or height counts as no picture.
bool isUsable(const std::shared_ptr<runtime::display::PixelBuffer>& picture) {
    return picture && !picture->disposed() && picture->width() > 0 && picture->height() > 0;
}

}  // namespace

// The initialiser reads this->platform because the parameter of the same name has already been
// moved from. This depends on platform being declared before useDefaultMethod in the class.
CameraRollHelper::CameraRollHelper(core::GameModule* gameObj, std::string platform)
    : gameObj(gameObj),
      platform(std::move(platform)),
      useDefaultMethod(this->platform == PLATFORM_IOS),
      nowMilliseconds(systemMilliseconds) {}

// The callbacks set in init capture this, and the service is shared, so it can outlive the helper.
// Clearing them keeps a late answer from calling into a destroyed object.
CameraRollHelper::~CameraRollHelper() {
    if (!service) return;
    service->onPermissionChanged = nullptr;
    service->onAddComplete = nullptr;
    service->onAddFailed = nullptr;
}

// An unsupported service is still kept in the field but gets no callbacks, which is why the save
// and settings methods ask isSupported again.
void CameraRollHelper::init() {
    service = gameObj ? gameObj->photoLibrary : nullptr;
    if (!service || !service->isSupported()) {
        log("CameraRollHelper is not supported.");
        return;
    }
    log("Init CameraRollHelper");
    service->onPermissionChanged = [this](Permission state) { onPermissionChanged(state); };
    service->onAddComplete = [this] { onAddComplete(); };
    service->onAddFailed = [this](int code, const std::string& message) { onAddFailed(code, message); };
}

// Works byte by byte, so a UTF-8 letter outside ASCII becomes one "_" per byte: "Café 1" gives
// "Caf__ 1". One byte goes out for each byte read, so the length test cuts the title after its
// first 100 bytes.
std::string CameraRollHelper::cleanTitle(const std::string& title) {
    std::string out;
    for (unsigned char c : title) {
        if (out.size() >= MAX_TITLE_BYTES) break;
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                          c == '-' || c == '_';
        out += keep ? static_cast<char>(c) : '_';
    }
    return out;
}

std::string CameraRollHelper::photoFileName(const std::string& title, long long milliseconds) {
    return "MWK_" + cleanTitle(title) + "_" + std::to_string(milliseconds) + ".jpg";
}

void CameraRollHelper::saveToCameraRoll(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                                        const std::string& title) {
    log("Save to Camera Roll...");
    if (!service || !service->isSupported()) return;
    try {
        const Permission state = service->permissionState();
        switch (state) {
            case Permission::Authorized:
            case Permission::Limited:
                log("... Authorized.  Attempt to save...");
                // Resets the flag an earlier refusal may have left, as the user has since granted
                // access.
                wasPreviouslyDenied = false;
                createAndSaveImage(picture, title);
                break;
            case Permission::ShouldExplain:
            case Permission::NotDetermined:
                log("... Not authorized yet (Status = " + PhotoLibraryService::name(state) +
                    "), ask the user to authorize...");
                // ShouldExplain is treated as an earlier refusal. If the user refuses again, the
                // DENIED event then carries true; after NotDetermined it carries false.
                wasPreviouslyDenied = state == Permission::ShouldExplain;
                // A copy: the screen may free or dispose its picture while the question is open.
                imageToUse = isUsable(picture) ? picture->clone() : nullptr;
                titleToUse = title;
                // The picture, title and flag are set before the question is asked, because
                // onPermissionChanged ignores an answer while nothing is waiting, and the answer
                // might arrive inside the call. An unusable picture is parked as null and ends as
                // an ERROR once access is granted.
                isWaitingToSave = true;
                service->requestPermission();
                break;
            default:
                log("... Authorization is already denied, tell the user.");
                wasPreviouslyDenied = true;
                dispatch(SaveImageEvent::DENIED, true);
                break;
        }
    } catch (const std::exception& e) {
        logError(e.what());
        dispatch(SaveImageEvent::ERROR);
    }
}

void CameraRollHelper::createAndSaveImage(const std::shared_ptr<runtime::display::PixelBuffer>& picture,
                                          const std::string& title) {
    // Checked here for both paths: the direct save passes the caller's picture unchecked, and the
    // parked one may be null.
    if (!isUsable(picture)) {
        logError("No image available to save.");
        dispatch(SaveImageEvent::ERROR);
        return;
    }
    try {
        const runtime::io::RasterView view = runtime::io::PixelBufferCodec::view(*picture);
        runtime::io::IoResult written = runtime::io::IoResult::success();
        // The default method, chosen for iOS, hands over an empty name; other platforms get a name
        // built from the title and the current time.
        if (useDefaultMethod) {
            log("Use Default Method for adding to the Camera Roll");
            written = service->addImage(view, std::string(), JPEG_QUALITY);
        } else {
            written = service->addImage(view, photoFileName(title, nowMilliseconds()), JPEG_QUALITY);
        }
        // Only a picture that is on disk for real counts as saved.
        if (!written) {
            logError("Error saving temp image: " + written.message());
            dispatch(SaveImageEvent::ERROR);
            return;
        }
        dispatch(SaveImageEvent::SUCCESS);
    } catch (const std::exception& e) {
        logError("Error saving temp image: " + std::string(e.what()));
        dispatch(SaveImageEvent::ERROR);
    }
}

void CameraRollHelper::onPermissionChanged(Permission state) {
    log("Authorization Changed: " + PhotoLibraryService::name(state));
    // Permission can change without a save request behind it, and such a change is only logged.
    if (!isWaitingToSave) return;
    auto picture = std::move(imageToUse);
    const std::string title = std::move(titleToUse);
    // The request is taken into locals and the waiting state cleared before any event goes out. A
    // listener that starts a new save from the event would otherwise have its freshly parked
    // picture wiped.
    dropWaiting();
    switch (state) {
        case Permission::Authorized:
        case Permission::Limited:
            createAndSaveImage(picture, title);
            break;
        case Permission::Denied:
        case Permission::Restricted:
            dispatch(SaveImageEvent::DENIED, wasPreviouslyDenied);
            break;
        default:
            // An answer that is neither a grant nor a refusal, such as NotDetermined, still ends
            // the request with an event.
            dispatch(SaveImageEvent::ERROR);
            break;
    }
}

void CameraRollHelper::dropWaiting() {
    imageToUse.reset();
    titleToUse.clear();
    isWaitingToSave = false;
}

void CameraRollHelper::onAddComplete() {
    log("Saved to Camera Roll Successfully");
    dispatch(SaveImageEvent::SUCCESS);
}

void CameraRollHelper::onAddFailed(int code, const std::string& message) {
    logError("ERROR Saving Photo: " + std::to_string(code) + " :: " + message);
    dispatch(SaveImageEvent::ERROR);
}

bool CameraRollHelper::openDeviceApplicationSettings() {
    try {
        // The tests run left to right and stop at the first failure, so openSettings is called
        // only on a supported service that says it can open them. A false result covers both a
        // refusal and an exception.
        return service && service->isSupported() && service->canOpenSettings() && service->openSettings();
    } catch (const std::exception& e) {
        logError("Could not open device application settings: " + std::string(e.what()));
        return false;
    }
}

void CameraRollHelper::dispatch(const std::string& type, bool alreadyDenied) {
    // Without a bus the outcome is dropped and not even logged.
    if (!gameObj || !gameObj->apiHelper) return;
    log("DispatchEvent: " + type);
    SaveImageEvent event(type, alreadyDenied, false, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void CameraRollHelper::log(const std::string& text) { Tracer::log(LOG_PREFIX + text); }

void CameraRollHelper::logError(const std::string& text) { Tracer::error(LOG_PREFIX + text); }

}  // namespace customerGame::utils
