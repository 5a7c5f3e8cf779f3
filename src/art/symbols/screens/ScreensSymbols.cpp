/*
 * Builds the drawings and layout of the title, settings, popup and help screens and registers them
 * as named symbols in the ArtLibrary. Small helpers draw one part each (pill, round button,
 * toggle, panel, face) into the builder they are handed, and the define functions nest those parts
 * as named child clips and place them with at(). Pieces added later cover earlier ones, so the
 * order of lip, face, highlight and icon matters. Positions assume a 320 by 480 layout, with wide
 * backgrounds reaching past its edges. Nothing is remembered between calls; the parts share only
 * the palette, the font name and two ScreensSymbols constants.
 */
#include "art/symbols/screens/ScreensSymbols.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::screens {

namespace {

// Constructed during static initialisation, so the define functions must not run from another
// source file's static initialiser, where this string might not exist yet.
const std::string DISPLAY_FONT = "Bramblyn Regular";

// A pill button centred on the origin with its lip, highlight and label.
void pill(SymbolBuilder& c, double w, double h, std::uint32_t face, std::uint32_t deep, const std::string& label,
          double size) {
    // Half the height as the corner radius turns both ends into half circles; this needs w to be
    // at least h.
    const double r = h / 2;
    c.shape("lip").fill(deep).outline().roundRect(-w / 2, -h / 2 + 4, w, h, r);
    // The style calls in the middle of the chain affect only the figure after them, so the face is
    // inked and the highlight is not. The highlight is inset by 0.7 r at each end to stay clear of
    // the curves: for the 176 by 60 Play pill, r is 30 and the highlight runs from x = -67 to 67,
    // 7.8 high.
    c.shape("face").fill(face).outline().roundRect(-w / 2, -h / 2, w, h, r)
        .noOutline().fill(Palette::WHITE, 0.4).roundRect(-w / 2 + r * 0.7, -h / 2 + 3.5, w - r * 1.4, h * 0.13, h * 0.065);
    // The box scales with the type size instead of the pill's height, so it stays centred on the
    // face to within a fiftieth of the size: at size 30 it runs from y = -23.4 to 24.6.
    c.text("label_txt").box(-w / 2, -size * 0.78, w, size * 1.6).size(size).bold().color(Palette::WHITE).center()
        .text(label);
}

// A round button of radius r around (cx, cy); the caller draws the icon.
void roundButton(SymbolBuilder& c, double cx, double cy, double r, std::uint32_t face, std::uint32_t deep) {
    // The lip is the same circle 3 units lower and has to come first, so that the face leaves only
    // a crescent of it showing.
    c.shape("lip").fill(deep).outline().circle(cx, cy + 3, r);
    // The highlight is up and to the left of the centre and scales with r. For the close button (r
    // = 19 at 21.5, 20) it is centred on (15.8, 10.5).
    c.shape("face").fill(face).outline().circle(cx, cy, r)
        .noOutline().fill(Palette::WHITE, 0.5).ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.45, r * 0.22);
}

// The close button: its top-left corner at the origin, 43 units across.
void closeButton(SymbolBuilder& c) {
    // The centre is half of 43 across and the cross below uses the same point: its strokes reach 7
    // units from (21.5, 20) in both directions. Move the two together.
    roundButton(c, 21.5, 20, 19, Palette::CORAL, Palette::CORAL_DEEP);
    c.shape("cross").noFill().outline(4.5, Palette::WHITE).polyline({{14.5, 13}, {28.5, 27}})
        .polyline({{28.5, 13}, {14.5, 27}});
}

// Returns a closed path for a gear of `teeth` flat-topped teeth between the radii `inner` and
// `outer`. It ends in "Z", so a caller can append a further subpath, as the settings button does
// for its hole.
std::string gearPath(double cx, double cy, double outer, double inner, int teeth) {
    std::string d;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        // Each tooth takes four points. The half-step shift centres the first tooth on the
        // positive x axis: with 8 teeth there are 32 steps of 11.25 degrees, and points 0 and 1
        // fall at -5.625 and +5.625 degrees.
        const double a = (i - 0.5) * 2 * std::numbers::pi / steps;
        // Two points on the outer radius make a tooth's top and the next two on the inner radius
        // make the gap; the lines joining the pairs become the sloping flanks.
        const double r = (i % 4 < 2) ? outer : inner;
        d += (i == 0 ? "M" : "L") + std::to_string(cx + r * std::cos(a)) + " " + std::to_string(cy + r * std::sin(a)) +
             " ";
    }
    return d + "Z";
}

// The round face that stands for a Tavi in the logo, with blinking eyes.
void mascot(SymbolBuilder& c, double r, std::uint32_t hair) {
    // The cheeks share the head's shape but switch the outline off first, so they show as soft
    // patches without ink.
    c.shape("head").fill(0xF6C9A0).outline().circle(0, 0, r)
        .noOutline().fill(0xEFA6A0, 0.8).ellipse(-r * 0.5, r * 0.22, r * 0.18, r * 0.11)
        .ellipse(r * 0.5, r * 0.22, r * 0.18, r * 0.11);
    // One curve goes over the top of the head and a second, shallower one comes back as the
    // fringe. With r = 24 the control points are at y = -31.2 and -13.2. The ends sit at a fixed y
    // of -2 whatever the radius, so they do not scale with the face.
    c.shape("hair").fill(hair).outline()
        .path("M" + std::to_string(-r) + " -2 C" + std::to_string(-r) + " " + std::to_string(-r * 1.3) + " " +
              std::to_string(r) + " " + std::to_string(-r * 1.3) + " " + std::to_string(r) + " -2 C" +
              std::to_string(r * 0.4) + " " + std::to_string(-r * 0.55) + " " + std::to_string(-r * 0.4) + " " +
              std::to_string(-r * 0.55) + " " + std::to_string(-r) + " -2 Z");
    // The radius is captured by value, so the nested builder does not depend on this function's
    // parameter staying alive.
    c.clip("eyes", [r](SymbolBuilder& e) {
        // The eyes are open on frames 1 to 84 and shut on 85 to 90. The two ranges have to cover
        // the whole loop without overlapping, or the face would show no eyes, or both pairs, on
        // some frames.
        e.frames(90);
        e.shape("open").fill(Palette::INK).noOutline().ellipse(-r * 0.33, 0, r * 0.1, r * 0.15)
            .ellipse(r * 0.33, 0, r * 0.1, r * 0.15).fill(Palette::WHITE).circle(-r * 0.30, -r * 0.05, r * 0.04)
            .circle(r * 0.36, -r * 0.05, r * 0.04).only(1, 84);
        e.shape("shut").noFill().outline(Palette::OUTLINE_THIN).polyline({{-r * 0.44, 0}, {-r * 0.22, 0}})
            .polyline({{r * 0.22, 0}, {r * 0.44, 0}}).only(85, 90);
    });
    c.shape("smile").noFill().outline(Palette::OUTLINE_THIN)
        .path("M" + std::to_string(-r * 0.25) + " " + std::to_string(r * 0.3) + " Q0 " + std::to_string(r * 0.52) +
              " " + std::to_string(r * 0.25) + " " + std::to_string(r * 0.3));
}

// A four-point twinkle that grows and fades in a loop of `frames`.
void sparkle(SymbolBuilder& c, int frames, int offset) {
    c.frames(frames);
    auto star = c.shape("star");
    star.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .path("M0 -10 Q2 -2 10 0 Q2 2 0 10 Q-2 2 -10 0 Q-2 -2 0 -10 Z");
    for (int f = 1; f <= frames; ++f) {
        // Frames count from 1, hence f - 1. The offset starts the loop partway through and fmod
        // wraps it: with 42 frames and an offset of 20, frame 1 has t = 0.476, close to full size,
        // and frame 23 is back at t = 0.
        const double t = std::fmod((f - 1 + offset) / double(frames), 1.0);
        // The scale rises from 0.35 to 1.1 at mid-loop and falls again, so the star never shrinks
        // away entirely and the loop's ends meet.
        const double s = 0.35 + 0.75 * std::sin(t * std::numbers::pi);
        // A quarter turn per loop is enough: the star looks the same after 90 degrees, so the jump
        // back to 0 does not show. Another angle would need to be a multiple of 90.
        star.on(f).scale(s).rotate(t * 90);
    }
}

// Registers the title screen, painted from back to front: sky, dots, clouds, ground, logo,
// buttons, then the promotion panel standing on the bottom edge.
void defineTitle(ArtLibrary& lib) {
    lib.define("splashScreenMC", [](SymbolBuilder& s) {
        s.shape("sky").fill(Palette::SKY).noOutline().rect(-120, -260, 560, 1000);
        s.clip("dots", [](SymbolBuilder& d) {
            auto dots = d.shape("pattern");
            dots.fill(Palette::WHITE, 0.28).noOutline();
            // Rows are one period apart and columns two. Since every row has the same columns,
            // moving the clip up or down by a whole period lays the dots on one another again,
            // apart from the rows at the ends. Changing the spacing here alone would break that
            // match with the shared constant.
            const double period = ScreensSymbols::DOT_PERIOD;
            for (int row = 0; row < 60; ++row) {
                const double y = -470 + row * period;
                for (int col = 0; col < 15; ++col) dots.circle(-80 + col * 2 * period, y, 2.6);
            }
        }).at(0, 177);
        // The clouds' flat base at y = 430 is hidden by the ground drawn next, whose top edge is
        // at 417.5 in the middle and about 428 at the clouds' outer ends. Lowering the ground
        // would bare the straight edge.
        s.shape("clouds").fill(Palette::WHITE, 0.85).outline(Palette::OUTLINE_THIN, Palette::SKY_DEEP, 0.5)
            .path("M-30 420 C-30 380 20 370 40 390 C60 350 120 355 130 395 C160 380 200 400 190 430 L-30 430 Z")
            .path("M190 430 C190 395 240 385 260 405 C280 372 340 380 350 415 L350 430 Z");
        s.shape("ground").fill(Palette::GRASS).outline().path("M-120 440 Q160 395 440 440 L440 760 L-120 760 Z");
        s.shape("ground_shade").fill(Palette::GRASS_DEEP).noOutline().rect(-120, 520, 560, 240);

        // Only the plate sits inside the moving "bounce" clip; the faces, ribbon and sparkles are
        // its siblings and keep their places while it sways.
        s.clip("logo_tavis", [](SymbolBuilder& logo) {
            logo.clip("bounce", [](SymbolBuilder& b) {
                b.frames(60);
                auto plate = b.clip("plate", [](SymbolBuilder& p) {
                    p.shape("lip").fill(Palette::SUN_DEEP).outline().roundRect(-128, -34, 256, 76, 30);
                    p.shape("face").fill(Palette::SUN).outline().roundRect(-128, -40, 256, 76, 30)
                        .noOutline().fill(Palette::WHITE, 0.5).roundRect(-104, -34, 208, 12, 6);
                    p.text("title_txt").box(-120, -36, 240, 60).font(DISPLAY_FONT).size(44).bold()
                        .color(Palette::INK).center().text("Mirthwick");
                });
                for (int f = 1; f <= 60; ++f) {
                    // Sixty frames make one full sine turn, with frame 1 at angle 0 and frame 60
                    // one step short of it, so the loop closes without a repeated frame. The frame
                    // count, the loop limit and this divisor must change together.
                    const double t = (f - 1) / 60.0 * 2 * std::numbers::pi;
                    // The tilt runs 0.6 radians ahead of the rise and fall, so the two do not peak
                    // on the same frame.
                    plate.on(f).at(0, 4 * std::sin(t)).rotate(1.5 * std::sin(t + 0.6));
                }
            });
            logo.clip("buddy_left", [](SymbolBuilder& m) { mascot(m, 24, 0x7A4A2A); }).at(-112, 54).rotate(-8);
            logo.clip("buddy_right", [](SymbolBuilder& m) { mascot(m, 24, Palette::GRAPE_DEEP); }).at(112, 54).rotate(8);
            // The ribbon spans x = -88 to 88, exactly the gap between the two faces (radius 24 at
            // -112 and 112). It is added after the plate because the plate's lip, at the low point
            // of the bounce, reaches past the ribbon's top at y = 44.
            logo.shape("ribbon").fill(Palette::CORAL).outline().roundRect(-88, 44, 176, 28, 14);
            logo.text("tagline_txt").box(-88, 49, 176, 22).size(12).bold().color(Palette::WHITE).center()
                .text("Make Tavis, scenes & cards");
            // Different loop lengths and offsets keep the three stars out of step; loops of 36, 42
            // and 30 frames line up again only after 1260.
            logo.clip("sparkle_a", [](SymbolBuilder& c) { sparkle(c, 36, 0); }).at(-120, -46);
            logo.clip("sparkle_b", [](SymbolBuilder& c) { sparkle(c, 42, 20); }).at(130, -30);
            logo.clip("sparkle_c", [](SymbolBuilder& c) { sparkle(c, 30, 11); }).at(40, -58);
        }).at(160, 128);

        s.clip("play_btn", [](SymbolBuilder& c) { pill(c, 176, 60, Palette::GRASS, Palette::GRASS_DEEP, "Play", 30); })
            .at(160, 258);
        s.clip("settings_btn", [](SymbolBuilder& c) {
            roundButton(c, 0, 0, 20, Palette::GRAPE, Palette::GRAPE_DEEP);
            // The even-odd rule turns the inner circle of radius 4 into a hole through which the
            // button's face shows, whichever way the circle is wound.
            c.shape("gear").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).evenOdd()
                .path(gearPath(0, 0, 12, 8.5, 8) + " M4 0 A4 4 0 1 0 -4 0 A4 4 0 1 0 4 0 Z");
        }).at(295, 25);
        s.clip("help_btn", [](SymbolBuilder& c) {
            roundButton(c, 0, 0, 20, Palette::TEAL, Palette::TEAL_DEEP);
            c.text("mark_txt").box(-16, -17, 32, 34).size(24).bold().color(Palette::WHITE).center().text("?");
        }).at(25, 25);

        // The origin is the panel's bottom middle, set on the layout's bottom edge, so everything
        // inside has a negative y: the panel's face covers y = 320 to 468 on the screen.
        s.clip("packpromo", [](SymbolBuilder& p) {
            p.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(-150, -156, 300, 150, 18);
            p.shape("panel").fill(Palette::PAPER).outline().roundRect(-150, -160, 300, 148, 18);
            // Three wells of 57 units with gaps of 21.5, centred on x = -78.5, 0 and 78.5 at y =
            // -86. The marks drawn below are placed around the same centres, so shift both
            // together.
            p.shape("wells").fill(Palette::PAPER_SHADE).noOutline().roundRect(-107, -114.5, 57, 57, 12)
                .roundRect(-28.5, -114.5, 57, 57, 12).roundRect(50, -114.5, 57, 57, 12);
            // Soft marks in the three places, under the promotion buttons.
            p.shape("well_marks").fill(Palette::WHITE, 0.8).noOutline()
                .path("M-78.5 -101 L-74 -91.5 L-64 -90.5 L-71.5 -83.5 L-69.5 -73.5 L-78.5 -78.5 L-87.5 -73.5 "
                      "L-85.5 -83.5 L-93 -90.5 L-83 -91.5 Z")
                .path("M0 -74 C-16 -84 -16 -100 -6 -100 C-2 -100 0 -97 0 -95 C0 -97 2 -100 6 -100 C16 -100 16 -84 0 -74 Z")
                .circle(78.5, -86, 13);
            p.clip("titlebar", [](SymbolBuilder& t) {
                t.frames(2).stopOnEveryFrame();
                t.shape("lip").fill(Palette::GRAPE_DEEP).outline().roundRect(-100, -12, 200, 28, 14);
                t.shape("face").fill(Palette::GRAPE).outline().roundRect(-100, -15, 200, 28, 14);
                t.text("first_txt").box(-100, -12, 200, 22).size(14).bold().color(Palette::WHITE).center()
                    .text("More Tavi Fun").only(1);
                t.text("promo_txt").box(-100, -12, 200, 22).size(14).bold().color(Palette::WHITE).center()
                    .text("More Apps to Try").only(2);
            }).at(0, -160);
            p.clip("viewall_btn", [](SymbolBuilder& c) {
                pill(c, 120, 30, Palette::SKY, Palette::SKY_DEEP, "View All", 14);
            }).at(0, -36);
        }).at(160, 480);
    });
}

// A two-frame toggle: frame 1 on, frame 2 muted.
void toggle(SymbolBuilder& c, const std::string& what, bool music) {
    // Pieces without only() show in both states; each coloured piece and caption comes as a pair,
    // one per frame, so a piece added to one state usually needs its partner in the other.
    c.frames(2).stopOnEveryFrame();
    const double w = 224, h = 48;
    c.shape("lip").fill(Palette::SKY_DEEP).outline().roundRect(-w / 2, -h / 2 + 4, w, h, h / 2).only(1);
    c.shape("lip_off").fill(0x6F6880).outline().roundRect(-w / 2, -h / 2 + 4, w, h, h / 2).only(2);
    c.shape("face").fill(Palette::SKY).outline().roundRect(-w / 2, -h / 2, w, h, h / 2).only(1);
    c.shape("face_off").fill(Palette::MUTED).outline().roundRect(-w / 2, -h / 2, w, h, h / 2).only(2);
    // The disc covers x = -102 to -70; both icons, the slash and the label's left edge are
    // measured from the same left end, -w / 2.
    c.shape("icon_disc").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).circle(-w / 2 + 26, 0, 16);
    if (music) {
        // The stems stand half a unit inside the right edges of the note heads, so that the ink
        // joins them without a gap.
        c.shape("icon").fill(Palette::INK).noOutline().ellipse(-w / 2 + 21, 6, 5, 4).ellipse(-w / 2 + 32, 3, 5, 4)
            .noFill().outline(Palette::OUTLINE_THIN).polyline({{-w / 2 + 25.5, 6}, {-w / 2 + 25.5, -9}, {-w / 2 + 36.5, -12}, {-w / 2 + 36.5, 3}});
    } else {
        c.shape("icon").fill(Palette::INK).noOutline()
            .polygon({{-w / 2 + 16, -4}, {-w / 2 + 21, -4}, {-w / 2 + 28, -10}, {-w / 2 + 28, 10}, {-w / 2 + 21, 4}, {-w / 2 + 16, 4}})
            .noFill().outline(Palette::OUTLINE_THIN).path("M" + std::to_string(-w / 2 + 31) + " -5 Q" +
                                                          std::to_string(-w / 2 + 35) + " 0 " +
                                                          std::to_string(-w / 2 + 31) + " 5");
    }
    // Added after the icon so that it crosses it out.
    c.shape("slash").noFill().outline(3, Palette::CORAL_DEEP).polyline({{-w / 2 + 15, -11}, {-w / 2 + 37, 11}}).only(2);
    // The text box begins at x = -68, two units right of the disc, and ends 12 short of the right
    // end, so the caption is centred in the free part and not in the whole button.
    c.text("on_txt").box(-w / 2 + 44, -12, w - 56, 26).size(17).bold().color(Palette::WHITE).center()
        .text(what + ": On").only(1);
    c.text("off_txt").box(-w / 2 + 44, -12, w - 56, 26).size(17).bold().color(Palette::WHITE).center()
        .text(what + ": Off").only(2);
}

void hotSpot(SymbolBuilder& c) {
    // Invisible, but drawn so that a press finds it.
    c.shape("area").fill(Palette::WHITE, 0.01).noOutline().rect(-32, -32, 64, 64);
}

// Registers the settings screen. The main column is centred on x = 160, while the bottom pieces
// hang from clips placed on the layout's lower edge.
void defineSettings(ArtLibrary& lib) {
    lib.define("settingsMC", [](SymbolBuilder& s) {
        // 100 by 100 at the origin; the panel stretches both to the screen.
        s.shape("flatbg").fill(Palette::SKY_DEEP).noOutline().rect(0, 0, 100, 100);
        s.shape("bg").fill(Palette::BACKDROP).noOutline().rect(0, 0, 100, 100);
        s.shape("confetti").noOutline().fill(Palette::SUN, 0.7).circle(34, 96, 5).circle(292, 140, 4)
            .fill(Palette::BUBBLEGUM, 0.7).circle(282, 74, 6).circle(24, 300, 4)
            .fill(Palette::TEAL, 0.7).circle(300, 330, 5).circle(40, 182, 3.5);
        s.text("title_txt").box(40, 22, 240, 44).font(DISPLAY_FONT).size(32).bold().color(Palette::INK).center()
            .text("Settings");
        s.shape("underline").fill(Palette::SUN).outline(Palette::OUTLINE_THIN).roundRect(110, 64, 100, 7, 3.5);
        s.clip("logo", [](SymbolBuilder& c) { mascot(c, 26, 0x7A4A2A); }).at(160, 112);
        s.clip("sound_btn", [](SymbolBuilder& c) { toggle(c, "Sound", false); }).at(160, 180);
        s.clip("music_btn", [](SymbolBuilder& c) { toggle(c, "Music", true); }).at(160, 242);
        s.clip("sorting_btn", [](SymbolBuilder& c) {
            pill(c, 224, 46, Palette::TEAL, Palette::TEAL_DEEP, "Sorting Options", 17);
        }).at(160, 304);
        s.clip("adoptions_btn", [](SymbolBuilder& c) {
            pill(c, 224, 46, Palette::GRAPE, Palette::GRAPE_DEEP, "Ad Options", 17);
        }).at(160, 364);
        s.clip("close_btn", [](SymbolBuilder& c) { closeButton(c); }).at(265, 12);
        s.clip("copyright", [](SymbolBuilder& c) {
            c.shape("area").fill(Palette::WHITE, 0.01).noOutline().rect(60, -34, 200, 32);
            c.text("version_txt").box(60, -30, 200, 24).size(14).bold().color(Palette::INK_SOFT).center()
                .text("Version");
        }).at(0, 480);
        // The clip's own origin is the bottom left corner and the inner clip holds the offset, so
        // the pill is centred on (72, 424). Moving the outer clip to another bottom edge keeps the
        // distance from it.
        s.clip("delete_btn", [](SymbolBuilder& c) {
            c.clip("", [](SymbolBuilder& b) { pill(b, 116, 34, Palette::CORAL, Palette::CORAL_DEEP, "Delete All", 14); })
                .at(72, -56);
        }).at(0, 480);
        s.clip("copy_btn", [](SymbolBuilder& c) {
            c.clip("", [](SymbolBuilder& b) { pill(b, 116, 34, Palette::GRAPE, Palette::GRAPE_DEEP, "Random Tavi", 14); })
                .at(248, -56);
        }).at(0, 480);
        s.clip("resetads_btn", [](SymbolBuilder& c) {
            c.clip("", [](SymbolBuilder& b) { pill(b, 116, 34, Palette::SUN, Palette::SUN_DEEP, "Reset Ads", 14); })
                .at(72, -56);
        }).at(0, 417);
        // The squares are centred on corners of the layout, so only a 32 by 32 quarter of each
        // lies inside it. The one at the bottom left starts at y = 448, just under delete_btn's
        // lip, which ends at 445.
        s.clip("debug1", [](SymbolBuilder& c) { hotSpot(c); }).at(0, 0);
        s.clip("debug2", [](SymbolBuilder& c) { hotSpot(c); }).at(320, 480);
        s.clip("debug3", [](SymbolBuilder& c) { hotSpot(c); }).at(0, 480);
    });
}

// The dimmed backdrop every popup lays over the screen; it also keeps
// presses from reaching what lies below.
void shade(SymbolBuilder& s) {
    // Centred on (160, 240), the same point as the popups' panels, and reaching 400 units or more
    // past the layout on every side.
    s.shape("shade").fill(Palette::INK, 0.55).noOutline().rect(-400, -700, 1120, 1880);
}

// Draws around the origin, so a popup centres its panel by placing the surrounding clip at the
// middle of the layout, and its contents are measured from that middle.
void panel(SymbolBuilder& c, double w, double h) {
    c.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(-w / 2, -h / 2 + 6, w, h, 20);
    c.shape("panel").fill(Palette::PAPER).outline().roundRect(-w / 2, -h / 2, w, h, 20);
}

// Adds the two answers under the same names and on the same sides for every popup that calls it.
// Each is 100 wide, leaving 20 units between them; y is their centre in the panel's coordinates.
void answerButtons(SymbolBuilder& c, double y) {
    c.clip("no_btn", [](SymbolBuilder& b) { pill(b, 100, 40, Palette::CORAL, Palette::CORAL_DEEP, "No", 18); })
        .at(-60, y);
    c.clip("yes_btn", [](SymbolBuilder& b) { pill(b, 100, 40, Palette::GRASS, Palette::GRASS_DEEP, "Yes", 18); })
        .at(60, y);
}

void definePopups(ArtLibrary& lib) {
    lib.define("popupScreenMC", [](SymbolBuilder& s) {
        shade(s);
        s.clip("inside", [](SymbolBuilder& c) {
            panel(c, 264, 196);
            c.text("message_txt").box(-118, -82, 236, 100).size(16).bold().color(Palette::INK).center().multiline()
                .text("");
            // The faces end at y = 78 and the lips at 82, inside the panel's edge at 98. In the
            // two 310-high popups 114 leaves about the same margin, so a change of panel height
            // needs a new y.
            answerButtons(c, 58);
        }).at(160, 240);
    });
    lib.define("popupScreenTallMC", [](SymbolBuilder& s) {
        shade(s);
        s.clip("inside", [](SymbolBuilder& c) {
            panel(c, 276, 310);
            c.text("message_txt").box(-124, -138, 248, 214).size(16).bold().color(Palette::INK).center().multiline()
                .text("");
            answerButtons(c, 114);
        }).at(160, 240);
    });
    lib.define("popupScreenAdsMC", [](SymbolBuilder& s) {
        shade(s);
        s.clip("inside", [](SymbolBuilder& c) {
            panel(c, 276, 310);
            c.shape("badge").fill(Palette::SUN).outline().circle(0, -126, 22);
            c.text("badge_txt").box(-20, -140, 40, 30).size(20).bold().color(Palette::INK).center().text("!");
            c.text("heading_txt").box(-124, -98, 248, 30).size(20).bold().color(Palette::INK).center()
                .text("About Ads");
            c.text("body_txt").box(-124, -64, 248, 150).size(14).color(Palette::INK_SOFT).center().multiline()
                .text("Mirthwick stays free by showing ads.\r\rMay our ad partners use information from this "
                      "device to show you ads that suit you better? You can change your answer in Settings.");
            answerButtons(c, 114);
        }).at(160, 240);
    });
    lib.define("saveWarningMC", [](SymbolBuilder& s) {
        s.clip("inside", [](SymbolBuilder& c) {
            // The darker band starts at 58, two units inside the strip, so no seam can show
            // between them.
            c.shape("strip").fill(Palette::SUN).noOutline().rect(-120, 0, 560, 60)
                .fill(Palette::SUN_DEEP).rect(-120, 58, 560, 6);
            // The ink is a separate line along the bottom only; outlining the strip itself would
            // ink its top and sides too.
            c.shape("edge").noFill().outline().polyline({{-120, 64}, {440, 64}});
            c.shape("icon").fill(Palette::CORAL).outline().circle(32, 31, 17);
            c.text("icon_txt").box(16, 16, 32, 30).size(20).bold().color(Palette::WHITE).center().text("!");
            c.text("warning_txt").box(58, 8, 252, 46).size(14).bold().color(Palette::INK).left().multiline()
                .text("Don't forget to save!\rTap here to hide this note.");
        });
    });
}

// The button is drawn at cx beside the clip's origin, so the clip can sit right on a screen edge:
// 28 from x = 0 and -28 from x = 320 both leave 8 units outside the face. The sign d mirrors the
// arrow: pointing left with cx = 28, its tip is at x = 19 and its base at 34.
void arrowButton(SymbolBuilder& c, double cx, bool pointsLeft) {
    roundButton(c, cx, 0, 20, Palette::SUN, Palette::SUN_DEEP);
    const double d = pointsLeft ? -1 : 1;
    c.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
        .polygon({{cx - 6 * d, -10}, {cx + 9 * d, 0}, {cx - 6 * d, 10}});
}

void defineHelpWindow(ArtLibrary& lib) {
    lib.define("popupWindowMC", [](SymbolBuilder& s) {
        // 100 by 100 at the origin; the window stretches both.
        s.shape("flatbg").fill(Palette::SKY_DEEP).noOutline().rect(0, 0, 100, 100);
        s.shape("bg").fill(Palette::PAPER).noOutline().rect(0, 0, 100, 100);
        // The box's left edge is fixed at 50, so changing this width also moves the centred title
        // by half the change.
        const double w = ScreensSymbols::HELP_TITLE_WIDTH;
        s.text("title_txt").box(50, 14, w, 34).font(DISPLAY_FONT).size(24).bold().color(Palette::INK).center()
            .text("Help");
        s.clip("left_btn", [](SymbolBuilder& c) { arrowButton(c, 28, true); });
        s.clip("right_btn", [](SymbolBuilder& c) { arrowButton(c, -28, false); }).at(320, 0);
        s.clip("close_btn", [](SymbolBuilder& c) { closeButton(c); }).at(265, 12);
    });
}

}  // namespace

// Each call registers its own symbols and none uses another's, so their order is free. The
// builders handed to the library capture nothing and can run at any later time.
void ScreensSymbols::define(ArtLibrary& lib) {
    defineTitle(lib);
    defineSettings(lib);
    definePopups(lib);
    defineHelpWindow(lib);
}

}  // namespace art::symbols::screens
