#include "art/symbols/textentry/TextEntrySymbols.h"

#include <cstdint>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::textentry {

namespace {

const std::string DISPLAY_FONT = "Bramblyn Regular";

// A pill button centred on the origin with its lip, highlight and label.
void pill(SymbolBuilder& c, double w, double h, std::uint32_t face, std::uint32_t deep, const std::string& label,
          double size) {
    const double r = h / 2;
    c.shape("lip").fill(deep).outline().roundRect(-w / 2, -h / 2 + 4, w, h, r);
    c.shape("face").fill(face).outline().roundRect(-w / 2, -h / 2, w, h, r)
        .noOutline().fill(Palette::WHITE, 0.4).roundRect(-w / 2 + r * 0.7, -h / 2 + 3.5, w - r * 1.4, h * 0.13, h * 0.065);
    c.text("label_txt").box(-w / 2, -size * 0.78, w, size * 1.6).size(size).bold().color(Palette::WHITE).center()
        .text(label);
}

// A small pencil, the sign that a box can be tapped to type into it.
void pencil(SymbolBuilder& c, double x, double y) {
    c.shape("pencil").fill(Palette::SUN).outline(Palette::OUTLINE_THIN)
        .polygon({{x - 9, y + 5}, {x + 5, y - 9}, {x + 9, y - 5}, {x - 5, y + 9}})
        .fill(Palette::CORAL).polygon({{x + 5, y - 9}, {x + 7, y - 11}, {x + 11, y - 7}, {x + 9, y - 5}})
        .fill(Palette::PAPER).polygon({{x - 9, y + 5}, {x - 5, y + 9}, {x - 11, y + 11}});
}

struct Screen {
    std::string title;
    std::uint32_t accent;
    double fieldHeight;  // the field's place; its top-left corner is (32, 92)
};

// An input screen: a dimmed full-bleed backdrop (it reaches well past every
// visible edge, so every press outside the field lands on it), a panel near
// the top where the keyboard leaves room, the field's place and the button.
void inputScreen(SymbolBuilder& s, const Screen& screen) {
    s.shape("backdrop").fill(Palette::INK, 0.6).noOutline().rect(-120, -260, 560, 1000);
    const double panelH = screen.fieldHeight + 142;
    s.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(16, 30, 288, panelH, 20);
    s.shape("panel").fill(Palette::PAPER).outline().roundRect(16, 24, 288, panelH, 20);
    s.shape("header").fill(screen.accent).outline().path("M16 74 L16 44 Q16 24 36 24 L284 24 Q304 24 304 44 L304 74 Z");
    s.text("title_txt").box(24, 34, 272, 34).font(DISPLAY_FONT).size(22).bold().color(Palette::WHITE).center()
        .text(screen.title);
    s.shape("well").fill(Palette::WHITE).outline().roundRect(26, 86, 268, screen.fieldHeight + 12, 12);
    s.text("name_txt").box(32, 92, 256, screen.fieldHeight).size(18).color(Palette::INK).multiline(screen.fieldHeight > 60)
        .text("");
    s.clip("done_btn", [](SymbolBuilder& c) { pill(c, 120, 42, Palette::GRASS, Palette::GRASS_DEEP, "Done", 18); })
        .at(160, 24 + panelH - 36);
}

// A panel of a menu: paper with its shade, spanning the 320-unit frame and
// fitting the menu's content row (77 units between the two tab rows), so the
// tabs below it stay free.
constexpr double PANEL_HEIGHT = 70;
void menuPanel(SymbolBuilder& s) {
    s.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(6, 4, 308, PANEL_HEIGHT, 16);
    s.shape("panel").fill(Palette::PAPER).outline().roundRect(6, 0, 308, PANEL_HEIGHT, 16);
}

}  // namespace

void TextEntrySymbols::define(ArtLibrary& lib) {
    lib.define("textInputScreenMC", [](SymbolBuilder& s) {
        inputScreen(s, {"Type a name", Palette::SKY, 40});
    });
    lib.define("trovecardInputScreenMC", [](SymbolBuilder& s) {
        inputScreen(s, {"Card text", Palette::GRAPE, 40});
    });
    lib.define("bubbleInputScreenMC", [](SymbolBuilder& s) {
        inputScreen(s, {"Type your text", Palette::TEAL, 140});
    });

    // The texts keep clear of the pencil at the right of their box.
    lib.define("text_panel", [](SymbolBuilder& s) {
        menuPanel(s);
        s.clip("textbox", [](SymbolBuilder& c) {
            c.shape("well").fill(Palette::WHITE).outline().roundRect(0, 0, 288, 56, 14);
            c.text("bubble_txt").box(8, 4, 252, 48).size(16).color(Palette::INK).center().multiline().text("");
            pencil(c, 272, 42);
        }).at(16, 7);
    });
    lib.define("short_text_panel", [](SymbolBuilder& s) {
        menuPanel(s);
        s.clip("textbox", [](SymbolBuilder& c) {
            c.shape("well").fill(Palette::WHITE).outline().roundRect(0, 0, 288, 44, 14);
            c.text("bubble_txt").box(10, 8, 244, 28).size(18).color(Palette::INK).center().text("");
            pencil(c, 272, 22);
        }).at(16, 13);
    });
    lib.define("finish_panel", [](SymbolBuilder& s) {
        menuPanel(s);
        s.clip("textbox", [](SymbolBuilder& c) {
            c.shape("well").fill(Palette::WHITE).outline().roundRect(0, 0, 192, 40, 14);
            c.text("name_txt").box(8, 5, 154, 30).size(18).color(Palette::INK).center().text("");
            pencil(c, 178, 20);
        }).at(14, 15);
        s.clip("save_btn", [](SymbolBuilder& c) { pill(c, 92, 44, Palette::SUN, Palette::SUN_DEEP, "Save", 20); })
            .at(258, 35);
    });
}

}  // namespace art::symbols::textentry
