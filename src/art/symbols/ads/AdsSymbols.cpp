/*
 * Draws the three built-in game tiles and registers each under a phone name and a tablet name,
 * then passes the library on to the house ads. A drawing function starts with the shared tile
 * background and adds named shapes from back to front, so the order of the calls decides what
 * covers what. The tablet flag only adds an extra picture to the same drawing. Within a shape, a
 * fill or outline setting holds for the figures that follow it until it is changed.
 */
#include "art/symbols/ads/AdsSymbols.h"

#include <cstdint>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/ads/HouseAdSymbols.h"

namespace art::symbols::ads {

namespace {

// The tiles are shown at 0.4672131 of their size, so their strokes are drawn
// thicker to read as the house's outline widths on screen.
constexpr double LINE = Palette::OUTLINE / 0.4672131;
// Dividing by 0.4672131 makes a stroke about 2.14 times thicker, which the scaling on screen then
// cancels. The same factor brings the 122-unit tile down to 57.
constexpr double THIN = Palette::OUTLINE_THIN / 0.4672131;

// The fur colour and the darker shade for the lower edge of the head.
constexpr std::uint32_t KITTEN = 0xFFB45C;
constexpr std::uint32_t KITTEN_DEEP = 0xE98A2E;

// The rounded app-icon tile with its lip and highlight; its face spans
// (3, 3) to (119, 109).
void tile(SymbolBuilder& s, std::uint32_t face, std::uint32_t deep) {
    // The lip has the same size as the face but sits 9 units lower. The face covers y 3 to 109 and
    // the lip 12 to 118, so only a strip along the bottom shows, provided the lip is drawn first.
    s.shape("lip").fill(deep).outline(LINE).roundRect(3, 12, 116, 106, 26);
    s.shape("face").fill(face).outline(LINE).roundRect(3, 3, 116, 106, 26)
        .noOutline().fill(Palette::WHITE, 0.5).roundRect(26, 10, 70, 8, 4);
}

// A four-point sparkle centred on (cx, cy).
std::string sparklePath(double cx, double cy, double r) {
    // Path data is text, so the numbers are written out with six fixed decimals: 22 becomes
    // 22.000000.
    const auto n = [](double v) { return std::to_string(v); };
    // The inner corners lie 0.28 r from the centre on both axes; at 0.5 the outline would be a
    // plain diamond. For the sparkle at (22, 28) with r = 8, k is 2.24, so the path goes from the
    // tip (22, 20) to (24.24, 25.76) and on to the tip (30, 28).
    const double k = r * 0.28;
    return "M" + n(cx) + " " + n(cy - r) + " L" + n(cx + k) + " " + n(cy - k) + " L" + n(cx + r) + " " + n(cy) +
           " L" + n(cx + k) + " " + n(cy + k) + " L" + n(cx) + " " + n(cy + r) + " L" + n(cx - k) + " " +
           n(cy + k) + " L" + n(cx - r) + " " + n(cy) + " L" + n(cx - k) + " " + n(cy - k) + " Z";
}

// Place 1: a jigsaw game. The tablet tile shows the board the piece fits.
void puzzle(SymbolBuilder& s, bool tablet) {
    tile(s, Palette::SKY, Palette::SKY_DEEP);
    if (tablet) {
        // Four pale cells, drawn before the pieces so that these lie on top of the board.
        s.shape("board").fill(Palette::WHITE, 0.35).noOutline().roundRect(16, 24, 40, 36, 8)
            .roundRect(62, 24, 44, 36, 8).roundRect(16, 64, 40, 38, 8).roundRect(62, 64, 44, 38, 8);
    }
    // The second piece comes before the front one, which overlaps its lower left corner. Its dark
    // strip starts 1.5 units inside the edge, leaving the outline visible.
    s.shape("piece_back").fill(Palette::CORAL).outline(THIN)
        .path("M70 22 L81 22 C80 16 83 13 87 13 C91 13 94 16 93 22 L104 22 L104 46 L70 46 Z")
        .noOutline().fill(Palette::CORAL_DEEP).rect(71.5, 40, 31, 4.5);
    // The body spans (30, 44) to (84, 94). The curves push out at the top and right to make knobs
    // and cut in at the bottom and left to make the matching notches.
    s.shape("piece").fill(Palette::SUN).outline(LINE)
        .path("M30 44 L47 44 C45 35 50 29 57 29 C64 29 69 35 67 44 L84 44 L84 59 C93 57 99 61 99 67 "
              "C99 73 93 77 84 75 L84 94 L67 94 C69 87 65 82 57 82 C49 82 45 87 47 94 L30 94 L30 77 "
              "C37 79 42 75 42 69 C42 63 37 59 30 61 Z")
        .noOutline().fill(Palette::SUN_DEEP).path("M32 88 L48 88 L48.5 91.5 L32 91.5 Z M66 88 L82 88 L82 91.5 L65.5 91.5 Z")
        .fill(Palette::WHITE, 0.6).ellipse(52, 38, 6, 3.5);
    s.shape("sparkles").fill(Palette::WHITE).noOutline().path(sparklePath(22, 28, 8)).path(sparklePath(100, 96, 6));
}

// Place 2: a pet game with a kitten. The tablet tile adds a heart.
void pet(SymbolBuilder& s, bool tablet) {
    tile(s, Palette::BUBBLEGUM, Palette::BUBBLEGUM_DEEP);
    // The ears are drawn before the head so that it hides their bases. Left and right mirror about
    // x = 61, the middle of the tile, so paired x values add up to 122, as 28 and 94 do; keep that
    // when moving a point.
    s.shape("ears").fill(KITTEN).outline(LINE).polygon({{28, 60}, {32, 22}, {56, 40}})
        .polygon({{94, 60}, {90, 22}, {66, 40}})
        .noOutline().fill(Palette::BUBBLEGUM).polygon({{35, 50}, {37, 32}, {49, 41}})
        .polygon({{87, 50}, {85, 32}, {73, 41}});
    // The shade is a crescent between two curves that share their ends at y = 78. At x = 61 it
    // runs from about 88.5 down to 96, the bottom of the head.
    s.shape("head").fill(KITTEN).outline(LINE).ellipse(61, 66, 36, 30)
        .noOutline().fill(KITTEN_DEEP).path("M33 78 C40 92 82 92 89 78 C86 90 74 96 61 96 C48 96 36 90 33 78 Z")
        .fill(Palette::WHITE, 0.55).ellipse(46, 48, 8, 4);
    s.shape("cheeks").fill(Palette::CORAL, 0.45).noOutline().ellipse(39, 76, 7, 4.5).ellipse(83, 76, 7, 4.5);
    // The eyes mirror each other, but both shines are shifted 2 units to the right, as light from
    // one side would fall.
    s.shape("eyes").fill(Palette::INK).noOutline().ellipse(48, 65, 5.5, 7.5).ellipse(74, 65, 5.5, 7.5)
        .fill(Palette::WHITE).circle(50, 62, 2.2).circle(76, 62, 2.2);
    s.shape("nose").fill(Palette::CORAL_DEEP).outline(THIN * 0.6).polygon({{56.5, 73}, {65.5, 73}, {61, 78}});
    // Both halves start at (61, 78), the lowest point of the nose, so the nose and the mouth must
    // move together.
    s.shape("mouth").noFill().outline(THIN * 0.7)
        .path("M61 78 C60 83 55 84 52 81 M61 78 C62 83 67 84 70 81");
    s.shape("whiskers").noFill().outline(THIN * 0.6)
        .polyline({{12, 70}, {30, 73}}).polyline({{13, 81}, {30, 78}})
        .polyline({{110, 70}, {92, 73}}).polyline({{109, 81}, {92, 78}});
    if (tablet) {
        s.shape("heart").fill(Palette::CORAL).outline(THIN)
            .path("M99 34 C89 28 87 18 93 16 C96 15 98 17 99 19 C100 17 102 15 105 16 C111 18 109 28 99 34 Z");
    }
}

// Place 3: a racing game with a little car on its track. The tablet tile
// adds the finish flag.
void race(SymbolBuilder& s, bool tablet) {
    tile(s, Palette::GRASS, Palette::GRASS_DEEP);
    s.shape("road").fill(Palette::INK_SOFT).noOutline().roundRect(13, 84, 96, 18, 9)
        .fill(Palette::WHITE, 0.85).roundRect(24, 91.5, 14, 3.5, 1.75).roundRect(54, 91.5, 14, 3.5, 1.75)
        .roundRect(84, 91.5, 14, 3.5, 1.75);
    // The flag goes in before the car, whose body then covers the foot of the pole. Six dark
    // squares of 5 units, staggered by row, make a 4 by 3 chequer on the 20 by 15 cloth.
    if (tablet) {
        s.shape("flag").noFill().outline(THIN).polyline({{92, 70}, {92, 17}})
            .fill(Palette::WHITE).outline(THIN).rect(92, 17, 20, 15)
            .noOutline().fill(Palette::INK).rect(92, 17, 5, 5).rect(102, 17, 5, 5).rect(97, 22, 5, 5)
            .rect(107, 22, 5, 5).rect(92, 27, 5, 5).rect(102, 27, 5, 5);
    }
    s.shape("speed").noFill().outline(THIN, Palette::WHITE).polyline({{10, 58}, {22, 58}})
        .polyline({{7, 68}, {20, 68}}).polyline({{12, 78}, {22, 78}});
    s.shape("car").fill(Palette::CORAL).outline(LINE).path("M38 62 L47 44 L71 44 L82 62 Z")
        .roundRect(22, 58, 78, 24, 11)
        .noOutline().fill(Palette::SKY).path("M45 60 L51 48 L58 48 L58 60 Z M63 60 L63 48 L69 48 L76 60 Z")
        .fill(Palette::WHITE).roundRect(28, 68, 66, 4.5, 2.25)
        .fill(Palette::CORAL_DEEP).roundRect(26, 76, 70, 3.5, 1.75)
        .fill(Palette::WHITE, 0.6).roundRect(30, 61.5, 10, 3, 1.5);
    // The wheels come after the car because they overlap its lower edge: they reach up to y = 74
    // and the body ends at 82.
    s.shape("wheels").fill(Palette::INK).outline(THIN).circle(41, 84, 10).circle(81, 84, 10)
        .noOutline().fill(Palette::MUTED).circle(41, 84, 4).circle(81, 84, 4);
}

}  // namespace

void AdsSymbols::define(ArtLibrary& lib) {
    using Draw = void (*)(SymbolBuilder&, bool);
    // The order fixes the numbering: puzzle is promo1, pet is promo2 and race is promo3.
    const Draw games[3] = {puzzle, pet, race};
    for (int n = 1; n <= 3; ++n) {
        const Draw draw = games[n - 1];
        // The function pointer is captured by value, so the recipe does not depend on this loop's
        // variables once the loop has moved on.
        lib.define("splash_failsafe_phone_promo" + std::to_string(n), [draw](SymbolBuilder& s) { draw(s, false); });
        lib.define("splash_failsafe_tablet_promo" + std::to_string(n), [draw](SymbolBuilder& s) { draw(s, true); });
    }
    HouseAdSymbols::define(lib);
}

}  // namespace art::symbols::ads
