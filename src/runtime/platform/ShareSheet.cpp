/*
 * Saves a picture as a PNG in a folder and, when an opener is set, hands it the file. The returned
 * result tells whether the share got started, while the final outcome reaches the handler through
 * a posted task. The opener's exit may come after the sheet is gone, so its callback goes through
 * a shared, mutex-guarded link.
 */
#include "runtime/platform/ShareSheet.h"

#include "runtime/io/CodecError.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/ProgramTime.h"
#include "runtime/platform/PhotoLibrary.h"

namespace runtime::platform {

ShareSheet::ShareSheet(std::filesystem::path folder, io::TaskPoster post, std::optional<DesktopOpener> opener)
    : folder_(std::move(folder)), post_(std::move(post)), link_(std::make_shared<Link>()), opener_(std::move(opener)) {
    link_->post = post_;
}

ShareSheet::~ShareSheet() {
    // Waits out an exit callback that is just posting; later ones find no poster and drop their
    // outcome.
    std::lock_guard lock(link_->mutex);
    link_->post = nullptr;
}

std::filesystem::path ShareSheet::defaultFolder() { return PhotoLibrary::defaultFolder() / "Shared"; }

io::IoResult ShareSheet::share(const std::string&, const io::RasterView& image) {
    io::IoResult result = io::IoResult::success();
    if (!image.pixels || image.width <= 0 || image.height <= 0) {
        result = io::IoResult::failure("no picture to share");
    } else if (!PhotoLibrary::isWritableFolder(folder_)) {
        result = io::IoResult::failure("cannot write to " + folder_.string());
    } else {
        try {
            const auto bytes = io::PngCodec::encode(image, true, io::PngCodec::Compression::Fast);
            const auto now = static_cast<long long>(loop::ProgramTime::epochMilliseconds());
            const auto target = PhotoLibrary::freshPath(folder_, "Mirthwick_" + std::to_string(now) + ".png");
            result = io::StorageDirectory::writeAtomically(target, bytes);
            if (result) {
                // Set before the opener runs, so it names the written file even if the opener then
                // fails to start.
                lastFile_ = target;
                loop::DebugConsole::write("share: wrote " + target.string());
                if (!opener_) {
                    post_([handler = onResult_] {
                        if (handler) handler(Outcome::Completed, std::string());
                    });
                    return result;
                }
                // Captures the link and a copy of the handler, not the sheet, which may be
                // destroyed before the exit.
                result = opener_->run(target.string(), [link = link_, handler = onResult_](const io::IoResult& exit) {
                    std::lock_guard lock(link->mutex);
                    if (!link->post) return;
                    link->post([handler, exit] {
                        if (handler) handler(exit ? Outcome::Completed : Outcome::Failed, exit.message());
                    });
                });
                // Once started, the exit callback reports the outcome; a failed start falls
                // through to the failure post below.
                if (result) return result;
            }
        } catch (const io::CodecError& error) {
            result = io::IoResult::failure(error.what());
        }
    }
    post_([handler = onResult_, result] {
        if (handler) handler(Outcome::Failed, result.message());
    });
    return result;
}

}  // namespace runtime::platform
