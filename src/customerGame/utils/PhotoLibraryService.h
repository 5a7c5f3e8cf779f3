#pragma once

#include <functional>
#include <string>

#include "runtime/io/IoResult.h"
#include "runtime/io/RasterImage.h"

namespace customerGame::utils {

// What the photo-library helper needs of the platform's photo library: its
// permission state, a permission request answered later, adding a JPEG under
// a name, and the application's settings page. The notices arrive later,
// between frames, through the three handlers the helper sets.
class PhotoLibraryService {
public:
    enum class Permission { Authorized, Limited, NotDetermined, ShouldExplain, Denied, Restricted, Other };

    virtual ~PhotoLibraryService() = default;

    virtual bool isSupported() const = 0;
    virtual Permission permissionState() = 0;
    // Asks the user; the answer comes through onPermissionChanged.
    virtual void requestPermission() = 0;
    // Writes the picture; the result says whether it is on disk for real.
    virtual runtime::io::IoResult addImage(const runtime::io::RasterView& picture, const std::string& fileName,
                                           double quality) = 0;
    virtual bool canOpenSettings() = 0;
    virtual bool openSettings() = 0;

    static std::string name(Permission state);

    std::function<void(Permission state)> onPermissionChanged;
    std::function<void()> onAddComplete;
    std::function<void(int code, const std::string& message)> onAddFailed;
};

}  // namespace customerGame::utils
