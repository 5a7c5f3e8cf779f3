/*
 * Draws the house symbols on one contact sheet, writes it as a PNG under the build folder and
 * compares it pixel by pixel with an approved PNG in the source tree. The drawn sheet passes
 * through the PNG encoder and decoder first, so both sides of the comparison are decoded pictures.
 * In update mode the approved picture is overwritten and nothing is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ArtSheet.h"
#include "art/symbols/house/HouseSymbols.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"

namespace {

const std::filesystem::path GOLDEN = std::filesystem::path(MW_SOURCE_DIR) / "tests/art/golden/house_sheet.png";

runtime::io::RasterImage snapshot(const runtime::display::PixelBuffer& buffer) {
    // The view takes its row length in pixels, the buffer gives its stride in bytes, four to a
    // pixel.
    runtime::io::RasterView view(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(),
                                 buffer.height(), buffer.stride() / 4, true);
    return runtime::io::PngCodec::decode(runtime::io::PngCodec::encode(view, false));
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector and no error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // An output stream does not create missing folders, so on a fresh build tree the open would
    // fail without this.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The contact sheet of the house symbols, compared with the picture a person
// approved. Set MW_UPDATE_GOLDEN=1 to write a new approved picture.
TEST(ArtSheetGolden, HouseContactSheetMatchesTheApprovedPicture) {
    runtime::platform::Fonts::registerAliases();
    const auto& lib = art::ArtLibrary::instance();
    art::ArtSheet::Options options;
    options.columns = 5;
    auto sheet = art::ArtSheet::renderContactSheet(lib, lib.familyMembers(art::symbols::house::HouseSymbols::FAMILY),
                                                   options);
    const auto got = snapshot(*sheet);
    runtime::io::RasterView view(got);
    const auto png = runtime::io::PngCodec::encode(view, false);
    // Written before the checks, so the picture is there to look at when one of them fails.
    writeFile(std::filesystem::path(MW_BINARY_DIR) / "tests/art/house_sheet.png", png);

    // Only the exact value "1" updates; "0" or "true" still compares.
    if (const char* update = std::getenv("MW_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        writeFile(GOLDEN, png);
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    ASSERT_TRUE(std::filesystem::exists(GOLDEN)) << "no approved picture at " << GOLDEN;
    const auto want = runtime::io::PngCodec::decode(readFile(GOLDEN));
    // The loop reads both pictures within the bounds of the drawn one, so unequal sizes must stop
    // the test here.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // Anti-aliasing and font hinting may differ a little between machines:
    // allow small channel differences and a few clearly different pixels.
    int different = 0;
    for (int y = 0; y < got.height; ++y) {
        for (int x = 0; x < got.width; ++x) {
            const std::uint32_t a = got.at(x, y), b = want.at(x, y);
            // Shifts 0, 8 and 16 cover the three low bytes; the top byte is not compared.
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                // Values 200 and 160 still pass, 200 and 159 count. The break counts a pixel once,
                // however many of its channels differ.
                if (d > 40) {
                    ++different;
                    break;
                }
            }
        }
    }
    // The limit is half a percent of the pixels: a sheet of 1000 by 800 allows 3999 different ones
    // and fails at 4000.
    EXPECT_LT(different, got.width * got.height / 200) << "see " << MW_BINARY_DIR << "/tests/art/house_sheet.png";
}
