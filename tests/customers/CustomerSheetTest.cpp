// Writes contact sheets of the customers for a person to look at: every
// roster customer on the rig's first frame, one row per pack, and every
// style of the two-headed customer. The sheets go to build/tests/customers/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"
#include "customerGame/data/GameData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"

namespace {

using art::symbols::rig::RigSkeleton;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

const std::filesystem::path OUT = std::filesystem::path(MW_BINARY_DIR) / "tests/customers";

void writePng(const PixelBuffer& buffer, const std::string& name) {
    std::filesystem::create_directories(OUT);
    runtime::io::RasterView view(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(), buffer.height(),
                                 buffer.stride() / 4, true);
    const auto bytes = runtime::io::PngCodec::encode(view, false);
    std::ofstream out(OUT / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void label(PixelBuffer& into, const std::string& text, double x, double y, double scale) {
    runtime::display::TextField field;
    runtime::display::TextField::Format format;
    format.size = 10;
    format.bold = true;
    format.color = art::Palette::INK;
    field.setDefaultTextFormat(format);
    field.setWidth(130);
    field.setHeight(16);
    field.setText(text);
    into.draw(field, Matrix(scale, 0, 0, scale, x * scale, y * scale), {}, true);
}

// The customer's parts in holders placed with the rig's frame-1 matrices,
// the way the customer model assembles them.
std::shared_ptr<Container> assemble(const std::string& id, int style) {
    auto& lib = art::ArtLibrary::instance();
    const std::string rig = id.rfind("Gearmund", 0) == 0 ? RigSkeleton::GEARMUND : RigSkeleton::WORKER_MODEL;
    auto figure = std::make_shared<Container>();
    std::map<std::string, std::shared_ptr<Container>> holders;
    for (auto h : RigSkeleton::DRAWING_ORDER) {
        auto c = std::make_shared<Container>();
        c->setMatrix(RigSkeleton::holderMatrix(rig, 1, h));
        figure->addChild(c);
        holders[std::string(h)] = c;
    }
    static const char* SUFFIX[] = {"", "", "_alt", "_holiday", "_worker", "_x", "_y", "_z"};
    const std::string suffix = style >= 2 && style <= 7 ? SUFFIX[style] : (style >= 8 ? "_extra" + std::to_string(style - 7) : "");
    auto part = [&](const std::string& name, bool styled, const std::string& holder, double x, double y,
                    bool frameSelected) -> std::shared_ptr<Clip> {
        std::string symbol = "customer_" + id + "_" + name;
        if (styled && !suffix.empty() && lib.has(symbol + suffix)) symbol += suffix;
        if (!lib.has(symbol)) return nullptr;
        auto clip = lib.make(symbol);
        clip->setX(x);
        clip->setY(y);
        if (frameSelected) clip->gotoAndStop(clip->totalFrames() >= style ? style : 1);
        else clip->gotoAndStop(1);
        holders[holder]->addChild(clip);
        return clip;
    };
    part("body", false, "body", 0, 0, true);
    part("head", false, "head", -22.05, -3.6, true);
    part("eyes", true, "head", -27.6, -23.45, false);
    part("mouth", true, "head", -15.9, -3.9, false);
    part("neck", false, "neck", 0, 0, true);
    part("hair", false, "head", -25.35, -54.75, true);
    part("back_hair", false, "back_hair", -62.8, 5.8, true);
    part("foot", true, "front_foot", 0, 0, false);
    part("foot", true, "back_foot", 0, 0, false);
    part("hand", true, "front_hand", 0, 0, false);
    if (id != "Duovalle") {
        part("hand2", true, "back_hand", 0, 0, false)->setRotation(8.8);
        part("upperarm", false, "back_bicep", 0, 0, true);
        part(id == "Dulvar" ? "forearm_back" : "forearm", false, "back_forearm", 0, 0, true);
    }
    part("upperarm", false, "front_bicep", 0, 0, true);
    part("forearm", false, "front_forearm", 0, 0, true);
    return figure;
}

constexpr double CELL_W = 110, CELL_H = 185, CAPTION = 16;

void drawCell(PixelBuffer& into, const std::string& id, int style, const std::string& caption, int col, int row,
              double scale) {
    const double left = col * CELL_W, top = row * (CELL_H + CAPTION);
    // The figure's feet on the cell's base line, its middle in the middle.
    Matrix m(scale * 0.85, 0, 0, scale * 0.85, (left + CELL_W / 2 - 82 * 0.85) * scale,
             (top + CELL_H - 6 - 168 * 0.85) * scale);
    into.draw(*assemble(id, style), m, {}, true);
    label(into, caption, left + 4, top + CELL_H, scale);
}

class CustomerSheet : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        customerGame::utils::TableArt::install();
    }
};

}  // namespace

// Every customer, one row per pack, in the packs' listing order.
TEST_F(CustomerSheet, EveryCustomerByPack) {
    customerGame::data::GameData data(nullptr);
    int columns = 0;
    for (const auto& pack : data.customerPacks) columns = std::max(columns, int(data.getCustomers(pack.key).size()));
    const double scale = 1.5;
    auto buffer = std::make_shared<PixelBuffer>(int((columns * CELL_W + 90) * scale),
                                                int(data.customerPacks.size() * (CELL_H + CAPTION) * scale), false,
                                                0xFFFCF4E8);
    int row = 0;
    for (const auto& pack : data.customerPacks) {
        const auto ids = data.getCustomers(pack.key);
        for (size_t i = 0; i < ids.size(); ++i) drawCell(*buffer, ids[i], 1, ids[i], int(i), row, scale);
        ++row;
    }
    writePng(*buffer, "customers_all.png");
    // One sheet per pack, every style of each customer, for a closer look.
    for (const auto& pack : data.customerPacks) {
        const auto ids = data.getCustomers(pack.key);
        const auto rows = customerGame::data::CustomerArtNames::rows(customerGame::data::ContentTables::customers());
        int most = 1;
        for (const auto& r : rows) {
            if (r.pack == pack.key) most = std::max(most, std::min(r.styles, 8));
        }
        auto sheet = std::make_shared<PixelBuffer>(int(most * CELL_W * 1.5), int(ids.size() * (CELL_H + CAPTION) * 1.5),
                                                   false, 0xFFFCF4E8);
        for (size_t i = 0; i < ids.size(); ++i) {
            int styles = 1;
            for (const auto& r : rows) {
                if (r.id == ids[i]) styles = std::min(r.styles, 8);
            }
            for (int s = 1; s <= styles; ++s) {
                drawCell(*sheet, ids[i], s, ids[i] + " " + std::to_string(s), s - 1, int(i), 1.5);
            }
        }
        writePng(*sheet, "pack_" + pack.key + ".png");
    }
}

TEST_F(CustomerSheet, DuovalleStyles) {
    auto buffer = std::make_shared<PixelBuffer>(int(5 * CELL_W * 2), int((CELL_H + CAPTION) * 2), false, 0xFFFCF4E8);
    for (int s = 1; s <= 5; ++s) drawCell(*buffer, "Duovalle", s, "style " + std::to_string(s), s - 1, 0, 2);
    writePng(*buffer, "duovalle_styles.png");
}

// A few customers large, to judge the drawing itself.
TEST_F(CustomerSheet, CloseUps) {
    const std::vector<std::string> ids = {"Haddrum", "Dotty", "Gearmund", "Boo", "Marina", "Fang", "CaptSalty",
                                          "Mummo", "Hexa", "Rexy", "LadyMirra", "Maddie"};
    auto buffer = std::make_shared<PixelBuffer>(int(6 * CELL_W * 3), int(2 * (CELL_H + CAPTION) * 3), false, 0xFFFCF4E8);
    for (size_t i = 0; i < ids.size(); ++i) drawCell(*buffer, ids[i], 1, ids[i], int(i % 6), int(i / 6), 3);
    writePng(*buffer, "closeups.png");
}
