/*
 * Builds the services of one run in dependency order: the paths first, since the database, storage
 * and sounds take their locations from them, and the poster next, since most services report
 * through it. Only the sound service depends on whether there is a window.
 */
#include "runtime/platform/RuntimeServices.h"

#include "runtime/io/FileLoader.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/media/SdlSoundService.h"
#include "runtime/media/SilentSoundService.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/PhotoLibrary.h"
#include "runtime/platform/ShareSheet.h"
#include "runtime/platform/WebPictureFetcher.h"

namespace runtime::platform {

RuntimeServices RuntimeServices::create(const Options& options, loop::EventLoop& loop) {
    RuntimeServices services;
    services.paths = io::Paths::resolve({options.dataDir, options.assetsDir, options.executable});
    // Holds the loop by reference, so tasks posted through it need the loop to be alive.
    const io::TaskPoster post = [&loop](std::function<void()> task) { loop.post(std::move(task)); };
    io::FileLoader::setDefaultPoster(post);

    services.saveDatabase = std::make_shared<io::SaveDatabase>(services.paths.saveDatabaseFile());
    services.storageDirectory = std::make_shared<io::StorageDirectory>(services.paths.storageDir());
    // A failure here is only logged; the run goes on with the storage object in place.
    if (auto created = services.storageDirectory->createDirectory(); !created) {
        loop::DebugConsole::write("Storage: " + created.message());
    }

    const auto soundsDir = services.paths.asset("sounds");
    if (options.headless) {
        services.sound = std::make_shared<media::SilentSoundService>(soundsDir, post);
    } else {
        services.sound = std::make_shared<media::SdlSoundService>(soundsDir, post);
    }

    services.links = std::make_shared<LinkOpener>();
    // A given folder skips the lookup, which starts a child process. The share sheet gets a
    // subfolder of the same place.
    const auto photos = options.photoFolder ? *options.photoFolder : PhotoLibrary::defaultFolder();
    services.photoLibrary = std::make_shared<PhotoLibrary>(photos, post);
    services.shareSheet = std::make_shared<ShareSheet>(photos / "Shared", post);
    services.webPictures = std::make_shared<WebPictureFetcher>(post);
    return services;
}

}  // namespace runtime::platform
