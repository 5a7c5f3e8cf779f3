// splashgen: draws the start-up picture and writes it as a PNG.
//
//   splashgen OUT.png        (the project keeps it at assets/splash.png)
//
// The picture is 768 by 1024 pixels, drawn at 2 pixels per unit on a 384 by
// 512 unit page. The program centres it on the screen scaled to the screen's
// height, so tall phones crop its sides: the subject stays inside the middle
// 220 units (440 pixels). Deterministic: the same drawing gives the same file.

#include <fstream>
#include <iostream>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"

using art::Palette;
using art::SymbolBuilder;

namespace {

// Builds a single vector symbol in page units, makes a clip from it, rasterises the clip through a
// scaling matrix and encodes the pixels as a PNG. Shapes are listed back to front, so moving one
// changes what covers what. Page coordinates have y growing downwards, and only main's matrix and
// buffer size apply SCALE.
constexpr double PAGE_WIDTH = 384, PAGE_HEIGHT = 512, SCALE = 2;

// Colours are 0xRRGGBB without an alpha byte. The figures fill this by position, so reordering the
// fields would silently swap colours.
struct Look {
    std::uint32_t skin, hair, shirt, pants;
};

// A standing cartoon figure with its feet at (0, 0), about 150 units tall.
void figure(SymbolBuilder& s, const std::string& name, const Look& look, double x, double y, double scale,
            bool waving) {
    // Coordinates are relative to the feet, so the body lies at negative y and at(x, y) is where
    // the figure stands. The head circle reaches y = -168, which sets the height to allow for when
    // placing a figure.
    s.clip(name, [&](SymbolBuilder& f) {
        f.shape("legs").fill(look.pants).outline().path("M-22 -62 H22 L20 -4 H4 L0 -40 L-4 -4 H-20 Z");
        f.shape("shoes").fill(Palette::INK).outline().roundRect(-26, -8, 24, 10, 5).roundRect(2, -8, 24, 10, 5);
        f.shape("body").fill(look.shirt).outline().path("M-28 -58 C-30 -96 -20 -108 0 -108 C20 -108 30 -96 28 -58 Z");
        if (waving) {
            // An open line has no area to fill, so a 13 unit ink stroke under a 7 unit shirt
            // stroke makes an outlined sleeve with a rim of (13 - 7) / 2 = 3 units a side.
            f.shape("arm_up").noFill().outline(13, Palette::INK).path("M22 -96 L46 -130");
            f.shape("arm_up_fill").noFill().outline(7, look.shirt).path("M22 -96 L46 -130");
            f.shape("hand_up").fill(look.skin).outline().circle(48, -134, 8);
        } else {
            f.shape("arm").noFill().outline(13, Palette::INK).path("M24 -96 L34 -66");
            f.shape("arm_fill").noFill().outline(7, look.shirt).path("M24 -96 L34 -66");
            f.shape("hand").fill(look.skin).outline().circle(35, -62, 8);
        }
        f.shape("arm_back").noFill().outline(13, Palette::INK).path("M-24 -96 L-34 -66");
        f.shape("arm_back_fill").noFill().outline(7, look.shirt).path("M-24 -96 L-34 -66");
        f.shape("hand_back").fill(look.skin).outline().circle(-35, -62, 8);
        f.shape("head").fill(look.skin).outline().circle(0, -138, 30);
        f.shape("hair").fill(look.hair).outline().path("M-31 -142 C-30 -176 30 -176 31 -142 C16 -156 -12 -160 -31 -142 Z");
        f.shape("face").fill(Palette::INK).noOutline().ellipse(-10, -136, 4, 5.5).ellipse(10, -136, 4, 5.5);
        f.shape("cheeks").fill(Palette::BUBBLEGUM, 0.7).noOutline().ellipse(-19, -124, 5, 3).ellipse(19, -124, 5, 3);
        f.shape("smile").noFill().outline(Palette::OUTLINE).path("M-10 -124 Q0 -114 10 -124");
    }).at(x, y).scale(scale);
}

void defineSplash(art::ArtLibrary& lib) {
    lib.define("splash", [](SymbolBuilder& s) {
        s.shape("sky").fill(Palette::SKY).noOutline().rect(0, 0, PAGE_WIDTH, PAGE_HEIGHT);
        s.shape("sun").fill(Palette::SUN).outline().circle(286, 118, 34);
        s.shape("sun_shine").fill(Palette::WHITE, 0.5).noOutline().ellipse(274, 104, 10, 6);
        s.shape("clouds")
            .fill(Palette::WHITE)
            .noOutline()
            .path("M70 150 C70 130 96 124 106 138 C114 118 148 120 150 142 C168 142 170 166 150 166 H82 C64 166 60 152 70 150 Z")
            .path("M250 196 C250 182 268 178 276 188 C282 176 304 178 306 192 C318 192 320 208 306 208 H258 C246 208 244 198 250 196 Z");
        // Both hills run 10 units past the left, right and bottom page edges, which keeps their
        // side and bottom outlines out of the picture.
        s.shape("hill_back")
            .fill(Palette::GRASS)
            .outline()
            .path("M-10 372 C60 330 150 336 200 356 C260 326 340 322 394 344 V522 H-10 Z");
        s.shape("hill_front")
            .fill(Palette::GRASS_DEEP)
            .outline()
            .path("M-10 430 C90 410 290 414 394 432 V522 H-10 Z");
        // The second fill changes the colour for the circles after it: two pink flowers, then two
        // yellow ones.
        s.shape("flowers")
            .fill(Palette::BUBBLEGUM)
            .outline(Palette::OUTLINE_THIN)
            .circle(60, 452, 6)
            .circle(324, 458, 6)
            .fill(Palette::SUN)
            .circle(96, 470, 5)
            .circle(290, 474, 5);
        // At scale 0.9 the head top is 428 - 0.9 * 168, about 277, which clears the ribbon's lower
        // edge at 264.
        figure(s, "tavi_left", {0xF6C9A0, Palette::GRAPE_DEEP, Palette::CORAL, Palette::SKY_DEEP}, 150, 428, 0.9, true);
        figure(s, "tavi_right", {0xC98E62, Palette::INK, Palette::SUN, Palette::TEAL_DEEP}, 236, 432, 0.9, false);
        // The word mark on a paper ribbon.
        s.shape("ribbon_lip").fill(Palette::PAPER_SHADE).outline().roundRect(82, 200, 220, 64, 32);
        // The lip ends at y = 264 and the ribbon at 256, leaving 8 units of shade showing below.
        // Each radius is half its height, giving fully round ends, and x runs from 82 to 302,
        // exactly the middle 220 units.
        s.shape("ribbon").fill(Palette::PAPER).outline().roundRect(82, 194, 220, 62, 31);
        s.text("title_txt")
            .box(82, 200, 220, 52)
            .font(runtime::platform::Fonts::DISPLAY_FAMILY)
            .size(38)
            .bold()
            .color(Palette::INK)
            .center()
            .text("Mirthwick");
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: splashgen OUT.png\n";
        return 2;
    }
    try {
        // Runs before the symbol is built, since the title text names the display family.
        runtime::platform::Fonts::registerAliases();
        art::ArtLibrary lib;
        defineSplash(lib);
        auto clip = lib.make("splash");
        // The palette colour has no alpha, so the top byte is set here to make the background
        // opaque.
        runtime::display::PixelBuffer picture(static_cast<int>(PAGE_WIDTH * SCALE), static_cast<int>(PAGE_HEIGHT * SCALE),
                                              false, 0xFF000000 | Palette::SKY);
        // Scales without shifting: page point (192, 256) lands on pixel (384, 512), the centre.
        picture.draw(*clip, runtime::geom::Matrix(SCALE, 0, 0, SCALE, 0, 0), {}, true);
        // The stride is in bytes, and dividing by 4 turns it into 32-bit pixels per row.
        runtime::io::RasterView view(reinterpret_cast<const std::uint32_t*>(picture.data()), picture.width(),
                                     picture.height(), picture.stride() / 4, true);
        // Encoding ends before the output is opened and truncated, so an exception up to here
        // leaves an existing picture untouched.
        const auto bytes = runtime::io::PngCodec::encode(view, false, runtime::io::PngCodec::Compression::LibraryDefault);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        std::cout << "wrote " << argv[1] << " (" << picture.width() << "x" << picture.height() << ")\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "splashgen: " << e.what() << "\n";
        return 1;
    }
}
