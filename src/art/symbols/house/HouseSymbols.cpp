#include "art/symbols/house/HouseSymbols.h"

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::house {

namespace {

// A stroke drawn as an outlined ribbon: the ink line first, a little wider,
// then the colour on top, so open strokes get the house outline too.
void outlinedStroke(SymbolBuilder::ShapeChild shape, std::string_view path, double width, std::uint32_t color) {
    shape.noFill().outline(width + 2 * Palette::OUTLINE_THIN + 1, Palette::INK).path(path);
    shape.outline(width, color).path(path);
}

// The question-mark glyph, centred on (0, 0), about 24 by 40.
constexpr const char* QUESTION_CURVE = "M-8 -9 C-8 -16 -3 -20 2 -20 C8 -20 12 -15.5 12 -10 C12 -4 7 -2 4 1 C1.5 3.5 1 5 1 9";

void defineQuestionTile(ArtLibrary& library) {
    // Shown where a picture failed to load; it is fitted into the picture's
    // box like the picture would have been, so it is drawn from (0, 0).
    library.define("tile_questionmark", [](SymbolBuilder& s) {
        s.shape("lip").fill(Palette::PAPER_SHADE).outline().roundRect(2, 4, 60, 60, 14);
        s.shape("bg").fill(Palette::PAPER).outline().roundRect(2, 2, 60, 58, 14);
        s.shape("disc").fill(Palette::SKY).outline().circle(32, 31, 21);
        s.shape("shine").fill(Palette::WHITE, 0.55).noOutline().ellipse(22, 22, 6, 3.5);
        auto glyph = s.shape("glyph").at(31.5, 31).scale(0.72);
        outlinedStroke(glyph, QUESTION_CURVE, 6, Palette::WHITE);
        glyph.fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).circle(1, 16.5, 4);
    }, HouseSymbols::FAMILY);
}

void defineNoneThumb(ArtLibrary& library) {
    // The "nothing chosen" thumbnail at the head of optional lists: a "none"
    // sign centred on (0, 0), 48 across, so it sits in a 52-unit thumb box.
    library.define("clothesthumb_none", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::WHITE).noOutline().circle(0, 0, 20);
        // Both ink outlines go below both colour strokes, so ring and bar
        // read as one sign.
        constexpr const char* BAR = "M-13.4 13.4 L13.4 -13.4";
        constexpr double WIDTH = 6, INK_WIDTH = WIDTH + 2 * Palette::OUTLINE_THIN + 1;
        auto sign = s.shape("sign").noFill();
        sign.outline(INK_WIDTH, Palette::INK).circle(0, 0, 19).path(BAR);
        sign.outline(WIDTH, Palette::CORAL).circle(0, 0, 19).path(BAR);
    }, HouseSymbols::FAMILY);
}

void defineButton(ArtLibrary& library) {
    // The reference pill button: a face with its lip, a highlight and a label
    // field "label_txt" that screens fill in. Centred on (0, 0), 120 by 44.
    library.define("house_button", [](SymbolBuilder& s) {
        s.shape("lip").fill(Palette::GRASS_DEEP).outline().roundRect(-60, -18, 120, 44, 22);
        s.shape("bg").fill(Palette::GRASS).outline().roundRect(-60, -22, 120, 42, 21);
        s.shape("shine").fill(Palette::WHITE, 0.45).noOutline().roundRect(-46, -16, 60, 8, 4);
        s.text("label_txt").box(-56, -14, 112, 28).size(18).bold().color(Palette::WHITE).center().text("Play");
    }, HouseSymbols::FAMILY);
}

void defineToggle(ArtLibrary& library) {
    // The reference on/off switch: frame 1 "off", frame 2 "on"; it stops on
    // whichever frame it is sent to. Centred on (0, 0), 64 by 36.
    library.define("house_toggle", [](SymbolBuilder& s) {
        s.frames(2).label("off", 1).label("on", 2).stopOnEveryFrame();
        s.shape("track_off").fill(Palette::PAPER_SHADE).outline().roundRect(-32, -16, 64, 32, 16).only(1);
        s.shape("track_on").fill(Palette::GRASS).outline().roundRect(-32, -16, 64, 32, 16).only(2);
        auto knob = s.shape("knob");
        knob.fill(Palette::WHITE).outline().circle(0, 0, 12);
        knob.at(-14, 0).on(2).at(14, 0);
        // The knob's mark: a cross when off, a tick when on.
        auto cross = s.shape("mark_off").noFill().outline(Palette::OUTLINE, Palette::MUTED);
        cross.path("M-4.5 -4.5 L4.5 4.5 M4.5 -4.5 L-4.5 4.5").at(-14, 0).only(1);
        auto tick = s.shape("mark_on").noFill().outline(Palette::OUTLINE, Palette::GRASS_DEEP);
        tick.path("M-5 0.5 L-1.5 4 L5.5 -4").at(14, 0).only(2);
    }, HouseSymbols::FAMILY);
}

void defineBar(ArtLibrary& library) {
    // The reference title bar: full-bleed sideways (x -60 to 380), 48 high
    // from y 0, holding the field "title_txt" over the 320-unit frame.
    library.define("house_bar", [](SymbolBuilder& s) {
        s.shape("lip").fill(Palette::SKY_DEEP).noOutline().rect(-60, 0, 440, 48);
        s.shape("bg").fill(Palette::SKY).noOutline().rect(-60, 0, 440, 43);
        s.shape("edge").noFill().outline().polyline({{-60, 48}, {380, 48}});
        s.shape("shine").fill(Palette::WHITE, 0.35).noOutline().rect(-60, 0, 440, 6);
        s.text("title_txt").box(40, 9, 240, 28).size(20).bold().color(Palette::WHITE).center().text("My Tavis");
    }, HouseSymbols::FAMILY);
}

}  // namespace

void HouseSymbols::define(ArtLibrary& library) {
    defineQuestionTile(library);
    defineNoneThumb(library);
    defineButton(library);
    defineToggle(library);
    defineBar(library);
}

}  // namespace art::symbols::house
