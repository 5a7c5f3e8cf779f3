// How long it takes to make art instances: a timeline the size of the
// character rig (695 frames, 16 holders with 11-frame inner clips, a script on
// every frame), and a small tinted clothing part, as the choosers make many.

#include <benchmark/benchmark.h>

#include <string>

#include "art/ArtLibrary.h"
#include "runtime/display/Clip.h"

namespace {

// Builds a private library once, on the first call, and hands the same one to every benchmark. The
// lambdas only describe symbols. Making each symbol once here keeps the cost of drawing the
// descriptions out of the timed loops, which then measure repeat makes.
art::ArtLibrary& library() {
    static art::ArtLibrary lib;
    static bool ready = false;
    if (!ready) {
        ready = true;
        lib.define("bench_holder", [](art::SymbolBuilder& s) {
            s.frames(11).stopOnEveryFrame();
            s.shape("skin").fill(0xFFFFFF).outline().path("M-10 -20 C-14 0 -10 20 0 22 C10 20 14 0 10 -20 Z");
            s.clip("gloveholder", [](art::SymbolBuilder&) {});
            // One dot per frame, each limited to its own frame, so stepping the holder changes
            // what it shows.
            for (int f = 1; f <= 11; ++f) s.shape("").fill(0xDDDDDD).circle(0, 0, 2).only(f);
        });
        lib.define("bench_rig", [](art::SymbolBuilder& s) {
            s.frames(695);
            for (int f = 1; f <= 695; ++f) s.script(f, [](runtime::display::Clip&) {});
            for (int h = 0; h < 16; ++h) {
                auto holder = s.symbol("holder" + std::to_string(h), "bench_holder");
                // Each holder gets a new pose every five frames: 1 to 5, 6 to 10, up to 691 to
                // 695. At f = 6, holder 2 is placed at (12, 6) and turned by 6.
                for (int f = 1; f <= 695; f += 5) holder.on(f, f + 4 > 695 ? 695 : f + 4).at(h * 3 + f % 7, f % 11).rotate(f % 30);
            }
        });
        lib.define("bench_part", [](art::SymbolBuilder& s) {
            s.colorLayer(1, [](art::ShapeArt& a) { a.fill(0xFFFFFF).path("M0 0 C10 -5 30 -5 40 0 L36 40 H4 Z"); });
            s.colorLayer(2, [](art::ShapeArt& a) { a.fill(0xFFFFFF).rect(4, 30, 32, 10); });
            s.shape("line").noFill().outline().path("M0 0 C10 -5 30 -5 40 0 L36 40 H4 Z");
        });
        lib.make("bench_rig");  // the first make draws the description
        lib.make("bench_part");
    }
    return lib;
}

void BM_MakeRigSizedClip(benchmark::State& state) {
    auto& lib = library();
    // The new clip is dropped at the end of each pass, so letting go of it is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(lib.make("bench_rig"));
}
BENCHMARK(BM_MakeRigSizedClip)->Unit(benchmark::kMicrosecond);

void BM_GoToPoseFrame(benchmark::State& state) {
    auto rig = library().make("bench_rig");
    int frame = 539;
    for (auto _ : state) {
        rig->gotoAndStop(frame);
        // Cycles through frames 539 to 695 so that no jump lands on the current frame. Poses
        // change at 541, 546 and so on, so most steps keep the holders' placement.
        frame = frame == 695 ? 539 : frame + 1;
    }
}
BENCHMARK(BM_GoToPoseFrame)->Unit(benchmark::kMicrosecond);

void BM_MakeTintedPart(benchmark::State& state) {
    auto& lib = library();
    for (auto _ : state) benchmark::DoNotOptimize(lib.make("bench_part"));
}
BENCHMARK(BM_MakeTintedPart)->Unit(benchmark::kMicrosecond);

}  // namespace
