#include "art/symbols/menus/MenusSymbols.h"

#include <cstdint>
#include <functional>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::menus {

namespace {

constexpr double kButtonW = 60;
constexpr double kButtonH = 52;

// A square button from its top-left corner: the lip, the face with its
// highlight, a white icon drawn by `icon` around the face's centre, and an
// optional small label under it.
void squareButton(SymbolBuilder& c, std::uint32_t face, std::uint32_t deep, const std::string& label,
                  const std::function<void(SymbolBuilder&, double, double)>& icon) {
    c.shape("lip").fill(deep).outline().roundRect(0, 4, kButtonW, kButtonH, 12);
    c.shape("face").fill(face).outline().roundRect(0, 0, kButtonW, kButtonH, 12)
        .noOutline().fill(Palette::WHITE, 0.5).roundRect(8, 4, kButtonW - 16, 6, 3);
    icon(c, kButtonW / 2, 20);
    c.text("label_txt").box(0, 33, kButtonW, 19).size(12).bold().color(Palette::WHITE).center().text(label);
}

void backArrow(SymbolBuilder& c, double x, double y) {
    c.shape("icon").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .polygon({{x - 14, y}, {x - 2, y - 11}, {x - 2, y - 5}, {x + 13, y - 5}, {x + 13, y + 5}, {x - 2, y + 5},
                  {x - 2, y + 11}});
}

void tick(SymbolBuilder& c, double x, double y) {
    c.shape("icon").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .polygon({{x - 14, y}, {x - 8, y - 6}, {x - 3, y - 1}, {x + 9, y - 13}, {x + 15, y - 7}, {x - 3, y + 11}});
}

void trashCan(SymbolBuilder& c, double x, double y) {
    c.shape("icon").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .roundRect(x - 10, y - 7, 20, 20, 3)
        .roundRect(x - 13, y - 12, 26, 5, 2)
        .roundRect(x - 4, y - 15, 8, 4, 1.5)
        .noFill().polyline({{x - 4, y - 3}, {x - 4, y + 9}})
        .polyline({{x + 4, y - 3}, {x + 4, y + 9}});
}

// A funnel, the filter sign.
void funnel(SymbolBuilder& c, double x, double y) {
    c.shape("funnel").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .polygon({{x - 12, y - 11}, {x + 12, y - 11}, {x + 3, y + 1}, {x + 3, y + 11}, {x - 3, y + 14}, {x - 3, y + 1}});
}

// A slider of the body menu: a label over a track whose knob `slider_btn`
// runs from x 10 to x 111 (the knob's x is the slider's position). A slider
// is 30 units high, the knob clear below its label, so two rows of them fit
// the menu's content row.
void slider(SymbolBuilder& s, const std::string& name, const std::string& label, double x, double y) {
    s.clip(name, [label](SymbolBuilder& c) {
        c.text("label_txt").box(6, -2, 112, 15).size(10).bold().color(Palette::INK).left().text(label);
        c.shape("track").fill(Palette::PAPER_SHADE).outline(Palette::OUTLINE_THIN).roundRect(4, 18, 113, 8, 4);
        c.shape("ends").fill(Palette::INK, 0.35).noOutline().circle(10, 22, 2).circle(111, 22, 2);
        c.clip("slider_btn", [](SymbolBuilder& k) {
            // An invisible pad makes the small knob easy to grab; it stops
            // short of the slider above or below.
            k.shape("pad").fill(Palette::WHITE, 0.01).noOutline().circle(0, 0, 16);
            k.shape("knob").fill(Palette::SKY).outline().circle(0, 0, 8)
                .noOutline().fill(Palette::WHITE, 0.6).circle(-2.4, -2.8, 2.8);
        }).at(60.5, 22);
    }).at(x, y);
}

// The round arrow buttons that step through the default expressions.
void flipper(SymbolBuilder& s, const std::string& name, double x, double y, bool right) {
    s.clip(name, [right](SymbolBuilder& c) {
        c.shape("lip").fill(Palette::GRASS_DEEP).outline().circle(0, 3, 15);
        c.shape("face").fill(Palette::GRASS).outline().circle(0, 0, 15);
        const double d = right ? 1 : -1;
        c.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .polygon({{-4.5 * d, -8}, {7 * d, 0}, {-4.5 * d, 8}});
    }).at(x, y);
}

void panelBack(SymbolBuilder& c) {
    c.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(6, 4, 308, 70, 16);
    c.shape("panel").fill(Palette::PAPER).outline().roundRect(6, 0, 308, 70, 16);
}

}  // namespace

void MenusSymbols::define(ArtLibrary& lib) {
    lib.define("bookmark_panel", [](SymbolBuilder& s) {
        s.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(6, 4, 308, 70, 16);
        s.shape("panel").fill(Palette::PAPER).outline().roundRect(6, 0, 308, 70, 16);
        s.clip("back_btn", [](SymbolBuilder& c) { squareButton(c, Palette::CORAL, Palette::CORAL_DEEP, "UNDO", backArrow); })
            .at(30, 6);
        s.clip("trash_btn", [](SymbolBuilder& c) {
            squareButton(c, Palette::CORAL, Palette::CORAL_DEEP, "DELETE", trashCan);
        }).at(130, 6);
        s.clip("confirm_btn", [](SymbolBuilder& c) { squareButton(c, Palette::GRASS, Palette::GRASS_DEEP, "KEEP", tick); })
            .at(230, 6);
    });

    // The body menu's panels on the strip row: the body's four sliders, and
    // the mouth and eyes with their expression previews between the arrows
    // (left of the divider) and two sliders each.
    lib.define("bodyhud_panels", [](SymbolBuilder& s) {
        s.clip("body", [](SymbolBuilder& c) {
            panelBack(c);
            slider(c, "slider_weight", "BODY SIZE", 26, 4);
            slider(c, "slider_headheight", "HEAD HEIGHT", 170, 4);
            slider(c, "slider_headforward", "HEAD TILT", 26, 38);
            slider(c, "slider_headscale", "HEAD SIZE", 170, 38);
        });
        for (const char* part : {"mouth", "eyes"}) {
            const bool mouth = std::string(part) == "mouth";
            s.clip(part, [mouth](SymbolBuilder& c) {
                panelBack(c);
                // The arrows keep clear of the well and of the panel's rim.
                c.shape("well").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(47, 5, 86, 62, 12);
                flipper(c, "left_btn", 27, 36, false);
                flipper(c, "right_btn", 153, 36, true);
                slider(c, mouth ? "slider_mouthheight" : "slider_eyeheight", mouth ? "MOUTH HEIGHT" : "EYE HEIGHT", 178, 4);
                slider(c, mouth ? "slider_mouthscale" : "slider_eyespacing", mouth ? "MOUTH SIZE" : "EYE SPACING", 178, 38);
            });
        }
    });

    // The colour panel: four channel buttons 41 apart from the bottom up
    // (the overlay tints each whole button with its colour, so the faces are
    // white) and the item's thumbnail on a card below them.
    lib.define("editor_colorpanel", [](SymbolBuilder& s) {
        // No card behind the buttons: an item shows one to four of them,
        // packed at the bottom, and each stands on its own outline and lip.
        // The card keeps a gap under the lowest button and stays as far in
        // from the screen's edge as it can round the thumbnail.
        s.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(-4, 168, 60, 62, 14);
        s.shape("panel").fill(Palette::PAPER).outline().roundRect(-4, 164, 60, 62, 14);
        s.shape("well").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(-1, 166, 54, 58, 10);
        for (int k = 4; k >= 1; --k) {
            s.clip("color" + std::to_string(k), [k](SymbolBuilder& c) {
                c.shape("lip").fill(0xB8B8B8).outline().roundRect(0, 3, 52, 34, 10);
                c.shape("face").fill(Palette::WHITE).outline().roundRect(0, 0, 52, 34, 10)
                    .noOutline().fill(Palette::WHITE, 0.6).roundRect(7, 4, 38, 5, 2.5);
                // Brush strokes mark the button as a paint choice; the decal's is a star.
                if (k == 4) {
                    c.shape("mark").fill(Palette::INK, 0.35).noOutline()
                        .polygon({{26, 8}, {29, 15}, {36, 15}, {30.5, 19.5}, {33, 27}, {26, 22.5}, {19, 27}, {21.5, 19.5}, {16, 15}, {23, 15}});
                } else {
                    c.shape("mark").noFill().outline(Palette::OUTLINE_THIN, Palette::INK, 0.35)
                        .path("M15 22 Q21 12 26 20 T37 16");
                }
            }).at(0, 123 - 41 * (k - 1));
        }
        s.clip("thumb", [](SymbolBuilder&) {}).at(-4, 167);
    });

    // A ring that swells and fades over the lowest channel button.
    lib.define("palette_hilite_pulse", [](SymbolBuilder& s) {
        constexpr int kFrames = 24;
        s.frames(kFrames);
        for (int f = 1; f <= kFrames; ++f) {
            const double t = static_cast<double>(f - 1) / kFrames;
            const double grow = 2 + 8 * t;
            s.shape("ring" + std::to_string(f))
                .noFill().outline(4, Palette::SUN, 1 - 0.8 * t)
                .roundRect(-grow, -grow, 52 + 2 * grow, 37 + 2 * grow, 12 + grow)
                .only(f, f);
        }
    });

    // The palette sheet; its `bg` spans the swatch area below the banner,
    // reaching past the widest visible edges (20 units beside the frame) on
    // both sides alike.
    lib.define("shop_palette", [](SymbolBuilder& s) {
        s.clip("bg", [](SymbolBuilder& c) {
            c.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(-30, 6, 380, 282, 18);
            c.shape("sheet").fill(Palette::PAPER).outline().roundRect(-30, 0, 380, 282, 18);
        });
    });

    // One swatch, 40 by 24 from its top-left corner: `bg` takes the colour;
    // the marks say "this channel wears it" (owned), "some channel wears it"
    // (othercolor) and "not offered" (unavailable).
    lib.define("shop_colorswatchsmall", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::WHITE).noOutline().roundRect(0, 0, 40, 24, 7);
        s.shape("edge").noFill().outline(Palette::OUTLINE_THIN).roundRect(0, 0, 40, 24, 7);
        s.clip("owned", [](SymbolBuilder& c) {
            c.shape("ring").noFill().outline(3, Palette::WHITE).roundRect(3, 3, 34, 18, 5);
            // Left of the corner dot, which the same swatch may show too.
            c.shape("tick").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                .polygon({{9, 12}, {13, 9}, {16, 12}, {23, 5}, {26, 9}, {16, 18}});
        });
        // Over the ring, so the dot shows whole on every swatch.
        s.clip("othercolor", [](SymbolBuilder& c) {
            c.shape("dot").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).circle(33, 6, 4);
        });
        s.clip("unavailable", [](SymbolBuilder& c) {
            c.shape("cross").noFill().outline(3, Palette::INK, 0.7).polyline({{8, 4}, {32, 20}}).polyline({{32, 4}, {8, 20}});
        });
    });

    // Sits on the strip row at the menu's right edge, in the 36 units the
    // clothing strip leaves free, as tall as the strip band.
    lib.define("button_filter", [](SymbolBuilder& s) {
        s.frames(2).stopOnEveryFrame();
        // The band's own grey behind it hides the strip's thumbs that pass under the button.
        s.shape("band").fill(0xEFEFEF).noOutline().rect(0, 0, 36, 77);
        s.shape("lip").fill(Palette::SKY_DEEP).outline().roundRect(2, 18, 32, 44, 10);
        s.shape("face").fill(Palette::SKY).outline().roundRect(2, 14, 32, 44, 10).only(1, 1);
        s.shape("lit").fill(Palette::SUN).outline().roundRect(2, 14, 32, 44, 10).only(2, 2);
        s.clip("funnel_art", [](SymbolBuilder& c) { funnel(c, 18, 36); }).only(1, 1);
        s.clip("holder", [](SymbolBuilder&) {}).at(18, 36);
    });
}

}  // namespace art::symbols::menus
