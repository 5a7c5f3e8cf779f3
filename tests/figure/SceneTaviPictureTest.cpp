// Sheets of a Tavi holding one catalogue prop of every grip type, for a
// person to look at: build/tests/figure/grips_<variant>.png, one cell per
// grip type in the order of grips.txt.

#include <filesystem>
#include <fstream>
#include <map>

#include "FigureFixture.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/HeadlessBackend.h"

namespace figure_test {
namespace {

using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

class FigurePicture : public FigureFixture {
public:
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
                f->setSitting(seated);
                EXPECT_EQ(f->propSKU, sku) << type;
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
    // The two-headed customer's second arms hold what its back hand would,
    // out beyond the back shoulder.
    sheet("twoheaded_standing", 539, false, false, false, "Duovalle", 420);
    sheet("twoheaded_flipped", 545, true, false, false, "Duovalle", 420);
    sheet("twoheaded_seated", 539, false, true, false, "Duovalle", 420);
    sheet("twoheaded_pose600", 600, false, false, false, "Duovalle", 420);
    // A pose whose front hand is mirrored palm-out hands regular items and bags to the back.
    sheet("twoheaded_pose563", 563, false, false, false, "Duovalle", 420);
    EXPECT_EQ(countLines("Error setting prop"), 0);
}

}  // namespace
}  // namespace figure_test
