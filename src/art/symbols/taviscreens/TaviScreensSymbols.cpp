#include "art/symbols/taviscreens/TaviScreensSymbols.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <functional>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "runtime/display/Clip.h"

namespace art::symbols::taviscreens {

namespace {

const std::string DISPLAY_FONT = "Bramblyn Regular";


// A square-ish button whose top-left corner is (x, y): lip, face, highlight.
void blockButton(SymbolBuilder& c, const std::string& suffix, double x, double y, double w, double h,
                 std::uint32_t face, std::uint32_t deep) {
    c.shape("lip" + suffix).fill(deep).outline().roundRect(x, y + 4, w, h, 12);
    c.shape("face" + suffix).fill(face).outline().roundRect(x, y, w, h, 12)
        .noOutline().fill(Palette::WHITE, 0.45).roundRect(x + 8, y + 4, w - 16, 6, 3);
}

// A round button filling a 32-unit square from its top-left corner, with an
// invisible pad that makes the press target 44 units across.
void cornerButton(SymbolBuilder& c, std::uint32_t face, std::uint32_t deep) {
    c.shape("pad").fill(Palette::WHITE, 0.01).noOutline().rect(-6, -6, 44, 44);
    c.shape("lip").fill(deep).outline().circle(16, 19, 16);
    c.shape("face").fill(face).outline().circle(16, 16, 16)
        .noOutline().fill(Palette::WHITE, 0.5).ellipse(11, 8, 7, 3.5);
}

void backArrow(SymbolBuilder& c) {
    c.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .path("M7 16 L16 7.5 L16 12.5 L25 12.5 L25 19.5 L16 19.5 L16 24.5 Z");
}

void questionMark(SymbolBuilder& c) {
    c.text("mark_txt").box(2, 1, 28, 30).size(22).bold().color(Palette::WHITE).center().text("?");
}

// A labelled bar button of the carousel centred on (0, 0); frame 2 (and 3
// when given) are the looks the screen asks for.
// A bar button in its colours on frame 1 (and on `alsoLitOn`, when given),
// grey on frame 2 when `greyOnFrame2`.
void barButton(SymbolBuilder& c, const std::string& label, std::uint32_t face, std::uint32_t deep,
               const std::function<void(ShapeArt&)>& icon, bool greyOnFrame2 = true, int alsoLitOn = 0) {
    constexpr double W = 70, H = 48;
    auto lip = c.shape("lip");
    lip.fill(deep).outline().roundRect(-W / 2, -H / 2 + 4, W, H, 12);
    auto top = c.shape("face");
    top.fill(face).outline().roundRect(-W / 2, -H / 2, W, H, 12)
        .noOutline().fill(Palette::WHITE, 0.45).roundRect(-W / 2 + 8, -H / 2 + 4, W - 16, 5, 2.5);
    if (greyOnFrame2) {
        lip.only(1);
        top.only(1);
        if (alsoLitOn > 0) {
            lip.on(alsoLitOn).shown();
            top.on(alsoLitOn).shown();
        }
        // Frame 2: not available yet, flat and grey.
        c.shape("lip_off").fill(0x7E7690).outline().roundRect(-W / 2, -H / 2 + 4, W, H, 12).only(2);
        c.shape("face_off").fill(Palette::MUTED).outline().roundRect(-W / 2, -H / 2, W, H, 12).only(2);
    }
    c.shape("icon").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).art(icon).at(0, -7);
    c.text("label_txt").box(-W / 2, 4, W, 18).size(13).bold().color(Palette::WHITE).center().text(label);
}

void plusIcon(ShapeArt& a) {
    a.path("M-3 -10 L3 -10 L3 -3 L10 -3 L10 3 L3 3 L3 10 L-3 10 L-3 3 L-10 3 L-10 -3 L-3 -3 Z");
}

void pencilIcon(ShapeArt& a) {
    a.path("M-9 9 L-8 3 L4 -9 L9 -4 L-3 8 Z").fill(Palette::SUN).path("M4 -9 L9 -4 L11 -6 L6 -11 Z");
}

void pictureIcon(ShapeArt& a) {
    a.roundRect(-11, -9, 22, 18, 3).fill(Palette::SKY).noOutline().path("M-9 7 L-3 -1 L1 4 L4 1 L9 7 Z")
        .fill(Palette::SUN).circle(5, -4, 2.5);
}

void cardIcon(ShapeArt& a) {
    a.roundRect(-8, -11, 16, 22, 3).fill(Palette::CORAL).noOutline()
        .path("M0 -5 L1.8 -1.5 L5.5 -1 L2.8 1.6 L3.4 5.3 L0 3.5 L-3.4 5.3 L-2.8 1.6 L-5.5 -1 L-1.8 -1.5 Z");
}

// The carousel screen: a tintable backdrop, the strip, its touch area, the
// bottom bar and the two floating buttons.
void defineCarousel(ArtLibrary& lib) {
    lib.define("characterSelectMC", [](SymbolBuilder& s) {
        // Drawn in the neutral tint tones so the centred Tavi's colour shows
        // through exactly: the flat base takes the tint, the rings shade it.
        // All one shape, so that the tinted backdrop is one picture to keep
        // and tint rather than three layers the size of the screen.
        s.clip("bg", [](SymbolBuilder& b) {
            auto art = b.shape("base");
            art.fill(Palette::TINT_BASE).noOutline().rect(-120, -260, 560, 1000);
            art.noFill().outline(18, Palette::TINT_SHADE, 0.35);
            for (int i = 1; i <= 9; ++i) art.circle(160, 200, 44.0 * i);
            art.fill(Palette::TINT_SHADE, 0.8).noOutline()
                .path("M40 70 Q42 78 50 80 Q42 82 40 90 Q38 82 30 80 Q38 78 40 70 Z")
                .path("M280 120 Q282 128 290 130 Q282 132 280 140 Q278 132 270 130 Q278 128 280 120 Z")
                .path("M60 300 Q61.5 306 67 307.5 Q61.5 309 60 315 Q58.5 309 53 307.5 Q58.5 306 60 300 Z")
                .path("M268 280 Q269.5 286 275 287.5 Q269.5 289 268 295 Q266.5 289 261 287.5 Q266.5 286 268 280 Z");
        });
        s.clip("holder", [](SymbolBuilder&) {});
        // The whole screen: presses that reach no button land here.
        s.shape("dragger").fill(Palette::WHITE, 0.01).noOutline().rect(-120, -260, 560, 1000);

        s.clip("hud", [](SymbolBuilder& h) {
            h.shape("shadow").fill(Palette::INK, 0.18).noOutline().roundRect(-120, -6, 560, 30, 14);
            h.shape("bar").fill(Palette::PAPER).outline().roundRect(-120, 0, 560, 300, 16);
            h.clip("dots", [](SymbolBuilder& d) {
                auto dots = d.shape("pattern");
                dots.fill(Palette::PAPER_SHADE).noOutline();
                for (int col = 0; col < 60; ++col) {
                    const double x = col * TaviScreensSymbols::DOT_PERIOD;
                    dots.circle(x, 95, 1.8).circle(x + 4, 99, 1.8);
                }
            }).at(-28, 0);
            h.shape("plate").fill(Palette::PAPER_SHADE).outline(Palette::OUTLINE_THIN).roundRect(40, 9, 240, 28, 14);
            h.text("name_txt").box(44, 11, 232, 24).font(DISPLAY_FONT).size(18).bold().color(Palette::INK).center()
                .text("");
            // Above the scroll bar (5 high, 7 over the bar), pointing up at
            // the centred Tavi.
            h.clip("indicator", [](SymbolBuilder& i) {
                i.frames(2).stopOnEveryFrame();
                i.shape("arrow").fill(Palette::SUN).outline().path("M-9 -8 L0 -18 L9 -8 Z").only(1);
                i.shape("heart").fill(Palette::BUBBLEGUM).outline()
                    .path("M0 -8 C-12 -15 -10 -25 -4 -25 C-1.5 -25 0 -23 0 -21.5 C0 -23 1.5 -25 4 -25 C10 -25 12 -15 0 -8 Z")
                    .only(2);
            }).at(156, -2);
            h.clip("new_btn", [](SymbolBuilder& c) {
                c.frames(2).stopOnEveryFrame();
                // Frame 2 calls for the first Tavi: a sunny ring round the button.
                c.shape("glow").fill(Palette::SUN, 0.55).outline(Palette::OUTLINE_THIN, Palette::SUN_DEEP)
                    .roundRect(-41, -30, 82, 64, 16).only(2);
                barButton(c, "New", Palette::GRASS, Palette::GRASS_DEEP, plusIcon, false);
            }).at(44, 64);
            h.clip("edit_btn", [](SymbolBuilder& c) {
                c.frames(2).stopOnEveryFrame();
                barButton(c, "Edit", Palette::SKY, Palette::SKY_DEEP, pencilIcon);
            }).at(122, 64);
            h.clip("scenes_btn", [](SymbolBuilder& c) {
                c.frames(3).stopOnEveryFrame();
                barButton(c, "Scenes", Palette::GRAPE, Palette::GRAPE_DEEP, pictureIcon, true, 3);
                // Frame 3: no scene yet, a "new" badge on the corner.
                // It sits on the corner, below the name plate above the buttons.
                c.shape("badge").fill(Palette::SUN).outline(Palette::OUTLINE_THIN).circle(31, -16, 8.5).only(3);
                c.shape("badge_plus").fill(Palette::WHITE).outline(1.5).art(plusIcon).scale(0.42).at(31, -16).only(3);
            }).at(200, 64);
            h.clip("trovecard_btn", [](SymbolBuilder& c) {
                c.frames(2).stopOnEveryFrame();
                barButton(c, "Card", Palette::SUN, Palette::SUN_DEEP, cardIcon);
            }).at(278, 64);
        });
        s.clip("back_btn", [](SymbolBuilder& c) {
            cornerButton(c, Palette::CORAL, Palette::CORAL_DEEP);
            backArrow(c);
        }).at(10, 60);
        s.clip("help_btn", [](SymbolBuilder& c) {
            cornerButton(c, Palette::TEAL, Palette::TEAL_DEEP);
            questionMark(c);
        }).at(278, 60);
    });

    // One place on the strip: the figure stands at the origin of a 128-unit
    // band, on a soft shadow under its feet.
    lib.define("worker_select_holder", [](SymbolBuilder& s) {
        s.shape("shadow").fill(Palette::INK, 0.16).noOutline().ellipse(65.6, 134, 46, 8)
            .fill(Palette::INK, 0.1).ellipse(65.6, 134, 60, 11);
    });
}

// The mascot: a cheerful drum on stubby legs, waving a drumstick, standing
// in a 164 by 168 box like a Tavi figure (centre x 82, feet on y 168).
void defineMascot(ArtLibrary& lib) {
    lib.define("haddrum_startup", [](SymbolBuilder& s) {
        constexpr int FRAMES = 48;
        s.frames(FRAMES);
        s.shape("shadow").fill(Palette::INK, 0.16).noOutline().ellipse(82, 168, 50, 8);
        auto legs = s.shape("legs");
        legs.fill(Palette::CORAL_DEEP).outline().roundRect(60, 140, 14, 26, 7).roundRect(90, 140, 14, 26, 7)
            .fill(Palette::INK).ellipse(64, 166, 12, 6).ellipse(100, 166, 12, 6);
        auto body = s.clip("body", [](SymbolBuilder& b) {
            // The drum: shell, rope zigzag, rims and the drum head on top.
            b.shape("shell").fill(Palette::CORAL).outline()
                .path("M34 62 L34 140 C34 156 130 156 130 140 L130 62 Z")
                .noOutline().fill(Palette::CORAL_DEEP).path("M112 64 L128 64 L128 140 C126 146 118 149 112 150 Z")
                .fill(Palette::WHITE, 0.4).roundRect(40, 70, 7, 50, 3.5);
            b.shape("rope").noFill().outline(Palette::OUTLINE_THIN, Palette::SUN)
                .polyline({{36, 72}, {50, 138}, {64, 74}, {78, 142}, {92, 74}, {106, 142}, {120, 74}, {128, 110}});
            b.shape("rims").fill(Palette::SUN).outline().path("M32 132 C32 158 132 158 132 132 L132 140 C132 164 32 164 32 140 Z");
            b.shape("head").fill(Palette::PAPER).outline().ellipse(82, 62, 49, 15)
                .noOutline().fill(Palette::PAPER_SHADE).ellipse(88, 65, 34, 8);
            b.shape("top_rim").noFill().outline(5, Palette::SUN).ellipse(82, 62, 49, 15);
            b.shape("top_rim_line").noFill().outline().ellipse(82, 62, 52, 17.5);
            // The face, on a paper label so it reads on the red shell.
            b.shape("face_patch").fill(Palette::PAPER).outline().roundRect(50, 84, 64, 44, 20);
            b.clip("eyes", [](SymbolBuilder& e) {
                e.frames(FRAMES);
                e.shape("open").fill(Palette::INK).noOutline().ellipse(70, 102, 5.5, 7.5).ellipse(94, 102, 5.5, 7.5)
                    .fill(Palette::WHITE).circle(71.5, 99.5, 2).circle(95.5, 99.5, 2).only(1, 42);
                e.shape("shut").noFill().outline(Palette::OUTLINE_THIN).path("M64 102 Q70 106 76 102")
                    .path("M88 102 Q94 106 100 102").only(43, 46);
                e.shape("open_again").fill(Palette::INK).noOutline().ellipse(70, 102, 5.5, 7.5)
                    .ellipse(94, 102, 5.5, 7.5).fill(Palette::WHITE).circle(71.5, 99.5, 2).circle(95.5, 99.5, 2)
                    .only(47, 48);
            });
            b.shape("cheeks").fill(Palette::BUBBLEGUM, 0.8).noOutline().ellipse(60, 114, 5, 3).ellipse(104, 114, 5, 3);
            b.shape("smile").fill(Palette::CORAL_DEEP).outline(Palette::OUTLINE_THIN).path("M72 112 Q82 124 92 112 Z");
            // The arm on the hip, and the drumstick held in the other.
            b.shape("hip_arm").noFill().outline(6, Palette::INK).path("M130 100 Q146 106 138 122");
            b.shape("hip_arm_fill").noFill().outline(3, Palette::CORAL_DEEP).path("M130 100 Q146 106 138 122");
        });
        auto arm = s.clip("wave_arm", [](SymbolBuilder& a) {
            // Pivot at the shoulder (the origin); the stick points up and out.
            a.shape("arm").noFill().outline(6, Palette::INK).path("M0 0 Q-14 -6 -18 -22");
            a.shape("arm_fill").noFill().outline(3, Palette::CORAL_DEEP).path("M0 0 Q-14 -6 -18 -22");
            a.shape("stick").fill(Palette::PAPER_SHADE).outline(Palette::OUTLINE_THIN)
                .path("M-20 -20 L-31 -52 L-27 -53 L-16 -22 Z");
            a.shape("tip").fill(Palette::SUN).outline(Palette::OUTLINE_THIN).circle(-30, -55, 6);
            a.shape("hand").fill(Palette::PAPER).outline(Palette::OUTLINE_THIN).circle(-18, -22, 5.5);
        });
        // A little hop and a wave, in one loop.
        for (int f = 1; f <= FRAMES; ++f) {
            const double t = (f - 1) / double(FRAMES) * 2 * std::numbers::pi;
            const double hop = -4 * std::max(0.0, std::sin(t * 2));
            body.on(f).at(0, hop);
            arm.on(f).at(36, 100 + hop).rotate(-18 * std::sin(t * 2));
        }
        legs.at(0, 0);
    });
}

// The editor screen: backdrop with a spotlight where the figure stands, the
// figure's holder and the floating buttons.
void defineEditor(ArtLibrary& lib) {
    lib.define("characterEditorMC", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::BACKDROP).noOutline().rect(-120, -260, 560, 1000);
        auto dots = s.shape("dots");
        dots.fill(Palette::PAPER_SHADE).noOutline();
        for (int row = 0; row < 40; ++row) {
            for (int col = 0; col < 24; ++col) dots.circle(-110 + col * 24 + (row % 2) * 12, -250 + row * 24, 3);
        }
        // The figure's feet rest at about (162, 200).
        s.shape("spotlight").fill(Palette::WHITE, 0.55).noOutline().path("M112 -260 L212 -260 L262 204 L62 204 Z");
        s.shape("stage").fill(Palette::PAPER).outline().ellipse(162, 204, 96, 18)
            .noOutline().fill(Palette::PAPER_SHADE).ellipse(162, 209, 80, 10);
        s.clip("holder", [](SymbolBuilder&) {});

        constexpr double W = TaviScreensSymbols::MODE_BUTTON_WIDTH, H = TaviScreensSymbols::MODE_BUTTON_HEIGHT;
        auto modeButton = [](SymbolBuilder& c, const std::string& label, std::uint32_t face, std::uint32_t deep,
                             const std::function<void(SymbolBuilder&)>& icon, bool withHighlight) {
            constexpr int FRAMES = 40;
            c.frames(FRAMES);
            if (withHighlight) {
                // Frame 1 rests hidden; from frame 2 a ring pulses in a loop,
                // swelling no further than the 10 units beside the button
                // and the 5 between its lip and the menu below.
                c.clip("hiliter", [](SymbolBuilder& h) {
                    constexpr int PULSE = 24;
                    h.frames(PULSE + 1).stopAt(1);
                    auto ring = h.shape("ring");
                    ring.fill(Palette::SUN, 0.5).outline(Palette::OUTLINE, Palette::SUN_DEEP)
                        .roundRect(-W / 2 - 5, -H / 2 - 5, W + 10, H + 11, 18).only(2, PULSE + 1);
                    for (int f = 2; f <= PULSE + 1; ++f) {
                        const double t = (f - 2) / double(PULSE);
                        ring.on(f).scale(1 + 0.05 * std::sin(t * std::numbers::pi)).alpha(1 - 0.5 * t);
                    }
                    h.script(PULSE + 1, [](runtime::display::Clip& clip) { clip.gotoAndPlay(2); });
                }).at(W / 2, H / 2);
            }
            blockButton(c, "", 0, 0, W, H, face, deep);
            auto iconClip = c.clip("icon", icon);
            for (int f = 1; f <= FRAMES; ++f) {
                const double t = (f - 1) / double(FRAMES) * 2 * std::numbers::pi;
                iconClip.on(f).at(W / 2, 22 - 2 * std::sin(t)).rotate(4 * std::sin(t));
            }
            c.text("label_txt").box(0, H - 20, W, 18).size(13).bold().color(Palette::WHITE).center().text(label);
        };
        s.clip("body_btn", [&](SymbolBuilder& c) {
            modeButton(c, "Body", Palette::SKY, Palette::SKY_DEEP, [](SymbolBuilder& i) {
                i.shape("figure").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).circle(0, -6, 9)
                    .path("M-11 16 C-11 5 11 5 11 16 Z");
                i.shape("eyes").fill(Palette::INK).noOutline().circle(-3, -7, 1.6).circle(3, -7, 1.6);
            }, false);
        }).at(244, 268);
        s.clip("clothes_btn", [&](SymbolBuilder& c) {
            modeButton(c, "Clothes", Palette::GRAPE, Palette::GRAPE_DEEP, [](SymbolBuilder& i) {
                i.shape("shirt").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                    .path("M-6 -14 Q0 -10 6 -14 L16 -8 L12 0 L8 -2 L8 15 L-8 15 L-8 -2 L-12 0 L-16 -8 Z");
                i.shape("stripe").fill(Palette::CORAL).noOutline().rect(-7, 3, 14, 4);
            }, true);
        }).at(10, 268);
        s.clip("back_btn", [](SymbolBuilder& c) {
            cornerButton(c, Palette::SKY, Palette::SKY_DEEP);
            backArrow(c);
        }).at(10, 60);
        s.clip("trash_btn", [](SymbolBuilder& c) {
            cornerButton(c, Palette::CORAL, Palette::CORAL_DEEP);
            c.shape("bin").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).path("M10 12 L22 12 L21 25 L11 25 Z")
                .roundRect(8, 8.5, 16, 3.5, 1.5).roundRect(13.5, 6, 5, 3, 1.2);
            c.shape("ribs").noFill().outline(1.5, Palette::CORAL_DEEP).polyline({{14, 15}, {14.5, 22}})
                .polyline({{18, 15}, {17.5, 22}});
        }).at(278, 60);
        s.clip("video_btn", [](SymbolBuilder& c) {
            cornerButton(c, Palette::TEAL, Palette::TEAL_DEEP);
            questionMark(c);
        }).at(278, 60);
    });
}

}  // namespace

void TaviScreensSymbols::define(ArtLibrary& lib) {
    defineCarousel(lib);
    defineMascot(lib);
    defineEditor(lib);
}

}  // namespace art::symbols::taviscreens
