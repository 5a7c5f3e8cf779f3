// Every frame of the character rig shows the figure's head, body, hands and
// feet: a dressed Tavi is posed on each frame from 1 to 695 and drawn with
// its holders painted in flat colours of their own, and each of these parts
// must keep a fair share of its drawing in view, not slip wholly behind the
// body or the other leg. (The upper arms, forearms and neck may pass behind
// the body; the holders for hats, long hair, beards and body accessories
// are empty on this Tavi.)

#include <map>

#include "WorkerFixture.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/ColorTransform.h"

namespace worker_test {
namespace {

using art::symbols::rig::RigSkeleton;
using runtime::display::PixelBuffer;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;

// The parts and the share of each one's own drawing that must show.
const std::vector<std::pair<std::string, double>> SHOWN = {
    {"body", 0.5},       {"head", 0.5},      {"front_hand", 0.3},
    {"back_hand", 0.3},  {"front_foot", 0.3}, {"back_foot", 0.3}};
// Painted too, so that the arms covering a hand or foot count as covering it.
const std::vector<std::string> OTHERS = {"neck", "front_bicep", "front_forearm", "back_bicep", "back_forearm"};

int countOf(const PixelBuffer& p, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) n += p.getPixel(x, y) == rgb;
    }
    return n;
}

class RigSweep : public WorkerFixture {};

TEST_F(RigSweep, EveryFrameShowsTheHeadBodyHandsAndFeetOfADressedTavi) {
    record = customerGame::data::WorkerData();
    auto tavi = make(false, true);
    std::vector<std::pair<Clip*, std::uint32_t>> painted;
    std::map<std::string, std::pair<Clip*, std::uint32_t>> parts;
    int k = 0;
    auto paint = [&](const std::string& name) {
        Clip* h = holder(*tavi, name);
        EXPECT_NE(h, nullptr) << name;
        // Flat colours far apart in every channel, none of them the background.
        const std::uint32_t c = 0x110000 * (1 + (k * 5) % 13) + 0x1100 * (1 + (k * 7) % 13) + 0x11 * (1 + (k * 11) % 13);
        ++k;
        painted.emplace_back(h, c);
        return std::pair{h, c};
    };
    for (const auto& [name, share] : SHOWN) parts[name] = paint(name);
    for (const auto& name : OTHERS) paint(name);

    constexpr double SCALE = 2;
    const Matrix view(SCALE, 0, 0, SCALE, 0, 0);
    std::map<std::string, std::vector<int>> hidden;
    for (int frame = 1; frame <= RigSkeleton::frameCount(RigSkeleton::WORKER_MODEL); ++frame) {
        tavi->clip->gotoAndStop(frame);
        tavi->updateHeadForTurning();
        tavi->animateModel();
        for (auto& [h, c] : painted) h->setColorTransform(ColorTransform::solid(c));
        PixelBuffer figure(int(170 * SCALE), int(200 * SCALE), false, 0xFFFFFFFF);
        figure.draw(*tavi->clip, view, {}, true);
        // How many pixels of the figure each colour owns, in one pass.
        std::map<std::uint32_t, int> owned;
        for (int y = 0; y < figure.height(); ++y) {
            for (int x = 0; x < figure.width(); ++x) ++owned[figure.getPixel(x, y)];
        }
        for (const auto& [name, share] : SHOWN) {
            const auto& [h, c] = parts[name];
            // The part drawn alone, in a picture just large enough for it.
            const auto box = h->getBounds(tavi->clip.get());
            PixelBuffer alone(int(box.width * SCALE) + 4, int(box.height * SCALE) + 4, false, 0xFFFFFFFF);
            const Matrix at(SCALE, 0, 0, SCALE, 2 - box.x * SCALE, 2 - box.y * SCALE);
            alone.draw(*h, Matrix::multiply(h->matrix(), at), ColorTransform::solid(c), true);
            if (owned[c] < share * countOf(alone, c)) hidden[name].push_back(frame);
        }
        for (auto& [h, c] : painted) h->setColorTransform(ColorTransform());
    }
    for (const auto& [name, frames] : hidden) {
        std::string list;
        for (int f : frames) list += " " + std::to_string(f);
        ADD_FAILURE() << name << " is out of sight on " << frames.size() << " frames:" << list;
    }
}

}  // namespace
}  // namespace worker_test
