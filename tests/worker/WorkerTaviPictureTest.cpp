// Writes a picture of a default male and a default female Tavi standing and
// in a few poses, for a person to look at: build/tests/worker/tavis.png.

#include <filesystem>
#include <fstream>

#include "WorkerFixture.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/HeadlessBackend.h"

namespace worker_test {
namespace {

using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

class WorkerPicture : public WorkerFixture {
public:
    static void write(const PixelBuffer& buffer, const std::string& name) {
        const auto out = std::filesystem::path(MW_BINARY_DIR) / "tests/worker";
        std::filesystem::create_directories(out);
        runtime::platform::HeadlessBackend::writePng(buffer, out / name);
    }
};

TEST_F(WorkerPicture, DefaultMaleAndFemaleStandingAndPosed) {
    const std::vector<int> poses = {0, 539, 560, 590, 620, 650, 690};  // 0: the "stand" loop
    const double s = 1.6, cellW = 170 * s, cellH = 200 * s;
    PixelBuffer sheet(static_cast<int>(cellW * poses.size()), static_cast<int>(cellH * 2), false, 0xFFF4F0E6);
    int row = 0;
    for (const char* gender : {"male", "female"}) {
        record = customerGame::data::WorkerData();
        undress(record);
        record.gender = gender;
        if (row == 1) record.skinTone = 0xB8824A;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            auto tavi = make(false, poses[i] != 0);
            if (poses[i] == 0) {
                for (int t = 0; t < 20; ++t) {
                    tavi->clip->advanceFrame();
                    tavi->animateModel();
                }
            } else {
                tavi->clip->gotoAndStop(poses[i]);
                tavi->updateHeadForTurning();
                tavi->animateModel();
            }
            sheet.draw(*tavi->clip, Matrix(s, 0, 0, s, cellW * i, cellH * row), {}, true);
            tavi->destroy();
        }
        ++row;
    }
    write(sheet, "tavis.png");

    // A close-up of a default female, standing, to judge the face and joints.
    record = customerGame::data::WorkerData();
    undress(record);
    record.gender = "female";
    auto tavi = make();
    PixelBuffer closeUp(170 * 4, 200 * 4, false, 0xFFF4F0E6);
    closeUp.draw(*tavi->clip, Matrix(4, 0, 0, 4, 0, 0), {}, true);
    write(closeUp, "tavi_closeup.png");
    EXPECT_EQ(countLines("3:"), 0);
}

}  // namespace
}  // namespace worker_test
