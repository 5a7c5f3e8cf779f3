// The packaged background pictures: one per catalogue row, each a square SVG
// that fills its box, and exactly what the generator paints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BackgroundPainter.h"
#include "ContentGenerator.h"
#include "customerGame/data/GameData.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/Matrix.h"
#include "runtime/io/SvgArt.h"

namespace {

// Turning the macro into a path first makes each / join folder names.
const std::filesystem::path FOLDER = std::filesystem::path(MW_SOURCE_ASSETS_DIR) / "backgrounds";

// Binary mode keeps line endings as stored, which the byte comparison with the generator needs. A
// file that cannot be opened reads as an empty string, so it shows up as a failed comparison.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<runtime::io::SvgArt> load(const std::string& text, const std::string& name) {
    // The span points into text without copying it, so the string must outlive the call; a
    // temporary argument does.
    return runtime::io::SvgArt::fromData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), name);
}

}  // namespace

TEST(BackgroundArt, EveryRowHasASquareSvgAndNothingElseIsThere) {
    const customerGame::data::GameData catalogue(nullptr);
    std::set<std::string> expected;
    for (const auto& row : catalogue.backgrounds) {
        const std::string name = row.sku + ".svg";
        expected.insert(name);
        const auto path = FOLDER / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        std::shared_ptr<runtime::io::SvgArt> art;
        ASSERT_NO_THROW(art = load(readFile(path), name)) << name;
        EXPECT_GT(art->documentWidth(), 0) << name;
        EXPECT_EQ(art->documentWidth(), art->documentHeight()) << name;
    }
    // Entries directly in the folder are compared by full file name, so a file with another
    // extension also counts as stray.
    for (const auto& entry : std::filesystem::directory_iterator(FOLDER)) {
        EXPECT_TRUE(expected.count(entry.path().filename().string())) << "stray file " << entry.path();
    }
}

TEST(BackgroundArt, CommittedFilesAreWhatTheGeneratorPaints) {
    for (const auto& row : contentgen::ContentGenerator::backgrounds()) {
        EXPECT_EQ(readFile(FOLDER / (row.key + ".svg")), bggen::BackgroundPainter::paint(row))
            << row.key << ": run bggen assets/backgrounds";
    }
}

TEST(BackgroundArt, PicturesFillTheirBox) {
    std::set<std::string> seen;
    for (const auto& row : contentgen::ContentGenerator::backgrounds()) {
        if (!seen.insert(row.category).second) continue;  // the first of each category
        const auto art = load(bggen::BackgroundPainter::paint(row), row.key);
        runtime::display::PixelBuffer picture(50, 50, true, 0x00000000);
        // One factor serves both directions because the pictures are square.
        const double scale = 50 / art->documentWidth();
        picture.draw(*art, runtime::geom::Matrix::scaling(scale, scale));
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {49, 0}, {0, 49}, {49, 49}, {25, 25}}) {
            // The buffer starts fully transparent and the shift leaves the alpha byte, so 0xFF
            // means that the drawing covered this pixel completely. A picture that stopped short
            // of the right edge would fail at x = 49.
            EXPECT_EQ(picture.getPixel32(x, y) >> 24, 0xFFu) << row.key << " at " << x << "," << y;
        }
    }
}
