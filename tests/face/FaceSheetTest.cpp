// Writes contact sheets of the face art for a person to look at: every eye
// shape in every expression, and every mouth class in every expression, each
// drawn on a plain skin-tinted head so it reads as a face. The sheets go to
// build/tests/face/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetLabel.h"
#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/ScopedSymbol.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::WorkerData;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::PixelBuffer;
using runtime::geom::Matrix;

// Both path parts come from the build: MW_BINARY_DIR is a macro the build must define, so the
// sheets land in the build tree whatever directory the test runs from.
const std::filesystem::path OUT = std::filesystem::path(MW_BINARY_DIR) / "tests/face";

// Creating the folder on each write costs little, since create_directories does nothing when it
// exists, and it lets any single test run alone in a fresh build tree.
void writePng(const PixelBuffer& buffer, const std::string& name) {
    std::filesystem::create_directories(OUT);
    runtime::platform::HeadlessBackend::writePng(buffer, OUT / name);
}

// Takes x and y in unscaled sheet units, the same ones as Grid::cell, and hands the scale over
// separately. Callers must not multiply the position by the scale first.
void label(PixelBuffer& into, const std::string& text, double x, double y, double scale) {
    mw::testing::drawSheetLabel(into, text, x, y, scale, 9, 120, 14);
}

// Shapes and frames count from 1, while freckles 0 means none. The two class names have no default
// and become part of symbol names, so a spec has to set both before face() uses it.
struct FaceSpec {
    std::string eyeClass, mouthClass;
    int shape = 1, eyeFrame = 1, mouthFrame = 1, freckles = 0;
    std::uint32_t skin = 0xF3CDAB, iris = 0x8AACF1, brows = 0x47290A;
};

// One head with its face, in the coordinates of the head's inner container.
std::shared_ptr<Container> face(const FaceSpec& f) {
    auto& lib = art::ArtLibrary::instance();
    auto head = std::make_shared<Container>();
    // This symbol is registered by the FaceSheet fixture below, so face() needs a live fixture and
    // cannot be called from a plain TEST.
    auto skin = lib.make("facesheet_head");
    skin->setColorTransform(ClothingData::createColorTransform(f.skin));
    head->addChild(skin);
    // Freckles sit inside the head's skin and take its tint.
    if (f.freckles > 0) skin->addChild(lib.make("worker_freckles_" + std::to_string(f.freckles)));
    // Parks a named clip on one frame and adds it on top of what the head already holds, so the
    // order of the calls is the paint order. It returns the clip because the eyebrows inside an
    // eye still have to be reached afterwards.
    auto place = [&](const std::string& name, double x, double y, int frame,
                     std::optional<std::uint32_t> tint = std::nullopt) {
        auto clip = lib.make(name);
        clip->gotoAndStop(frame);
        clip->setX(x);
        clip->setY(y);
        if (tint) clip->setColorTransform(ClothingData::createColorTransform(*tint));
        head->addChild(clip);
        return clip;
    };
    // The bases carry the iris colour and go in before the eyes, which have a hole that lets the
    // iris show through. Added later, they would cover the eye art.
    place("worker_eyes_L_base", -18, -23, f.eyeFrame, f.iris);
    place("worker_eyes_R_base", -18, -23, f.eyeFrame, f.iris);
    for (const char* side : {"L", "R"}) {
        // Both sides share one origin because each side's art is drawn off to its own side of it.
        // The point -18, -23 is where the worker layout puts the eyes when spacing and height are
        // 0.
        auto eye = place("worker_eyes_" + f.eyeClass + "_" + side + "_" + std::to_string(f.shape), -18, -23, f.eyeFrame);
        if (auto hair = eye->getChildByName("hair")) {
            if (auto inside = hair->asClip() ? hair->asClip()->getChildByName("inside") : nullptr) {
                // The eyebrow has a timeline of its own and does not move when the eye is sent to
                // a frame, so it is sent there separately. It takes the hair tint alone, leaving
                // the rest of the eye untinted.
                inside->asClip()->gotoAndStop(f.eyeFrame);
                inside->setColorTransform(ClothingData::createColorTransform(f.brows));
            }
        }
    }
    // The worker layout puts a mouth of scale 1 and height 0 at this same point.
    place("worker_mouth_" + f.mouthClass + "_1", -26, -9, f.mouthFrame);
    return head;
}

// Cell is the side of a square in unscaled units and scale turns those units into pixels, so the
// same grid can be drawn large or as thumbnails.
struct Grid {
    int columns, rows;
    double cell, scale;
};

// Draws one face per cell, asking both callbacks with row and column counted from 0. They are
// called only before the function returns, so lambdas that capture the caller's locals by
// reference are fine.
std::shared_ptr<PixelBuffer> sheet(const Grid& g, const std::function<FaceSpec(int row, int col)>& spec,
                                   const std::function<std::string(int row, int col)>& caption) {
    // Below scale 1 the sheet has neither captions nor the strip for them. At scale 1, 16 columns
    // and 21 rows of 80 give 1280 by 21 * 92 = 1932 pixels.
    const double captionH = g.scale >= 1 ? 12 : 0;
    auto buffer = std::make_shared<PixelBuffer>(int(g.columns * g.cell * g.scale), int(g.rows * (g.cell + captionH) * g.scale),
                                                false, 0xFFFCF4E8);
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const double left = c * g.cell, top = r * (g.cell + captionH);
            // The head is centred near (-14, -24) with a radius of about 34.
            const double k = g.cell / 80;
            // The added 14 and 24 cancel the head's off-centre origin. In the first cell with cell
            // 80 and scale 1, k is 1 and the shift is (54, 64), which brings the head's centre
            // (-14, -24) to (40, 40), the middle of the cell.
            Matrix m(g.scale * k, 0, 0, g.scale * k, (left + g.cell / 2 + 14 * k) * g.scale,
                     (top + g.cell / 2 + 24 * k) * g.scale);
            buffer->draw(*face(spec(r, c)), m, {}, true);
            if (captionH > 0) label(*buffer, caption(r, c), left + 4, top + g.cell, g.scale);
        }
    }
    return buffer;
}

// Supplies the plain head that face() asks for by name. The test framework builds a new fixture
// for each test, so the symbol is registered anew each time and lives as long as that test.
class FaceSheet : public ::testing::Test {
protected:
    void SetUp() override { runtime::platform::Fonts::registerAliases(); }
    // Filled with the tint base tone so that the colour transform set in face() decides the skin
    // colour. Centre and radius must agree with the offsets in sheet(); at cell 80 the circle
    // leaves 6 units free on each side.
    art::ScopedSymbol head{"facesheet_head", [](art::SymbolBuilder& s) {
        s.shape("").fill(art::Palette::TINT_BASE).outline().circle(-14, -24, 34);
    }};
};

// The order matters: shape n takes entry (n - 1) % 6, so shapes 1, 7, 13 and 19 are light.
const char* const EYE_CLASSES[] = {"light", "med", "dark", "verydark", "green", "gray"};
// The order is also the row order of the mouth sheet, whose grid has a fixed 7 rows; a new class
// needs a new row there.
const char* const MOUTH_CLASSES[] = {"light", "dark", "verydark", "green", "female", "darkerfemale", "blackpaint"};

// Each class owns a slice of the skin tone list: light 0 to 5, med 6 to 9, dark 10 and 11,
// verydark 12 and 13, green 14. The index wraps inside the slice, so med with 2 gives tone 8. A
// reordered list would put eyes on the wrong skin.
std::uint32_t skinOf(const std::string& eyeClass, int i) {
    const auto& t = WorkerData::skinToneOptions;
    if (eyeClass == "med") return t[6 + i % 4];
    if (eyeClass == "dark") return t[10 + i % 2];
    if (eyeClass == "verydark") return t[12 + i % 2];
    if (eyeClass == "green") return t[14];
    // Gray belongs to face paint rather than to a skin, so it strides through the whole list.
    // Shapes 6, 12 and 18 get tones 3, 6 and 9.
    if (eyeClass == "gray") return t[(i * 3) % 15];
    return t[i % 6];
}

// Gray has one fixed iris colour; the other classes wrap through ten entries of their own list. A
// class not named here falls back to the light list.
std::uint32_t irisOf(const std::string& eyeClass, int i) {
    if (eyeClass == "gray") return 0x202020;
    const auto& list = eyeClass == "med"       ? WorkerData::eyeColorOptionsMedium
                       : eyeClass == "dark"     ? WorkerData::eyeColorOptionsDark
                       : eyeClass == "verydark" ? WorkerData::eyeColorOptionsVeryDark
                       : eyeClass == "green"    ? WorkerData::eyeColorOptionsGreen
                                                : WorkerData::eyeColorOptionsLight;
    return list[static_cast<std::size_t>(i % 10)];
}

// There is no gray or med mouth. Gray eyes go with the black paint mouth, and med shares the light
// one.
std::string mouthFor(const std::string& eyeClass) {
    if (eyeClass == "gray") return "blackpaint";
    if (eyeClass == "med") return "light";
    return eyeClass;
}

// Takes shape and expression counted from 1 and varies the rest by shape, so each row keeps one
// skin, iris and brow colour across its expressions.
FaceSpec eyeRow(int shape, int expression) {
    FaceSpec f;
    f.eyeClass = EYE_CLASSES[(shape - 1) % 6];
    f.mouthClass = mouthFor(f.eyeClass);
    f.shape = shape;
    f.eyeFrame = expression;
    f.skin = skinOf(f.eyeClass, shape);
    f.iris = irisOf(f.eyeClass, shape);
    // Steps of 5 through 27 colours share no factor, so the 21 shapes get 21 different entries;
    // shape 6 takes 30 % 27 = 3.
    f.brows = WorkerData::hairColorOptions[static_cast<std::size_t>((shape * 5) % 27)];
    return f;
}

}  // namespace

// Rows of eye shapes, columns of expressions: all on one sheet, then in
// three parts of seven shapes, large and at thumbnail size.
TEST_F(FaceSheet, EyeShapesByExpression) {
    writePng(*sheet({16, 21, 80, 1}, [](int r, int c) { return eyeRow(r + 1, c + 1); },
                    [](int r, int c) { return "shape " + std::to_string(r + 1) + " / " + std::to_string(c + 1); }),
             "eyes_all.png");
    // Row 6 of part 2 is shape 2 * 7 + 6 + 1 = 21, and that part is saved as eyes_15-21.png. The
    // small run needs its suffix or it would overwrite the large one.
    for (int part = 0; part < 3; ++part) {
        for (double scale : {1.25, 0.45}) {
            auto png = sheet({16, 7, 80, scale},
                             [&](int r, int c) { return eyeRow(part * 7 + r + 1, c + 1); },
                             [&](int r, int c) {
                                 return "shape " + std::to_string(part * 7 + r + 1) + " / " + std::to_string(c + 1);
                             });
            writePng(*png, "eyes_" + std::to_string(part * 7 + 1) + "-" + std::to_string(part * 7 + 7) +
                               (scale < 1 ? "_small" : "") + ".png");
        }
    }
}

// One shape close up, every expression, to judge the drawing itself.
TEST_F(FaceSheet, EyeShapeCloseUps) {
    for (int shape = 1; shape <= 21; ++shape) {
        auto png = sheet({8, 2, 80, 2.5},
                         [&](int r, int c) {
                             FaceSpec f;
                             f.eyeClass = EYE_CLASSES[(shape - 1) % 6];
                             f.mouthClass = mouthFor(f.eyeClass);
                             f.shape = shape;
                             // Frames run on across the two rows of 8, so the second row starts at
                             // 9 and ends at 16.
                             f.eyeFrame = r * 8 + c + 1;
                             f.skin = skinOf(f.eyeClass, shape);
                             f.iris = irisOf(f.eyeClass, shape);
                             return f;
                         },
                         [&](int r, int c) { return "shape " + std::to_string(shape) + " / " + std::to_string(r * 8 + c + 1); });
        writePng(*png, "closeup_shape" + std::to_string(shape) + ".png");
    }
}

// The editing panels' previews: the eye pair on one point at 1.7 times, the
// mouth at 1.6 times, on the panel's paper.
TEST_F(FaceSheet, Previews) {
    auto& lib = art::ArtLibrary::instance();
    const double scale = 2, cellW = 90, cellH = 60;
    const int frames = 21;
    auto buffer = std::make_shared<PixelBuffer>(int(frames * cellW * scale), int(2 * cellH * scale), false,
                                                0xFF000000 | art::Palette::PAPER);
    for (int f = 1; f <= frames; ++f) {
        const double cx = (f - 0.5) * cellW;
        // The mouth has 21 expressions and the eyes are shown in 16, so the last five columns hold
        // a mouth alone.
        if (f <= 16) {
            for (const char* side : {"L", "R"}) {
                auto eye = lib.make(std::string("worker_eyes_preview_") + side + "_1");
                eye->gotoAndStop(f);
                buffer->draw(*eye, Matrix(1.7 * scale, 0, 0, 1.7 * scale, cx * scale, cellH * 0.55 * scale), {}, true);
            }
        }
        auto mouth = lib.make("worker_mouth_dark_1");
        mouth->gotoAndStop(f);
        buffer->draw(*mouth, Matrix(1.6 * scale, 0, 0, 1.6 * scale, (cx - 16 * 1.6) * scale, (cellH * 1.5 - 16) * scale),
                     {}, true);
        label(*buffer, std::to_string(f), cx - 40, 2 * cellH - 14, scale);
    }
    writePng(*buffer, "previews.png");
}

TEST_F(FaceSheet, FrecklePatterns) {
    // One tone per row. The class choices below go by the same row number, so the tones and those
    // choices must be changed together.
    const std::uint32_t tones[] = {0xFFDFBF, 0xF3C48B, 0xD7A471, 0xA16B45, 0xAFB69A};
    auto png = sheet({13, 5, 80, 1.5},
                     [&](int r, int c) {
                         FaceSpec f;
                         f.eyeClass = r == 3 ? "dark" : r == 4 ? "green" : r == 2 ? "med" : "light";
                         f.mouthClass = r == 3 ? "dark" : r == 4 ? "green" : "light";
                         f.skin = tones[r];
                         // Column 0 has to ask for pattern 1, since 0 would leave the freckles
                         // out; the 13 columns reach pattern 13.
                         f.freckles = c + 1;
                         f.iris = irisOf(f.eyeClass, c);
                         return f;
                     },
                     [&](int, int c) { return "freckles " + std::to_string(c + 1); });
    writePng(*png, "freckles.png");
}

TEST_F(FaceSheet, MouthCloseUps) {
    for (const char* mouth : MOUTH_CLASSES) {
        auto png = sheet({7, 3, 80, 2.5},
                         [&](int r, int c) {
                             FaceSpec f;
                             f.mouthClass = mouth;
                             // Painted mouths are paired with the gray eyes, as a painted face is
                             // in the game.
                             f.eyeClass = std::string(mouth) == "blackpaint" ? "gray" : "light";
                             f.mouthFrame = r * 7 + c + 1;
                             f.skin = std::string(mouth) == "darkerfemale" ? 0x754F33 : 0xECB17D;
                             return f;
                         },
                         [&](int r, int c) { return std::string(mouth) + " " + std::to_string(r * 7 + c + 1); });
        writePng(*png, std::string("closeup_mouth_") + mouth + ".png");
    }
}

TEST_F(FaceSheet, MouthClassesByExpression) {
    for (double scale : {1.25, 0.45}) {
        auto png = sheet({21, 7, 80, scale},
                         [&](int r, int c) {
                             FaceSpec f;
                             const std::string mouth = MOUTH_CLASSES[r];
                             f.mouthClass = mouth;
                             // Maps a mouth class back to an eye class. The two female classes and
                             // blackpaint are not eye classes, so passing them through would ask
                             // the library for eyes it does not have.
                             f.eyeClass = mouth == "blackpaint"       ? "gray"
                                          : mouth == "darkerfemale"   ? "verydark"
                                          : mouth == "female"         ? "light"
                                                                      : mouth;
                             f.skin = skinOf(f.eyeClass, r);
                             f.iris = irisOf(f.eyeClass, r);
                             f.mouthFrame = c + 1;
                             return f;
                         },
                         [&](int r, int c) { return std::string(MOUTH_CLASSES[r]) + " " + std::to_string(c + 1); });
        writePng(*png, std::string("mouths") + (scale < 1 ? "_small" : "") + ".png");
    }
}
