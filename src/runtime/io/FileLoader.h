#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/io/TaskPoster.h"

namespace runtime::io {

// Loads one file into the display tree: an SVG art file (drawn as vectors by
// SvgArt, so it scales crisply) or a PNG/JPEG picture (a smoothed Bitmap
// whose pixels can be read). The loader is a container; once loaded its one
// child is the content.
//
// Loading is asynchronous: load() returns at once, and the file is read and
// decoded in a later turn of the loop, which then sends Event::COMPLETE, or
// IoErrorEvent::IO_ERROR with the reason, on the loader. Both notices arrive
// on the loop thread, exactly once per load; a load replaced by another
// load(), stopped by close() or outlived by its loader never sends anything.
//
// Pictures are held at most MAX_PICTURE_SIDE pixels wide and high: a larger
// one is scaled down while it is decoded (or refused where its format
// cannot be), and a file above MAX_FILE_BYTES is refused unread, so no
// picture costs more than a few times what the application's own pictures
// (1024 by 1024 at most) do.
class FileLoader : public display::Container {
public:
    static constexpr int MAX_PICTURE_SIDE = 2048;
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    // Delivers through the event loop that is running (EventLoop::current()).
    FileLoader();
    explicit FileLoader(TaskPoster post);
    ~FileLoader() override;

    // Starts loading; the type follows the extension ("svg", "png", "jpg",
    // "jpeg", any case). The previous content stays until the new one is in.
    void load(const std::filesystem::path& file);
    // Stops a load that has not finished; nothing is sent for it.
    void close();
    // Removes and drops the loaded content.
    void unload();

    bool isLoading() const { return loading_; }
    const std::filesystem::path& file() const { return file_; }
    // The loaded content, or null.
    const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
    // The content as a bitmap when a picture was loaded, else null.
    std::shared_ptr<display::Bitmap> bitmap() const;

private:
    void finish(unsigned generation);

    TaskPoster post_;
    std::filesystem::path file_;
    std::shared_ptr<display::DisplayObject> content_;
    // Posted work checks this to know the loader still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    unsigned generation_ = 0;
    bool loading_ = false;
};

}  // namespace runtime::io
