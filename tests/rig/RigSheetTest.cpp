// The frame sheet people review the poses on.

#include <gtest/gtest.h>

#include <stdexcept>

#include "art/ArtLibrary.h"
#include "art/ArtSheet.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"

namespace {

TEST(RigSheet, DrawsTheChosenFramesInAGridAndRefusesFramesTheSymbolLacks) {
    const auto& lib = art::ArtLibrary::instance();
    art::ArtSheet::Options o;
    o.scale = 1;
    o.cellWidth = 100;
    o.cellHeight = 120;
    o.columns = 3;
    o.background = 0xFFFFFF;
    int prepared = 0;
    auto sheet = art::ArtSheet::renderFrameSheet(lib, "workerModel", {539, 600, 601, 695}, o,
                                                 [&](runtime::display::Clip&) { ++prepared; });
    EXPECT_EQ(sheet->width(), 300);
    // Four frames in three columns need two rows, the second partly filled. Each row takes 16
    // beyond the cell height, so the sheet is 272 high.
    EXPECT_EQ(sheet->height(), 2 * (120 + 16));
    EXPECT_EQ(prepared, 8);  // once to measure, once to draw
    // Frames count from 1, so 0 is refused. The mannequin has a single frame, and one bad number
    // refuses the whole request even though 1 is valid.
    EXPECT_THROW(art::ArtSheet::renderFrameSheet(lib, "workerModel", {0}, o), std::out_of_range);
    EXPECT_THROW(art::ArtSheet::renderFrameSheet(lib, "workerMannequin", {1, 2}, o), std::out_of_range);
}

}  // namespace
