#pragma once

#include <filesystem>
#include <functional>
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
// and the outcome reaches the result handler through the loop.
class ShareSheet {
public:
    enum class Outcome { Completed, Cancelled, Failed, Closed };
    using ResultHandler = std::function<void(Outcome outcome, const std::string& message)>;

    ShareSheet(std::filesystem::path folder, io::TaskPoster post,
               std::optional<DesktopOpener> opener = DesktopOpener());

    // defaultFolder of the photo library + "/Shared".
    static std::filesystem::path defaultFolder();

    bool isSupported() const { return true; }
    const std::filesystem::path& folder() const { return folder_; }

    // The text is not part of the file (there is nowhere on a desktop to put
    // it). Returns the same outcome the handler hears.
    io::IoResult share(const std::string& text, const io::RasterView& image);

    void setResultHandler(ResultHandler handler) { onResult_ = std::move(handler); }

    // Where the last shared picture went (empty before the first).
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    std::filesystem::path folder_;
    io::TaskPoster post_;
    std::optional<DesktopOpener> opener_;
    ResultHandler onResult_;
    std::filesystem::path lastFile_;
};

}  // namespace runtime::platform
