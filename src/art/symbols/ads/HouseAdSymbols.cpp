/*
 * Draws the house ads for a set of invented games, as wide banners and as full-screen
 * interstitials, and registers one symbol per sku. The two sku lists drive the registration; when
 * a recipe runs, the sku is split into a game name and an edition, and the game's row in the table
 * supplies the texts, colours and mascot. The layouts place the mascot in a scaled clip and pass
 * it a line width corrected for that scale. A sku added to either list therefore needs a matching
 * row in the table. Later shapes cover earlier ones throughout, so the order of drawing matters.
 */
#include "art/symbols/ads/HouseAdSymbols.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::ads {

namespace {

// Shades the palette lacks, for fur, wood and pumpkins.
constexpr std::uint32_t BARK = 0xB07A4F;
constexpr std::uint32_t BARK_DEEP = 0x8A5A36;
// The pumpkin's teeth use this same colour as its skin, so they read as gaps in the carved mouth.
constexpr std::uint32_t ORANGE = 0xFF9A3C;
constexpr std::uint32_t ORANGE_DEEP = 0xE0701E;
constexpr std::uint32_t STEEL = 0xC9CED8;
constexpr std::uint32_t STEEL_DEEP = 0x9AA1B0;

// A mascot is drawn in a 100 by 100 box; `lw` is the outline width in the
// box's own units, so it reads the same at any scale.
using Mascot = std::function<void(SymbolBuilder&, double lw)>;

struct Game {
    std::string title;
    std::string tagline;
    std::uint32_t face;  // the game's colour
    // The darker partner of face: it colours the rim below the banner's icon tile and the small
    // bottom line of text on the interstitial panel.
    std::uint32_t deep;
    Mascot mascot;
};

// Turns a computed coordinate into path text with six fixed decimals, so 45.1 becomes 45.100000.
std::string n(double v) { return std::to_string(v); }

// A four-point sparkle centred on (cx, cy).
std::string sparkle(double cx, double cy, double r) {
    // This sets how far the waist between two tips is pinched in. With r = 7 at (14, 20), k is
    // 1.96: the path starts at the tip (14, 13), turns at (15.96, 18.04) and goes out to (21, 20).
    const double k = r * 0.28;
    return "M" + n(cx) + " " + n(cy - r) + " L" + n(cx + k) + " " + n(cy - k) + " L" + n(cx + r) + " " + n(cy) +
           " L" + n(cx + k) + " " + n(cy + k) + " L" + n(cx) + " " + n(cy + r) + " L" + n(cx - k) + " " + n(cy + k) +
           " L" + n(cx - r) + " " + n(cy) + " L" + n(cx - k) + " " + n(cy - k) + " Z";
}

// Two dot eyes with a shine and a smile, centred on x = cx.
void happyFace(SymbolBuilder& s, double cx, double eyeY, double gap, double eye, double lw) {
    // The eyes stand gap to either side of cx and are 1.3 times as tall as wide. Both shines move
    // up and to the right, so they are not mirrored.
    s.shape("eyes").fill(Palette::INK).noOutline().ellipse(cx - gap, eyeY, eye, eye * 1.3)
        .ellipse(cx + gap, eyeY, eye, eye * 1.3)
        .fill(Palette::WHITE).circle(cx - gap + eye * 0.35, eyeY - eye * 0.45, eye * 0.4)
        .circle(cx + gap + eye * 0.35, eyeY - eye * 0.45, eye * 0.4);
    // The smile hangs below the eyes by a multiple of their size. For the dragon (eyeY 46, eye 4,
    // gap 14) it starts at y = 56.4 and runs from x = 40.2 to 59.8. The control point is at 67.6,
    // but a quadratic curve only reaches halfway to it, so the lowest point is 62.
    const double my = eyeY + eye * 2.6;
    s.shape("smile").noFill().outline(lw * 0.7)
        .path("M" + n(cx - gap * 0.7) + " " + n(my) + " Q" + n(cx) + " " + n(my + gap * 0.8) + " " +
              n(cx + gap * 0.7) + " " + n(my));
}

void flower(SymbolBuilder& s, double lw) {
    // The stem starts at y = 62, beneath the blossom, and is drawn first so that the petals cover
    // its upper end.
    s.shape("stem").noFill().outline(lw * 1.6, Palette::GRASS_DEEP).path("M50 62 C48 78 52 88 50 98");
    s.shape("leaf").fill(Palette::GRASS).outline(lw * 0.7).path("M50 84 C60 72 74 74 78 78 C70 88 58 90 50 84 Z");
    s.shape("petals").fill(Palette::WHITE).outline(lw * 0.7);
    for (int i = 0; i < 8; ++i) {
        // Offsets of eight petals on a circle of radius 24, clockwise from the top in steps of 45
        // degrees; 17 is 24 times the cosine of 45 degrees, rounded. Petals with an odd index sit
        // on the diagonals and are pink, the others are white.
        static const double dx[8] = {0, 17, 24, 17, 0, -17, -24, -17};
        static const double dy[8] = {-24, -17, 0, 17, 24, 17, 0, -17};
        s.shape("").fill(i % 2 ? Palette::BUBBLEGUM : Palette::WHITE).outline(lw * 0.7)
            .circle(50 + dx[i], 38 + dy[i], 12);
    }
    // A disc of radius 18 hides the inner parts of the petals, so it has to follow the loop, and
    // the face has to follow the disc.
    s.shape("centre").fill(Palette::SUN).outline(lw).circle(50, 38, 18)
        .noOutline().fill(Palette::WHITE, 0.6).ellipse(43, 29, 5, 3);
    happyFace(s, 50, 35, 7, 2.6, lw);
}

void balloon(SymbolBuilder& s, double lw) {
    // The ropes run from y = 58 to 80. The basket begins at 78 and the envelope reaches down to
    // 72, so drawing both afterwards hides the loose ends.
    s.shape("ropes").noFill().outline(lw * 0.6).polyline({{30, 58}, {40, 80}}).polyline({{70, 58}, {60, 80}});
    s.shape("basket").fill(BARK).outline(lw).roundRect(38, 78, 24, 18, 4)
        .noOutline().fill(BARK_DEEP).rect(40, 90, 20, 4);
    s.shape("envelope").fill(Palette::CORAL).outline(lw)
        .path("M50 4 C76 4 90 22 90 40 C90 56 74 66 66 72 L34 72 C26 66 10 56 10 40 C10 22 24 4 50 4 Z")
        .noOutline().fill(Palette::SUN).path("M50 4 C60 12 64 30 62 72 L38 72 C36 30 40 12 50 4 Z")
        .fill(Palette::WHITE, 0.55).ellipse(30, 22, 7, 4);
    s.shape("cloud").fill(Palette::WHITE).outline(lw * 0.7)
        .path("M68 92 C66 84 76 80 80 86 C84 78 96 82 94 90 C98 92 96 98 90 98 L72 98 C66 98 64 94 68 92 Z");
}

void wombat(SymbolBuilder& s, double lw) {
    // The ears are tucked behind the head, which is drawn next. The paired features mirror about x
    // = 50, so their x values add up to 100, as 24 and 76 do.
    s.shape("ears").fill(BARK).outline(lw).circle(24, 26, 11).circle(76, 26, 11)
        .noOutline().fill(Palette::BUBBLEGUM).circle(24, 26, 5).circle(76, 26, 5);
    s.shape("head").fill(BARK).outline(lw).ellipse(50, 56, 38, 34)
        .noOutline().fill(BARK_DEEP).path("M14 66 C22 88 78 88 86 66 C82 86 68 92 50 92 C32 92 18 86 14 66 Z")
        .fill(Palette::WHITE, 0.5).ellipse(34, 34, 8, 4);
    // The muzzle must precede the nose and smile, which lie on it.
    s.shape("muzzle").fill(Palette::PAPER_SHADE).outline(lw * 0.7).ellipse(50, 68, 20, 14);
    s.shape("nose").fill(Palette::INK).noOutline().ellipse(50, 62, 9, 6);
    s.shape("eyes").fill(Palette::INK).noOutline().circle(36, 48, 4).circle(64, 48, 4)
        .fill(Palette::WHITE).circle(37.5, 46.5, 1.5).circle(65.5, 46.5, 1.5);
    s.shape("smile").noFill().outline(lw * 0.6).path("M44 74 Q50 79 56 74");
}

void fish(SymbolBuilder& s, double lw) {
    s.shape("bubbles").fill(Palette::WHITE, 0.8).outline(lw * 0.5).circle(82, 18, 6).circle(90, 34, 4).circle(74, 6, 3);
    // The tip of the tail at x = 22 is inside the body, whose left edge is at 18, so the body
    // drawn next closes the joint without a gap.
    s.shape("tail").fill(Palette::SUN).outline(lw).path("M22 52 L4 34 L6 70 Z");
    s.shape("body").fill(Palette::TEAL).outline(lw).ellipse(50, 52, 32, 24)
        .noOutline().fill(Palette::TEAL_DEEP).path("M22 60 C34 76 66 78 80 62 C72 78 34 80 22 60 Z")
        .fill(Palette::WHITE, 0.55).ellipse(40, 36, 9, 4);
    s.shape("fin").fill(Palette::SUN).outline(lw * 0.8).path("M40 30 C46 16 58 16 62 30 Z");
    s.shape("stripes").noFill().outline(lw * 0.7, Palette::TEAL_DEEP).path("M44 34 C40 44 40 60 44 70");
    // White, pupil and shine are stacked in that order. The pupil sits 1 unit to the right of the
    // white's centre, towards the mouth.
    s.shape("eye").fill(Palette::WHITE).outline(lw * 0.7).circle(66, 46, 7)
        .noOutline().fill(Palette::INK).circle(67, 46, 4).fill(Palette::WHITE).circle(68.5, 44.5, 1.4);
    s.shape("mouth").noFill().outline(lw * 0.6).path("M74 58 Q79 60 81 56");
}

void questionBubble(SymbolBuilder& s, double lw) {
    s.shape("bubble").fill(Palette::WHITE).outline(lw)
        .path("M16 12 L84 12 C92 12 96 16 96 24 L96 62 C96 70 92 74 84 74 L46 74 L28 92 L32 74 L16 74 "
              "C8 74 4 70 4 62 L4 24 C4 16 8 12 16 12 Z");
    // The hook and the dot belong to one shape, so they share the fill and outline set here.
    s.shape("mark").fill(Palette::GRAPE).outline(lw * 0.8)
        .path("M36 32 C36 20 64 18 64 32 C64 42 54 42 54 52 L46 52 C46 38 56 40 56 32 C56 26 44 26 44 34 Z")
        .circle(50, 62, 5);
    s.shape("spark").fill(Palette::SUN).outline(lw * 0.5).path(sparkle(82, 26, 8));
}

void snail(SymbolBuilder& s, double lw) {
    // The body is a foot along the ground with a neck rising on the right. The shell reaches down
    // to y = 82, past the foot's upper edge at 76, and so has to be drawn later to look carried on
    // the back.
    s.shape("body").fill(Palette::SUN).outline(lw)
        .path("M6 88 C6 78 16 76 24 76 L70 76 C80 76 84 68 84 56 L84 40 C84 32 96 32 96 40 L96 70 C96 84 86 92 74 92 "
              "L12 92 C8 92 6 90 6 88 Z")
        .noOutline().fill(Palette::SUN_DEEP).rect(12, 87, 64, 4);
    // The stalks are open lines without a fill. The fill set after them applies to the two balls
    // on their ends, which keep the same outline.
    s.shape("stalks").noFill().outline(lw * 0.7).polyline({{86, 36}, {82, 20}}).polyline({{94, 36}, {98, 20}})
        .fill(Palette::SUN).circle(82, 18, 4).circle(98, 18, 4);
    s.shape("shell").fill(Palette::GRAPE).outline(lw).circle(44, 52, 30)
        .noOutline().fill(Palette::WHITE, 0.5).ellipse(32, 30, 7, 4);
    s.shape("spiral").noFill().outline(lw * 0.8, Palette::GRAPE_DEEP)
        .path("M44 52 C44 46 52 46 52 52 C52 60 40 60 38 52 C36 42 52 38 58 48 C64 60 54 72 42 72");
    s.shape("eye").fill(Palette::INK).noOutline().circle(90, 50, 3);
    s.shape("smile").noFill().outline(lw * 0.6).path("M86 60 Q90 64 94 60");
}

void dragon(SymbolBuilder& s, double lw) {
    // Horns and ears come first because the head covers their inner ends.
    s.shape("horns").fill(Palette::SUN).outline(lw * 0.8).polygon({{28, 30}, {22, 6}, {40, 24}})
        .polygon({{72, 30}, {78, 6}, {60, 24}});
    s.shape("ears").fill(Palette::GRASS_DEEP).outline(lw * 0.8).polygon({{14, 46}, {2, 30}, {22, 36}})
        .polygon({{86, 46}, {98, 30}, {78, 36}});
    s.shape("head").fill(Palette::GRASS).outline(lw).ellipse(50, 52, 36, 30)
        .noOutline().fill(Palette::GRASS_DEEP).path("M16 62 C24 80 76 80 84 62 C80 78 66 84 50 84 C34 84 20 78 16 62 Z")
        .fill(Palette::WHITE, 0.5).ellipse(34, 32, 8, 4);
    s.shape("snout").fill(Palette::SUN).outline(lw * 0.8).ellipse(50, 70, 22, 13)
        .noOutline().fill(Palette::SUN_DEEP).circle(43, 68, 2.5).circle(57, 68, 2.5);
    // This comes after the snout because the smile, from y = 56.4 to 62, falls on the snout, whose
    // top is at 57.
    happyFace(s, 50, 46, 14, 4, lw);
    s.shape("puff").fill(Palette::WHITE, 0.85).outline(lw * 0.5).circle(84, 86, 6).circle(94, 80, 4);
}

void pumpkin(SymbolBuilder& s, double lw) {
    s.shape("stalk").fill(Palette::GRASS_DEEP).outline(lw * 0.8).roundRect(45, 8, 10, 18, 4);
    s.shape("leaf").fill(Palette::GRASS).outline(lw * 0.7).path("M55 16 C64 4 80 8 82 12 C74 22 62 22 55 16 Z");
    // The body covers the lower end of the stalk, and the ribs and face are then laid on top of
    // it.
    s.shape("body").fill(ORANGE).outline(lw).ellipse(50, 60, 42, 34)
        .noOutline().fill(ORANGE_DEEP).path("M10 68 C20 94 80 94 90 68 C86 90 70 94 50 94 C30 94 14 90 10 68 Z")
        .fill(Palette::WHITE, 0.5).ellipse(28, 40, 8, 4);
    s.shape("ribs").noFill().outline(lw * 0.7, ORANGE_DEEP).path("M36 28 C26 44 26 76 36 92 M64 28 C74 44 74 76 64 92");
    // The two teeth are rectangles in the skin colour, hanging from the mouth's upper edge at y =
    // 68, and must be painted after the dark mouth.
    s.shape("face").fill(Palette::INK).noOutline().polygon({{34, 50}, {42, 58}, {28, 60}})
        .polygon({{66, 50}, {58, 58}, {72, 60}})
        .path("M30 68 L70 68 C66 80 56 84 50 84 C44 84 34 80 30 68 Z")
        .fill(ORANGE).rect(44, 68, 6, 6).rect(56, 68, 6, 6);
}

void rocket(SymbolBuilder& s, double lw) {
    // Flame and fins go behind the hull: the flame starts at y = 76 and the hull ends at 78, so
    // the hull hides the flame's flat top.
    s.shape("flame").fill(Palette::SUN).outline(lw * 0.8).path("M38 76 C38 88 50 100 50 100 C50 100 62 88 62 76 Z")
        .noOutline().fill(Palette::CORAL).path("M44 78 C44 86 50 94 50 94 C50 94 56 86 56 78 Z");
    s.shape("fins").fill(Palette::CORAL).outline(lw).path("M30 54 L14 80 L34 76 Z M70 54 L86 80 L66 76 Z");
    s.shape("body").fill(Palette::WHITE).outline(lw)
        .path("M50 2 C68 18 72 44 68 78 L32 78 C28 44 32 18 50 2 Z")
        .noOutline().fill(Palette::TINT_SHADE).path("M60 20 C68 36 68 56 66 76 L58 76 C62 56 62 36 60 20 Z");
    // The cone shares its tip (50, 2) with the hull and is drawn over it, so a change to one tip
    // needs the same change in the other.
    s.shape("nose").fill(Palette::CORAL).outline(lw * 0.8).path("M50 2 C58 9 62 14 64 20 L36 20 C38 14 42 9 50 2 Z");
    s.shape("window").fill(Palette::SKY).outline(lw).circle(50, 44, 11)
        .noOutline().fill(Palette::WHITE, 0.7).ellipse(46, 40, 4, 2.5);
    s.shape("stars").fill(Palette::SUN).noOutline().path(sparkle(14, 20, 7)).path(sparkle(88, 34, 6));
}

void cupcake(SymbolBuilder& s, double lw) {
    s.shape("wrapper").fill(Palette::SKY).outline(lw).path("M22 58 L78 58 L70 96 L30 96 Z")
        .noOutline().fill(Palette::SKY_DEEP).rect(36, 60, 5, 34).rect(52, 60, 5, 34).rect(66, 60, 3, 30);
    // The frosting ends at y = 60, 2 units below the top of the wrapper, and covers that edge.
    s.shape("frosting").fill(Palette::BUBBLEGUM).outline(lw)
        .path("M16 60 C8 60 8 46 18 44 C16 32 30 26 38 32 C40 20 60 20 62 32 C70 26 84 32 82 44 C92 46 92 60 84 60 Z")
        .noOutline().fill(Palette::WHITE, 0.55).ellipse(34, 38, 7, 3.5);
    s.shape("sprinkles").fill(Palette::SUN).noOutline().roundRect(30, 48, 8, 3, 1.5).roundRect(56, 44, 8, 3, 1.5)
        .fill(Palette::TEAL).roundRect(44, 52, 8, 3, 1.5).roundRect(68, 50, 7, 3, 1.5);
    s.shape("cherry").fill(Palette::CORAL).outline(lw * 0.8).circle(50, 18, 9)
        .noOutline().fill(Palette::WHITE, 0.7).circle(47, 15, 2.5);
    s.shape("cherry_stem").noFill().outline(lw * 0.6).path("M52 10 C54 4 60 2 64 2");
    // The face goes on the wrapper, over its stripes: the eyes are at y = 72 and the smile begins
    // at 79.8.
    happyFace(s, 50, 72, 10, 3, lw);
}

void bird(SymbolBuilder& s, double lw) {
    s.shape("nest").fill(BARK).outline(lw).path("M8 70 C8 96 92 96 92 70 Z")
        .noOutline().fill(BARK_DEEP).path("M14 78 L40 74 M48 84 L80 76").fill(BARK_DEEP).rect(16, 84, 68, 4);
    s.shape("twigs").noFill().outline(lw * 0.6, BARK_DEEP).path("M16 76 L44 80 M50 78 L86 74 M24 86 L70 88");
    // The body overlaps the nest, whose rim is at y = 70 while the bird reaches down to 78, so the
    // bird appears in front of the rim.
    s.shape("body").fill(Palette::SKY).outline(lw).circle(50, 50, 28)
        .noOutline().fill(Palette::SKY_DEEP).path("M24 58 C30 76 70 76 76 58 C72 74 60 78 50 78 C40 78 28 74 24 58 Z")
        .fill(Palette::WHITE, 0.55).ellipse(38, 32, 7, 4);
    s.shape("tuft").fill(Palette::SKY).outline(lw * 0.7).path("M46 24 C44 12 52 10 54 16 C58 10 64 14 58 24 Z");
    s.shape("wing").fill(Palette::SKY_DEEP).outline(lw * 0.7).path("M30 56 C22 46 26 38 34 42 C40 46 40 54 30 56 Z");
    s.shape("beak").fill(Palette::SUN).outline(lw * 0.7).polygon({{46, 54}, {54, 54}, {50, 62}});
    s.shape("eyes").fill(Palette::INK).noOutline().circle(42, 46, 3.5).circle(58, 46, 3.5)
        .fill(Palette::WHITE).circle(43, 45, 1.2).circle(59, 45, 1.2);
    s.shape("egg").fill(Palette::PAPER).outline(lw * 0.6).ellipse(80, 66, 7, 9);
}

void fox(SymbolBuilder& s, double lw) {
    s.shape("ears").fill(ORANGE).outline(lw).polygon({{16, 40}, {20, 4}, {44, 26}}).polygon({{84, 40}, {80, 4}, {56, 26}})
        .noOutline().fill(Palette::INK_SOFT).polygon({{22, 28}, {24, 12}, {36, 24}}).polygon({{78, 28}, {76, 12}, {64, 24}});
    // The white cheeks are two mirrored figures that meet at the chin (50, 92), the lowest point
    // of the head. A new chin position has to be entered in the head and in both cheeks.
    s.shape("head").fill(ORANGE).outline(lw).path("M10 42 C10 26 30 20 50 20 C70 20 90 26 90 42 C90 62 66 88 50 92 C34 88 10 62 10 42 Z")
        .noOutline().fill(Palette::WHITE).path("M14 50 C24 52 40 60 50 92 C34 88 18 70 14 50 Z M86 50 C76 52 60 60 50 92 "
                                                "C66 88 82 70 86 50 Z")
        .fill(Palette::WHITE, 0.5).ellipse(32, 32, 8, 4);
    s.shape("nose").fill(Palette::INK).noOutline().ellipse(50, 84, 6, 4.5);
    s.shape("eyes").fill(Palette::INK).noOutline().ellipse(36, 50, 3.5, 5).ellipse(64, 50, 3.5, 5)
        .fill(Palette::WHITE).circle(37, 48, 1.3).circle(65, 48, 1.3);
    s.shape("smile").noFill().outline(lw * 0.6).path("M44 72 Q50 77 56 72");
}

void robot(SymbolBuilder& s, double lw) {
    s.shape("antenna").noFill().outline(lw * 0.8).polyline({{50, 22}, {50, 8}})
        .fill(Palette::CORAL).outline(lw * 0.8).circle(50, 7, 6);
    // The bolts reach x = 14 and begin again at 86, while the head spans 12 to 88. The 2 units of
    // overlap on either side vanish under the head.
    s.shape("bolts").fill(STEEL_DEEP).outline(lw * 0.8).roundRect(2, 42, 12, 24, 4).roundRect(86, 42, 12, 24, 4);
    s.shape("head").fill(STEEL).outline(lw).roundRect(12, 22, 76, 66, 16)
        .noOutline().fill(STEEL_DEEP).rect(16, 80, 68, 5).fill(Palette::WHITE, 0.6).roundRect(22, 28, 22, 5, 2.5);
    s.shape("visor").fill(Palette::INK).outline(lw * 0.7).roundRect(22, 38, 56, 24, 10);
    s.shape("eyes").fill(Palette::TEAL).noOutline().circle(38, 50, 6).circle(62, 50, 6)
        .fill(Palette::WHITE).circle(40, 48, 2).circle(64, 48, 2);
    // The lines at x = 45 and 55 split the 28-unit mouth into teeth 9, 10 and 9 units wide.
    // Turning the fill off first leaves them as bare strokes.
    s.shape("mouth").fill(Palette::WHITE).outline(lw * 0.6).roundRect(36, 68, 28, 9, 4.5)
        .noFill().outline(lw * 0.4).polyline({{45, 68}, {45, 77}}).polyline({{55, 68}, {55, 77}});
    s.shape("cheeks").fill(Palette::BUBBLEGUM, 0.7).noOutline().circle(22, 72, 4).circle(78, 72, 4);
}

const std::map<std::string, Game>& games() {
    // Built on the first call and kept until the program ends, so the references handed out by
    // gameOf stay valid. The key is the sku without its two-letter ending; a plain function is
    // enough as a mascot because Mascot is a std::function.
    static const std::map<std::string, Game> table = {
        {"yarrowin", {"Yarrowin", "Grow a garden that smiles back!", Palette::GRASS, Palette::GRASS_DEEP, flower}},
        {"marloft", {"Marloft", "Float high above the clouds!", Palette::SKY, Palette::SKY_DEEP, balloon}},
        {"wombrel", {"Wombrel", "Dig cosy tunnels with Wom!", Palette::SUN, Palette::SUN_DEEP, wombat}},
        {"thimbrook", {"Thimbrook", "Splash down the bubbly brook!", Palette::TEAL, Palette::TEAL_DEEP, fish}},
        {"quistor", {"Quistor", "Quizzes with a silly twist!", Palette::GRAPE, Palette::GRAPE_DEEP, questionBubble}},
        {"skellan", {"Skellan", "Slow and steady snail races!", Palette::BUBBLEGUM, Palette::BUBBLEGUM_DEEP, snail}},
        {"grendle", {"Grendle", "Raise your own tiny dragon!", Palette::CORAL, Palette::CORAL_DEEP, dragon}},
        {"lumpkit", {"Lumpkit", "Carve the silliest pumpkins!", Palette::GRAPE, Palette::GRAPE_DEEP, pumpkin}},
        {"kavrel", {"Kavrel", "Blast off to candy planets!", Palette::INK_SOFT, Palette::INK, rocket}},
        {"belmorr", {"Belmorr", "Bake a mountain of cupcakes!", Palette::SUN, Palette::SUN_DEEP, cupcake}},
        {"nestovar", {"Nestovar", "Build the cosiest nest in town!", Palette::GRASS, Palette::GRASS_DEEP, bird}},
        {"fenwold", {"Fenwold", "Tiptoe through the woods with Fen!", Palette::TEAL, Palette::TEAL_DEEP, fox}},
        {"rovalind", {"Rovalind", "Build a robot best friend!", Palette::SKY, Palette::SKY_DEEP, robot}},
    };
    return table;
}

// "grendleQX" -> the game and whether it is the tablet ("HD") edition.
const Game& gameOf(const std::string& sku, bool& tablet) {
    // Only the ending HD means tablet; another ending, such as QX, gives the phone edition.
    // "yarrowinHD" yields "yarrowin" and true, "yarrowinQX" the same game and false.
    tablet = sku.size() > 2 && sku.substr(sku.size() - 2) == "HD";
    // The last two characters are dropped whatever they are, and a name without a row makes at()
    // throw std::out_of_range. That happens when the symbol is drawn, not when it is registered.
    return games().at(sku.substr(0, sku.size() - 2));
}

// A pill button with its lip and a white label; (x, y) is its top-left corner.
void pill(SymbolBuilder& s, const std::string& name, double x, double y, double w, double h, double lw,
          std::uint32_t face, std::uint32_t deep, const std::string& label, double size) {
    // Half the height as the corner radius gives fully round ends. The lip is the same pill moved
    // down by 0.12 h, which is 6 units for a height of 50. The name prefix keeps the parts of
    // different pills apart.
    s.shape(name + "_lip").fill(deep).outline(lw).roundRect(x, y + h * 0.12, w, h, h / 2);
    s.shape(name + "_face").fill(face).outline(lw).roundRect(x, y, w, h, h / 2)
        .noOutline().fill(Palette::WHITE, 0.55).roundRect(x + h * 0.45, y + h * 0.09, w * 0.36, h * 0.11, h * 0.055);
    // The text box is centred by an assumed line height of 1.35 times the size, and is slightly
    // taller than that. For h = 50 and size 20 it starts (50 - 27) / 2 = 11.5 below the pill's top
    // and is 28 high.
    s.text(name + "_txt").box(x, y + (h - size * 1.35) / 2, w, size * 1.4).size(size).bold().color(Palette::WHITE)
        .center().text(label);
}

void hdBadge(SymbolBuilder& s, double x, double y, double r, double lw) {
    s.shape("hd_badge").fill(Palette::SUN).outline(lw).circle(x, y, r);
    // The box is as wide as the disc and nearly centred on it vertically. With r = 14 and y = 16
    // it runs from 7.32 to 25.52, for letters of size 13.3.
    s.text("hd_txt").box(x - r, y - r * 0.62, r * 2, r * 1.3).size(r * 0.95).bold().color(Palette::INK).center().text("HD");
}

// ---------------------------------------------------------------------------
// banners: 720 by 90, shown at about 0.44 design units per unit

void drawBanner(SymbolBuilder& s, const std::string& sku) {
    bool tablet = false;
    const Game& g = gameOf(sku, tablet);
    // At the display scale of about 0.44, a stroke of 6 units shows at roughly 2.6 design units.
    constexpr double LW = 6;
    // Two slanted bands in the game's colour overlap towards the right. Where both lie, the colour
    // covers 1 - 0.75 * 0.5 = 0.625 of the paper, so the background deepens in two steps towards
    // the button.
    s.shape("bg").fill(Palette::PAPER).noOutline().rect(0, 0, 720, 90)
        .fill(g.face, 0.25).path("M470 0 L720 0 L720 90 L420 90 Z")
        .fill(g.face, 0.5).path("M560 0 L720 0 L720 90 L520 90 Z");
    // Above the tagline and right of the title, whatever their lengths.
    s.shape("dots").fill(g.face, 0.35).noOutline().circle(322, 12, 5).circle(362, 24, 4).circle(404, 11, 6)
        .circle(446, 25, 4);
    s.shape("tile_lip").fill(g.deep).outline(LW).roundRect(10, 12, 72, 70, 18);
    s.shape("tile").fill(g.face).outline(LW).roundRect(10, 6, 72, 70, 18);
    // The clip shrinks strokes along with the drawing, so the width is divided by the scale first:
    // 6 * 0.8 / 0.6 = 8, which shows as 4.8. The 100-unit mascot box becomes 60 units, from (16,
    // 10) to (76, 70), inside the tile.
    s.clip("mascot", [&](SymbolBuilder& c) { g.mascot(c, LW * 0.8 / 0.6); }).at(16, 10).scale(0.6);
    // The badge sits on the tile's upper right corner and follows the mascot so that it is not
    // covered.
    if (tablet) hdBadge(s, 80, 16, 14, LW * 0.7);
    s.text("title_txt").box(100, 2, 330, 50).size(36).bold().color(Palette::INK).left().text(g.title);
    // The tablet edition swaps the game's own tagline for a common one. The box ends at x = 520,
    // short of the button at 556.
    s.text("tagline_txt").box(100, 50, 420, 32).size(22).color(Palette::INK_SOFT).left()
        .text(tablet ? "Now big and bright on tablets!" : g.tagline);
    pill(s, "play", 556, 18, 148, 50, LW, Palette::GRASS, Palette::GRASS_DEEP, "PLAY FREE", 22);
}

// ---------------------------------------------------------------------------
// interstitials: the 320 by 480 design frame

void drawInterstitial(SymbolBuilder& s, const std::string& sku) {
    bool tablet = false;
    const Game& g = gameOf(sku, tablet);
    const double LW = Palette::OUTLINE;
    // Stretched to the whole screen by the house ads.
    s.shape("bg").fill(g.face).noOutline().rect(0, 0, 320, 480);

    // Coordinates inside the clip start at the panel's corner. The 288-unit panel placed at x = 16
    // leaves equal margins in the 320-unit frame. The lambda captures by reference, so g, tablet
    // and LW are usable only while this function runs.
    s.clip("ad", [&](SymbolBuilder& a) {
        a.shape("panel_lip").fill(Palette::PAPER_SHADE).outline(LW).roundRect(0, 6, 288, 324, 22);
        a.shape("panel").fill(Palette::PAPER).outline(LW).roundRect(0, 0, 288, 324, 22);
        a.shape("sky").fill(g.face, 0.3).noOutline().roundRect(12, 12, 264, 200, 16);
        // The four rays share the point (144, 112), the centre of the sky rectangle, and mirror
        // about x = 144. They come before the hill and mascot so that they stay in the background.
        a.shape("rays").fill(Palette::WHITE, 0.45).noOutline()
            .polygon({{144, 112}, {60, 12}, {100, 12}}).polygon({{144, 112}, {188, 12}, {228, 12}})
            .polygon({{144, 112}, {276, 60}, {276, 110}}).polygon({{144, 112}, {12, 60}, {12, 110}});
        a.shape("hill").fill(g.face).outline(LW).path("M12 200 C60 170 100 176 144 184 C190 176 232 168 276 196 "
                                                      "L276 200 C276 208 270 212 264 212 L24 212 C18 212 12 208 12 200 Z");
        a.shape("sparkles").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).path(sparkle(42, 44, 11))
            .path(sparkle(246, 150, 9)).path(sparkle(236, 40, 7));
        // Dividing by 1.7 cancels the clip's enlargement, so the mascot's main outline matches the
        // panel's. Its box becomes 170 units wide and, placed at x = 59, is centred on 144.
        a.clip("mascot", [&](SymbolBuilder& c) { g.mascot(c, LW / 1.7); }).at(59, 26).scale(1.7);
        a.text("title_txt").box(8, 220, 272, 44).size(32).bold().color(Palette::INK).center().text(g.title);
        a.text("tagline_txt").box(14, 264, 260, 24).size(15).color(Palette::INK_SOFT).center().text(g.tagline);
        // Here the tablet edition changes this line and keeps the game's tagline, unlike the
        // banner.
        a.text("free_txt").box(14, 290, 260, 22).size(13).bold().color(g.deep).center()
            .text(tablet ? "Made for tablets" : "Free to play");
        if (tablet) hdBadge(a, 252, 36, 22, LW);
    }).at(16, 40);

    s.clip("getit", [&](SymbolBuilder& b) {
        // The pill is drawn at the clip's own origin, and the clip is then moved as a whole. At x
        // = 60 its 200 units are centred in the frame.
        pill(b, "getit", 0, 0, 200, 50, LW, Palette::GRASS, Palette::GRASS_DEEP, "Get it free!", 20);
    }).at(60, 390);

    // The countdown face in the corner while the close button is held back.
    // Both stand in the corner above the ad's panel, clear of its rim.
    s.clip("clock", [&](SymbolBuilder& c) {
        // The ticks stand 10 units from the centre (16, 16), within the face's radius of 13; the
        // hands are a fixed drawing.
        c.shape("face").fill(Palette::WHITE).outline(Palette::OUTLINE_THIN).circle(16, 16, 13);
        c.shape("ticks").fill(Palette::INK).noOutline().circle(16, 6, 1.5).circle(26, 16, 1.5).circle(16, 26, 1.5)
            .circle(6, 16, 1.5);
        c.shape("hands").noFill().outline(Palette::OUTLINE_THIN).polyline({{16, 16}, {16, 9}}).polyline({{16, 16}, {21.5, 19}});
    }).at(282, 3);

    s.clip("close_btn", [&](SymbolBuilder& c) {
        // The clip has the clock's position and the same centre, so the two occupy the same spot.
        // With its lip the button reaches y = 35 in the frame before the stroke, while the panel
        // begins at 40.
        c.shape("lip").fill(Palette::CORAL_DEEP).outline(Palette::OUTLINE_THIN).circle(16, 18, 14);
        c.shape("face").fill(Palette::CORAL).outline(Palette::OUTLINE_THIN).circle(16, 16, 14);
        c.shape("cross").noFill().outline(3.5, Palette::WHITE).polyline({{10.5, 10.5}, {21.5, 21.5}})
            .polyline({{21.5, 10.5}, {10.5, 21.5}});
    }).at(282, 3);
}

}  // namespace

// The QX and HD editions are listed separately, and only the first four games here have both. The
// list is built on first use, and callers get a reference to that one copy.
const std::vector<std::string>& HouseAdSymbols::bannerSkus() {
    static const std::vector<std::string> skus = {
        "yarrowinQX", "yarrowinHD", "marloftQX", "marloftHD", "wombrelQX", "wombrelHD", "thimbrookQX", "thimbrookHD",
        "grendleQX",  "lumpkitQX",  "kavrelQX",  "belmorrQX", "nestovarQX", "fenwoldQX", "rovalindQX"};
    return skus;
}

// This is a different selection from the banners: quistor and skellan appear only here, and they
// alone have an HD edition in this list.
const std::vector<std::string>& HouseAdSymbols::interstitialSkus() {
    static const std::vector<std::string> skus = {"quistorQX", "quistorHD",  "skellanQX", "skellanHD",
                                                  "grendleQX", "lumpkitQX",  "kavrelQX",  "belmorrQX",
                                                  "nestovarQX", "fenwoldQX", "rovalindQX"};
    return skus;
}

void HouseAdSymbols::define(ArtLibrary& lib) {
    // The sku becomes part of the symbol name, as in ad_banner_grendleQX, so a duplicate in a list
    // would define the same name twice. The recipe holds its own copy of the string and looks the
    // game up only when it runs.
    for (const auto& sku : bannerSkus()) {
        lib.define("ad_banner_" + sku, [sku](SymbolBuilder& s) { drawBanner(s, sku); });
    }
    for (const auto& sku : interstitialSkus()) {
        lib.define("ad_interstitial_" + sku, [sku](SymbolBuilder& s) { drawInterstitial(s, sku); });
    }
}

}  // namespace art::symbols::ads
