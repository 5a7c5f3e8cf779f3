/*
 * Exercises loading of SVG and PNG files together with the drawing and codec code behind it. The
 * loader tests write files into a temporary folder, attach a Notices counter to a loader and call
 * load(); results reach the listeners only when the test thread drains the LoopQueue or, in one
 * case, turns a real event loop. The last two tests use no loader: one compares kept SVG
 * renderings byte for byte with direct librsvg drawing, the other sends pixel buffers through PNG
 * and JPEG.
 */
#include "runtime/io/FileLoader.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>

#include "LoopQueue.h"
#include "TempDir.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/Event.h"
#include "runtime/io/IoErrorEvent.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SvgArt.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"

using namespace runtime;
using io::FileLoader;

namespace {

// A 40 by 20 document: a red bar on the left half, nothing on the right.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

// Counts a loader's notifications and remembers the thread of the latest one. The listeners
// capture this object's address, so it must stay in place for as long as the loader can still
// dispatch.
struct Notices {
    int complete = 0;
    int failed = 0;
    std::string error;
    std::thread::id thread;

    void listen(FileLoader& loader) {
        loader.addEventListener(events::Event::COMPLETE, [this](events::Event&) {
            ++complete;
            thread = std::this_thread::get_id();
        });
        loader.addEventListener(io::IoErrorEvent::IO_ERROR, [this](events::Event& event) {
            ++failed;
            // The cast is unchecked: it relies on every IO_ERROR event really being an
            // IoErrorEvent.
            error = static_cast<io::IoErrorEvent&>(event).text();
            thread = std::this_thread::get_id();
        });
    }
};

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a loader opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

class FileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(dir / "art.svg", kSvg);
        io::RasterImage picture(3, 2);
        picture.at(0, 0) = 0xffff0000;
        picture.at(1, 0) = 0x8000ff00;  // half-transparent green
        picture.at(2, 1) = 0xff0000ff;
        const auto png = io::PngCodec::encode(picture);
        writeFile(dir / "picture.png", std::string(png.begin(), png.end()));
    }

    TempDir dir;
    // Posters handed to the loaders keep a pointer to this queue, so nothing may post once the
    // fixture is gone.
    LoopQueue loop;
};

TEST_F(FileLoaderTest, SvgAndPngCompleteOnTheLoopThread) {
    auto art = std::make_shared<FileLoader>(loop.poster());
    auto picture = std::make_shared<FileLoader>(loop.poster());
    Notices artNotices, pictureNotices;
    artNotices.listen(*art);
    pictureNotices.listen(*picture);
    art->load(dir / "art.svg");
    picture->load(dir / "picture.png");
    EXPECT_TRUE(art->isLoading());
    EXPECT_EQ(artNotices.complete + pictureNotices.complete, 0) << "never during load()";
    // Draining does not wait for work, so both results must already be queued when load() returns.
    loop.runPending();

    EXPECT_EQ(artNotices.complete, 1);
    // LoopQueue notes the thread it was built on, here the test thread, and the listener must have
    // run on that one.
    EXPECT_EQ(artNotices.thread, loop.thread());
    EXPECT_FALSE(art->isLoading());
    ASSERT_TRUE(std::dynamic_pointer_cast<io::SvgArt>(art->content()));
    EXPECT_EQ(art->numChildren(), 1);
    EXPECT_DOUBLE_EQ(art->width(), 40);
    EXPECT_DOUBLE_EQ(art->height(), 20);
    // Hit tests follow the drawing, not the box.
    EXPECT_TRUE(art->content()->hitTestLocal({5, 10}));
    // The point lies inside the 40 by 20 box, but in the right half, where nothing is drawn.
    EXPECT_FALSE(art->content()->hitTestLocal({30, 10}));
    // Drawn four times larger it stays a vector: the bar's edge is still one
    // pixel sharp at x = 80, not a blurred, enlarged 1:1 rendering.
    display::PixelBuffer large(160, 80, true, 0);
    large.draw(*art, geom::Matrix::scaling(4, 4));
    EXPECT_EQ(large.getPixel32(79, 40), 0xffff0000u);
    EXPECT_EQ(large.getPixel32(80, 40) >> 24, 0u);

    EXPECT_EQ(pictureNotices.complete, 1);
    const auto bitmap = picture->bitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->smoothing());
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0), 0xffff0000u);
    // The translucent pixel's alpha may be off by one; the opaque pixels must match exactly.
    EXPECT_NEAR(static_cast<int>(bitmap->bitmapData()->getPixel32(1, 0) >> 24), 0x80, 1);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0xff0000ffu);

    picture->unload();
    EXPECT_FALSE(picture->content());
    EXPECT_EQ(picture->numChildren(), 0);
}

TEST_F(FileLoaderTest, MissingOrBrokenFilesFailOnce) {
    // The failures differ in kind: a missing file, bytes that are no PNG, markup that breaks off,
    // and notes.txt, which nothing here writes.
    writeFile(dir / "broken.png", "not a png at all");
    writeFile(dir / "broken.svg", "<svg");
    for (const char* name : {"missing.svg", "broken.png", "broken.svg", "notes.txt"}) {
        SCOPED_TRACE(name);
        auto loader = std::make_shared<FileLoader>(loop.poster());
        Notices notices;
        notices.listen(*loader);
        loader->load(dir / name);
        loop.runPending();
        // One drain runs only the batch it took at the start, so a second one would bring out a
        // repeated notice posted during the first.
        loop.runPending();
        EXPECT_EQ(notices.failed, 1);
        EXPECT_EQ(notices.complete, 0);
        EXPECT_FALSE(notices.error.empty());
        EXPECT_FALSE(loader->content());
    }
}

TEST_F(FileLoaderTest, CancelledReplacedOrDroppedLoadsNeverCallBack) {
    auto closed = std::make_shared<FileLoader>(loop.poster());
    Notices closedNotices;
    closedNotices.listen(*closed);
    closed->load(dir / "art.svg");
    // Closing must silence the load even if its result is already waiting in the queue.
    closed->close();

    auto replaced = std::make_shared<FileLoader>(loop.poster());
    Notices replacedNotices;
    replacedNotices.listen(*replaced);
    replaced->load(dir / "missing.svg");
    // The first load would have reported a missing file, so a failure count of zero shows that its
    // result was discarded.
    replaced->load(dir / "art.svg");  // only this one counts

    auto dropped = std::make_shared<FileLoader>(loop.poster());
    dropped->load(dir / "art.svg");
    // No counter watches this loader. The check is that draining the queue copes with work whose
    // loader the test has already let go.
    dropped.reset();

    loop.runPending();
    EXPECT_EQ(closedNotices.complete + closedNotices.failed, 0);
    EXPECT_FALSE(closed->content());
    EXPECT_EQ(replacedNotices.complete, 1);
    EXPECT_EQ(replacedNotices.failed, 0);
}

TEST_F(FileLoaderTest, LoaderWithoutAPosterDeliversThroughTheRunningLoop) {
    loop::ManualClock clock;
    // Created before the loader, which gets no poster and so has to find this loop by itself.
    loop::EventLoop program(clock);
    auto loader = std::make_shared<FileLoader>();
    Notices notices;
    notices.listen(*loader);
    loader->load(dir / "art.svg");
    EXPECT_EQ(notices.complete, 0);
    // A single turn of the loop must be enough to deliver the result.
    program.runOnce();
    EXPECT_EQ(notices.complete, 1);
}

TEST(SvgArtTest, KeptRenderingMatchesDrawingTheVectors) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="30">)"
        R"(<circle cx="20" cy="15" r="12" fill="#3366cc"/><path d="M30 2 L48 28 L30 28 Z" fill="#ffcc00"/></svg>)";
    const auto art = io::SvgArt::fromData(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
    // A second, independent handle on the same document provides the reference drawing.
    RsvgHandle* vectors =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    ASSERT_TRUE(vectors);
    // Draws the document onto a fresh, clear surface, either straight through librsvg or through
    // SvgArt, and returns the raw bytes.
    auto render = [&](const cairo_matrix_t& m, bool direct) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 80);
        cairo_t* cr = cairo_create(surface);
        cairo_set_matrix(cr, &m);
        if (direct) {
            // The viewport equals the document's own size, so all scaling comes from the matrix.
            const RsvgRectangle viewport{0, 0, 50, 30};
            rsvg_handle_render_document(vectors, cr, &viewport, nullptr);
        } else {
            art->paint(cr);
        }
        cairo_destroy(cr);
        // Cairo requires a flush before the pixel memory is read directly.
        cairo_surface_flush(surface);
        // The bytes are copied because destroying the surface frees them.
        std::vector<std::uint8_t> pixels(cairo_image_surface_get_data(surface),
                                         cairo_image_surface_get_data(surface) + 80 * cairo_image_surface_get_stride(surface));
        cairo_surface_destroy(surface);
        return pixels;
    };
    const cairo_matrix_t shifted{1.43, 0, 0, 1.43, 10.25, 3.5};
    const auto expected = render(shifted, true);
    EXPECT_EQ(render(shifted, false), expected);  // renders and keeps
    EXPECT_EQ(render(shifted, false), expected);  // reuses
    // The offset grows by exactly 7 and 6 pixels, so the fractions .25 and .5 stay the same and
    // the kept pixels still line up with the grid.
    const cairo_matrix_t moved{1.43, 0, 0, 1.43, 17.25, 9.5};  // whole pixels further: reused, still exact
    EXPECT_EQ(render(moved, false), render(moved, true));
    const cairo_matrix_t rotated{1.2, 0.3, -0.3, 1.2, 20, 5};  // not cacheable: drawn as vectors
    EXPECT_EQ(render(rotated, false), render(rotated, true));
    g_object_unref(vectors);
}

TEST(PixelBufferCodecTest, BuffersRoundTripThroughPng) {
    display::PixelBuffer buffer(4, 3, true, 0);
    buffer.setPixel32(0, 0, 0xff102030);
    buffer.setPixel32(3, 2, 0x80ff8040);
    const auto back = io::PixelBufferCodec::decode(io::PixelBufferCodec::encodePng(buffer));
    EXPECT_EQ(back->getPixel32(0, 0), 0xff102030u);
    // Colour under partial alpha can shift slightly in rounding, hence the tolerance of two.
    EXPECT_NEAR(static_cast<int>((back->getPixel32(3, 2) >> 16) & 0xff), 0xff, 2);
    EXPECT_EQ(back->getPixel32(1, 1), 0u);

    display::PixelBuffer opaque(4, 3, false, 0xffffffff);
    // The same decode() takes both formats, so it must tell them apart by their bytes. JPEG is
    // lossy, so white only has to stay above 250.
    const auto jpeg = io::PixelBufferCodec::encodeJpeg(opaque, 0.9);
    EXPECT_GT((io::PixelBufferCodec::decode(jpeg)->getPixel32(2, 1) >> 16) & 0xff, 250u);
}
