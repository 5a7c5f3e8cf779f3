#include "art/symbols/shell/ShellSymbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::shell {

namespace {

constexpr std::uint32_t BLACK = 0x000000;

// The widest and tallest area a layout ever uses for placing controls.
constexpr double VISIBLE_LEFT = -20;
constexpr double VISIBLE_TOP = -110;
constexpr double VISIBLE_WIDTH = 360;
constexpr double VISIBLE_HEIGHT = 700;

// Eases a 0..1 progress in and out.
double ease(double t) { return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * std::numbers::pi); }

void defineBorder(ArtLibrary& lib) {
    lib.define("border_overlay", [](SymbolBuilder& s) {
        // Black beyond the area that layouts use, so screens never show
        // undesigned space on unusually wide or tall displays.
        const std::string outer = "M-3000 -3000 H3320 V3480 H-3000 Z ";
        const std::string inner = "M" + std::to_string(int(VISIBLE_LEFT)) + " " + std::to_string(int(VISIBLE_TOP)) +
                                  " h" + std::to_string(int(VISIBLE_WIDTH)) + " v" +
                                  std::to_string(int(VISIBLE_HEIGHT)) + " h" +
                                  std::to_string(-int(VISIBLE_WIDTH)) + " Z";
        s.shape("frame").fill(BLACK).noOutline().evenOdd().path(outer + inner);
        s.shape("navcover").fill(BLACK).noOutline().rect(-3000, 0, 6320, 45).hidden();
    });
}

void defineMessageBar(ArtLibrary& lib) {
    lib.define("editorMessageMC", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::INK, 0.92).noOutline().rect(-60, 0, 440, 26);
        s.shape("edge").fill(Palette::SUN).noOutline().rect(-60, 24, 440, 2);
        s.text("msg_txt").box(6, 4, 308, 18).size(12).bold().color(Palette::WHITE).left().text("");
    });
}

void defineBannerPlaceholder(ArtLibrary& lib) {
    lib.define("ad_placeholder", [](SymbolBuilder& s) {
        // 100 by 50 at the origin; the game module sizes it to the strip.
        s.shape("bg").fill(0x222222).noOutline().rect(0, 0, 100, 50);
        s.clip("logo", [](SymbolBuilder& logo) {
            const double h = ShellSymbols::LOGO_HEIGHT;
            logo.shape("pill").fill(Palette::SUN).outline(Palette::OUTLINE_THIN).roundRect(-58, -h / 2, 116, h, h / 2);
            logo.shape("star").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).polygon(
                {{-44, -9}, {-41, -3}, {-35, -2}, {-40, 2}, {-38, 8}, {-44, 5}, {-50, 8}, {-48, 2}, {-53, -2}, {-47, -3}});
            logo.text("label_txt").box(-32, -9, 86, 18).size(13).bold().color(Palette::INK).center().text("Mirthwick");
        });
    });
}

void defineTransition(ArtLibrary& lib) {
    lib.define("gameTransitionMC", [](SymbolBuilder& s) {
        const int last = ShellSymbols::TRANSITION_FRAMES;
        s.frames(last).stopAt(last);
        // Two panels that meet at the middle of the frame; each reaches far
        // past the visible area so that the closed cover hides everything.
        auto top = s.shape("top");
        top.fill(Palette::SKY).noOutline().rect(-300, -1300, 920, 1540);
        top.fill(Palette::WHITE, 0.18);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 8; ++col) {
                top.circle(-20 + col * 50 + (row % 2) * 25, 215 - row * 44, 7);
            }
        }
        top.fill(Palette::SKY_DEEP).rect(-300, 226, 920, 14);
        auto bottom = s.shape("bottom");
        bottom.fill(Palette::GRASS).noOutline().rect(-300, 240, 920, 1540);
        bottom.fill(Palette::WHITE, 0.18);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 8; ++col) {
                bottom.circle(-20 + col * 50 + (row % 2) * 25, 265 + row * 44, 7);
            }
        }
        bottom.fill(Palette::GRASS_DEEP).rect(-300, 240, 920, 10);
        // A badge on the seam that rides with the lower panel.
        auto badge = s.shape("badge");
        badge.fill(Palette::SUN_DEEP).noOutline().roundRect(82, 222, 156, 44, 22);
        badge.fill(Palette::SUN).outline().roundRect(82, 218, 156, 44, 22);
        auto label = s.text("badge_txt");
        label.box(86, 227, 148, 26).size(19).bold().color(Palette::INK).center().text("Mirthwick");
        // Far enough that an open panel clears the tallest visible area.
        const double travel = 390;
        for (int f = 1; f <= last; ++f) {
            double open = 0;  // 1 = fully open, 0 = closed
            if (f <= 15) {
                open = 1 - ease((f - 1) / 14.0);
            } else if (f >= 17) {
                open = ease((f - 17) / double(last - 17));
            }
            top.on(f).at(0, -travel * open);
            bottom.on(f).at(0, travel * open);
            badge.on(f).at(0, travel * open);
            label.on(f).at(86, 227 + travel * open);
        }
    });
}

void defineSpinner(ArtLibrary& lib) {
    lib.define("loader_spinner", [](SymbolBuilder& s) {
        s.shape("disc").fill(Palette::PAPER, 0.9).outline().circle(0, 0, 28);
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            s.shape().fill(Palette::SKY_DEEP, 0.25 + 0.75 * i / 7.0).noOutline()
                .circle(17 * std::cos(a), 17 * std::sin(a), 3 + i * 0.25);
        }
    });
}

}  // namespace

void ShellSymbols::define(ArtLibrary& lib) {
    defineBorder(lib);
    defineMessageBar(lib);
    defineBannerPlaceholder(lib);
    defineTransition(lib);
    defineSpinner(lib);
}

}  // namespace art::symbols::shell
