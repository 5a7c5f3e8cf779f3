/*
 * Adapts the runtime's PhotoLibrary to the service interface that the photo helper works with.
 * Calls pass straight through to the library, with permission states translated on the way out,
 * and permission answers come back through a handler installed by the constructor. The library
 * pointer may be null, and each call then gives a negative answer or does nothing.
 */
#include "customerGame/utils/DesktopPhotoLibraryService.h"

#include <utility>

#include "runtime/platform/PhotoLibrary.h"

using runtime::platform::PhotoLibrary;

namespace customerGame::utils {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// added later. A value matching no case falls through to Other.
PhotoLibraryService::Permission toPermission(PhotoLibrary::PermissionState state) {
    using P = PhotoLibraryService::Permission;
    switch (state) {
        case PhotoLibrary::PermissionState::Authorized: return P::Authorized;
        case PhotoLibrary::PermissionState::Limited: return P::Limited;
        case PhotoLibrary::PermissionState::NotDetermined: return P::NotDetermined;
        case PhotoLibrary::PermissionState::ShouldExplain: return P::ShouldExplain;
        case PhotoLibrary::PermissionState::Denied: return P::Denied;
        case PhotoLibrary::PermissionState::Restricted: return P::Restricted;
    }
    return P::Other;
}

}  // namespace

std::string PhotoLibraryService::name(Permission state) {
    switch (state) {
        case Permission::Authorized: return "authorized";
        case Permission::Limited: return "limited";
        case Permission::NotDetermined: return "notDetermined";
        case Permission::ShouldExplain: return "shouldExplain";
        case Permission::Denied: return "denied";
        case Permission::Restricted: return "restricted";
        case Permission::Other: break;
    }
    // Other lands here too, so the text is "unknown" and not "other".
    return "unknown";
}

DesktopPhotoLibraryService::DesktopPhotoLibraryService(std::shared_ptr<PhotoLibrary> library)
    : library_(std::move(library)), self_(std::make_shared<DesktopPhotoLibraryService*>(this)) {
    if (!library_) return;
    // The answer to a request arrives through the loop, like a user's would.
    library_->setPermissionHandler([weak = std::weak_ptr<DesktopPhotoLibraryService*>(self_)](
                                       PhotoLibrary::PermissionState state) {
        auto self = weak.lock();
        if (self && (*self)->onPermissionChanged) (*self)->onPermissionChanged(toPermission(state));
    });
}

DesktopPhotoLibraryService::~DesktopPhotoLibraryService() {
    // The library is shared and may outlive this service, so the handler is taken back here.
    if (library_) library_->setPermissionHandler(nullptr);
}

bool DesktopPhotoLibraryService::isSupported() const { return library_ && library_->isSupported(); }

PhotoLibraryService::Permission DesktopPhotoLibraryService::permissionState() {
    return library_ ? toPermission(library_->permissionState()) : Permission::Other;
}

void DesktopPhotoLibraryService::requestPermission() {
    if (library_) library_->requestPermission();
}

runtime::io::IoResult DesktopPhotoLibraryService::addImage(const runtime::io::RasterView& picture,
                                                           const std::string& fileName, double quality) {
    // A missing library is reported as a failed result, so callers handle it just like a failed
    // write.
    if (!library_) return runtime::io::IoResult::failure("no photo library");
    return library_->addImage(picture, fileName, quality);
}

bool DesktopPhotoLibraryService::canOpenSettings() { return library_ && library_->canOpenSettings(); }

bool DesktopPhotoLibraryService::openSettings() { return library_ && library_->openSettings(); }

}  // namespace customerGame::utils
