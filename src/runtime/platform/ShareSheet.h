#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "runtime/io/IoResult.h"
#include "runtime/io/RasterImage.h"
#include "runtime/io/TaskPoster.h"
#include "runtime/platform/DesktopOpener.h"

namespace runtime::platform {

// The desktop share sheet: the picture is written as a PNG into a "Shared"
// folder (by default inside the photo folder) and opened with the desktop's
// opener, from where the user takes it on. Without an opener (a headless
// run) the picture is only written. Either way the console gets its path,
// and the outcome reaches the result handler through the loop: Completed
// once the opener has exited with success (or the picture is written, with
// no opener), Failed with the reason when the picture could not be written
// or the opener did not start or exited with a failure.
class ShareSheet {
public:
    enum class Outcome { Completed, Cancelled, Failed, Closed };
    using ResultHandler = std::function<void(Outcome outcome, const std::string& message)>;

    ShareSheet(std::filesystem::path folder, io::TaskPoster post,
               std::optional<DesktopOpener> opener = DesktopOpener());
    ~ShareSheet();
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    // defaultFolder of the photo library + "/Shared".
    static std::filesystem::path defaultFolder();

    bool isSupported() const { return true; }
    const std::filesystem::path& folder() const { return folder_; }

    // The text is not part of the file (there is nowhere on a desktop to put
    // it). Returns whether the picture was written and the opener started;
    // the handler hears the outcome later.
    io::IoResult share(const std::string& text, const io::RasterView& image);

    void setResultHandler(ResultHandler handler) { onResult_ = std::move(handler); }

    // Where the last shared picture went (empty before the first).
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    // What an opener's waiting thread reaches: the poster, while the sheet
    // lives (an opener may end after the sheet, and the loop, are gone).
    struct Link {
        std::mutex mutex;
        io::TaskPoster post;
    };
    std::filesystem::path folder_;
    io::TaskPoster post_;
    std::shared_ptr<Link> link_;
    std::optional<DesktopOpener> opener_;
    ResultHandler onResult_;
    std::filesystem::path lastFile_;
};

}  // namespace runtime::platform
