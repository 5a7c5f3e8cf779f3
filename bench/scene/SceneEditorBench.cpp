// The scene editor's busiest frame at 640 x 960: eight dressed, posed figures
// (six own Tavis, two customers) with props and four
// bubbles over a background, one figure dragged, pinched and turned by two
// fingers; each frame runs the editor's tick (gesture step included) and
// draws the stage. Argument 1 keeps moving art as pictures at its shown
// scale, argument 0 draws every frame from vectors; the two figures of one
// run give the ratio.
//
// MW_SCENE_SHOT=FILE.png writes one frame of the scene to that file, and
// FILE.png.<sub-section>.png the scene with some of the menu's panels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchSceneWorld.h"
#include "customerGame/models/SceneHUD.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/render/Renderer.h"

namespace {

using runtime::events::PointerEvent;
using runtime::render::Renderer;

struct World : scene_bench::BenchSceneWorld {
    runtime::display::PixelBuffer screen{640, 960, false};

    World() {
        // Two fingers on the figure in the middle of the back row.
        finger(PointerEvent::POINTER_DOWN, 1, 108, 150);
        finger(PointerEvent::POINTER_DOWN, 2, 128, 150);
    }

    void finger(const std::string& type, int id, double x, double y) {
        const auto at = editor->holder->localToGlobal({x, y});
        PointerEvent event(type, id, at.x, at.y, id == 1, true);
        editor->holder->dispatchEvent(event);
    }

    // One frame of the gesture: finger 1 drags; with `pinch`, finger 2
    // circles and spreads about it, else it keeps its distance.
    void step(int n, bool pinch = true) {
        const double a = pinch ? n * 0.07 : 0, r = pinch ? 20 + 8 * std::sin(n * 0.11) : 20;
        const double x = 108 + 6 * std::sin(n * 0.05);
        finger(PointerEvent::POINTER_MOVE, 1, x, 150);
        finger(PointerEvent::POINTER_MOVE, 2, (pinch ? 108 : x) + r * std::cos(a), 150 + r * std::sin(a));
        editor->updateScreen();
        Renderer::renderStage(*stage, screen);
    }
};

// Writes a still of the scene when asked.
void writeShot(World& w) {
    static bool done = false;
    const char* path = std::getenv("MW_SCENE_SHOT");
    if (done || !path) return;
    done = true;
    const auto write = [&](const std::string& file) {
        const auto bytes = runtime::io::PixelBufferCodec::encodePng(w.screen);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    w.step(0);
    write(path);
    // The menu's panels, each on a still frame, beside the main still.
    auto& e = *w.editor;
    auto& hud = *e.hud;
    e.releaseScreen();
    for (const auto& [section, sub] : std::vector<std::pair<std::string, std::string>>{
             {"moveperson", "pose"}, {"moveperson", "emote"}, {"talk", "selecttext"}, {"bg", "move_bg"}}) {
        hud.setSection(section);
        if (section == "talk") e.selectBubble(1);
        hud.setSubSection(sub);
        e.updateScreen();
        Renderer::renderStage(*w.stage, w.screen);
        write(std::string(path) + "." + sub + ".png");
    }
    hud.setSection("moveperson");
    w.finger(PointerEvent::POINTER_DOWN, 1, 108, 150);
    w.finger(PointerEvent::POINTER_DOWN, 2, 128, 150);
}

World& world() {
    static World w;
    writeShot(w);
    return w;
}

void BM_SceneEditorDragFrame(benchmark::State& state) {
    auto& w = world();
    Renderer::setContentCaching(false);
    Renderer::setContentCaching(state.range(0) != 0);
    int n = 0;
    const bool pinch = state.range(1) != 0;
    for (int i = 0; i < 10; ++i) w.step(n++, pinch);
    for (auto _ : state) w.step(n++, pinch);
    Renderer::setContentCaching(true);
}
// {kept pictures, pinch and turn}: a plain drag, then the full gesture.
BENCHMARK(BM_SceneEditorDragFrame)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);



}  // namespace
