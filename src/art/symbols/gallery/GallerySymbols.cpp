#include "art/symbols/gallery/GallerySymbols.h"

#include <cstdint>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::gallery {

namespace {

const std::string DISPLAY_FONT = "Bramblyn Regular";

// Room the bars reach below and beside the design frame, for tall and wide
// screens.
constexpr double BLEED_LEFT = -140;
constexpr double BLEED_WIDTH = 600;
constexpr double BLEED_BELOW = 420;

// A row of dots across the whole bleed, as wide as the bar, moved by code.
void dotRow(SymbolBuilder& d, double y, double r, std::uint32_t color, double alpha) {
    auto dots = d.shape("pattern");
    dots.fill(color, alpha).noOutline();
    for (double x = BLEED_LEFT - 2 * GallerySymbols::DOT_PERIOD; x < BLEED_LEFT + BLEED_WIDTH + 40;
         x += GallerySymbols::DOT_PERIOD) {
        dots.circle(x, y, r);
    }
}

// A button that can be pressed anywhere in its w by h box; the box's top-left
// corner is the origin. Nearly clear, so the art under it shows.
void hitArea(SymbolBuilder& c, double w, double h) {
    c.shape("area").fill(Palette::WHITE, 0.01).noOutline().rect(0, 0, w, h);
}

// --- icons, white with ink outlines, centred on (cx, cy) ---------------------

void pencilIcon(ShapeArt& a, double cx, double cy) {
    auto p = [&](double x, double y) { return std::to_string(cx + x) + " " + std::to_string(cy + y); };
    a.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .path("M" + p(-9, 13) + " L" + p(-12, 12) + " L" + p(-11, 5) + " L" + p(6, -12) + " L" +
              p(12, -6) + " L" + p(-5, 11) + " Z");
    a.noFill().outline(Palette::OUTLINE_THIN).polyline({{cx + 2, cy - 8}, {cx + 8, cy - 2}});
    a.fill(Palette::INK).noOutline().path("M" + p(-12, 12) + " L" + p(-11, 7) + " L" + p(-7, 11) + " Z");
}

void cameraIcon(ShapeArt& a, double cx, double cy) {
    a.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(cx - 6, cy - 12, 12, 6, 2)
        .roundRect(cx - 14, cy - 8, 28, 19, 4);
    a.fill(Palette::SKY).outline(Palette::OUTLINE_THIN).circle(cx, cy + 1.5, 6);
    a.fill(Palette::WHITE, 0.7).noOutline().circle(cx - 2, cy - 0.5, 1.8);
    a.fill(Palette::CORAL).noOutline().circle(cx + 9.5, cy - 4, 1.6);
}

void shareIcon(ShapeArt& a, double cx, double cy) {
    auto p = [&](double x, double y) { return std::to_string(cx + x) + " " + std::to_string(cy + y); };
    // An open tray with an arrow leaving it.
    a.noFill().outline(5.5, Palette::INK)
        .path("M" + p(-12, -2) + " L" + p(-12, 12) + " L" + p(12, 12) + " L" + p(12, -2));
    a.noFill().outline(2.5, Palette::WHITE)
        .path("M" + p(-12, -2) + " L" + p(-12, 12) + " L" + p(12, 12) + " L" + p(12, -2));
    a.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .path("M" + p(0, -14) + " L" + p(8, -5) + " L" + p(3, -5) + " L" + p(3, 6) + " L" + p(-3, 6) + " L" +
              p(-3, -5) + " L" + p(-8, -5) + " Z");
}

void copyIcon(ShapeArt& a, double cx, double cy) {
    a.fill(Palette::PAPER_SHADE).outline(Palette::OUTLINE_THIN).roundRect(cx - 11, cy - 13, 15, 18, 3);
    a.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(cx - 4, cy - 8, 15, 18, 3);
    a.noFill().outline(1.5, Palette::MUTED).polyline({{cx, cy - 3}, {cx + 7, cy - 3}})
        .polyline({{cx, cy + 1}, {cx + 7, cy + 1}}).polyline({{cx, cy + 5}, {cx + 4, cy + 5}});
}

// A square action button with its top-left corner at the origin: lip, face,
// highlight, an icon and a label under it.
void actionButton(SymbolBuilder& c, std::uint32_t face, std::uint32_t deep, const std::string& label,
                  void (*icon)(ShapeArt&, double, double)) {
    constexpr double w = 66;
    constexpr double h = 46;
    c.shape("lip").fill(deep).outline().roundRect(0, 4, w, h, 12);
    c.shape("face").fill(face).outline().roundRect(0, 0, w, h, 12)
        .noOutline().fill(Palette::WHITE, 0.45).roundRect(9, 3.5, w - 18, 5, 2.5);
    // The icon above, the label's whole line below it, with room between
    // them and from the rim.
    c.shape("icon").art([icon](ShapeArt& a) { icon(a, 0, 0); }).at(33, 14.5).scale(0.8);
    c.text("label_txt").box(0, 26, w, 18).size(12).bold().color(Palette::WHITE).center().text(label);
}

// --- the scene list ------------------------------------------------------------

void defineSceneSelect(ArtLibrary& lib) {
    lib.define("sceneSelectMC", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::BACKDROP).noOutline().rect(-140, -260, 600, 1200);
        // Faint shelves behind the tiles, so an empty list does not look bare.
        s.shape("shelves").fill(Palette::PAPER_SHADE, 0.55).noOutline().art([](ShapeArt& a) {
            for (int row = 0; row < 12; ++row) a.rect(-140, -40 + row * 96, 600, 5);
        });
        s.clip("holder", [](SymbolBuilder&) {});
        s.clip("hud", [](SymbolBuilder& h) {
            constexpr double bar = GallerySymbols::LIST_BAR_HEIGHT;
            h.shape("bar").fill(Palette::GRAPE).outline().rect(BLEED_LEFT, 0, BLEED_WIDTH, BLEED_BELOW);
            h.shape("bar_shade").fill(Palette::GRAPE_DEEP).noOutline().rect(BLEED_LEFT, bar - 5, BLEED_WIDTH, 5);
            h.clip("dots", [](SymbolBuilder& d) { dotRow(d, 0, 1.6, Palette::WHITE, 0.3); }).at(-4, 29);
            h.text("name_txt").box(80, 1, 160, 26).font(DISPLAY_FONT).size(19).bold().color(Palette::WHITE)
                .center().text("My Scenes");
            h.clip("back_btn", [](SymbolBuilder& b) {
                // The button stands clear of the bar's top edge and rests on
                // its shaded foot.
                b.shape("lip").fill(Palette::CORAL_DEEP).outline().roundRect(6, 8, 64, 22, 11);
                b.shape("face").fill(Palette::CORAL).outline().roundRect(6, 5, 64, 22, 11)
                    .noOutline().fill(Palette::WHITE, 0.4).roundRect(14, 7.5, 48, 3.5, 1.75);
                // The arrow and the word keep apart, and clear of the rim.
                b.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                    .path("M12 16 L19.5 9.5 L19.5 13 L26 13 L26 19 L19.5 19 L19.5 22.5 Z");
                b.text("label_txt").box(29, 7.5, 39, 18).size(12).bold().color(Palette::WHITE).center().text("Back");
                hitArea(b, 76, bar);
            });
        });
    });
}

// --- the scene preview -----------------------------------------------------------

void defineNotice(SymbolBuilder& m) {
    // Frame 1 rests hidden; the long run starts at 2, the short one at 15,
    // and both end hidden again on the last frame.
    constexpr int last = 70;
    m.frames(last).stopAt(1).stopAt(last);
    auto inside = m.clip("inside", [](SymbolBuilder& in) {
        // The text's box runs from the icon to the far end; the preview fits
        // the text to it.
        in.shape("lip").fill(Palette::INK, 0.25).noOutline().roundRect(-142, -17, 284, 40, 20);
        in.shape("face").fill(Palette::PAPER).outline().roundRect(-142, -21, 284, 40, 20)
            .noOutline().fill(Palette::SUN).circle(-120, -1, 9).fill(Palette::WHITE).circle(-120, -1, 3.5);
        in.text("name_txt").box(-106, -13, 236, 24).size(15).bold().color(Palette::INK).center().text("");
    });
    inside.hidden().on(2, last - 1).shown();
    const double pop[] = {0.4, 0.8, 1.08, 1.0};
    for (int i = 0; i < 4; ++i) inside.on(2 + i).scale(pop[i]);
    inside.on(GallerySymbols::NOTICE_SHORT_FRAME).scale(0.85).on(GallerySymbols::NOTICE_SHORT_FRAME + 1).scale(1.06);
    for (int f = last - 8; f < last; ++f) inside.on(f).alpha((last - f) / 9.0);
}

void definePreview(ArtLibrary& lib) {
    lib.define("scenePreviewMC", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::INK_SOFT).noOutline().rect(-140, -260, 600, 1200);
        s.clip("holder", [](SymbolBuilder&) {});
        s.clip("hud", [](SymbolBuilder& h) {
            constexpr double bar = GallerySymbols::PREVIEW_BAR_HEIGHT;
            constexpr double row = 66;  // top of the lower row with Back, the title and Delete
            h.shape("bar").fill(Palette::PAPER).outline().rect(BLEED_LEFT, 0, BLEED_WIDTH, BLEED_BELOW);
            h.shape("stripe").fill(Palette::GRAPE).noOutline().rect(BLEED_LEFT, 0, BLEED_WIDTH, 7);
            h.clip("dots", [](SymbolBuilder& d) { dotRow(d, 0, 1.4, Palette::WHITE, 0.5); }).at(-20, 3.5);
            h.shape("lower").fill(Palette::GRAPE).outline().rect(BLEED_LEFT, row, BLEED_WIDTH, BLEED_BELOW);
            h.shape("lower_shade").fill(Palette::GRAPE_DEEP).noOutline().rect(BLEED_LEFT, bar - 4, BLEED_WIDTH, 4);

            h.clip("edit_btn", [](SymbolBuilder& b) {
                actionButton(b, Palette::SKY, Palette::SKY_DEEP, "Edit", pencilIcon);
            }).at(13, 12);
            h.clip("photo_btn", [](SymbolBuilder& b) {
                actionButton(b, Palette::GRASS, Palette::GRASS_DEEP, "Photo", cameraIcon);
            }).at(89, 12);
            h.clip("share_btn", [](SymbolBuilder& b) {
                actionButton(b, Palette::TEAL, Palette::TEAL_DEEP, "Share", shareIcon);
            }).at(165, 12);
            h.clip("copy_btn", [](SymbolBuilder& b) {
                actionButton(b, Palette::SUN, Palette::SUN_DEEP, "Copy", copyIcon);
            }).at(241, 12);

            // Back: an arrow centred on its origin; the line parts it from the title.
            h.shape("back_icon").fill(Palette::WHITE).outline()
                .path("M-13 0 L-1 -11 L-1 -5 L12 -5 L12 5 L-1 5 L-1 11 Z").at(32, row + 21.5);
            h.shape("back_line").fill(Palette::GRAPE_DEEP).noOutline().rect(-1.5, 7, 3, 29).at(64.5, row);
            h.text("name_txt").box(69.5, row + 8, 181, 26).font(DISPLAY_FONT).size(20).bold()
                .color(Palette::WHITE).center().text("");
            // Delete: a bin drawn from its left edge.
            h.shape("trash_icon").art([](ShapeArt& a) {
                a.fill(Palette::CORAL).outline().path("M5 9 L29 9 L27 30 L7 30 Z");
                a.noFill().outline(Palette::OUTLINE_THIN, Palette::CORAL_DEEP).polyline({{12.5, 13}, {13.5, 26}})
                    .polyline({{17, 13}, {17, 26}}).polyline({{21.5, 13}, {20.5, 26}});
                a.fill(Palette::WHITE).outline().roundRect(2, 4, 30, 5, 2.5).roundRect(13, 0.5, 8, 4, 2);
            }).at(269, row + 5);
            h.shape("trash_line").fill(Palette::GRAPE_DEEP).noOutline().rect(-1.5, 7, 3, 29).at(250.5, row);
            h.clip("back_btn", [](SymbolBuilder& b) { hitArea(b, 64, 43); }).at(0, row);
            h.clip("trash_btn", [](SymbolBuilder& b) { hitArea(b, 67, 43); }).at(253, row);

            // Floats clear above the bar and the picture panel's rim.
            h.clip("messageclip", [](SymbolBuilder& m) { defineNotice(m); }).at(160, -42);
        });
    });
}

// --- pictures --------------------------------------------------------------------

void defineWatermark(ArtLibrary& lib) {
    // Drawn in picture pixels: the band under a 1024-wide scene.
    lib.define("image_watermark", [](SymbolBuilder& s) {
        s.shape("band").fill(Palette::PAPER).noOutline().rect(0, 0, 1024, 56);
        s.shape("edge").fill(Palette::GRAPE).noOutline().rect(0, 0, 1024, 5);
        s.shape("confetti").noOutline().art([](ShapeArt& a) {
            const std::uint32_t colors[] = {Palette::CORAL, Palette::SUN, Palette::GRASS, Palette::SKY,
                                            Palette::GRAPE, Palette::BUBBLEGUM};
            for (int i = 0; i < 6; ++i) a.fill(colors[i]).circle(34 + i * 26, 31, 8);
        });
        s.text("label_txt").box(520, 11, 480, 40).font(DISPLAY_FONT).size(30).bold().color(Palette::INK).right()
            .text("Made with Mirthwick");
    });
}

void defineLoadError(ArtLibrary& lib) {
    // A 320 square from its top-left corner, where the scene picture would be.
    lib.define("image_load_error", [](SymbolBuilder& s) {
        // Everything in the upper four fifths: the preview's notices pop up
        // over the lowest part.
        s.shape("card").fill(Palette::PAPER).outline().roundRect(8, 8, 304, 304, 18);
        s.shape("frame").fill(Palette::PAPER_SHADE).outline().roundRect(90, 40, 140, 110, 10);
        s.shape("hills").fill(Palette::MUTED).noOutline().path("M93 147 L135 98 L162 125 L185 102 L227 147 Z");
        s.shape("sun").fill(Palette::WHITE).noOutline().circle(200, 68, 11);
        s.shape("crack").noFill().outline(5, Palette::PAPER).polyline({{150, 40}, {166, 75}, {146, 98}, {168, 150}});
        s.shape("badge").fill(Palette::CORAL).outline().circle(228, 146, 22);
        s.text("mark_txt").box(206, 124, 44, 42).size(28).bold().color(Palette::WHITE).center().text("?");
        s.text("title_txt").box(20, 176, 280, 30).size(20).bold().color(Palette::INK).center()
            .text("Picture not found");
        s.text("hint_txt").box(30, 208, 260, 44).size(14).color(Palette::INK_SOFT).center().multiline()
            .text("Open this Scene in the editor and save it again.");
    });
}

}  // namespace

void GallerySymbols::define(ArtLibrary& lib) {
    defineSceneSelect(lib);
    definePreview(lib);
    defineWatermark(lib);
    defineLoadError(lib);
}

}  // namespace art::symbols::gallery
