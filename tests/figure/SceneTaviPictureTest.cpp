// Sheets of figures holding one catalogue prop of every grip type, for a
// person to look at: build/tests/figure/<variant>_<page>.png, one cell per
// grip type in the order of grips.txt. Every prop on every sheet must also be
// held: each of its clips, drawn where the figure puts it, must touch the
// part that holds it (the hand, the foot, the body, or the seated body for
// a seat), so a prop that floats beside its hand fails.

#include <filesystem>
#include <fstream>
#include <map>

#include "FigureFixture.h"
#include "art/symbols/rig/SeatedBody.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/HeadlessBackend.h"

namespace figure_test {
namespace {

using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

// Which pixels a display object covers when drawn alone where the figure
// puts it, under the sheet's view.
std::vector<bool> coverage(const DisplayObject& node, const Matrix& view, int w, int h) {
    PixelBuffer alone(w, h, true, 0);
    alone.draw(node, Matrix::multiply(node.concatenatedMatrix(), view), {}, true);
    std::vector<bool> out(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(y * w + x)] = (alone.getPixel32(x, y) >> 24) > 96;
    }
    return out;
}

// The part of the figure that holds a prop clip: the hand, foot or arm
// holder it sits in (an arm's hand too), a customer part it was moved onto,
// or the body (seated, when the figure sits) for clips on the body, its
// accessory holders or the rig itself.
std::vector<const DisplayObject*> holdersOf(const SceneTavi& f, const Clip& prop) {
    const Container* parent = prop.parent();
    const Container* rig = f.rig();
    auto named = [&](const char* n) -> const DisplayObject* { return WorkerTavi::childClip(rig, n); };
    const DisplayObject* seated = art::symbols::rig::SeatedBody::of(*rig);
    const DisplayObject* body = seated ? seated : named("body");
    if (!parent || parent == rig) return {body};
    const std::string name = parent->name();
    if (parent->parent() == rig) {
        if (name == "body" || name == "back_acca" || name == "front_acca") return {body};
        if (name == "front_bicep" || name == "front_forearm") return {parent, named("front_hand")};
        if (name == "back_bicep" || name == "back_forearm") return {parent, named("back_hand")};
        return {parent};
    }
    return {parent};
}

class FigurePicture : public FigureFixture {
public:
    // Fails for each clip of the figure's prop that touches none of the
    // parts holding it (at the sheet's scale, within two pixels).
    void expectHeld(const SceneTavi& f, const std::string& what) {
        const double scale = 1.5;
        const int w = 360, h = 480;
        const Matrix view(scale, 0, 0, scale, w / 2.0, h - 100);
        std::vector<Clip*> props;
        for (const auto& c : {f.propClip, f.propClip2, f.propClip3, f.propClip4}) {
            if (c && c->parent()) props.push_back(c.get());
        }
        for (Clip* prop : props) {
            // The holders are drawn without the prop's clips in them.
            std::vector<bool> shown;
            for (Clip* p : props) shown.push_back(p->visible()), p->setVisible(false);
            std::vector<bool> holder(static_cast<std::size_t>(w * h), false);
            for (const DisplayObject* part : holdersOf(f, *prop)) {
                auto c = coverage(*part, view, w, h);
                // A hand hidden under a glove that takes its place: the glove
                // goes on the wrist.
                const bool empty = std::none_of(c.begin(), c.end(), [](bool b) { return b; });
                if (empty && part->name() == "front_hand") {
                    c = coverage(*WorkerTavi::childClip(f.rig(), "front_forearm"), view, w, h);
                }
                // A figure without feet (a mermaid) wears them on the fin
                // of its tail, which the body draws.
                if (empty && (part->name() == "front_foot" || part->name() == "back_foot")) {
                    c = coverage(*WorkerTavi::childClip(f.rig(), "body"), view, w, h);
                }
                for (std::size_t i = 0; i < c.size(); ++i) holder[i] = holder[i] || c[i];
            }
            for (std::size_t i = 0; i < props.size(); ++i) props[i]->setVisible(shown[i]);
            if (!prop->visible()) continue;
            const auto mine = coverage(*prop, view, w, h);
            int touching = 0;
            for (int y = 2; y < h - 2; ++y) {
                for (int x = 2; x < w - 2; ++x) {
                    if (!mine[static_cast<std::size_t>(y * w + x)]) continue;
                    bool near = false;
                    for (int dy = -2; dy <= 2 && !near; ++dy) {
                        for (int dx = -2; dx <= 2 && !near; ++dx) near = holder[static_cast<std::size_t>((y + dy) * w + x + dx)];
                    }
                    touching += near;
                }
            }
            EXPECT_GE(touching, 4) << what << ": " << prop->parent()->name() << " does not hold its clip";
        }
    }

    // The first catalogue prop of each grip type, in table order of types.
    std::vector<std::pair<std::string, std::string>> onePerType() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& row : game.gameData->props) {
            bool seen = false;
            for (const auto& [type, sku] : out) seen = seen || type == row.category;
            if (!seen) out.emplace_back(row.category, row.sku);
        }
        return out;
    }

    void write(const PixelBuffer& sheet, const std::string& name) {
        const auto out = std::filesystem::path(MW_BINARY_DIR) / "tests/figure";
        std::filesystem::create_directories(out);
        runtime::platform::HeadlessBackend::writePng(sheet, out / name);
    }

    // Pages of 12 cells: every grip type in the pose, mirrored and seated as
    // asked ("<name>_<page>.png"), drawn large enough to judge a grip.
    // `cellW` widens the cells for a figure whose props reach far out.
    void sheet(const std::string& name, int pose, bool flipped, bool seated, bool closeUp = false,
               const std::string& customer = "", double cellW = 300) {
        const auto props = onePerType();
        const int cols = 4, perPage = 12;
        // A close-up centres the hands (60 units above the anchor).
        const double scale = closeUp ? 2.4 : 1.5, cellH = 360;
        const double baseline = closeUp ? cellH / 2 + 60 * scale : cellH - 50;
        std::ofstream list(std::filesystem::path(MW_BINARY_DIR) / "tests/figure/grips.txt");
        for (std::size_t page = 0; page * perPage < props.size(); ++page) {
            PixelBuffer pic(static_cast<int>(cellW * cols), static_cast<int>(cellH * perPage / cols), false,
                            0xFFF4F0E6);
            for (std::size_t k = 0; k < perPage && page * perPage + k < props.size(); ++k) {
                const auto& [type, sku] = props[page * perPage + k];
                list << page << "." << k << " " << type << " " << sku << "\n";
                auto f = customer.empty() ? makeTavi() : makeCustomer(customer);
                f->setFlipped(flipped);
                f->setPose(pose);
                f->setProp(sku);
                f->setSitting(seated || type == PropData::TYPE_WHEELCHAIR);
                EXPECT_EQ(f->propSKU, sku) << type;
                expectHeld(*f, name + " " + type + " " + sku);
                const double x = cellW * (k % cols) + cellW / 2, y = cellH * (k / cols) + baseline;
                PixelBuffer cell(static_cast<int>(cellW), static_cast<int>(cellH), false, 0xFFF4F0E6);
                cell.draw(*f->clip, Matrix(scale, 0, 0, scale, cellW / 2 + (closeUp ? 30 : 0), y - cellH * (k / cols)), {}, true);
                pic.copyPixels(cell, runtime::geom::Rectangle(0, 0, cellW, cellH), {x - cellW / 2, cellH * (k / cols)});
            }
            write(pic, name + "_" + std::to_string(page) + ".png");
        }
    }
};

TEST_F(FigurePicture, ATaviHoldingEveryGripType) {
    std::filesystem::create_directories(std::filesystem::path(MW_BINARY_DIR) / "tests/figure");
    sheet("grips_standing", 539, false, false);
    sheet("grips_flipped", 539, true, false);
    sheet("grips_seated", 539, false, true);
    sheet("grips_closeup", 539, false, false, true);
    sheet("grips_pose600", 600, false, false, true);
}

TEST_F(FigurePicture, CustomersHoldingEveryGripType) {
    std::filesystem::create_directories(std::filesystem::path(MW_BINARY_DIR) / "tests/figure");
    sheet("customer_standing", 539, false, false, false, "Percival");
    sheet("customer_flipped", 545, true, false, false, "Percival");
    sheet("customer_seated", 539, false, true, false, "Percival");
    sheet("robot_standing", 545, false, false, false, "Gearmund");
    sheet("robot_flipped", 539, true, false, false, "Gearmund");
    sheet("robot_seated", 539, false, true, false, "Gearmund");
    // The two-headed customer's second arms hold what its back hand would,
    // out beyond the back shoulder.
    sheet("twoheaded_standing", 539, false, false, false, "Duovalle", 420);
    sheet("twoheaded_flipped", 545, true, false, false, "Duovalle", 420);
    sheet("twoheaded_seated", 539, false, true, false, "Duovalle", 420);
    sheet("twoheaded_pose600", 600, false, false, false, "Duovalle", 420);
    // A pose whose front hand is mirrored palm-out hands regular items and bags to the back.
    sheet("twoheaded_pose563", 563, false, false, false, "Duovalle", 420);
    // A mermaid's props on the feet go on its fin.
    sheet("mermaid_standing", 539, false, false, false, "Coralie");
    sheet("mermaid_flipped", 545, true, false, false, "Coralie");
    sheet("mermaid_seated", 539, false, true, false, "Coralie");
    EXPECT_EQ(countLines("Error setting prop"), 0);
}

// Every vehicle carries its rider and every seat its sitter, whatever the
// figure and whichever way it faces: a rider left standing by its vehicle,
// or a part of the vehicle that floats away from the figure, fails.
TEST_F(FigurePicture, EveryVehicleAndSeatCarriesItsFigure) {
    for (const std::string customer : {"", "Gearmund", "Duovalle", "Coralie"}) {
        for (const bool flipped : {false, true}) {
            for (const auto& row : game.gameData->props) {
                const bool seat = row.category == PropData::TYPE_WHEELCHAIR;
                if (!seat && row.category != PropData::TYPE_BICYCLE) continue;
                auto f = customer.empty() ? makeTavi() : makeCustomer(customer);
                f->setFlipped(flipped);
                f->setPose(539);
                f->setProp(row.sku);
                f->setSitting(seat);
                const std::string what = (customer.empty() ? "Tavi" : customer) + (flipped ? " flipped " : " ") + row.sku;
                EXPECT_EQ(f->propSKU, row.sku);
                // seated on it, not standing by it
                EXPECT_NE(art::symbols::rig::SeatedBody::of(*f->rig()), nullptr) << what;
                expectHeld(*f, what);
            }
        }
    }
}

}  // namespace
}  // namespace figure_test
