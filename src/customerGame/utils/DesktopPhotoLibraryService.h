#pragma once

#include <memory>
#include <string>

#include "customerGame/utils/PhotoLibraryService.h"

namespace runtime::platform {
class PhotoLibrary;
}

namespace customerGame::utils {

// The photo-library service on the desktop: the runtime's photo folder.
// Permission follows whether the folder can be written. A write is finished
// (or has failed) when addImage returns, so no add notices follow it: the
// helper's own report is the only one.
class DesktopPhotoLibraryService : public PhotoLibraryService {
public:
    explicit DesktopPhotoLibraryService(std::shared_ptr<runtime::platform::PhotoLibrary> library);
    ~DesktopPhotoLibraryService() override;
    DesktopPhotoLibraryService(const DesktopPhotoLibraryService&) = delete;
    DesktopPhotoLibraryService& operator=(const DesktopPhotoLibraryService&) = delete;

    bool isSupported() const override;
    Permission permissionState() override;
    void requestPermission() override;
    runtime::io::IoResult addImage(const runtime::io::RasterView& picture, const std::string& fileName,
                                   double quality) override;
    bool canOpenSettings() override;
    bool openSettings() override;

    const std::shared_ptr<runtime::platform::PhotoLibrary>& library() const { return library_; }

private:
    std::shared_ptr<runtime::platform::PhotoLibrary> library_;
    // An answer posted to the loop may arrive after this object is gone.
    std::shared_ptr<DesktopPhotoLibraryService*> self_;
};

}  // namespace customerGame::utils
