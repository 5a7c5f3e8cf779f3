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
    icon(c, kButtonW / 2, 21);
    c.text("label_txt").box(0, 35, kButtonW, 16).size(12).bold().color(Palette::WHITE).center().text(label);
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

    // Sits on the strip row at the menu's right edge, in the 36 units the
    // clothing strip leaves free, as tall as the strip band.
    lib.define("button_filter", [](SymbolBuilder& s) {
        s.frames(2).stopOnEveryFrame();
        s.shape("lip").fill(Palette::SKY_DEEP).outline().roundRect(2, 18, 32, 44, 10);
        s.shape("face").fill(Palette::SKY).outline().roundRect(2, 14, 32, 44, 10).only(1, 1);
        s.shape("lit").fill(Palette::SUN).outline().roundRect(2, 14, 32, 44, 10).only(2, 2);
        s.clip("funnel_art", [](SymbolBuilder& c) { funnel(c, 18, 36); }).only(1, 1);
        s.clip("holder", [](SymbolBuilder&) {}).at(18, 36);
    });
}

}  // namespace art::symbols::menus
