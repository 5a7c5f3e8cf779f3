#include "art/symbols/sceneeditor/SceneEditorSymbols.h"

#include <cstdint>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::sceneeditor {

namespace {

constexpr double BUTTON_W = 32;
constexpr double BUTTON_H = 56;

// A tall rounded key with a darker lower lip and a soft top-left shine.
void key(SymbolBuilder& s, std::uint32_t face, std::uint32_t lip, double w = BUTTON_W, double h = BUTTON_H,
         const std::string& prefix = "") {
    s.shape(prefix + "lip").fill(lip).outline(Palette::OUTLINE_THIN).roundRect(1, 3, w - 2, h - 4, 9);
    s.shape(prefix + "face").fill(face).outline(Palette::OUTLINE_THIN).roundRect(1, 1, w - 2, h - 6, 9);
    s.shape(prefix + "shine").fill(Palette::WHITE, 0.55).noOutline().roundRect(5, 5, w * 0.35, 4, 2);
}

// A small arrow key (left or right) centred on (cx, cy).
// A tall, narrow key: the previews between the keys take most of the row.
void arrowKey(SymbolBuilder& b, bool right) {
    b.shape("lip").fill(Palette::SKY_DEEP).outline(Palette::OUTLINE_THIN).roundRect(-10, -20, 20, 42, 8);
    b.shape("face").fill(Palette::SKY).outline(Palette::OUTLINE_THIN).roundRect(-10, -22, 20, 40, 8);
    const double d = right ? 1 : -1;
    b.shape("arrow").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).polygon(
        {{-4 * d, -9}, {5 * d, -2}, {-4 * d, 5}});
}

void defineButtons(ArtLibrary& lib) {
    lib.define("button_flip", [](SymbolBuilder& s) {
        key(s, Palette::GRAPE, Palette::GRAPE_DEEP);
        // A figure's outline and its mirror image either side of a dashed axis.
        s.shape("axis").noFill().outline(1.5, Palette::WHITE).polyline({{16, 10}, {16, 14}})
            .polyline({{16, 19}, {16, 23}}).polyline({{16, 28}, {16, 32}}).polyline({{16, 37}, {16, 41}});
        s.shape("left").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .path("M13 12 L13 40 L4 40 Z");
        s.shape("right").fill(Palette::WHITE, 0.45).outline(Palette::OUTLINE_THIN)
            .path("M19 12 L19 40 L28 40 Z");
    });
    lib.define("button_sit", [](SymbolBuilder& s) {
        s.frames(2).stopOnEveryFrame();
        key(s, Palette::TEAL, Palette::TEAL_DEEP);
        // Frame 1: a figure standing; frame 2: the same figure on a chair.
        s.shape("standing").only(1).fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .circle(16, 12, 4.5).roundRect(12, 18, 8, 13, 3).roundRect(12.5, 30, 3, 12, 1.5).roundRect(16.5, 30, 3, 12, 1.5);
        s.shape("chair").only(2).fill(Palette::SUN).outline(Palette::OUTLINE_THIN)
            .rect(6, 31, 20, 4).rect(6, 14, 4, 21).rect(7, 35, 3, 8).rect(22, 35, 3, 8);
        s.shape("seated").only(2).fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .circle(16, 11, 4.5).roundRect(11, 17, 8, 13, 3).roundRect(13, 26, 12, 4, 2).roundRect(21.5, 26, 3.5, 15, 1.5);
    });
    lib.define("button_trash", [](SymbolBuilder& s) {
        key(s, Palette::CORAL, Palette::CORAL_DEEP);
        s.shape("lid").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .roundRect(7, 13, 18, 4, 1.5).roundRect(13, 10, 6, 3, 1);
        s.shape("can").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).path("M9 18 L23 18 L21 41 L11 41 Z");
        s.shape("ribs").noFill().outline(1.5, Palette::CORAL_DEEP).polyline({{13.5, 22}, {14, 37}})
            .polyline({{18.5, 22}, {18, 37}});
    });
}

void definePanels(ArtLibrary& lib) {
    lib.define("move_bg_panel", [](SymbolBuilder& s) {
        // A hint on the left; the lock on the right. Frame 1 of the lock:
        // people follow the background; frame 2: they stay put.
        s.shape("card").fill(Palette::PAPER).outline(Palette::OUTLINE_THIN).roundRect(8, 8, 304, 61, 12);
        s.shape("hand").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
            .path("M30 54 L24 36 Q22 30 27 30 Q30 30 31 35 L32 38 L32 22 Q32 18 35.5 18 Q39 18 39 22 L39 34 "
                  "L45 34 Q50 34 50 40 L50 54 Z");
        s.shape("arrows").fill(Palette::SKY_DEEP).noOutline().polygon({{14, 30}, {20, 25}, {20, 35}})
            .polygon({{62, 30}, {56, 25}, {56, 35}});
        s.text("hint").box(66, 16, 150, 46).font("Bramblyn Regular").size(12).color(Palette::INK_SOFT).left()
            .multiline().text("Drag the scene to move the background. Pinch to zoom.");
        s.clip("lock_btn", [](SymbolBuilder& b) {
            b.frames(2).stopOnEveryFrame();
            // As far from the card's rim on every side as the hint is.
            b.shape("lip").fill(Palette::SUN_DEEP).outline(Palette::OUTLINE_THIN).roundRect(0, 3, 80, 44, 10);
            b.shape("face").fill(Palette::SUN).outline(Palette::OUTLINE_THIN).roundRect(0, 0, 80, 44, 10);
            b.shape("shackle_closed").only(1).noFill().outline(3.5, Palette::INK)
                .path("M11 22 L11 16 Q11 9 18 9 Q25 9 25 16 L25 22");
            b.shape("shackle_open").only(2).noFill().outline(3.5, Palette::INK)
                .path("M11 22 L11 14 Q11 7 18 7 Q25 7 25 12");
            b.shape("body").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).roundRect(7, 21, 22, 18, 4);
            b.shape("keyhole").fill(Palette::INK).noOutline().circle(18, 28, 2.5).rect(17, 29, 2, 6);
            b.text("label_on").only(1).box(31, 5, 46, 34).font("Bramblyn Regular").size(11).color(Palette::INK)
                .center().multiline().text("People follow");
            b.text("label_off").only(2).box(31, 5, 46, 34).font("Bramblyn Regular").size(11).color(Palette::INK)
                .center().multiline().text("People stay");
        }).at(224, 14);
    });
    lib.define("bubble_addremove_panel", [](SymbolBuilder& s) {
        // Two keys side by side in the 136 units the bubble strip leaves free.
        s.clip("add_btn", [](SymbolBuilder& b) {
            key(b, Palette::GRASS, Palette::GRASS_DEEP, 56, 58);
            b.shape("bubble").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                .path("M10 14 Q10 9 15 9 L41 9 Q46 9 46 14 L46 29 Q46 34 41 34 L24 34 L16 42 L18 34 L15 34 "
                      "Q10 34 10 29 Z");
            b.shape("plus").fill(Palette::GRASS_DEEP).noOutline().rect(26, 14, 4, 15).rect(20.5, 19.5, 15, 4);
        }).at(8, 10);
        s.clip("trash_btn", [](SymbolBuilder& b) {
            key(b, Palette::CORAL, Palette::CORAL_DEEP, 56, 58);
            b.shape("bubble").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN)
                .path("M10 14 Q10 9 15 9 L41 9 Q46 9 46 14 L46 29 Q46 34 41 34 L24 34 L16 42 L18 34 L15 34 "
                      "Q10 34 10 29 Z");
            b.shape("cross").fill(Palette::CORAL_DEEP).noOutline()
                .polygon({{21, 14}, {24, 14}, {35, 27}, {32, 27}}).polygon({{32, 14}, {35, 14}, {24, 27}, {21, 27}});
        }).at(70, 10);
    });
    lib.define("emote_panel", [](SymbolBuilder& s) {
        // Eyes on the left (preview at 68, 42), mouth on the right (220, 32),
        // each between its two arrow keys.
        // The previews' art hangs right and down from their points, so the
        // wells sit around where the eyes and the mouth show.
        s.shape("eyes_well").fill(Palette::PAPER).outline(Palette::OUTLINE_THIN).roundRect(28, 4, 80, 68, 14);
        s.shape("mouth_well").fill(Palette::PAPER).outline(Palette::OUTLINE_THIN).roundRect(208, 4, 74, 68, 14);
        // Each key beside its well, and the outer keys clear of the screen's edges.
        s.clip("eyes_left_btn", [](SymbolBuilder& b) { arrowKey(b, false); }).at(16, 40);
        s.clip("eyes_right_btn", [](SymbolBuilder& b) { arrowKey(b, true); }).at(121, 40);
        s.clip("mouth_left_btn", [](SymbolBuilder& b) { arrowKey(b, false); }).at(195, 40);
        s.clip("mouth_right_btn", [](SymbolBuilder& b) { arrowKey(b, true); }).at(295, 40);
    });
}

}  // namespace

void SceneEditorSymbols::define(ArtLibrary& lib) {
    defineButtons(lib);
    definePanels(lib);
}

}  // namespace art::symbols::sceneeditor
