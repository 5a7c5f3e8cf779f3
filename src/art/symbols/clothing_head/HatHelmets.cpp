// Helmets of their trade and sport: hard hats, bike helmets, football,
// knight's, scooter, riding, motocross, batting and hockey helmets.

#include <cmath>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr std::uint32_t GLASS = 0x9FD8F0;
constexpr std::uint32_t STRAP = 0x45414F;

// The middle line over the top of the head, front to back, as a helmet's
// ridge or stripe runs.
Points crest(double lift = 0) {
    return curve({{-25, -42 - lift * 0.3}, {-22, -50.5 - lift * 0.8}, {-13, -55 - lift}, {-1, -54.5 - lift}, {11, -49 - lift * 0.7}});
}

// Moves the unlifted middle line sideways and lowers it by a quarter of the distance, as the head
// falls away on both sides. A shift of 9 or -9 drops it by 2.25; negative values go towards the
// face.
Points sideCrest(double shift) {
    Points c = crest();
    for (Point& p : c) p = p + Point{shift, std::abs(shift) * 0.25};
    return c;
}

// A helmet shell that comes down over the ear at the back, open at the face.
Points fullShell(double extra, double jawY) {
    Points p;
    // The arc over the head runs from front to back in steps of 6 degrees, 192 to 354. The points
    // added next carry on from the back, down to `jawY`, up in front of the ear and along the brow
    // to the start. That order keeps the outline from crossing itself.
    for (double d = 192; d <= 356; d += 6) p.push_back(K::around(d, extra));
    for (const Point& q : Points{{23, -12}, {20, jawY}, {9, jawY + 1}, {5, -16}, {2, -33}, {-22, -37.5}, {-44, -35}}) p.push_back(q);
    return K::smoothPoints(p, 1.0);
}

// Draws each lens as a dark frame, then glass inside it, then a highlight to the upper left, so
// the order matters. The bridge fills the gap between the lenses at the height of `left`; `left`
// must be the one with the smaller x, and the centres more than 2 * `r` apart. With x = -38 and
// -20 and `r` = 5, the bridge is 8 wide.
void goggles(ShapeArt& a, Point left, Point right, double r) {
    for (const Point& c : {left, right}) {
        a.fill(STRAP).outline(1.6).ellipse(c.x, c.y, r + 1.6, r * 0.8 + 1.4);
        a.fill(GLASS).outline(1.0).ellipse(c.x, c.y, r, r * 0.8);
        gloss(a, c + Point{-r * 0.35, -r * 0.3}, r * 0.4, r * 0.25, 0.8);
    }
    a.fill(STRAP).noOutline().rect(left.x + r, left.y - 1, right.x - left.x - 2 * r, 2);
}

}  // namespace

// Turns the look and the item's tags into a sport plus two variations. The look is tested first,
// then the tags in order, and the first match wins, so an item that fits both football and knight
// becomes football. The picked numbers mean different things for each sport, and `drawHelmet`
// reads `peak` only for the hard hat.
HelmetCut helmetCut(Hat& h, Look look) {
    HelmetCut c{};
    if (look == Look::HardHat) c.sport = Sport::Hard;
    else if (look == Look::BikeHelmet) c.sport = Sport::Bike;
    else if (h.has({"athletic", "football"})) c.sport = Sport::Football;
    else if (h.has({"royal", "knight"})) c.sport = Sport::Knight;
    else if (h.has({"mod", "scooter"})) c.sport = Sport::Scooter;
    else if (h.has({"dapper", "rider", "riding"})) c.sport = Sport::Riding;
    else if (h.has({"chunky", "moto"})) c.sport = Sport::Moto;
    else if (h.has({"classic", "batting"})) c.sport = Sport::Batting;
    else {
        const Sport spare[] = {Sport::Hockey, Sport::Batting, Sport::Moto};
        // The pick indexes `spare`, so the argument of `choose` must match the number of entries.
        c.sport = spare[h.choose(3)];
    }
    c.shell = h.choose(3);
    c.peak = h.choose(2);
    return c;
}

// Settles the sport and the shell outline first, since later steps depend on both. Layer 1 paints
// the shell, layer 2 the peak, brim or guard, and layer 3 the stripe or ornament, each in its
// slot's tone. The overlay then adds details in fixed colours. A new sport needs a look at each
// `switch` as well as at `eared`.
void drawHelmet(Hat& h, Look look) {
    const HelmetCut cut = helmetCut(h, look);
    const Sport sport = cut.sport;
    const bool eared = sport == Sport::Football || sport == Sport::Moto || sport == Sport::Batting || sport == Sport::Hockey ||
                       sport == Sport::Scooter;
    // Eared sports get the shell that reaches down past the ear, with football and moto going
    // lowest, to -4 instead of -10. The others start from a dome that ends near the brow.
    Points shell = eared ? fullShell(sport == Sport::Moto ? 4.5 : 3.5, sport == Sport::Football || sport == Sport::Moto ? -4 : -10)
                         : dome(sport == Sport::Bike ? 3.6 : 3.2, sport == Sport::Knight ? -35 : -37.5);
    if (sport == Sport::Bike) {
        // A long tail at the back.
        shell = K::smoothPoints({K::around(190, 3.6), K::around(230, 4), K::around(270, 4.5), K::around(310, 4.5), {26, -47}, {32, -41},
                                 {16, -37.5}, {-20, -38}, {-46, -36}},
                                1.0);
    }
    // A hard hat stands taller than the head, a ridge over its crown.
    const bool hard = sport == Sport::Hard;
    const double lift = hard ? 3 : 0;
    // Scaling about y = -37.5 keeps the lower edge in place while the top grows by 18 percent: a
    // point at -57.5 moves to -61.1. `lift` raises the ridge to go with it.
    if (hard) shell = scaled(shell, {-14, -37.5}, 1.02, 1.18);
    // Pulls the top of the dome into a blunt point. Only points above -52 move, by half their
    // height over that line, fading to nothing 30 units from x = -14. A point at (-14, -58) rises
    // 3 to -61; at x = 1 it would rise 1.5.
    if (sport == Sport::Knight)
        for (Point& p : shell)
            if (p.y < -52) p.y -= 0.5 * (-52 - p.y) * (1 - std::abs(p.x + 14) / 30);
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, shell);
        Points right = shell;
        // The shell points from x = 8 backwards form the shaded patch. At least three are needed
        // to enclose an area, hence the size test.
        std::erase_if(right, [](Point p) { return p.x < 8; });
        if (right.size() > 2) shadow(a, t, right);
        // Riding helmets are velvet whatever their texture says. Other sports use their own
        // texture, and a plain one adds nothing.
        if (sport == Sport::Riding || h.texture == Surface::Velvet) surface(a, t, Surface::Velvet, shell, 1.5);
        else if (h.texture != Surface::Plain && h.texture != Surface::Velvet) surface(a, t, h.texture, shell, 2.5);
        // The outline is stroked again because shading and texture have been painted over its
        // inner half.
        a.noFill().outline(LINE).path(K::polygon(shell));
        if (eared) {
            // The ear hole.
            const Point e = K::ear();
            a.fill(t.deep).outline(1.4).circle(e.x - 2, e.y + 1, 3);
        }
        if (hard) {
            seam(a, t, {{-42, -43}, {-14, -45.5}, {16, -42}}, 1.0);
            // The raised ridge front to back; a crest stripe may paint it.
            ribbon(a, t, crest(lift), 5);
            a.noFill().outline(INNER, t.deep).path(K::polyline(sideCrest(-9))).path(K::polyline(sideCrest(9)));
        }
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        switch (sport) {
        case Sport::Hard:
            // Peak 0 is a brim running the whole width, from x = -58 to 27. Otherwise there is a
            // peak at the front only, with a narrow band carrying the line on to the back.
            if (cut.peak == 0) {
                fill(a, t, K::smooth({{-58, -38.5}, {-30, -40.5}, {0, -40.5}, {26, -37.5}, {27, -33.5}, {0, -35.5}, {-30, -35.5}, {-58, -34}}));
            } else {
                fill(a, t, K::smooth({{-40, -40.5}, {-64, -39.5}, {-66, -35}, {-40, -35}}));
                ribbon(a, t, {{-40, -38}, {-14, -38.8}, {16, -37}}, 2.6);
            }
            break;
        case Sport::Bike:
            fill(a, t, K::smooth({{-44, -40}, {-60, -41}, {-59, -35.5}, {-44, -36}}));
            break;
        case Sport::Football: {
            // The face guard, bars in front of the chin.
            const Points top = {{-44, -33}, {-48, -14}, {-40, -1}, {-20, 3}, {-2, -2}, {5, -13}};
            const Points low = {{-46, -22}, {-42, -8}, {-22, -4}, {-4, -6}, {4, -18}};
            ribbon(a, t, top, 2.4);
            ribbon(a, t, low, 2.4);
            ribbon(a, t, {{-22, -6}, {-20, 3}}, 2.4);
            break;
        }
        case Sport::Knight:
            // The brow band comes first, then the nose bar, whose upper end starts at y = -39,
            // level with the band's lower edge in the middle, and tapers to a point at -15.
            fill(a, t, K::polygon({{-46, -41}, {-14, -43.5}, {18, -41}, {18, -36.5}, {-14, -39}, {-47, -36.5}}));
            fill(a, t, K::polygon({{-21.5, -39}, {-16.5, -39}, {-17, -17}, {-19, -15}, {-21, -17}}));
            break;
        case Sport::Scooter:
            fill(a, t, K::smooth({{-40, -42}, {-58, -43}, {-60, -38}, {-42, -37.5}}));
            ribbon(a, t, {{-44, -44}, {-14, -48}, {18, -44}}, 3);
            break;
        case Sport::Riding:
            fill(a, t, K::smooth({{-40, -40.5}, {-60, -40}, {-62, -35.5}, {-42, -35}}));
            break;
        case Sport::Moto:
            fill(a, t, K::smooth({{-36, -52}, {-64, -52}, {-70, -45}, {-44, -43}}));
            break;
        case Sport::Batting:
            fill(a, t, K::smooth({{-42, -40}, {-56, -40}, {-60, -36}, {-44, -35}}));
            break;
        case Sport::Hockey:
            fill(a, t, K::smooth({{6, -34}, {24, -32}, {23, -14}, {10, -12}}, 1.0));
            break;
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        switch (sport) {
        case Sport::Hard:
            // For a hard hat, shell 1 is the lamp, 2 the band and 0 the ridge stripe. Only the
            // lamp's housing is painted here, in slot 3; its lit glass is added in the overlay
            // under the same test, so the two must stay in step.
            if (cut.shell == 1) {
                // A miner's lamp.
                fill(a, t, K::polygon({{-36, -55}, {-24, -56}, {-23, -47}, {-36, -46}}));
            } else {
                // A stripe along the ridge, or a reflective band round the shell.
                if (cut.shell == 2) ribbon(a, t, {{-44, -48}, {-14, -51}, {17, -47}}, 3.4);
                else ribbon(a, t, crest(lift), 3.6);
            }
            break;
        case Sport::Bike: {
            // A racing stripe and the chin strap.
            ribbon(a, t, cut.shell == 1 ? sideCrest(-8) : crest(0), 3);
            break;
        }
        case Sport::Football: ribbon(a, t, crest(-1), 4.5); break;
        case Sport::Knight: {
            // A crest of bristles over the top.
            Points plume;
            const Points line = crest(3);
            for (const Point& p : line) plume.push_back(p);
            // Walking the line backwards closes the plume into one outline without crossing. The
            // upper edge stands 12 above the line at x = -12 and loses 0.12 per unit to either
            // side, so at x = 11 it stands only 9.24 above.
            for (auto it = line.rbegin(); it != line.rend(); ++it) plume.push_back(*it + Point{0, -12 + std::abs(it->x + 12) * 0.12});
            fill(a, t, K::smooth(plume, 1.0));
            a.noFill().outline(0.9, t.deep);
            // Bristles skip the two points at each end, where the plume closes. Writing `i + 2 <
            // line.size()` avoids subtracting from an unsigned size, which would wrap on a very
            // short line.
            for (size_t i = 2; i + 2 < line.size(); i += 3) a.path(K::polyline({line[i] + Point{0, -1.5}, line[i] + Point{1, -10}}));
            break;
        }
        case Sport::Scooter: {
            // A target roundel on the side.
            const Point c{4, -47};
            // The rings are full discs painted from large to small, so each must come after the
            // one it sits on.
            a.fill(t.base).outline(1.4).circle(c.x, c.y, 6.5);
            a.fill(t.deep).noOutline().circle(c.x, c.y, 4.2);
            a.fill(t.base).noOutline().circle(c.x, c.y, 2);
            break;
        }
        case Sport::Riding:
            // A bow at the back and the harness.
            fill(a, t, K::smooth({{16, -46}, {24, -52}, {26, -44}}, 0.8));
            fill(a, t, K::smooth({{16, -46}, {24, -40}, {20, -38}}, 0.8));
            ribbon(a, t, {{12, -38}, {13, -20}, {6, -4}, {-6, 6}}, 2);
            break;
        case Sport::Moto: ribbon(a, t, {{-40, -44}, {-14, -48.5}, {20, -44}}, 4); break;
        case Sport::Batting:
        case Sport::Hockey:
            // Batting and hockey share this stripe: shell 2 sets it 10 towards the face, while 0
            // and 1 keep it in the middle. Only hockey adds a chin strap.
            ribbon(a, t, cut.shell == 2 ? sideCrest(-10) : crest(0), 3.4);
            if (sport == Sport::Hockey) ribbon(a, t, {{12, -14}, {8, -2}, {-4, 6}}, 2);
            break;
        }
    });
    // The parts drawn here take no tone from the slots, so straps, lenses and vents keep their
    // colours when the item is tinted. Football and riding have no case and get just the shared
    // highlight.
    h.overlay([&](ShapeArt& a) {
        gloss(a, {-30, -52}, 6.5, 3, 0.55);
        switch (sport) {
        case Sport::Bike:
            // The chin strap.
            a.noFill().outline(2.2 + 2 * 1.1, Palette::INK).path(K::polyline({{10, -37}, {11, -18}, {4, -2}, {-8, 7}}));
            a.outline(2.2, STRAP).path(K::polyline({{10, -37}, {11, -18}, {4, -2}, {-8, 7}}));
            a.fill(Palette::INK).noOutline();
            // Shell 2 has five vents 6 wide, set 10 apart; the others have three vents 10 wide,
            // set 16 apart. Count, step and width go together, so that neighbours keep a gap of 4
            // or 6.
            for (int i = 0; i < (cut.shell == 2 ? 5 : 3); ++i) {
                const double x = -36 + (cut.shell == 2 ? 10 : 16) * i;
                a.roundRect(x, -56 + 0.04 * std::pow(x + 12, 2), cut.shell == 2 ? 6 : 10, 3, 1.5);
            }
            break;
        case Sport::Hard:
            if (cut.shell == 1) {
                a.fill(0xFFF3B0).outline(1.2).circle(-29.5, -51, 3.4);
                gloss(a, {-30.5, -52}, 1.4, 0.9, 0.9);
            }
            break;
        case Sport::Knight:
            // Seven studs, from x = -40 to 8, follow the brow band of layer 2, sitting slightly
            // lower the further they are from x = -14.
            for (double x = -40; x < 16; x += 8) stud(a, {x, -39 + std::abs(x + 14) * 0.05}, 1.1);
            break;
        // Scooter goggles rest up on the shell, while the moto pair in the next case sits 7 lower,
        // near the brow.
        case Sport::Scooter: goggles(a, {-38, -47}, {-20, -49}, 5); break;
        case Sport::Moto: goggles(a, {-36, -40}, {-18, -42}, 5.2); break;
        case Sport::Hockey:
            a.fill(Palette::INK).noOutline();
            // `std::abs(i - 1)` is 0 for the middle vent and 1 for the outer two, so the row
            // arches: -55.5, -57, -55.5. The batting holes below use the same trick with a drop of
            // 1.
            for (int i = 0; i < 3; ++i) a.roundRect(-30 + 11.0 * i, -57 + 1.5 * std::abs(i - 1), 6, 2.6, 1.3);
            break;
        case Sport::Batting:
            a.fill(Palette::INK).noOutline();
            for (int i = 0; i < 3; ++i) a.circle(-24 + 9.0 * i, -55 + std::abs(i - 1), 1.3);
            break;
        default: break;
        }
    });
}

}  // namespace art::symbols::clothing_head::hats
