// Saving a scene of eight figures, as finishing in the scene editor does it:
// the 1024 x 1024 picture drawn from vectors, its 256 x 256 thumbnail, both
// encoded as PNG and written atomically through the scene store into a
// temporary storage folder.
//
// BM_SaveScene is the whole save (the editor's own save path); the
// BM_SavePart_* benchmarks time its steps one by one. BM_SaveBaseline is
// what a save cannot go below: the drawing plus a bare libpng encode of the
// same two pictures' pixels at zlib level 1 into memory, with no file
// written. BM_SaveVersusBaseline runs a save and a baseline by turns and
// reports their ratio, which a busy machine disturbs far less than the
// separate figures.
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSceneWorld.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/StorageDirectory.h"

namespace {

using runtime::display::PixelBuffer;
using runtime::io::PngCodec;

// A storage folder of its own, removed when the program ends.
struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mw-save-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct SaveWorld {
    BenchFolder folder;
    std::shared_ptr<runtime::io::StorageDirectory> storage =
        std::make_shared<runtime::io::StorageDirectory>(folder.path);
    scene_bench::BenchSceneWorld scene{storage};
    // One picture and thumbnail made ahead, for the steps after the drawing.
    std::shared_ptr<PixelBuffer> picture = scene.editor->getSceneImage(1024);
    std::shared_ptr<PixelBuffer> thumb = scene.game->gameData->createSceneThumb(picture);
};

SaveWorld& world() {
    static SaveWorld w;
    return w;
}

// The least an encoder has to do: rows packed as RGB bytes, zlib level 1,
// no row filter, into memory.
void bareWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::vector<std::uint8_t> bareEncode(const PixelBuffer& buffer) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(buffer.width()) * buffer.height());
    std::vector<std::uint8_t> row(static_cast<std::size_t>(buffer.width()) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_write_fn(png, &out, bareWrite, nullptr);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, buffer.width(), buffer.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < buffer.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(buffer.data() + y * buffer.stride());
        std::uint8_t* target = row.data();
        for (int x = 0; x < buffer.width(); ++x, target += 3) {
            target[0] = static_cast<std::uint8_t>(source[x] >> 16);
            target[1] = static_cast<std::uint8_t>(source[x] >> 8);
            target[2] = static_cast<std::uint8_t>(source[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void baselineOnce(SaveWorld& w) {
    auto picture = w.scene.editor->getSceneImage(1024);
    auto a = bareEncode(*picture);
    auto b = bareEncode(*w.thumb);
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
}

void saveOnce(SaveWorld& w) { w.scene.editor->writeScene(); }

double secondsOf(void (*run)(SaveWorld&), SaveWorld& w) {
    const auto start = std::chrono::steady_clock::now();
    run(w);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveScene(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) saveOnce(w);
}

void BM_SaveBaseline(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) baselineOnce(w);
}

void BM_SaveVersusBaseline(benchmark::State& state) {
    auto& w = world();
    double save = 0, baseline = 0;
    for (auto _ : state) {
        save += secondsOf(saveOnce, w);
        baseline += secondsOf(baselineOnce, w);
    }
    state.counters["save_ms"] = save * 1000 / static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baseline * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = save / baseline;
}

void BM_SavePart_Draw(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        auto picture = w.scene.editor->getSceneImage(1024);
        benchmark::DoNotOptimize(picture->data());
    }
}

// Argument 1 is the store's thumbnail (block averages of the 1024 picture);
// 0 draws the picture scaled with smoothing, the way any other size is
// reduced, for comparison.
void BM_SavePart_Thumbnail(benchmark::State& state) {
    auto& w = world();
    const runtime::display::Bitmap picture(w.picture, true);
    for (auto _ : state) {
        std::shared_ptr<PixelBuffer> thumb;
        if (state.range(0)) {
            thumb = w.scene.game->gameData->createSceneThumb(w.picture);
        } else {
            thumb = std::make_shared<PixelBuffer>(256, 256, false, 0xFFFFFFFF);
            thumb->draw(picture, runtime::geom::Matrix::scaling(0.25, 0.25), runtime::geom::ColorTransform(), true);
        }
        benchmark::DoNotOptimize(thumb->data());
    }
}

void encodePart(benchmark::State& state, const PixelBuffer& buffer) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = runtime::io::PixelBufferCodec::encodePng(buffer, PngCodec::Compression::Fast);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
void BM_SavePart_EncodePicture(benchmark::State& state) { encodePart(state, *world().picture); }
void BM_SavePart_EncodeThumbnail(benchmark::State& state) { encodePart(state, *world().thumb); }

// Both files written atomically (temporary files flushed, renamed, folder
// flushed). Argument 1 is the store's way, both files in one write sharing
// the folder flush; 0 writes them one after the other, for comparison.
void BM_SavePart_AtomicWrites(benchmark::State& state) {
    auto& w = world();
    const auto picture = runtime::io::PixelBufferCodec::encodePng(*w.picture);
    const auto thumb = runtime::io::PixelBufferCodec::encodePng(*w.thumb);
    const runtime::io::StorageDirectory::FileBytes files[] = {{"scenes/1.png", picture}, {"scenes/1_b.png", thumb}};
    for (auto _ : state) {
        const bool written = state.range(0) ? w.storage->writeAll(files).ok()
                                            : w.storage->write(files[0].relative, picture) &&
                                                  w.storage->write(files[1].relative, thumb);
        if (!written) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

void BM_SavePart_BareEncodeBoth(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        auto a = bareEncode(*w.picture);
        auto b = bareEncode(*w.thumb);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}

BENCHMARK(BM_SaveScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveVersusBaseline)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SavePart_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePart_Thumbnail)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePart_EncodePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePart_EncodeThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePart_AtomicWrites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePart_BareEncodeBoth)->Unit(benchmark::kMillisecond);

}  // namespace
