#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Container.h"

namespace runtime::display {
class Bitmap;
class Clip;
class PixelBuffer;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace runtime::io {
class FileLoader;
class IoErrorEvent;
class StorageDirectory;
}  // namespace runtime::io

namespace customerGame::models {

// Shows one file that is not part of the art library: an SVG art file or a
// PNG/JPEG picture, read from the packaged assets folder or from the
// application storage directory. It fits the content into a box by one of
// three sizing modes (or shows it at a fixed scale), can replace loaded art
// by a bitmap snapshot at twice the box's resolution, shows a question-mark
// icon when the file cannot be read, and reports completion or failure
// through two callbacks. Loading is asynchronous; once destroy() has run,
// nothing reaches the clip or its owner's callbacks.
//
// Make it with create(): joining the container and starting the load need
// the clip's shared owner, which a constructor does not have yet.
class ExternalClip : public runtime::display::Container {
public:
    using Callback = std::function<void()>;

    static constexpr double NO_LIMIT = 2147483647;

    // The arguments in their usual order; see the fields for their meaning.
    static std::shared_ptr<ExternalClip> create(
        std::string clipName, const std::shared_ptr<runtime::display::Container>& container = nullptr, double x = 0,
        double y = 0, bool constrain = false, double maxWidth = NO_LIMIT, double maxHeight = NO_LIMIT,
        bool autoStart = true, std::string type = "svg", bool rasterize = false, bool setScale = false,
        double scale = 1, bool scaleToFit = false, bool scaleIfTooSmall = false, Callback callback = nullptr,
        bool fromAppStorage = false, Callback failCallback = nullptr, bool errorIcon = false,
        std::optional<std::string> alternateName = std::nullopt);

    // Stores the arguments only; create() does the rest of the construction.
    ExternalClip(std::string clipName, double x, double y, bool constrain, double maxWidth, double maxHeight,
                 std::string type, bool rasterize, bool setScale, double scale, bool scaleToFit,
                 bool scaleIfTooSmall, bool fromAppStorage, Callback failCallback, bool errorIcon,
                 std::optional<std::string> alternateName);
    ~ExternalClip() override;

    // The completion callback is replaced even by none; the failure
    // callback only when one is given.
    void startLoading(Callback callback = nullptr, Callback failCallback = nullptr);
    void handleLoadedContent();
    void handleLoadedError(const std::string& errorText);
    void sizeContent();
    void destroy();

    // Where packaged files ("assets/<name>.<type>") and stored files are
    // read from. The program sets both at start-up.
    static void setRoots(std::filesystem::path assetsDirectory,
                         std::shared_ptr<runtime::io::StorageDirectory> storage);
    // The file a name resolves to under this clip's root, or none when the
    // name would leave the root.
    std::optional<std::filesystem::path> pathFor(const std::string& name) const;

    std::string clipName;
    std::string type;
    std::weak_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::io::FileLoader> loader;
    bool isLoading = false;
    bool isLoaded = false;
    Callback callback;
    Callback failCallback;
    double targetX = 0;
    double targetY = 0;
    bool shouldUseErrorIcon = false;
    std::shared_ptr<runtime::display::Clip> errorIcon;
    bool shouldConstrainSize = false;
    double maxWidth = NO_LIMIT;
    double maxHeight = NO_LIMIT;
    bool shouldSetScale = false;
    double useScale = 1;
    bool shouldScaleToFit = false;
    bool shouldScaleIfTooSmall = false;
    double contentWidth = 0;
    double contentHeight = 0;
    bool shouldRasterize = false;
    std::shared_ptr<runtime::display::Bitmap> rasterizedBitmap;
    std::shared_ptr<runtime::display::PixelBuffer> rasterizedBMP;
    double rasterizeUpscale = 2;
    std::optional<std::string> alternateClipName;
    bool didTryAlternate = false;
    bool fromAppStorage = false;

private:
    void onLoaderComplete(runtime::events::Event& event);
    void onLoaderError(runtime::io::IoErrorEvent& event);
    void unsubscribe();
    void fitInside();
    void coverWhenLarger();
    void coverWhenSmaller();
    void rasterize();
    void loadFile(const std::string& name);

    static std::filesystem::path& assetsRoot();
    static std::shared_ptr<runtime::io::StorageDirectory>& storageRoot();
};

}  // namespace customerGame::models
