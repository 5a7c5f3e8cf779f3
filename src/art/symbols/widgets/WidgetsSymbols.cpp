#include "art/symbols/widgets/WidgetsSymbols.h"

#include <array>
#include <cstdint>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/widgets/TabIcons.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace art::symbols::widgets {

namespace {

// The choosers' band colour: highlights of selected tabs use it, so a tab
// flows into the strip under it.
constexpr std::uint32_t BAND = 0xEFEFEF;
// Wide enough for the widest screen (W + 35) with room to march.
constexpr double PATTERN_WIDTH = 420;

void defineMenuBackgrounds(ArtLibrary& lib) {
    // Both backgrounds are 320 wide at the origin and stretched to the
    // visible width, so they hold only full-width bands.
    lib.define("tabs_bg", [](SymbolBuilder& s) {
        s.shape("top").fill(Palette::SUN_DEEP).noOutline().rect(0, 0, 320, 35);
        s.shape("middle").fill(BAND).noOutline().rect(0, 35, 320, 77);
        s.shape("bottom").fill(Palette::CORAL_DEEP).noOutline().rect(0, 112, 320, 33);
        s.shape("edges").noOutline().fill(Palette::INK, 0.18).rect(0, 33, 320, 2).rect(0, 112, 320, 2)
            .fill(Palette::WHITE, 0.35).rect(0, 0, 320, 1.5);
    });
    // The content row is the same 77 units in both styles, so strips and
    // panels fit it, and the lower tab row of two is as tall as a sub row.
    lib.define("tabs_2_bg", [](SymbolBuilder& s) {
        s.shape("top").fill(Palette::SUN_DEEP).noOutline().rect(0, 0, 320, 35);
        s.shape("middle").fill(BAND).noOutline().rect(0, 35, 320, 77);
        s.shape("bottom").fill(Palette::SUN_DEEP).noOutline().rect(0, 112, 320, 33);
        s.shape("edges").noOutline().fill(Palette::INK, 0.18).rect(0, 33, 320, 2).rect(0, 112, 320, 2)
            .fill(Palette::WHITE, 0.35).rect(0, 0, 320, 1.5);
    });
}

// Rows of soft dots every 8 units, offset by half a step on every other row.
void dots(SymbolBuilder& s, int rows) {
    auto d = s.shape("dots").fill(Palette::WHITE, 0.22).noOutline();
    for (int r = 0; r < rows; ++r) {
        const double y = 4 + r * 8;
        for (double x = (r % 2) * 4 + 2; x < PATTERN_WIDTH; x += 8) d.circle(x, y, 1.3);
    }
}

void definePatterns(ArtLibrary& lib) {
    lib.define("tabs_pattern_dots", [](SymbolBuilder& s) { dots(s, 3); });
    lib.define("tabs_pattern_dots_taller", [](SymbolBuilder& s) { dots(s, 4); });
    lib.define("tabs_pattern_stripes_taller", [](SymbolBuilder& s) {
        // Slanted stripes repeating every 15 units across the 33-unit sub row.
        auto stripes = s.shape("stripes").fill(Palette::WHITE, 0.13).noOutline();
        for (double x = 0; x < PATTERN_WIDTH; x += 15) {
            stripes.polygon({{x, 33}, {x + 7, 33}, {x + 19, 0}, {x + 12, 0}});
        }
    });
}

void defineTabParts(ArtLibrary& lib) {
    lib.define("tabs_topspacer", [](SymbolBuilder& s) {
        // A groove between main tabs, centred on x 3.
        s.shape("groove").noOutline().fill(Palette::INK, 0.2).roundRect(2, 7, 1.2, 22, 0.6)
            .fill(Palette::WHITE, 0.4).roundRect(3.2, 7, 1.2, 22, 0.6);
    });
    lib.define("tabs_bottomspacer", [](SymbolBuilder& s) {
        s.shape("groove").noOutline().fill(Palette::INK, 0.22).roundRect(1, 8, 1.2, 18, 0.6)
            .fill(Palette::WHITE, 0.35).roundRect(2.2, 8, 1.2, 18, 0.6);
    });
    lib.define("tabs_top_white", [](SymbolBuilder& s) {
        // 70 by 33, rounded on top: stretched to a tab's width.
        s.shape("face").fill(BAND).noOutline().path("M0 33 L0 8 Q0 0 8 0 L62 0 Q70 0 70 8 L70 33 Z");
    });
    lib.define("tabs_bottom_white", [](SymbolBuilder& s) {
        // 70 by 30, rounded below: the face of a selected sub tab.
        s.shape("face").fill(BAND).noOutline().path("M0 0 L70 0 L70 23 Q70 30 63 30 L7 30 Q0 30 0 23 Z");
    });
    lib.define("tabs_bottom_sides", [](SymbolBuilder& s) {
        // The right end of a selected sub tab: a fillet into the band above
        // and a soft shade down the side (mirrored for the left end).
        // Both stay within 5 units of the placement, which sits 5 in from the
        // tab's edge: a tab at the screen's edge keeps them on the screen.
        s.shape("fillet").fill(BAND).noOutline().path("M2 0 L5 0 Q3 0 3 3 L2 3 Z");
        s.shape("shade").fill(Palette::INK, 0.12).noOutline().path("M2.6 3 L3.4 3 L3.4 24 Q3.4 30 -2 30 L-2 29.2 Q2.6 29.2 2.6 24 Z");
    });
}

void defineStripParts(ArtLibrary& lib) {
    lib.define("box_bg", [](SymbolBuilder& s) {
        s.shape("shadow").fill(Palette::INK, 0.1).noOutline().roundRect(0, 1.5, 57, 57, 9);
        s.shape("face").fill(Palette::WHITE).noOutline().roundRect(0, 0, 57, 57, 9);
        s.shape("rim").noFill().outline(1, Palette::INK, 0.1).roundRect(0.5, 0.5, 56, 56, 8.5);
    });
    lib.define("box_selected", [](SymbolBuilder& s) {
        // Drawn at (-2, -2) over a box: a ring just outside its edge.
        s.shape("ring").noFill().outline(3.5, Palette::SUN_DEEP).roundRect(1.75, 1.75, 57.5, 57.5, 10);
        s.shape("shine").noFill().outline(1, Palette::WHITE, 0.7).roundRect(3.8, 3.8, 53.4, 53.4, 8);
    });
    lib.define("tabs_scroll_cap", [](SymbolBuilder& s) {
        // The right end of a bar 5 thick: x 0 to 5, round at x 5.
        s.shape("cap").fill(Palette::MUTED).noOutline().path("M0 0 L2.5 0 A2.5 2.5 0 0 1 2.5 5 L0 5 Z");
    });
    lib.define("tabs_scroll_bar", [](SymbolBuilder& s) {
        s.shape("bar").fill(Palette::MUTED).noOutline().rect(0, 0, 10, 5);
    });
}

struct Pack {
    const char* key;
    const char* letters;
    std::uint32_t face;
};

// The seventeen pack keys, each with its badge colour and two letters.
constexpr std::array<Pack, 17> PACKS{{
    {"haddrum", "Ha", Palette::SUN_DEEP},     {"wombrel", "Wo", Palette::GRASS_DEEP},
    {"tolvane", "To", Palette::SKY_DEEP},     {"quistor", "Qu", Palette::GRAPE_DEEP},
    {"marloft", "Ma", Palette::CORAL_DEEP},   {"ostrevel", "Os", Palette::TEAL_DEEP},
    {"drubbin", "Dr", Palette::BUBBLEGUM_DEEP}, {"skellan", "Sk", Palette::INK_SOFT},
    {"yarrowin", "Ya", Palette::GRASS},       {"belmorr", "Be", Palette::GRAPE},
    {"grendle", "Gr", Palette::TEAL},         {"lumpkit", "Lu", Palette::CORAL},
    {"nestovar", "Ne", Palette::SKY},         {"kavrel", "Ka", Palette::BUBBLEGUM},
    {"thimbrook", "Th", Palette::SUN},        {"fenwold", "Fe", Palette::MUTED},
    {"rovalind", "Ro", Palette::INK},
}};

void definePackBadge(ArtLibrary& lib) {
    lib.define("thumb_theme", [](SymbolBuilder& s) {
        // A small round badge, one frame per pack key. Placed at (40, 40)
        // in a 57-unit box, it sits tucked into the box's lower right
        // corner, inside the selection ring, so it takes as little of the
        // picture as two legible letters allow.
        s.frames(static_cast<int>(PACKS.size())).stopOnEveryFrame();
        constexpr double C = 9.5, FACE = 5.9;
        s.shape("rim").fill(Palette::WHITE).noOutline().circle(C, C, FACE + 1.3);
        for (std::size_t i = 0; i < PACKS.size(); ++i) {
            const int frame = static_cast<int>(i) + 1;
            s.label(PACKS[i].key, frame);
            s.shape(std::string("face_") + PACKS[i].key).fill(PACKS[i].face).outline(1).circle(C, C, FACE).only(frame);
        }
        // One label whose text each frame sets: a badge is made on every
        // recycle of a thumb, so it stays light.
        s.text("label_txt").box(C - 6, C - 4.3, 12, 9).size(5.8).bold().color(Palette::WHITE).center().text(PACKS[0].letters);
        for (std::size_t i = 0; i < PACKS.size(); ++i) {
            const Pack pack = PACKS[i];
            s.script(static_cast<int>(i) + 1, [pack](runtime::display::Clip& clip) {
                auto* label = dynamic_cast<runtime::display::TextField*>(clip.getChildByName("label_txt").get());
                if (!label) return;
                const bool darkText = pack.face == Palette::SUN || pack.face == Palette::GRASS;
                label->setText(pack.letters);
                label->setTextColor(darkText ? Palette::INK : Palette::WHITE);
            });
        }
    });
}

// Three frames: normal, selected, gray. The selected ring stays within the
// outer edge a tile's picture leaves free.
void tileFrames(SymbolBuilder& s, double size, std::uint32_t face, std::uint32_t ring, double radius) {
    s.frames(3).stopOnEveryFrame();
    s.shape("shadow").fill(Palette::INK, 0.12).noOutline().roundRect(0, 2, size, size, radius);
    s.shape("face").fill(face).noOutline().roundRect(0, 0, size, size, radius).only(1, 2);
    s.shape("gray").fill(Palette::PAPER_SHADE).noOutline().roundRect(0, 0, size, size, radius).only(3);
    s.shape("rim").noFill().outline(1, Palette::INK, 0.12).roundRect(0.5, 0.5, size - 1, size - 1, radius - 0.5)
        .only(1);
    s.shape("ring").noFill().outline(4, ring).roundRect(2, 2, size - 4, size - 4, radius - 2).only(2);
}

void defineGridParts(ArtLibrary& lib) {
    lib.define("scene_thumb", [](SymbolBuilder& s) { tileFrames(s, 93, Palette::WHITE, Palette::SUN_DEEP, 12); });
    lib.define("filter_thumb_small", [](SymbolBuilder& s) { tileFrames(s, 66, Palette::SUN, Palette::CORAL_DEEP, 11); });
    lib.define("chooser_titlebar", [](SymbolBuilder& s) {
        // 35 high; drawn past both ends of the widest screen.
        s.shape("bg").fill(Palette::SKY_DEEP).noOutline().rect(-20, 0, PATTERN_WIDTH, 35);
        // Dots along both edges only, so the title stands on the plain band.
        s.clip("dots", [](SymbolBuilder& d) {
            auto row = d.shape("dots").fill(Palette::WHITE, 0.22).noOutline();
            for (double x = 2; x < PATTERN_WIDTH; x += 8) row.circle(x, 3, 1.1).circle(x + 4, 31.5, 1.1);
        }).at(-8, 0);
        s.shape("lip").noOutline().fill(Palette::INK, 0.2).rect(-20, 33, PATTERN_WIDTH, 2)
            .fill(Palette::WHITE, 0.3).rect(-20, 0, PATTERN_WIDTH, 1.5);
        s.text("name_txt").box(0, 6, 320, 24).size(17).bold().color(Palette::WHITE).center().text("");
    });
}

}  // namespace

void WidgetsSymbols::define(ArtLibrary& lib) {
    defineMenuBackgrounds(lib);
    definePatterns(lib);
    defineTabParts(lib);
    defineStripParts(lib);
    definePackBadge(lib);
    defineGridParts(lib);
    TabIcons::define(lib);
}

}  // namespace art::symbols::widgets
