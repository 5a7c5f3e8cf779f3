/*
 * Times the heavier file and picture work: PNG and JPEG encoding, a database save, painting an SVG
 * background and warping a card in perspective. The encoders share one generated picture, and the
 * two background benchmarks share a body that differs only in whether the scale changes between
 * frames. Inputs are made in memory except for the background, which is read from the source
 * assets folder, and the save goes to a temporary folder that is removed afterwards. Registration
 * stands at the end, after the unnamed namespace.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/io/JpegCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/SvgArt.h"
#include "runtime/render/PerspectiveProjection.h"
#include "runtime/render/PerspectiveRenderer.h"

#include <cairo.h>
#include <fstream>

using namespace runtime::io;

namespace {

// A 1024 by 1024 picture like a saved scene: flat areas, gradients and edges.
const RasterImage& scenePicture() {
    // A function-local static, so the million pixels are computed on the first call only and later
    // calls get a reference to the same picture.
    static const RasterImage image = [] {
        RasterImage picture(1024, 1024);
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                // A disc of radius 260 around (512, 600), whose curved edge breaks up the
                // otherwise regular pattern.
                const bool figure = std::hypot(x - 512.0, y - 600.0) < 260;
                // Integer division makes steps 16 pixels wide: red climbs from 120 to 183 across,
                // and green from 170 to 233 downwards.
                const std::uint32_t r = figure ? 230u : static_cast<std::uint32_t>(120 + x / 16);
                const std::uint32_t g = figure ? 180u : static_cast<std::uint32_t>(170 + y / 16);
                // A checkerboard of 64-pixel squares that also runs through the disc: (0, 0) gives
                // 200 and (64, 0) gives 90.
                const std::uint32_t b = ((x / 64 + y / 64) % 2) ? 90u : 200u;
                // The top 16 rows and left 16 columns are half transparent, so the picture is not
                // fully opaque. Colours there are not scaled by alpha; red can be 183 beside an
                // alpha of 128.
                const std::uint32_t a = (x < 16 || y < 16) ? 128u : 255u;
                picture.at(x, y) = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        return picture;
    }();
    return image;
}

void pngEncode(benchmark::State& state, PngCodec::Compression compression) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = PngCodec::encode(scenePicture(), true, compression);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // Reported beside the time so that compression settings can be weighed by size as well as
    // speed. The input never changes, so the last iteration's size stands for the run.
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_PngEncode1024Fast(benchmark::State& state) { pngEncode(state, PngCodec::Compression::Fast); }
void BM_PngEncode1024LibraryDefault(benchmark::State& state) {
    pngEncode(state, PngCodec::Compression::LibraryDefault);
}

void BM_JpegEncode1024Quality90(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = JpegCodec::encode(scenePicture(), 0.9);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// One save of 200 record strings of realistic length, in one transaction.
void BM_SaveTransaction200Records(benchmark::State& state) {
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable string
    // and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "mw-bench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    {
        // The inner block destroys the database before the folder is removed below, so no open
        // file is left in it.
        SaveDatabase db(dir / "save.db");
        db.open();
        SaveDatabase::Snapshot snapshot;
        for (int i = 0; i < 200; ++i) {
            // Each record is 369 characters: a 13-digit number, 52 of fields, 300 of filler and a
            // 4-character ending with a line break. The filler letter cycles through the alphabet,
            // so record 27 is filled with b. The apostrophe and the line break make the strings
            // more than plain words.
            snapshot.lists["tavis"].push_back(std::to_string(1700000000000LL + i) +
                                              "|Tavi's name|1|shirt_04:ff0000:00ff00|pants_02|{^*~|" +
                                              std::string(300, 'a' + i % 26) + "\nend");
        }
        snapshot.settings["isMute"] = false;
        for (auto _ : state) {
            if (!db.save(snapshot)) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(dir);
}

// One frame's drawing of a packaged background at the scene editor's size on
// a 640-pixel-wide window: once as vectors (a new scale each time), once
// reusing the kept rendering (a still background).
std::shared_ptr<SvgArt> background() {
    std::ifstream in(std::string(MW_SOURCE_ASSETS_DIR) + "/backgrounds/flower_garden_03.svg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SvgArt::fromData(bytes, "background");
}

void paintBackground(benchmark::State& state, bool sameScale) {
    const auto art = background();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 640);
    double scale = 1.43;
    for (auto _ : state) {
        // A fresh context starts with an identity matrix. Reusing one would multiply the scales,
        // giving about 2.04 on the second frame instead of 1.43.
        cairo_t* cr = cairo_create(target);
        // Exact comparison works because scale only ever holds one of these two literals. Each
        // frame therefore differs in scale from the one before, starting with 1.431.
        if (!sameScale) scale = scale == 1.43 ? 1.431 : 1.43;
        cairo_scale(cr, scale, scale);
        art->paint(cr);
        cairo_destroy(cr);
    }
    cairo_surface_destroy(target);
}

void BM_SvgBackgroundPaintVectors(benchmark::State& state) { paintBackground(state, false); }
void BM_SvgBackgroundPaintKept(benchmark::State& state) { paintBackground(state, true); }

// The card's 3D turn: warping a 400 by 560 pixel card (a phone window at twice
// the design size) onto its turned outline, once per frame.
void BM_PerspectiveWarpCard(benchmark::State& state) {
    cairo_surface_t* card = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 560);
    cairo_t* cr = cairo_create(card);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    const runtime::render::PerspectiveProjection projection(20, {320, 480});
    std::array<runtime::geom::Point, 4> corners;
    // Before the turn the card covers x 120 to 520 and y 200 to 760 on the screen. The corners are
    // worked out once, so the loop times the warp alone.
    projection.turnedCorners({-200, 0, 400, 560}, runtime::geom::Matrix::translation(320, 200), 35, 640, corners);
    for (auto _ : state) runtime::render::PerspectiveRenderer::drawMapped(screen, card, corners);
    cairo_surface_destroy(screen);
    cairo_surface_destroy(card);
}

}  // namespace

// Names from the unnamed namespace stay visible in the rest of this source file, so registering
// here works.
BENCHMARK(BM_PerspectiveWarpCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgBackgroundPaintVectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgBackgroundPaintKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncode1024Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncode1024LibraryDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncode1024Quality90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTransaction200Records)->Unit(benchmark::kMillisecond);
