#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ArtNameList.h"
#include "art/symbols/face/EyeArt.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"

namespace {

using runtime::display::Clip;

std::shared_ptr<Clip> make(const std::string& name) { return art::ArtLibrary::instance().make(name); }

Clip* eyebrows(Clip& eye) {
    auto hair = eye.getChildByName("hair");
    auto inside = hair && hair->asClip() ? hair->asClip()->getChildByName("inside") : nullptr;
    return inside ? inside->asClip() : nullptr;
}

}  // namespace

// The frame contract of every face symbol: eyes frame for frame with their
// bases (at least the 16 expressions the defaults and the rig reach), an
// eyebrow no longer than its eye, 21 mouth expressions, one-frame freckles.
TEST(FaceArt, FrameCountsOfEveryFaceSymbol) {
    const int baseFrames = make("worker_eyes_L_base")->totalFrames();
    EXPECT_GE(baseFrames, 16);
    EXPECT_GE(baseFrames, *std::max_element(customerGame::data::WorkerData::eyeDefaultOptions.begin(),
                                            customerGame::data::WorkerData::eyeDefaultOptions.end()));
    EXPECT_EQ(make("worker_eyes_R_base")->totalFrames(), baseFrames);

    struct Row {
        std::string name;
        int frames;
        bool eye;
    };
    std::vector<Row> rows;
    for (const char* cls : {"light", "med", "dark", "verydark", "green", "gray"}) {
        for (const char* side : {"L", "R"}) {
            for (int shape = 1; shape <= 21; ++shape) {
                rows.push_back({std::string("worker_eyes_") + cls + "_" + side + "_" + std::to_string(shape), baseFrames, true});
            }
        }
    }
    for (const char* side : {"L", "R"}) rows.push_back({std::string("worker_eyes_preview_") + side + "_1", baseFrames, false});
    for (const char* cls : {"light", "dark", "verydark", "green", "female", "darkerfemale", "blackpaint"}) {
        rows.push_back({std::string("worker_mouth_") + cls + "_1", 21, false});
    }
    for (int n = 1; n <= 13; ++n) rows.push_back({"worker_freckles_" + std::to_string(n), 1, false});

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto clip = make(row.name);
        EXPECT_EQ(clip->totalFrames(), row.frames);
        if (row.eye) {
            Clip* brows = eyebrows(*clip);
            ASSERT_NE(brows, nullptr);
            EXPECT_LE(brows->totalFrames(), clip->totalFrames());
        }
        // Face parts are only ever sent to frames: none plays by itself.
        clip->gotoAndStop(1);
        clip->advanceFrame();
        EXPECT_EQ(clip->currentFrame(), 1);
    }

    // The area's name list holds exactly these names, so the checker knows them.
    auto listed = art::ArtNameList::readFile(std::string(MW_SOURCE_DIR) + "/src/art/symbols/face/names.txt");
    std::vector<std::string> expected{"worker_eyes_L_base", "worker_eyes_R_base"};
    for (const auto& row : rows) expected.push_back(row.name);
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
}

// Every expression frame of an eye draws something (a frame left empty would
// make the face lose its eyes), and its two sides are drawn apart.
TEST(FaceArt, EveryEyeFrameDrawsOnItsOwnSide) {
    for (const char* side : {"L", "R"}) {
        for (int shape = 1; shape <= 21; ++shape) {
            auto eye = make(std::string("worker_eyes_light_") + side + "_" + std::to_string(shape));
            for (int f = 1; f <= eye->totalFrames(); ++f) {
                eye->gotoAndStop(f);
                const auto b = eye->getBounds(eye.get());
                ASSERT_FALSE(b.isEmpty()) << side << shape << " frame " << f;
                const double centre = b.x + b.width / 2;
                if (std::string(side) == "L") EXPECT_LT(centre, 0) << shape << " frame " << f;
                else EXPECT_GT(centre, 0) << shape << " frame " << f;
            }
        }
    }
}

// The iris is drawn in the tint tones under a hole in the eye, so the eye
// base's plain colour transform shows the record's iris colour exactly.
TEST(FaceArt, IrisShowsTheExactEyeColour) {
    using art::symbols::face::EyeArt;
    constexpr std::uint32_t IRIS = 0xB3DDE1;
    constexpr double SCALE = 8;
    for (auto side : {EyeArt::Side::Left, EyeArt::Side::Right}) {
        const bool left = side == EyeArt::Side::Left;
        auto base = make(left ? "worker_eyes_L_base" : "worker_eyes_R_base");
        auto eye = make(left ? "worker_eyes_light_L_1" : "worker_eyes_light_R_1");
        runtime::display::PixelBuffer buffer(400, 200, false, 0xFFF3CDAB);
        const runtime::geom::Matrix m(SCALE, 0, 0, SCALE, 200, 100);
        buffer.draw(*base, m, customerGame::data::ClothingData::createColorTransform(IRIS));
        buffer.draw(*eye, m);
        // A point of the iris clear of the pupil, the highlights and the rim.
        const auto d = EyeArt::irisDisc(side, 1);
        const int px = static_cast<int>(200 + (d.x + 0.55 * d.r) * SCALE);
        const int py = static_cast<int>(100 + (d.y - 0.05 * d.r) * SCALE);
        const std::uint32_t got = buffer.getPixel(px, py);
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(double((got >> shift) & 0xFF), double((IRIS >> shift) & 0xFF), 1) << std::hex << got;
        }
    }
}

// At the editor's scale (the figure at 0.8 on a 2-pixel design unit) every
// two eye shapes look different. Their pairs, drawn with the same skin, iris
// and brow colours on the neutral frame, are compared as a person squinting
// at them would: in 5-pixel blocks of mean brightness, so that a shape
// merely a pixel wider or a highlight a little to one side counts for
// little, and a different lid, tilt, pupil or lash counts for much.
TEST(FaceArt, EveryTwoEyeShapesAreToldApartAtTheEditorsScale) {
    using art::symbols::face::EyeArt;
    using customerGame::data::ClothingData;
    constexpr double SCALE = 1.6;
    constexpr int BLOCK = 5;
    auto blocks = [&](int shape) {
        runtime::display::PixelBuffer picture(int(70 * SCALE), int(34 * SCALE), false, 0xFFF3CDAB);
        const runtime::geom::Matrix m(SCALE, 0, 0, SCALE, 38 * SCALE, 25 * SCALE);
        for (const char* side : {"L", "R"}) {
            picture.draw(*make(std::string("worker_eyes_") + side + "_base"), m,
                         ClothingData::createColorTransform(0x8AACF1));
            auto eye = make(std::string("worker_eyes_light_") + side + "_" + std::to_string(shape));
            if (Clip* brows = eyebrows(*eye)) brows->setColorTransform(ClothingData::createColorTransform(0x47290A));
            picture.draw(*eye, m);
        }
        std::vector<double> out;
        for (int by = 0; by + BLOCK <= picture.height(); by += BLOCK) {
            for (int bx = 0; bx + BLOCK <= picture.width(); bx += BLOCK) {
                double sum = 0;
                for (int y = by; y < by + BLOCK; ++y) {
                    for (int x = bx; x < bx + BLOCK; ++x) {
                        const std::uint32_t c = picture.getPixel(x, y);
                        sum += 0.3 * ((c >> 16) & 0xFF) + 0.59 * ((c >> 8) & 0xFF) + 0.11 * (c & 0xFF);
                    }
                }
                out.push_back(sum / (BLOCK * BLOCK));
            }
        }
        return out;
    };
    std::vector<std::vector<double>> shapes;
    for (int shape = 1; shape <= EyeArt::SHAPES; ++shape) shapes.push_back(blocks(shape));
    for (int i = 0; i < EyeArt::SHAPES; ++i) {
        for (int j = i + 1; j < EyeArt::SHAPES; ++j) {
            // The brightness gaps of the blocks that clearly differ, added up.
            double gap = 0;
            for (size_t k = 0; k < shapes[i].size(); ++k) {
                const double d = std::abs(shapes[i][k] - shapes[j][k]);
                if (d > 20) gap += d;
            }
            EXPECT_GT(gap, 900) << "eye shapes " << i + 1 << " and " << j + 1 << " look alike";
        }
    }
}
