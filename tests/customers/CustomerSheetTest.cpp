// Writes contact sheets of the customers for a person to look at: every
// roster customer on the rig's first frame, one row per pack, and every
// style of the two-headed customer. The sheets go to build/tests/customers/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetLabel.h"
#include "art/ArtLibrary.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"
#include "customerGame/data/GameData.h"
#include "customerGame/models/Customer.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

using art::symbols::rig::RigSkeleton;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

// The root comes from the build through MW_BINARY_DIR, so the result does not depend on the
// directory the tests are started from.
const std::filesystem::path OUT = std::filesystem::path(MW_BINARY_DIR) / "tests/customers";

void writePng(const PixelBuffer& buffer, const std::string& name) {
    // Existing directories are left as they are, so any of the tests can run first or alone.
    std::filesystem::create_directories(OUT);
    runtime::platform::HeadlessBackend::writePng(buffer, OUT / name);
}

void label(PixelBuffer& into, const std::string& text, double x, double y, double scale) {
    mw::testing::drawSheetLabel(into, text, x, y, scale, 10, 130, 16);
}

// The customer on its rig, built by the customer model as a scene builds
// one, then posed on a rig frame.
struct Figure {
    // Members are destroyed in reverse order, so the customer goes before the holder it was built
    // into.
    std::shared_ptr<Container> holder = std::make_shared<Container>();
    std::unique_ptr<customerGame::models::Customer> customer;
};

std::shared_ptr<Container> assemble(const std::string& id, int style, int frame = 1, bool sit = false) {
    auto figure = std::make_shared<Figure>();
    // The model is built at (0, 0) in a holder of its own, so drawCell's matrix alone decides
    // where the figure lands.
    figure->customer = std::make_unique<customerGame::models::Customer>(nullptr, figure->holder, id, 0, 0);
    auto& c = *figure->customer;
    // Other styles are put on through the style change, not the constructor, so the sheets also
    // show what setCustomerStyle leaves behind.
    if (style != 1) c.setCustomerStyle(style);
    // Frame 1 stays as built, and sit has no effect there. For other frames the order matters: the
    // rig moves first, animateModel passes its frame values to the parts, and the head turn and
    // the seat are then worked out from the holders' new positions.
    if (frame != 1) {
        c.clip->gotoAndStop(frame);
        c.animateModel();
        c.updateHeadForTurning();
        if (sit) c.updateSitting(true);
    }
    // Keep the model alive as long as the picture's container.
    static std::vector<std::shared_ptr<Figure>> kept;
    // Callers get just the holder, so this list is what owns the model. It is never emptied, and
    // the figures of all sheets live until the program ends.
    kept.push_back(figure);
    return figure->holder;
}

// A plain Tavi on the same rig for comparison: tinted skins, a face from
// the Tavi face art, no clothes.
std::shared_ptr<Container> tavi() {
    auto& lib = art::ArtLibrary::instance();
    auto holder = std::make_shared<Container>();
    auto rig = lib.make("workerModel");
    rig->gotoAndStop(1);
    const auto tint = customerGame::data::ClothingData::createColorTransform(0xEDB98A);
    for (const char* h : {"body", "neck", "front_bicep", "back_bicep", "front_forearm", "back_forearm", "front_hand",
                          "back_hand", "front_foot", "back_foot"}) {
        auto c = rig->getChildByName(h)->asContainer();
        // The holders name their skins differently: the body has a male_skin, the limbs a skin.
        // Both names are tried and a missing one is passed over.
        for (const char* skin : {"skin", "male_skin"}) {
            if (auto sk = c->getChildByName(skin)) sk->setColorTransform(tint);
        }
    }
    // The head keeps its skin one level deeper, in inside, so the loop above can't reach it. The
    // face parts go into the same container and move with the head.
    auto inside = rig->getChildByName("head")->asContainer()->getChildByName("inside")->asContainer();
    inside->getChildByName("skin")->setColorTransform(tint);
    auto add = [&](const std::string& name, double x, double y, std::optional<std::uint32_t> color = std::nullopt) {
        auto c = lib.make(name);
        c->gotoAndStop(1);
        c->setX(x);
        c->setY(y);
        if (color) c->setColorTransform(customerGame::data::ClothingData::createColorTransform(*color));
        inside->addChild(c);
    };
    // The order of the calls is the stacking order: the two tinted bases first, the eyes over
    // them, the mouth last. Parts added without a colour keep their own.
    add("worker_eyes_L_base", -18, -23, 0x6B4226);
    add("worker_eyes_R_base", -18, -23, 0x6B4226);
    add("worker_eyes_med_L_1", -18, -23);
    add("worker_eyes_med_R_1", -18, -23);
    add("worker_mouth_light_1", -26, -9);
    holder->addChild(rig);
    return holder;
}

// Sizes are in units before scaling. The caption strip lies below the cell, so rows are 185 + 16 =
// 201 units apart.
constexpr double CELL_W = 110, CELL_H = 185, CAPTION = 16;

void drawCell(PixelBuffer& into, const std::string& id, int style, const std::string& caption, int col, int row,
              double scale, int frame = 1, bool sit = false) {
    // The matrix shrinks the figure to 0.85 and sends rig point (82, 168) to (55, 179) in the
    // cell. In column 1 at scale 2, left is 110 and the shift is (110 + 55 - 69.7) * 2 = 190.6;
    // adding 82 * 1.7 = 139.4 gives pixel 330, which is 165 units, the middle of that cell.
    const double left = col * CELL_W, top = row * (CELL_H + CAPTION);
    // The figure's feet on the cell's base line, its middle in the middle.
    Matrix m(scale * 0.85, 0, 0, scale * 0.85, (left + CELL_W / 2 - 82 * 0.85) * scale,
             (top + CELL_H - 6 - 168 * 0.85) * scale);
    // The id "Tavi" selects the comparison figure, for which style, frame and sit are ignored.
    into.draw(id == "Tavi" ? *tavi() : *assemble(id, style, frame, sit), m, {}, true);
    label(into, caption, left + 4, top + CELL_H, scale);
}

class CustomerSheet : public ::testing::Test {
protected:
    // This runs before each test, so both calls are repeated within one program run and must stand
    // that. The art has to be in place before a figure is built.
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
    // The widest pack sets the width for all rows, and shorter packs leave the rest of their row
    // empty.
    for (const auto& pack : data.customerPacks) columns = std::max(columns, int(data.getCustomers(pack.key).size()));
    const double scale = 1.5;
    ++columns;  // a Tavi first in every row
    // With 10 columns the sheet is 10 * 110 * 1.5 = 1650 pixels wide, and a row takes 201 * 1.5 =
    // 301.5 pixels.
    auto buffer = std::make_shared<PixelBuffer>(int(columns * CELL_W * scale),
                                                int(data.customerPacks.size() * (CELL_H + CAPTION) * scale), false,
                                                0xFFFCF4E8);
    int row = 0;
    for (const auto& pack : data.customerPacks) {
        const auto ids = data.getCustomers(pack.key);
        drawCell(*buffer, "Tavi", 1, pack.title + ":", 0, row, scale);
        // Column 0 holds the Tavi, so customer i goes to column i + 1.
        for (size_t i = 0; i < ids.size(); ++i) drawCell(*buffer, ids[i], 1, ids[i], int(i) + 1, row, scale);
        ++row;
    }
    writePng(*buffer, "customers_all.png");
    // One sheet per pack, every style of each customer, for a closer look.
    for (const auto& pack : data.customerPacks) {
        const auto ids = data.getCustomers(pack.key);
        const auto rows = customerGame::data::CustomerArtNames::rows(customerGame::data::ContentTables::customers());
        // Starting at 1 keeps the sheet one cell wide even if no row matches the pack.
        int most = 1;
        for (const auto& r : rows) {
            // A sheet shows at most eight styles per customer: one with 20 styles is drawn in
            // styles 1 to 8. The same limit has to stand in the loop below, or cells would fall
            // outside the buffer.
            if (r.pack == pack.key) most = std::max(most, std::min(r.styles, 8));
        }
        auto sheet = std::make_shared<PixelBuffer>(int(most * CELL_W * 1.5), int(ids.size() * (CELL_H + CAPTION) * 1.5),
                                                   false, 0xFFFCF4E8);
        for (size_t i = 0; i < ids.size(); ++i) {
            int styles = 1;
            for (const auto& r : rows) {
                if (r.id == ids[i]) styles = std::min(r.styles, 8);
            }
            // Styles count from 1 and columns from 0, hence s - 1.
            for (int s = 1; s <= styles; ++s) {
                drawCell(*sheet, ids[i], s, ids[i] + " " + std::to_string(s), s - 1, int(i), 1.5);
            }
        }
        writePng(*sheet, "pack_" + pack.key + ".png");
    }
}

TEST_F(CustomerSheet, DuovalleStyles) {
    // Five cells at scale 2 make 1100 by 402 pixels.
    auto buffer = std::make_shared<PixelBuffer>(int(5 * CELL_W * 2), int((CELL_H + CAPTION) * 2), false, 0xFFFCF4E8);
    for (int s = 1; s <= 5; ++s) drawCell(*buffer, "Duovalle", s, "style " + std::to_string(s), s - 1, 0, 2);
    writePng(*buffer, "duovalle_styles.png");
}

// A few customers large, to judge the drawing itself.
TEST_F(CustomerSheet, CloseUps) {
    const std::vector<std::string> ids = {"Haddrum", "Dotty", "Gearmund", "Boo", "Marina", "Fang", "CaptSalty",
                                          "Mummo", "Hexa", "Rexy", "LadyMirra", "Maddie"};
    auto buffer = std::make_shared<PixelBuffer>(int(6 * CELL_W * 3), int(2 * (CELL_H + CAPTION) * 3), false, 0xFFFCF4E8);
    // Twelve ids fill the 6 by 2 grid exactly: entry 7 goes to column 1, row 1. A longer list
    // needs a taller buffer.
    for (size_t i = 0; i < ids.size(); ++i) drawCell(*buffer, ids[i], 1, ids[i], int(i % 6), int(i / 6), 3);
    writePng(*buffer, "closeups.png");
}

// Poses: relaxed, turned heads, a shown palm, a seat, on the regular and
// the robot rig.
TEST_F(CustomerSheet, Poses) {
    const std::vector<std::string> ids = {"Haddrum", "Duovalle", "Wispy", "Tidewell", "Rexy", "Gearmund"};
    std::vector<int> frames = {539, 548, 556, 563, 600, 603, 629, 686};
    // And the first two seated poses.
    for (int f = 539, found = 0; f <= 695 && found < 2; ++f) {
        auto probe = art::ArtLibrary::instance().make("workerModel");
        probe->gotoAndStop(f);
        auto* rig = dynamic_cast<art::symbols::rig::workerModel*>(probe.get());
        // A pose counts as seated when both shoes are on frame 3, the frame updateSitting puts
        // them on. The sheet's width follows frames.size(), so these columns must be added before
        // the buffer is made.
        if (rig->frontShoeFrame == 3 && rig->backShoeFrame == 3) frames.push_back(f), ++found;
    }
    auto buffer = std::make_shared<PixelBuffer>(int(frames.size() * CELL_W * 2), int(ids.size() * (CELL_H + CAPTION) * 2),
                                                false, 0xFFFCF4E8);
    for (size_t r = 0; r < ids.size(); ++r) {
        for (size_t i = 0; i < frames.size(); ++i) {
            int frame = frames[i];
            // The columns are spread over the robot's own frames by whole-number division. With
            // ten columns, column 0 gives 539, column 1 gives 540 and column 9 gives 539 + 135 /
            // 10 = 552.
            if (ids[r] == "Gearmund") frame = 539 + int(i) * 15 / int(frames.size());  // the robot has 16 poses
            auto probe = art::ArtLibrary::instance().make(ids[r] == "Gearmund" ? "workerModelGearmund" : "workerModel");
            probe->gotoAndStop(frame);
            auto* rig = dynamic_cast<art::symbols::rig::workerModel*>(probe.get());
            // The seat is read from a separate rig because assemble needs the answer before it has
            // built the customer. The probe must be the same kind of rig as the customer's, since
            // the frame numbers differ between the two.
            const bool sit = rig && rig->frontShoeFrame == 3 && rig->backShoeFrame == 3;
            drawCell(*buffer, ids[r], 1, ids[r] + " " + std::to_string(frame), int(i), int(r), 2, frame, sit);
        }
    }
    writePng(*buffer, "poses.png");
}
