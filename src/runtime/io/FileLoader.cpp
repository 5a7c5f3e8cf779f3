/*
 * Reads a vector or raster file in a posted task and puts the result into the display tree. load
 * records the path and a generation number and posts finish, which decodes, swaps the content and
 * dispatches one event. Failures inside decode travel as exceptions and are turned into the error
 * event there. The generation counter and the alive token let a posted task find out that it is no
 * longer wanted.
 */
#include "runtime/io/FileLoader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/io/CodecError.h"
#include "runtime/io/IoErrorEvent.h"
#include "runtime/io/JpegCodec.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SvgArt.h"
#include "runtime/loop/EventLoop.h"

namespace runtime::io {

namespace {

void postToCurrentLoop(std::function<void()> task) {
    if (loop::EventLoop* current = loop::EventLoop::current()) current->post(std::move(task));
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::vector<std::uint8_t> readWhole(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // If the size cannot be found, the check is skipped and opening the file reports the real
    // problem.
    if (!ec && size > FileLoader::MAX_FILE_BYTES) {
        throw std::runtime_error("cannot load " + file.string() + ": the file is too large");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

std::shared_ptr<display::DisplayObject> decode(const std::filesystem::path& file) {
    const std::string extension = lowerExtension(file);
    // Unknown types are turned away before the file is read.
    if (extension != ".svg" && extension != ".png" && extension != ".jpg" && extension != ".jpeg") {
        throw std::runtime_error("cannot load " + file.string() + ": unknown file type");
    }
    const std::vector<std::uint8_t> bytes = readWhole(file);
    if (extension == ".svg") return SvgArt::fromData(bytes, file.stem().string());
    // The leading bytes, not the extension, choose the raster codec, so a PNG named .jpg still
    // loads.
    const RasterImage image = PngCodec::isPng(bytes) ? PngCodec::decode(bytes, true, FileLoader::MAX_PICTURE_SIDE)
                                                     : JpegCodec::decode(bytes, FileLoader::MAX_PICTURE_SIDE);
    auto bitmap = std::make_shared<display::Bitmap>(PixelBufferCodec::toPixelBuffer(image), true);
    bitmap->setName(file.stem().string());
    return bitmap;
}

}  // namespace

FileLoader::FileLoader() : FileLoader(TaskPoster(postToCurrentLoop)) {}

FileLoader::FileLoader(TaskPoster post) : post_(std::move(post)) {}

FileLoader::~FileLoader() = default;

void FileLoader::load(const std::filesystem::path& file) {
    if (!post_) throw std::logic_error("FileLoader has no loop to deliver to");
    file_ = file;
    loading_ = true;
    // Each load takes a new number, so a task posted by an earlier load no longer matches in
    // finish.
    const unsigned generation = ++generation_;
    // The task holds only a weak reference and a raw this, so it does not keep the loader alive.
    // The token must be tested before this is touched.
    std::weak_ptr<bool> alive = alive_;
    post_([this, alive, generation] {
        if (alive.expired()) return;
        finish(generation);
    });
}

void FileLoader::finish(unsigned generation) {
    if (generation != generation_ || !loading_) return;  // replaced or closed
    // Hold the loader while its listeners run: one of them may drop it.
    const auto self = sharedFromThis();
    // Cleared before any dispatch, so a listener sees isLoading() as false and may start another
    // load.
    loading_ = false;
    std::shared_ptr<display::DisplayObject> loaded;
    std::string error;
    try {
        loaded = decode(file_);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!loaded) {
        IoErrorEvent event(IoErrorEvent::IO_ERROR, error);
        dispatchEvent(event);
        return;
    }
    // The old content goes only once the new one has decoded; a failed load leaves it in place.
    unload();
    content_ = loaded;
    addChild(loaded);
    events::Event event(events::Event::COMPLETE);
    dispatchEvent(event);
}

void FileLoader::close() {
    // Either change alone makes a pending finish return early; the new number also holds if load
    // is called again before the old task runs.
    ++generation_;
    loading_ = false;
}

void FileLoader::unload() {
    if (!content_) return;
    // The content may have been moved to another parent since, and then it is only released here,
    // not taken from that parent.
    if (content_->parent() == this) removeChild(content_.get());
    content_.reset();
}

std::shared_ptr<display::Bitmap> FileLoader::bitmap() const {
    return std::dynamic_pointer_cast<display::Bitmap>(content_);
}

}  // namespace runtime::io
