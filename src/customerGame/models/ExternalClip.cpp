/*
 * Loads one art file through a FileLoader child, then sizes it, optionally swaps it for a bitmap
 * snapshot, and reports back. create() makes the clip, joins it to its container and calls
 * startLoading(), which hands the name to loadFile(). The loader's events end in
 * handleLoadedContent() or handleLoadedError(); the second may send an alternate name through the
 * same loader before it gives up. The loader field doubles as the sign that a load still matters,
 * since a queued failure is dropped once destroy() has cleared it. The two root folders are shared
 * by every clip and must be set before a load that depends on them.
 */
#include "customerGame/models/ExternalClip.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/Event.h"
#include "runtime/geom/Matrix.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/IoErrorEvent.h"
#include "runtime/io/Paths.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/render/Quality.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::display::Bitmap;
using runtime::display::PixelBuffer;
using runtime::events::Event;
using runtime::io::FileLoader;
using runtime::io::IoErrorEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::models {

namespace {
std::string num(double value) { return ValueText::of(value); }
}  // namespace

// Returns a reference to a static made on first use, so setRoots() can write through it and the
// initial value is ready however early it is asked for.
std::filesystem::path& ExternalClip::assetsRoot() {
    static std::filesystem::path root = MW_SOURCE_ASSETS_DIR;
    return root;
}

std::shared_ptr<runtime::io::StorageDirectory>& ExternalClip::storageRoot() {
    static std::shared_ptr<runtime::io::StorageDirectory> root;
    return root;
}

void ExternalClip::setRoots(std::filesystem::path assetsDirectory,
                            std::shared_ptr<runtime::io::StorageDirectory> storage) {
    // An empty path or a null storage leaves the current root as it is, so either one can be set
    // alone.
    if (!assetsDirectory.empty()) assetsRoot() = std::move(assetsDirectory);
    if (storage) storageRoot() = std::move(storage);
}

std::shared_ptr<ExternalClip> ExternalClip::create(std::string clipName,
                                                   const std::shared_ptr<runtime::display::Container>& container,
                                                   double x, double y, bool constrain, double maxWidth,
                                                   double maxHeight, bool autoStart, std::string type, bool rasterize,
                                                   bool setScale, double scale, bool scaleToFit, bool scaleIfTooSmall,
                                                   Callback callback, bool fromAppStorage, Callback failCallback,
                                                   bool errorIcon, std::optional<std::string> alternateName) {
    auto clip = std::make_shared<ExternalClip>(std::move(clipName), x, y, constrain, maxWidth, maxHeight,
                                               std::move(type), rasterize, setScale, scale, scaleToFit,
                                               scaleIfTooSmall, fromAppStorage, std::move(failCallback), errorIcon,
                                               std::move(alternateName));
    if (container) {
        clip->container = container;
        container->addChild(clip);
    }
    if (setScale) {
        clip->setScaleX(scale);
        clip->setScaleY(scale);
    }
    // The completion callback reaches the clip only here. With autoStart false the caller hands it
    // to startLoading() instead.
    if (autoStart) clip->startLoading(std::move(callback));
    return clip;
}

ExternalClip::ExternalClip(std::string clipName, double x, double y, bool constrain, double maxWidth,
                           double maxHeight, std::string type, bool rasterize, bool setScale, double scale,
                           bool scaleToFit, bool scaleIfTooSmall, bool fromAppStorage, Callback failCallback,
                           bool errorIcon, std::optional<std::string> alternateName)
    : clipName(std::move(clipName)),
      type(std::move(type)),
      failCallback(std::move(failCallback)),
      targetX(x),
      targetY(y),
      shouldUseErrorIcon(errorIcon),
      shouldConstrainSize(constrain),
      maxWidth(maxWidth),
      maxHeight(maxHeight),
      shouldSetScale(setScale),
      useScale(scale),
      shouldScaleToFit(scaleToFit),
      shouldScaleIfTooSmall(scaleIfTooSmall),
      shouldRasterize(rasterize),
      alternateClipName(std::move(alternateName)),
      fromAppStorage(fromAppStorage) {
    setX(x);
    setY(y);
}

ExternalClip::~ExternalClip() {
    // The listeners are bound to this object by plain pointer, so they are removed in case
    // something else still holds the loader.
    if (loader) {
        loader->removeListenersOf(this);
        loader->close();
    }
}

std::optional<std::filesystem::path> ExternalClip::pathFor(const std::string& name) const {
    const std::string relative = name + "." + type;
    if (fromAppStorage) {
        // Without a storage directory there is no path, and loadFile() turns that into an ordinary
        // load failure.
        if (!storageRoot()) return std::nullopt;
        return storageRoot()->resolve(relative);
    }
    return runtime::io::Paths::below(assetsRoot(), relative);
}

void ExternalClip::startLoading(Callback newCallback, Callback newFailCallback) {
    isLoading = true;
    callback = std::move(newCallback);
    if (newFailCallback) failCallback = std::move(newFailCallback);
    loader = std::make_shared<FileLoader>();
    addChild(loader);
    // Both listeners are attached before loadFile() runs, so no result can arrive unheard.
    loader->addEventListener(Event::COMPLETE, this, &ExternalClip::onLoaderComplete);
    loader->addEventListener(IoErrorEvent::IO_ERROR, this, &ExternalClip::onLoaderError);
    loadFile(clipName);
}

void ExternalClip::loadFile(const std::string& name) {
    if (auto file = pathFor(name)) {
        loader->load(*file);
        return;
    }
    // A name that would read outside its folder fails like a missing file,
    // later in the loop as a real read failure would.
    const std::string text = "not a file name below the folder: " + name + "." + type;
    // Weak references keep the queued failure from prolonging the clip's life. It is reported only
    // if the clip still uses the same loader; after destroy() or a newer startLoading() it is
    // dropped.
    auto self = std::weak_ptr<ExternalClip>(std::static_pointer_cast<ExternalClip>(sharedFromThis()));
    auto target = std::weak_ptr<FileLoader>(loader);
    auto fail = [self, target, text] {
        auto clip = self.lock();
        if (clip && clip->loader && clip->loader == target.lock()) clip->handleLoadedError(text);
    };
    if (auto* loop = runtime::loop::EventLoop::current()) {
        loop->post(fail);
    } else {
        // With no event loop the failure is handled on the spot, so the fail callback can run
        // before startLoading() returns.
        fail();
    }
}

void ExternalClip::unsubscribe() {
    if (!loader) return;
    loader->removeEventListener(Event::COMPLETE, this, &ExternalClip::onLoaderComplete);
    loader->removeEventListener(IoErrorEvent::IO_ERROR, this, &ExternalClip::onLoaderError);
}

void ExternalClip::onLoaderComplete(Event&) { handleLoadedContent(); }
void ExternalClip::onLoaderError(IoErrorEvent& event) { handleLoadedError(event.text()); }

void ExternalClip::handleLoadedContent() {
    unsubscribe();
    isLoading = false;
    isLoaded = true;
    if (type == "png" || type == "jpg") {
        try {
            // Content that is no picture is only logged here; the clip still counts as loaded and
            // goes on to sizing and the callback.
            auto picture = loader ? loader->bitmap() : nullptr;
            if (!picture) throw std::runtime_error("the loaded content is no picture");
            picture->setSmoothing(true);
        } catch (const std::exception& e) {
            Tracer::error("Error smoothing loaded content: " + std::string(e.what()));
        }
    }
    sizeContent();
    if (shouldRasterize) rasterize();
    // Called last, so that the owner finds the clip at its final size and position. An exception
    // from it is logged and goes no further.
    if (callback) {
        try {
            callback();
        } catch (...) {
            Tracer::error("Error with callback.");
        }
    }
}

void ExternalClip::handleLoadedError(const std::string& errorText) {
    Tracer::error("Error loading clip: " + errorText);
    // The alternate gets one try, with the same type and root. The listeners stay attached and
    // isLoading stays true meanwhile; if it fails too, the flag sends the second error on to the
    // final handling below.
    if (alternateClipName && !didTryAlternate) {
        Tracer::debug("Trying alternate clip.... " + *alternateClipName);
        didTryAlternate = true;
        loadFile(*alternateClipName);
        return;
    }
    unsubscribe();
    isLoading = false;
    if (shouldUseErrorIcon) {
        errorIcon = ClipUtility::getNewMovieClip("tile_questionmark", false, false);
        addChild(errorIcon);
        // The icon goes through the same sizing mode as real content, while isLoaded stays false.
        sizeContent();
    }
    if (failCallback) {
        try {
            failCallback();
        } catch (...) {
            Tracer::error("Error with fail callback.");
        }
    }
}

void ExternalClip::sizeContent() {
    // The size is noted before any mode changes it, because coverWhenLarger() takes its
    // proportions from these two values. When several modes are switched on, the first in this
    // order wins.
    contentWidth = width();
    contentHeight = height();
    if (shouldConstrainSize) {
        fitInside();
    } else if (shouldScaleToFit) {
        coverWhenLarger();
    } else if (shouldScaleIfTooSmall) {
        coverWhenSmaller();
    }
}

// The largest size that fits the box, proportions kept, centred in it.
void ExternalClip::fitInside() {
    const auto bounds = localBounds();
    const double bw = bounds.width;
    const double bh = bounds.height;
    if (bw <= 0 || bh <= 0) return;  // nothing drawn: nothing to fit
    double w = 0;
    double h = 0;
    // The longer side is tried against the box first, and the other side takes over if it sticks
    // out. Content of 200 by 150 in a box of 100 by 50: width 100 gives height 75, too tall, so
    // height becomes 50 and width 50 * 200 / 150 = 66.7.
    if (bw > bh) {
        w = maxWidth;
        h = maxWidth * bh / bw;
        if (h > maxHeight) {
            h = maxHeight;
            w = maxHeight * bw / bh;
        }
    } else {
        h = maxHeight;
        w = maxHeight * bw / bh;
        if (w > maxWidth) {
            w = maxWidth;
            h = maxWidth * bh / bw;
        }
    }
    setWidth(w);
    setHeight(h);
    // The centring offset is added to the present position, so the clip must still stand at the
    // box's corner. In the case above x moves by (100 - 66.7) / 2 = 16.7.
    if (height() < maxHeight) setY(y() + (maxHeight - height()) / 2);
    if (width() < maxWidth) setX(x() + (maxWidth - width()) / 2);
}

void ExternalClip::coverWhenLarger() {
    Tracer::debug("Scale to fit:");
    if (contentWidth <= 0 || contentHeight <= 0) return;
    if (width() > maxWidth || height() > maxHeight) {
        // The content's shorter side is set to the box and the longer one follows in proportion,
        // its excess split over both ends. Content of 300 by 200 in a box of 100 by 100 becomes
        // 150 by 100, and x moves to targetX - 25.
        if (width() > height()) {
            setHeight(maxHeight);
            setWidth(height() * contentWidth / contentHeight);
            setY(targetY);
            setX(targetX - (width() - maxWidth) / 2);
            Tracer::debug(" -- W > H.  New Height: " + num(height()) + ", New Width: " + num(width()) + " (Ratio " +
                          num(contentWidth / contentHeight) + "). New X/Y: " + num(x()) + ", " + num(y()));
        } else if (height() > width()) {
            setWidth(maxWidth);
            setHeight(width() * contentHeight / contentWidth);
            setX(targetX);
            setY(targetY - (height() - maxHeight) / 2);
            Tracer::debug(" -- H > W.  New Width: " + num(width()) + ", New Height: " + num(height()) + " (Ratio " +
                          num(contentHeight / contentWidth) + "). New X/Y: " + num(x()) + ", " + num(y()));
        } else {
            setWidth(maxWidth);
            setHeight(maxHeight);
            setX(targetX);
            setY(targetY);
            Tracer::debug(" -- W == H.  New Height: " + num(height()) + ", New Width: " + num(width()) + " (Ratio " +
                          num(contentWidth / contentHeight) + "). New X/Y: " + num(x()) + ", " + num(y()));
        }
    } else {
        Tracer::debug(" -- Not beyond bounds, don't bother changing any scaling");
    }
}

void ExternalClip::coverWhenSmaller() {
    Tracer::debug("Scale if too small:");
    if (width() <= 0 || height() <= 0) return;
    // Taken before the first resize, since width() and height() change from there on.
    const double ratio = width() / height();
    // Content of 50 by 20 in a box of 100 by 100 has ratio 2.5: width 100 gives height 40, still
    // too low, so height becomes 100 and width 250.
    if (width() < maxWidth && height() < maxHeight) {
        setWidth(maxWidth);
        setHeight(maxWidth / ratio);
        if (height() < maxHeight) {
            setHeight(maxHeight);
            setWidth(maxHeight * ratio);
        }
    } else if (width() < maxWidth) {
        setWidth(maxWidth);
        setHeight(width() / ratio);
    } else if (height() < maxHeight) {
        setHeight(maxHeight);
        setWidth(height() * ratio);
    }
    // Here the box runs from 0 to maxWidth in the parent's coordinates, not from targetX. With
    // width 250 and maxWidth 100, an x of -200 leaves a gap on the right and becomes -150, while
    // an x of 10 leaves one on the left and becomes 0. This runs even when no scaling was needed.
    if (x() + width() < maxWidth) {
        setX(maxWidth - width());
    } else if (x() > 0) {
        setX(0);
    }
    if (y() + height() < maxHeight) {
        setY(maxHeight - height());
    } else if (y() > 0) {
        setY(0);
    }
    Tracer::debug(" -- - -- -.  New Height: " + num(height()) + ", New Width: " + num(width()) + " (Ratio " +
                  num(contentHeight > 0 ? contentWidth / contentHeight : 0) + "). New X/Y: " + num(x()) + ", " +
                  num(y()));
}

void ExternalClip::rasterize() {
    Tracer::debug("Rasterize: X/Y: " + num(x()) + ", " + num(y()) + ", Scale: " + num(scaleX()) + ", " +
                  num(scaleY()) + ", W/H: " + num(width()) + ", " + num(height()));
    // Rounded up so that a fractional box loses no edge: a width of 75.3 at upscale 2 needs 151
    // pixels. A box without area leaves the loaded art in place.
    const int pixelsWide = static_cast<int>(std::ceil(maxWidth * rasterizeUpscale));
    const int pixelsHigh = static_cast<int>(std::ceil(maxHeight * rasterizeUpscale));
    if (pixelsWide <= 0 || pixelsHigh <= 0) return;
    rasterizedBMP = std::make_shared<PixelBuffer>(pixelsWide, pixelsHigh, true, 0x00000000);
    // The snapshot must be drawn while the loader is still a child, as the loader holds the art.
    // The matrix multiplies the clip's own scale by the upscale, so 0.5 is drawn at 1.
    rasterizedBMP->draw(*this,
                        runtime::geom::Matrix::scaling(scaleX() * rasterizeUpscale, scaleY() * rasterizeUpscale),
                        runtime::geom::ColorTransform(), true, runtime::render::Quality::Best);
    if (loader) {
        loader->setVisible(false);
        removeChild(loader.get());
    }
    rasterizedBitmap = std::make_shared<Bitmap>(rasterizedBMP, true);
    addChild(rasterizedBitmap);
    // The bitmap is larger than the box by the upscale, so the clip is brought back to the box's
    // size and corner, replacing what the sizing mode had set.
    setWidth(maxWidth);
    setHeight(maxHeight);
    setX(targetX);
    setY(targetY);
}

void ExternalClip::destroy() {
    // The callbacks go first, so nothing during the teardown can reach the owner.
    callback = nullptr;
    failCallback = nullptr;
    container.reset();
    if (errorIcon) {
        if (errorIcon->parent()) errorIcon->parent()->removeChild(errorIcon.get());
        errorIcon.reset();
    }
    if (rasterizedBitmap) {
        // The bitmap lets go of its pixels before they are disposed of below.
        rasterizedBitmap->setBitmapData(nullptr);
        if (rasterizedBitmap->parent()) rasterizedBitmap->parent()->removeChild(rasterizedBitmap.get());
        rasterizedBitmap.reset();
    }
    if (rasterizedBMP) {
        rasterizedBMP->dispose();
        rasterizedBMP.reset();
    }
    if (loader) {
        // Unsubscribed before closing, so that closing cannot trigger the handlers. Each risky
        // step has its own try block, so one failure does not keep the later ones from running.
        unsubscribe();
        try {
            if (auto picture = loader->bitmap()) {
                if (picture->bitmapData()) picture->bitmapData()->dispose();
                picture->setBitmapData(nullptr);
                Tracer::debug("Disposed of loaded bitmapdata.");
            }
        } catch (...) {
            Tracer::error("Error disposing of loaded bitmap bitmapdata.");
        }
        try {
            loader->close();
        } catch (...) {
        }
        try {
            loader->unload();
        } catch (const std::exception& e) {
            Tracer::error("Error unloading loader: " + std::string(e.what()));
        }
        if (loader->parent()) loader->parent()->removeChild(loader.get());
        loader.reset();
    }
    // Must stay last: the parent may hold the final reference, and then this call ends the clip's
    // life.
    if (parent()) parent()->removeChild(this);
}

}  // namespace customerGame::models
