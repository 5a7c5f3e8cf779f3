#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/io/IoResult.h"
#include "runtime/io/RasterImage.h"
#include "runtime/io/TaskPoster.h"

namespace runtime::platform {

// The desktop photo library: a folder of JPEG files, by default
// "$(xdg-user-dir PICTURES)/Mirthwick/" (or ~/Pictures/Mirthwick/).
//
// Permission follows the folder: authorised when it can be created and
// written, denied otherwise. Adding a picture writes the JPEG atomically
// under a safe version of the given name, never outside the folder and never
// over an existing file, then tells the add-complete or add-failed handler
// through the loop, once the outcome is known for real.
class PhotoLibrary {
public:
    enum class PermissionState { Authorized, Limited, NotDetermined, ShouldExplain, Denied, Restricted };

    using PermissionHandler = std::function<void(PermissionState state)>;
    using AddCompleteHandler = std::function<void(const std::filesystem::path& file)>;
    using AddFailedHandler = std::function<void(int code, const std::string& message)>;

    // Error codes passed to the add-failed handler.
    static constexpr int kNoPicture = 1;
    static constexpr int kEncodeFailed = 2;
    static constexpr int kWriteFailed = 3;
    static constexpr int kDenied = 4;

    PhotoLibrary(std::filesystem::path folder, io::TaskPoster post);

    // "$(xdg-user-dir PICTURES)/Mirthwick", else "$HOME/Pictures/Mirthwick".
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    bool isSupported() const { return true; }

    // Checks the folder now (creating it when missing).
    PermissionState permissionState() const;
    // There is no one to ask on the desktop: reports the current state to the
    // permission handler through the loop.
    void requestPermission();

    // A desktop has no per-application settings page.
    bool canOpenSettings() const { return false; }
    bool openSettings() const { return false; }

    // Writes the picture as a JPEG of that quality (0..1 or 0..100). The
    // result is also what the handlers hear, posted to the loop.
    io::IoResult addImage(const io::RasterView& image, const std::string& fileName, double quality);

    void setPermissionHandler(PermissionHandler handler) { onPermission_ = std::move(handler); }
    void setAddCompleteHandler(AddCompleteHandler handler) { onComplete_ = std::move(handler); }
    void setAddFailedHandler(AddFailedHandler handler) { onFailed_ = std::move(handler); }

    // The name reduced to letters, digits, "-", "_", "." and spaces, with no
    // leading dots or spaces and at most 200 bytes; "photo.jpg" when nothing is left.
    static std::string safeFileName(std::string_view name);

    // Checks that a folder can be created and written: makes it and writes and
    // removes a probe file.
    static bool isWritableFolder(const std::filesystem::path& folder);

    // A path in `folder` for `fileName` (made safe) that no file uses yet.
    static std::filesystem::path freshPath(const std::filesystem::path& folder, const std::string& fileName);

private:
    std::filesystem::path folder_;
    io::TaskPoster post_;
    PermissionHandler onPermission_;
    AddCompleteHandler onComplete_;
    AddFailedHandler onFailed_;
};

}  // namespace runtime::platform
