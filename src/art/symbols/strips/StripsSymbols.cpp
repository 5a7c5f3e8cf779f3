/*
 * Registers the small vector pictures of the strips and grids with an ArtLibrary, pairing each
 * symbol name with a function that draws it through a SymbolBuilder. StripsSymbols::define adds
 * the fixed pictures through one helper per group, while defineTables builds the pack and filter
 * families from the lists its caller passes in. Many pictures share one tile layout: a rounded
 * face from 2 to 55 on both axes, a darker band from y 42 down, and centred text in the band. Pack
 * colours are looked up by key but emblems by position in the list, so the order of the packs
 * matters.
 */
#include "art/symbols/strips/StripsSymbols.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/strips/FilterIcons.h"
#include "runtime/platform/Fonts.h"

namespace art::symbols::strips {

namespace {

// The side of a tile. The faces and label boxes that use it get 57 - 4 = 53 units, running from 2
// to 55. The band paths and several faces spell these numbers out, so changing BOX alone would
// pull the pieces apart.
constexpr double BOX = 57;
constexpr double OUT = Palette::OUTLINE_THIN;

// A strip picture: a rounded face filling the 57 box, with a label band.
void tileFace(SymbolBuilder& s, std::uint32_t face, std::uint32_t deep) {
    s.shape("face").fill(face).noOutline().roundRect(2, 2, BOX - 4, BOX - 4, 8);
    // The band's lower corners curve over the last 8 units, from (55, 47) to (47, 55), to follow
    // the face's corner radius of 8. The same path is written out again in other tiles, so a
    // change here has to be repeated there.
    s.shape("shade").fill(deep).noOutline().path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
}

// The text box spans y 43 to 55, inside the band that starts at 42. The text is centred but not
// fitted here, so a longer caption needs a smaller size from the caller, as "MY TAVIS" does with
// 8.5.
void label(SymbolBuilder& s, const std::string& text, std::uint32_t color = Palette::WHITE, double size = 9) {
    s.text("label_txt").box(2, 43, BOX - 4, 12).size(size).bold().color(color).center().text(text);
}

// --- category buttons ---------------------------------------------------

void defineCategoryButtons(ArtLibrary& lib) {
    lib.define("button_characters_mine", [](SymbolBuilder& s) {
        tileFace(s, Palette::SUN, Palette::SUN_DEEP);
        // Two Tavi heads side by side, the front one larger.
        s.shape("back_head").fill(Palette::PAPER_SHADE).outline(OUT).circle(38, 21, 9);
        // The hair comes after its head, so that it covers the top of the circle. The whole back
        // figure is drawn before the front one, which overlaps it.
        s.shape("back_hair").fill(Palette::GRAPE_DEEP).outline(OUT).path("M29 20 Q29 11 38 11 Q47 11 47 20 Q42 15 29 20 Z");
        s.shape("front_body").fill(Palette::SKY).outline(OUT).path("M10 42 Q10 31 23 31 Q36 31 36 42 Z");
        s.shape("front_head").fill(Palette::PAPER).outline(OUT).circle(23, 22, 11);
        s.shape("front_hair").fill(Palette::CORAL_DEEP).outline(OUT).path("M12 21 Q12 10 23 10 Q34 10 34 20 Q26 14 12 21 Z");
        // One shape holds both pairs of eyes. The front pair sits 3.5 either side of that head's
        // centre at x 23, and the smaller back pair 2.5 either side of x 38.
        s.shape("eyes").fill(Palette::INK).noOutline().circle(19.5, 23, 1.6).circle(26.5, 23, 1.6).circle(35.5, 21, 1.2)
            .circle(40.5, 21, 1.2);
        s.shape("smile").noFill().outline(1.4).path("M20 27 Q23 30 26 27");
        label(s, "MY TAVIS", Palette::WHITE, 8.5);
    });
    // The scenery has to go between the face and the band, so this tile draws both itself instead
    // of calling tileFace, which draws them together. The hill reaches y 44, and the band starting
    // at 42 covers its lower edge.
    lib.define("button_bg_outside", [](SymbolBuilder& s) {
        s.shape("sky").fill(Palette::SKY).noOutline().roundRect(2, 2, 53, 53, 8);
        s.shape("sun").fill(Palette::SUN).outline(OUT).circle(42, 14, 6);
        s.shape("cloud").fill(Palette::WHITE).noOutline().circle(13, 14, 4).circle(18, 12, 5).circle(23, 14, 4);
        s.shape("hill").fill(Palette::GRASS).outline(OUT).path("M2 40 Q20 24 36 34 Q46 28 55 32 L55 44 L2 44 Z");
        // Changing the fill midway lets one shape hold the brown trunk and the green crown, each
        // piece taking the fill set before it.
        s.shape("tree").fill(Palette::SUN_DEEP).noOutline().rect(15, 27, 3, 10).fill(Palette::GRASS_DEEP).circle(16.5, 25, 5.5);
        s.shape("band").fill(Palette::SKY_DEEP).noOutline().path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
        label(s, "OUTSIDE");
    });
    lib.define("button_bg_inside", [](SymbolBuilder& s) {
        s.shape("wall").fill(Palette::BUBBLEGUM).noOutline().roundRect(2, 2, 53, 53, 8);
        // The stripes repeat every 12 units and are 4 wide. They run from y 2 for 40 units and so
        // end where the band begins.
        s.shape("stripes").fill(Palette::WHITE, 0.25).noOutline().rect(8, 2, 4, 40).rect(20, 2, 4, 40).rect(32, 2, 4, 40)
            .rect(44, 2, 4, 40);
        s.shape("window").fill(Palette::SKY).outline(OUT).rect(30, 8, 18, 16);
        // The bars cross at the middle of the window: 30 + 18 / 2 = 39 across and 8 + 16 / 2 = 16
        // down.
        s.shape("mullions").noFill().outline(1.5).polyline({{39, 8}, {39, 24}}).polyline({{30, 16}, {48, 16}});
        s.shape("floor").fill(Palette::SUN_DEEP).noOutline().rect(2, 36, 53, 8);
        // The second rectangle is the seat, two units wider on each side than the back and
        // overlapping it. Its bottom at y 38 lies below the floor's top edge at 36, so the sofa
        // stands on the floor.
        s.shape("sofa").fill(Palette::GRAPE).outline(OUT).roundRect(7, 25, 22, 9, 3).roundRect(5, 30, 26, 8, 3);
        s.shape("band").fill(Palette::BUBBLEGUM_DEEP).noOutline()
            .path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
        label(s, "INSIDE");
    });
    lib.define("button_bg_patterns", [](SymbolBuilder& s) {
        s.shape("base").fill(Palette::TEAL).noOutline().roundRect(2, 2, 53, 53, 8);
        // The shape is kept in a variable so that the loop can add every square to it under the
        // one translucent fill.
        auto checks = s.shape("checks").fill(Palette::WHITE, 0.3).noOutline();
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 6; ++col) {
                // An even sum picks alternate squares: row 0 fills x 2, 20 and 38, row 1 fills 11,
                // 29 and 47. Five rows of 8 from y 2 end at 42, the top of the band.
                if ((row + col) % 2 == 0) checks.rect(2 + col * 9, 2 + row * 8, 9, 8);
            }
        }
        s.shape("dots").fill(Palette::SUN).outline(1.2).circle(15, 14, 3).circle(33, 30, 3).circle(44, 12, 3);
        s.shape("star").fill(Palette::CORAL).outline(1.2).path("M22 24 L24 28 L28 28.5 L25 31 L26 35 L22 33 L18 35 L19 31 L16 28.5 L20 28 Z");
        s.shape("band").fill(Palette::TEAL_DEEP).noOutline().path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
        label(s, "PATTERNS");
    });
}

// --- font samples ---------------------------------------------------------

void fontThumb(ArtLibrary& lib, const char* name, const char* family, const char* title, bool bold) {
    // The lambda copies the pointers, not the characters, so the family and title must live as
    // long as it may run. The callers pass string literals, which last for the whole program.
    lib.define(name, [family, title, bold](SymbolBuilder& s) {
        // The script family's face is drawn larger than asked (as bubbles
        // set it smaller), so its samples ask for less to come out alike.
        const double k = std::string(family) == runtime::platform::Fonts::SCRIPT_FAMILY
                             ? 1 / runtime::platform::Fonts::SCRIPT_SCALE
                             : 1;
        s.shape("paper").fill(Palette::PAPER).noOutline().roundRect(2, 2, BOX - 4, BOX - 4, 8);
        // Multiplying by k cancels the script family's enlargement. With a scale of 1.25, for
        // example, this would ask for 20.8 and the letters would come out at 26, like the other
        // families.
        auto sample = s.text("sample_txt").box(2, 6, BOX - 4, 34).font(family).size(26 * k).color(Palette::INK).center();
        // Bold applies to the "Aa" sample alone; the title in the band keeps the plain weight
        // whatever the flag says.
        if (bold) sample.bold();
        sample.text("Aa");
        s.shape("band").fill(Palette::INK_SOFT).noOutline().path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
        s.text("label_txt").box(2, 43.5, BOX - 4, 11).font(family).size(8 * k).color(Palette::WHITE).center().text(title);
    });
}

void defineFontThumbs(ArtLibrary& lib) {
    // The family string goes to the text and is also compared, character for character, with
    // Fonts::SCRIPT_FAMILY. A different spelling of the script family would miss the size
    // correction.
    fontThumb(lib, "thumb_bramblyn", "Bramblyn Regular", "Bramblyn", false);
    fontThumb(lib, "thumb_gorgeous", "Hey Gorgeous", "Gorgeous", false);
    fontThumb(lib, "thumb_sourcesans", "Source Sans Pro Bold", "Sans Bold", true);
}

// --- outfit save item -----------------------------------------------------

void saveBookmark(SymbolBuilder& s, bool enabled) {
    // Both states share one set of shapes and differ in colour and shine, so they line up exactly
    // when one replaces the other. When disabled, deep and ink are both MUTED, which puts the
    // cross, outlines and caption in the same tone.
    const std::uint32_t face = enabled ? Palette::SUN : Palette::PAPER_SHADE;
    const std::uint32_t deep = enabled ? Palette::SUN_DEEP : Palette::MUTED;
    const std::uint32_t ink = enabled ? Palette::INK : Palette::MUTED;
    // The ribbon runs from x 18 to 39, so its notch at 28.5 is both its own middle and the middle
    // of the 57 box.
    s.shape("ribbon").fill(face).outline(Palette::OUTLINE, ink).path("M18 6 L39 6 L39 42 L28.5 34 L18 42 Z");
    s.shape("shine").fill(Palette::WHITE, enabled ? 0.55 : 0.3).noOutline().rect(21, 9, 3, 20);
    s.shape("plus").fill(Palette::WHITE).outline(OUT, ink).circle(39, 38, 8);
    s.shape("cross").fill(deep).noOutline().rect(35, 37, 8, 2.4).rect(37.8, 34, 2.4, 8);
    s.text("label_txt").box(2, 44, BOX - 4, 12).size(9).bold().color(ink).center().text("SAVE");
}

// --- grid pieces -----------------------------------------------------------

void defineGridPieces(ArtLibrary& lib) {
    lib.define("filter_thumb_title", [](SymbolBuilder& s) {
        // The lower band of a 66 filter tile; frame 2 marks the current filter.
        s.frames(2).stopOnEveryFrame();
        // Both frames use this one outline, so selecting a filter changes the band's colour
        // without moving its edge.
        const char* band = "M2 48 L64 48 L64 56 Q64 64 56 64 L10 64 Q2 64 2 56 Z";
        s.shape("band").fill(Palette::SUN_DEEP).noOutline().path(band).only(1);
        s.shape("band_selected").fill(Palette::CORAL_DEEP).noOutline().path(band).only(2);
        // The name has no frame limit, unlike the two bands, so it shows on both frames. It starts
        // empty, and this drawing fixes just its place and style.
        s.text("name_txt").box(3, 49.5, 60, 13).size(9).bold().color(Palette::WHITE).center().text("");
    });
    lib.define("customer_thumb_title", [](SymbolBuilder& s) {
        // The name strip across the top of an 89 figure picture.
        s.shape("band").fill(Palette::INK, 0.65).noOutline().path("M0 10 Q0 0 10 0 L79 0 Q89 0 89 10 L89 17 L0 17 Z");
        // The box runs from y 1.5 to 16.5, inside the strip's height of 17. The text starts empty
        // here too.
        s.text("name_txt").box(3, 1.5, 83, 15).size(11).bold().color(Palette::WHITE).center().text("");
    });
    lib.define("scene_new", [](SymbolBuilder& s) {
        // The new-scene tile: a blank page with a green plus.
        s.shape("page").fill(Palette::PAPER).outline(Palette::OUTLINE, Palette::INK, 0.25)
            .roundRect(10, 10, 73, 73, 10);
        s.shape("corner").fill(Palette::PAPER_SHADE).noOutline().path("M63 10 L83 30 L63 30 Z");
        s.shape("plus").fill(Palette::GRASS).outline().circle(46.5, 40, 17);
        // Both bars are centred on the green circle at (46.5, 40): the level one spans x 36 to 57
        // and y 37 to 43, the upright one x 43.5 to 49.5 and y 29.5 to 50.5.
        s.shape("cross").fill(Palette::WHITE).noOutline().roundRect(36, 37, 21, 6, 3).roundRect(43.5, 29.5, 6, 21, 3);
        s.text("label_txt").box(10, 62, 73, 16).size(12).bold().color(Palette::GRASS_DEEP).center().text("NEW SCENE");
    });
    lib.define("icon_save_bookmark", [](SymbolBuilder& s) { saveBookmark(s, true); });
    lib.define("icon_save_bookmark_disabled", [](SymbolBuilder& s) { saveBookmark(s, false); });
}

// --- pack pictures -------------------------------------------------------------

struct PackLook {
    // Fills the whole tile behind the emblem.
    std::uint32_t face;
    // Fills the band behind the title.
    std::uint32_t deep;
};

// The pack's own colour, the same as its badge's.
PackLook lookOf(const std::string& key) {
    // Built once, on the first call, and shared by later ones. Keys must match the pack's key
    // exactly, including case.
    static const std::map<std::string, PackLook> looks = {
        {"haddrum", {Palette::SUN_DEEP, Palette::CORAL_DEEP}},   {"wombrel", {Palette::GRASS_DEEP, Palette::TEAL_DEEP}},
        {"tolvane", {Palette::SKY_DEEP, Palette::GRAPE_DEEP}},   {"quistor", {Palette::GRAPE_DEEP, Palette::INK}},
        {"marloft", {Palette::CORAL_DEEP, Palette::GRAPE_DEEP}}, {"ostrevel", {Palette::TEAL_DEEP, Palette::SKY_DEEP}},
        {"drubbin", {Palette::BUBBLEGUM_DEEP, Palette::GRAPE_DEEP}}, {"skellan", {Palette::INK_SOFT, Palette::INK}},
        {"yarrowin", {Palette::GRASS, Palette::GRASS_DEEP}},     {"belmorr", {Palette::GRAPE, Palette::GRAPE_DEEP}},
        {"grendle", {Palette::TEAL, Palette::TEAL_DEEP}},        {"lumpkit", {Palette::CORAL, Palette::CORAL_DEEP}},
        {"nestovar", {Palette::SKY, Palette::SKY_DEEP}},         {"kavrel", {Palette::BUBBLEGUM, Palette::BUBBLEGUM_DEEP}},
        {"thimbrook", {Palette::SUN, Palette::SUN_DEEP}},        {"fenwold", {Palette::MUTED, Palette::INK_SOFT}},
        {"rovalind", {Palette::INK, Palette::GRAPE_DEEP}},
    };
    const auto found = looks.find(key);
    // A key without an entry still gets a picture, in the sky pair that "nestovar" also uses, so a
    // new pack works before it has colours of its own.
    return found == looks.end() ? PackLook{Palette::SKY, Palette::SKY_DEEP} : found->second;
}

// One emblem per pack in pack order, white with an ink outline, about 30
// units across, centred at (28.5, 22).
const std::array<const char*, 17> EMBLEMS = {
    "M0 -13 L3.8 -4 L13 -4 L5.6 2 L8.4 11 L0 5.6 L-8.4 11 L-5.6 2 L-13 -4 L-3.8 -4 Z",  // star
    "M0 12 C-16 2 -12 -12 0 -5 C12 -12 16 2 0 12 Z",                                      // heart
    "M-12 10 C-12 -6 2 -12 12 -12 C12 2 6 12 -12 10 Z M-12 10 L4 -4",                      // leaf
    "M4 -13 A13 13 0 1 0 13 4 A10 10 0 1 1 4 -13 Z",                                       // moon
    "M-12 6 Q-15 -2 -7 -3 Q-5 -11 3 -8 Q10 -11 11 -3 Q16 0 12 6 Z",                        // cloud
    "M-13 8 L-13 -8 L-6 0 L0 -11 L6 0 L13 -8 L13 8 Z",                                     // crown
    "M-13 0 Q-4 -10 7 -3 L13 -9 L13 9 L7 3 Q-4 10 -13 0 Z",                                // fish
    "M0 -4 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 M0 -14 Q6 -9 0 -4 Q-6 -9 0 -14 Z M0 6 Q6 1 0 -4 Q-6 1 0 6 Z "
    "M-10 -4 Q-5 -10 0 -4 Q-5 2 -10 -4 Z M10 -4 Q5 -10 0 -4 Q5 2 10 -4 Z",                 // flower
    "M3 -13 L-8 2 L-1 2 L-4 13 L8 -3 L1 -3 Z",                                             // bolt
    "M0 -13 Q10 0 10 5 A10 10 0 0 1 -10 5 Q-10 0 0 -13 Z",                                 // drop
    "M0 -6 A6 6 0 1 1 0 6 A6 6 0 1 1 0 -6 Z M0 -14 L0 -9 M0 9 L0 14 M-14 0 L-9 0 M9 0 L14 0 M-10 -10 L-6.5 -6.5 "
    "M10 10 L6.5 6.5 M-10 10 L-6.5 6.5 M10 -10 L6.5 -6.5",                                 // sun
    "M-14 10 L-5 -6 L0 2 L5 -10 L14 10 Z",                                                 // mountain
    "M-14 2 Q-10 -6 -5 2 T5 2 T14 2 L14 9 L-14 9 Z",                                       // wave
    "M0 -13 L11 -3 L0 13 L-11 -3 Z M-11 -3 L11 -3",                                        // diamond
    "M-3 8 A4 3.5 0 1 1 -3 7.9 M1 8 L1 -12 L11 -9 L11 -4 L1 -7",                            // note
    "M0 3 Q8 3 8 9 Q8 13 0 11 Q-8 13 -8 9 Q-8 3 0 3 Z M-9 -3 a3 3.5 0 1 0 0.1 0 M9 -3 a3 3.5 0 1 0 0.1 0 "
    "M-3.5 -9 a3 3.5 0 1 0 0.1 0 M3.5 -9 a3 3.5 0 1 0 0.1 0",                              // paw
    "M-4 -13 L4 -13 L5 -8 L9 -10 L13 -4 L9 -1 L13 4 L9 10 L5 8 L4 13 L-4 13 L-5 8 L-9 10 L-13 4 L-9 1 L-13 -4 "
    "L-9 -10 L-5 -8 Z M0 -4 A4 4 0 1 0 0.1 -4",                                            // gear
};

// The key decides the colours and the index decides the emblem. Inserting or moving a pack
// therefore changes the emblems of the packs whose position shifts, while their colours stay.
void drawPack(SymbolBuilder& s, const StripsSymbols::Pack& pack, std::size_t index) {
    const PackLook look = lookOf(pack.key);
    s.shape("face").fill(look.face).noOutline().roundRect(2, 2, BOX - 4, BOX - 4, 8);
    // With radius 18 around y 22, this pale disc spans y 4 to 40 and stays clear of the band.
    s.shape("rays").fill(Palette::WHITE, 0.12).noOutline().circle(28.5, 22, 18);
    // The remainder keeps the lookup in range when there are more packs than emblems: index 18
    // gives 18 % 17 = 1, the heart again. The paths are drawn around the origin and moved into
    // place by at(). Even-odd filling leaves inner outlines open, such as the hole of the gear. If
    // an entry is removed, the array's size must drop too, or its last element becomes a null
    // pointer.
    s.shape("emblem").fill(Palette::WHITE).outline(OUT).evenOdd().path(EMBLEMS[index % EMBLEMS.size()]).at(28.5, 22);
    s.shape("band").fill(look.deep).noOutline().path("M2 42 L55 42 L55 47 Q55 55 47 55 L10 55 Q2 55 2 47 Z");
    s.text("label_txt").box(2, 43, BOX - 4, 12).size(9).bold().color(Palette::WHITE).center().text(pack.title);
}

}  // namespace

// Needs no tables, and none of the three groups uses anything another has defined.
void StripsSymbols::define(ArtLibrary& lib) {
    defineCategoryButtons(lib);
    defineFontThumbs(lib);
    defineGridPieces(lib);
}

void StripsSymbols::defineTables(ArtLibrary& lib, const Tables& tables) {
    // The drawing callback receives one row and nothing else, so the pack's position has to travel
    // with it.
    struct PackRow {
        Pack pack;
        std::size_t index;
    };
    std::vector<PackRow> packs;
    for (std::size_t i = 0; i < tables.packs.size(); ++i) packs.push_back({tables.packs[i], i});
    // Pack pictures share the "thumb_" prefix with the font samples, so a pack key must not be one
    // of their endings: "bramblyn" would give "thumb_bramblyn" a second time.
    lib.defineFamily("strip_packs", packs, [](const PackRow& row) { return "thumb_" + row.pack.key; },
                     [](const PackRow& row, SymbolBuilder& s) { drawPack(s, row.pack, row.index); });
    std::vector<std::string> keys;
    // Keys without a drawing are dropped here, so FilterIcons::draw is handed just those that
    // has() accepted. The order is kept and repeated keys are not merged.
    for (const auto& key : tables.filterKeys) {
        if (FilterIcons::has(key)) keys.push_back(key);
    }
    lib.defineFamily("filter_icons", keys, [](const std::string& key) { return "icon_filter_" + key; },
                     [](const std::string& key, SymbolBuilder& s) { FilterIcons::draw(key, s); });
}

}  // namespace art::symbols::strips
