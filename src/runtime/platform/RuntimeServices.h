#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/io/Paths.h"

namespace runtime::io {
class SaveDatabase;
class StorageDirectory;
}  // namespace runtime::io
namespace runtime::loop {
class EventLoop;
}
namespace runtime::media {
class SoundService;
}

namespace runtime::platform {

class LinkOpener;
class PhotoLibrary;
class ShareSheet;
class WebPictureFetcher;

// The file, sound and desktop services of one run, made in one place from
// the command line's folders and the backend:
//   - save database <data dir>/save.db (not yet opened: its owner opens it
//     and hears whether an unreadable file was moved aside),
//   - storage directory <data dir>/storage/ (created),
//   - sound: SDL2_mixer with a window, silent and device-free when headless,
//   - links, photo folder, share folder and web pictures, all delivering
//     their outcomes through `loop`.
// Keep it for the whole run; the loop must outlive it.
struct RuntimeServices {
    struct Options {
        bool headless = false;
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::filesystem::path> assetsDir;
        std::filesystem::path executable;
        // Photo folder; default: $(xdg-user-dir PICTURES)/Mirthwick.
        std::optional<std::filesystem::path> photoFolder;
    };

    static RuntimeServices create(const Options& options, loop::EventLoop& loop);

    io::Paths paths{{}, {}};
    std::shared_ptr<io::SaveDatabase> saveDatabase;
    std::shared_ptr<io::StorageDirectory> storageDirectory;
    std::shared_ptr<media::SoundService> sound;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<PhotoLibrary> photoLibrary;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<WebPictureFetcher> webPictures;
};

}  // namespace runtime::platform
