#include "art/symbols/cards/CardsSymbols.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::cards {

namespace {

const std::string DISPLAY_FONT = "Bramblyn Regular";

constexpr double W = CardsSymbols::CARD_WIDTH;
constexpr double H = CardsSymbols::CARD_HEIGHT;
// The picture window of the front: the scene shows through it.
constexpr double WIN_TOP = 148, WIN_BOTTOM = 934, WIN_SIDE = 26;

std::string num(double v) { return std::to_string(v); }

// A five-point star of outer radius r around (cx, cy), as path data.
std::string starPath(double cx, double cy, double r) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        d += (i == 0 ? "M" : "L") + num(cx + rr * std::cos(a)) + " " + num(cy + rr * std::sin(a)) + " ";
    }
    return d + "Z";
}

// A rounded rectangle as one closed sub-path, for cut-outs.
std::string roundRectPath(double x, double y, double w, double h, double r) {
    const double k = r * 0.45;
    return "M" + num(x + r) + " " + num(y) + " L" + num(x + w - r) + " " + num(y) + " C" + num(x + w - k) + " " +
           num(y) + " " + num(x + w) + " " + num(y + k) + " " + num(x + w) + " " + num(y + r) + " L" + num(x + w) +
           " " + num(y + h - r) + " C" + num(x + w) + " " + num(y + h - k) + " " + num(x + w - k) + " " +
           num(y + h) + " " + num(x + w - r) + " " + num(y + h) + " L" + num(x + r) + " " + num(y + h) + " C" +
           num(x + k) + " " + num(y + h) + " " + num(x) + " " + num(y + h - k) + " " + num(x) + " " +
           num(y + h - r) + " L" + num(x) + " " + num(y + r) + " C" + num(x) + " " + num(y + k) + " " + num(x + k) +
           " " + num(y) + " " + num(x + r) + " " + num(y) + " Z ";
}

// The front frame with its name plate and subtitle ribbon, drawn with the
// card's left edge at x = left; the window in the middle stays open.
void frontFrame(SymbolBuilder& s, double left) {
    const double l = left, r = left + W;
    // Gold border: the outer card outline less the picture window.
    s.shape("frame").fill(Palette::SUN).outline(6).evenOdd()
        .path(roundRectPath(l, 0, W, H, 44) +
              roundRectPath(l + WIN_SIDE, WIN_TOP, W - 2 * WIN_SIDE, WIN_BOTTOM - WIN_TOP, 26));
    s.shape("frame_hi").fill(Palette::WHITE, 0.55).noOutline().roundRect(l + 40, 10, W - 80, 10, 5);
    s.shape("window_edge").noFill().outline(8, Palette::INK)
        .roundRect(l + WIN_SIDE, WIN_TOP, W - 2 * WIN_SIDE, WIN_BOTTOM - WIN_TOP, 26);
    // Name plate across the top, subtitle ribbon below it.
    s.shape("plate").fill(Palette::PAPER).outline(5).roundRect(l + 34, 18, W - 68, 76, 34)
        .noOutline().fill(Palette::WHITE, 0.6).roundRect(l + 70, 25, W - 140, 9, 4.5);
    s.shape("ribbon").fill(Palette::GRAPE_DEEP).outline(5)
        .path("M" + num(l + 70) + " 94 L" + num(r - 70) + " 94 L" + num(r - 96) + " 137 L" + num(l + 96) +
              " 137 Z")
        .noOutline().fill(Palette::GRAPE).rect(l + 84, 98, W - 168, 14);
    s.shape("stars").fill(Palette::WHITE).outline(4).path(starPath(l + 62, 56, 26)).path(starPath(r - 62, 56, 26));
    s.shape("corner_stars").fill(Palette::CORAL).outline(4).path(starPath(l + 64, H - 46, 24))
        .fill(Palette::SKY).path(starPath(l + 122, H - 40, 17));
    s.clip("textclip", [](SymbolBuilder& t) {
        t.text("name_txt").box(-270, 22, 540, 70).font(DISPLAY_FONT).size(58).color(Palette::INK).center()
            .text("Tavi");
        t.text("subtitle_txt").box(-230, 91, 460, 44).size(30).bold().color(Palette::WHITE).center()
            .text("Mirthwick");
    }).at(l + W / 2, 0);
}

void defineFront(ArtLibrary& lib) {
    lib.define("trovecard_card", [](SymbolBuilder& s) {
        s.clip("holder", [](SymbolBuilder&) {}).at(-W / 2, 0);
        frontFrame(s, -W / 2);
    });

    // Over the card-front editor's box: placed at the box's corner and
    // stretched to it, so its origin is the card's top-left corner.
    lib.define("trovecard_overlayMC", [](SymbolBuilder& s) { frontFrame(s, 0); });

    // Widens to the left from its origin: the strip of the exported front sits
    // in it 6 units below its top.
    lib.define("trovecard_badge", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::PAPER).outline(4).roundRect(-157, 0, 157, 57, 14);
        s.text("pin_txt").box(-150, 6, 143, 46).size(32).bold().color(Palette::INK).center().text("00000");
    });
}

// The back's texts: a caption over each one-line text, which stands in a
// well (the editor's tap frame covers the well). The texts keep their rows
// at y 160, 240 and 318; a caption sits in the gap above its well, and a
// text leaves the well's right end to the editor's pencil (and as much at
// the left).
struct BackCell {
    const char* field;
    const char* caption;
    double x, w;  // the well's left edge and width
    double y;     // the text's top
};
constexpr BackCell BACK_CELLS[] = {
    {"firstappearance", "First appearance", -300, 600, 160},
    {"hometown", "Home town", -322, 314, 240},
    {"occupation", "Occupation", 8, 314, 240},
    {"loves", "Loves", -322, 314, 318},
    {"hates", "Hates", 8, 314, 318},
};
constexpr double WELL_ABOVE = 2, WELL_HEIGHT = 50, PENCIL_ROOM = 40;

void backLine(SymbolBuilder& t, const BackCell& cell) {
    const std::string field = cell.field;
    t.text(field + "_label").box(cell.x, cell.y - 31, cell.w, 25).size(18).bold().color(Palette::GRAPE_DEEP).center()
        .text(cell.caption);
    // As much room at the left as the pencil takes at the right, so the text
    // sits in the middle of its well with or without the pencils.
    t.text(field + "_txt").box(cell.x + PENCIL_ROOM, cell.y, cell.w - 2 * PENCIL_ROOM, 46).size(32).color(Palette::INK)
        .center().text("");
}

void defineBack(ArtLibrary& lib) {
    lib.define("trovecard_card_back", [](SymbolBuilder& s) {
        const double l = -W / 2;
        s.shape("card").fill(Palette::GRAPE).outline(6).roundRect(l, 0, W, H, 44)
            .noOutline().fill(Palette::WHITE, 0.5).roundRect(l + 40, 10, W - 80, 10, 5);
        s.shape("pattern").fill(Palette::GRAPE_DEEP, 0.5).noOutline().art([l](ShapeArt& a) {
            for (int row = 0; row < 22; ++row)
                for (int col = 0; col < 16; ++col)
                    if ((row + col) % 2 == 0) a.circle(l + 24 + col * 46, 24 + row * 46, 7);
        });
        s.shape("panel").fill(Palette::PAPER).outline(5).roundRect(l + 30, 30, W - 60, H - 60, 30);
        s.shape("name_plate").fill(Palette::SUN).outline(5).roundRect(l + 60, 46, W - 120, 76, 34)
            .noOutline().fill(Palette::WHITE, 0.6).roundRect(l + 96, 53, W - 192, 9, 4.5);
        s.shape("wells").fill(Palette::PAPER_SHADE, 0.6).noOutline().art([](ShapeArt& a) {
            for (const BackCell& cell : BACK_CELLS) a.roundRect(cell.x, cell.y - WELL_ABOVE, cell.w, WELL_HEIGHT, 16);
        });
        s.shape("about_box").fill(Palette::PAPER_SHADE).outline(4).roundRect(l + 64, 420, W - 128, 540, 24);
        s.shape("stars").fill(Palette::CORAL).outline(4).path(starPath(l + 92, 84, 22)).path(starPath(-l - 92, 84, 22));
        s.clip("textclip", [](SymbolBuilder& t) {
            t.text("name_txt").box(-240, 50, 480, 70).font(DISPLAY_FONT).size(56).color(Palette::INK).center()
                .text("Tavi");
            for (const BackCell& cell : BACK_CELLS) backLine(t, cell);
            t.text("about_label").box(-300, 380, 600, 34).size(24).bold().color(Palette::GRAPE_DEEP).center()
                .text("About me");
            t.text("about_txt").box(-270, 466, 540, 474).size(30).color(Palette::INK).center().multiline()
                .leading(6).text("");
        });
        // One tap area per text, over its well; shown only in the card-back editor.
        s.clip("buttonclip", [](SymbolBuilder& b) {
            auto area = [&b](const std::string& name, double x, double y, double w, double h) {
                b.clip(name, [x, y, w, h](SymbolBuilder& c) {
                    c.shape("hit").fill(Palette::SKY, 0.14).outline(3, Palette::SKY_DEEP, 0.8)
                        .roundRect(x, y, w, h, 16);
                    c.shape("pencil").fill(Palette::SUN).outline(2.5)
                        .polygon({{x + w - 14, y + 8}, {x + w - 6, y + 16}, {x + w - 26, y + 36}, {x + w - 36, y + 38},
                                  {x + w - 34, y + 28}});
                });
            };
            for (const BackCell& cell : BACK_CELLS) {
                area(std::string(cell.field) + "_btn", cell.x, cell.y - WELL_ABOVE, cell.w, WELL_HEIGHT);
            }
            area("info_btn", -301, 420, 602, 540);
        });
    });
}

// The bar's pill buttons: an icon drawn by the caller at the left, centred
// on x ICON_X, and the label in the rest; the origin is the button's centre.
constexpr double BAR_BUTTON_WIDTH = 72;
constexpr double ICON_X = -BAR_BUTTON_WIDTH / 2 + 16;

void barButton(SymbolBuilder& c, std::uint32_t face, std::uint32_t deep, const std::string& label) {
    const double w = BAR_BUTTON_WIDTH, h = 40;
    c.shape("lip").fill(deep).outline().roundRect(-w / 2, -h / 2 + 4, w, h, 14);
    c.shape("face").fill(face).outline().roundRect(-w / 2, -h / 2, w, h, 14)
        .noOutline().fill(Palette::WHITE, 0.45).roundRect(-w / 2 + 8, -h / 2 + 4, w - 16, 5, 2.5);
    // As much room between icon and label as between each and the rim.
    c.text("label_txt").box(-w / 2 + 29, -11, w - 32, 24).size(12).bold().color(Palette::WHITE).center()
        .text(label);
}

void definePreview(ArtLibrary& lib) {
    lib.define("trovecardPreviewMC", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::GRAPE_DEEP).noOutline().rect(-400, -500, 1120, 1500);
        s.shape("rays").fill(Palette::GRAPE, 0.55).noOutline().art([](ShapeArt& a) {
            for (int i = 0; i < 12; i += 2) {
                const double a0 = i * std::numbers::pi / 6, a1 = (i + 1) * std::numbers::pi / 6;
                a.polygon({{160, 230}, {160 + 700 * std::cos(a0), 230 + 700 * std::sin(a0)},
                           {160 + 700 * std::cos(a1), 230 + 700 * std::sin(a1)}});
            }
        });
        s.clip("holder", [](SymbolBuilder&) {});
        // Covers the card's area above the bar; its opacity is the shading.
        s.clip("tinter", [](SymbolBuilder& t) {
            t.shape("shade").fill(0x000000).noOutline().rect(-120, -260, 560, 640);
        }).alpha(0);
        s.clip("hud", [](SymbolBuilder& h) {
            h.shape("bar").fill(Palette::PAPER).outline().rect(-120, 0, 560, 400)
                .noOutline().fill(Palette::PAPER_SHADE).rect(-120, 96, 560, 300);
            h.clip("dots", [](SymbolBuilder& d) {
                d.shape("row").fill(Palette::SUN).noOutline().art([](ShapeArt& a) {
                    for (int i = 0; i < 70; ++i) a.circle(-120 + i * CardsSymbols::DOT_PERIOD, 0, 2);
                });
            }).at(-28, 102);
            h.clip("back_btn", [](SymbolBuilder& c) {
                c.shape("lip").fill(Palette::CORAL_DEEP).outline().circle(0, 3, 22);
                c.shape("face").fill(Palette::CORAL).outline().circle(0, 0, 22)
                    .noOutline().fill(Palette::WHITE, 0.5).ellipse(-6, -11, 10, 5);
            }).at(34, 50);
            h.shape("back_icon").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                .polygon({{-12, 0}, {2, -12}, {2, -5}, {12, -5}, {12, 5}, {2, 5}, {2, 12}}).at(34, 50);
            h.shape("back_line").noFill().outline(3, Palette::PAPER_SHADE).polyline({{0, 10}, {0, 90}}).at(66, 0);
            h.text("name_txt").box(76, 8, 236, 32).font(DISPLAY_FONT).size(24).color(Palette::INK).center()
                .text("Tavi");
            h.clip("edit_btn", [](SymbolBuilder& c) {
                barButton(c, Palette::SKY, Palette::SKY_DEEP, "Edit");
                c.shape("pencil").fill(Palette::SUN).outline(Palette::OUTLINE_THIN)
                    .polygon({{-6, 8}, {6, -8}, {11, -4}, {-1, 12}, {-8, 13}}).at(ICON_X - 1.5, -2);
            }).at(113, 68);
            h.clip("photo_btn", [](SymbolBuilder& c) {
                barButton(c, Palette::SUN, Palette::SUN_DEEP, "Photo");
                c.shape("camera").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(-10, -7, 20, 14, 3)
                    .fill(Palette::INK).circle(0, 0, 3.5).at(ICON_X, 0);
            }).at(193, 68);
            h.clip("share_btn", [](SymbolBuilder& c) {
                barButton(c, Palette::GRASS, Palette::GRASS_DEEP, "Share");
                c.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                    .polygon({{0, -11}, {9, -2}, {3, -2}, {3, 9}, {-3, 9}, {-3, -2}, {-9, -2}}).at(ICON_X, 0);
            }).at(273, 68);
            // A notice that pops up above the bar from frame 15 and fades
            // out at the end; while it is read it is opaque, whatever of the
            // card lies under it.
            h.clip("messageclip", [](SymbolBuilder& m) {
                constexpr int last = 75, fadeFrom = 65;
                m.frames(last).stopAt(1).stopAt(last);
                auto inside = m.clip("inside", [](SymbolBuilder& in) {
                    in.shape("pill").fill(Palette::INK).outline(3, Palette::WHITE).roundRect(-110, -20, 220, 40, 20);
                    in.text("name_txt").box(-104, -12, 208, 26).size(17).bold().color(Palette::WHITE).center()
                        .text("");
                });
                inside.only(15, last - 1).on(15).alpha(0.2).at(160, -20).on(16, 20).at(160, -34).alpha(1)
                    .on(21, fadeFrom - 1).at(160, -36).alpha(1);
                for (int f = fadeFrom; f < last; ++f) inside.on(f).at(160, -36).alpha(double(last - f) / (last - fadeFrom + 1));
            });
        });
    });
}

}  // namespace

void CardsSymbols::define(ArtLibrary& lib) {
    defineFront(lib);
    defineBack(lib);
    definePreview(lib);
}

}  // namespace art::symbols::cards
