#include "art/symbols/clothing_head/HairArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;

constexpr double PI = std::numbers::pi;
constexpr double LINE = 2.2;  // the skin's outline width, so hair and head read as one figure

enum class Family { Short, Spiky, Curly, Afro, Bun, Ponytail, Pigtails, Braids, Mohawk, Fade, Bob, Long, Bald };

struct Style {
    Family family = Family::Short;
    double vol = 4;           // thickness above the scalp
    double bump = 0;          // extra height of a quiff or crown
    double bumpAt = 240;      // where the bump peaks (degrees)
    double bumpWidth = 30;
    bool flatTop = false;
    int spikes = 0;
    double spikeLen = 0;
    int curls = 0;
    double curlR = 0;
    double fringeY = -37;     // hairline over the forehead
    double fringeSlope = 0;   // rise of the fringe towards the back
    double fringeArch = 0;    // a middle parting lifts the fringe's middle
    int fringeTeeth = 0;
    double toothDepth = 0;
    bool forelock = false;    // a loose curl falling from the front of the top onto the forehead
    double sideburn = -21;    // how low the sideburn in front of the ear comes
    bool bluntFringe = false; // the fringe cut dead level straight across, square at the front
    int tufts = 0;            // small rounded tufts round the outline of a textured crop
    double tuftLen = 0;
    bool coversEar = false;   // long styles come down over the ear
    double cheekGap = 4.5;    //   keeping this far back from the near eye's outer corner
    double arcFrom = 190;     // where the outer edge starts on the face side (degrees)
    double sideLen = -12;     // lowest point of the front hair at the back
    double lockLen = 0;       // 0: no lock in front of the face; else its lowest y
    double backLen = 0;       // length of the back piece (y of its hem), 0 for none drawn long
    double wave = 0;
    bool flip = false;        // the ends flip outwards
    bool fadeSides = false;
    double fadeCut = -31;     // the faded sides: the full hair keeps above a line through (centre x, fadeCut)
    double fadeTilt = -25;    //   turned by this many degrees (negative: higher at the back)
    double fadeAlpha = 0.45;  // how dark the faded stubble is
    double fadeBand = 4;      // > 0: the stubble steps lighter in bands this deep below the full hair, whose
                              //   lower edge then has no line; 0: one even stubble under a hard edge
    bool fadeToSkin = false;  //   below the bands the skin shows bare
    double shaved = 1;        // < 1: the whole cut is a see-through stubble this dark (buzzed and shaved heads)
    double topShaved = 0;     // > 0: a buzzed top this dark over lighter stubble sides
    int comb = 0;             // comb lines: 0 none, 1 combed back, 2 brushed forward, 3 swept over to the front,
                              //   4 stubble stipple, 5 the flicks of a textured crop
    bool tips = false;        // frosted spike tips
    bool bristles = false;    // a brush-up: the spikes are short bristles standing straight up across the top
    bool roll = false;        // a pompadour: the front swept up and back into one high roll
    bool edged = false;       // a shaved head: the stubble's hairline is lined up crisp
    int buns = 0;             // 1 on top, 2 space buns, 3 a stacked updo, 5 bantu knots
    double bunR = 9;
    double bunAt = 282;       // where a single bun sits (degrees round the head)
    bool rolls = false;       // victory rolls: the two buns are rolls over the front
    bool fishtail = false;    // braids plaited in a fine herringbone
    bool swirls = false;      // curls drawn as big swirls
    bool ringlets = false;    // spiral ringlets hanging by the face and behind the ear
    bool pinnedBack = false;  // curls pinned back off the face, pins at the temple
    bool bunHigh = true;
    int tail = 0;             // 0 none, 1 low ponytail, 2 high ponytail, 3 side ponytail
    double tailLen = 30;
    bool pigtails = false;
    int braids = 0;           // hanging braids
    bool crownBraid = false;
    bool strands = false;     // locs, twists, box braids: strand lines over the mass
    bool plaited = false;     //   box braids: slim plaits, each a chain of chevrons
    bool rows = false;        // cornrows
    bool ripples = false;     // waves: ripples brushed out round the crown
    bool mohawk = false;
    double crest = 0;
    double flatCrest = 0;     // under a hat: a mohawk's stripe combed flat, this thick
    bool curlyCrest = false;  // a frohawk: the crest is a ridge of curls
    bool horseshoe = false;   // balding: hair only round the sides
    double part = 0;          // x of a parting line (0: none)
    bool hardPart = false;    //   a shaved parting: a gap through the hair
    int twists = 0;           // short twists standing up over the top
    bool capped = false;      // worn under a hat: nothing may rise over the scalp line
    double sideVol = 0;       // under a hat: the thickness the hair keeps below the hat's edge
    double hatEdge = -40;     //   and the height of that edge
    std::uint32_t seed = 0;
};

// The cuts of the short styles, by the words of their names, so siblings
// differ on purpose: the fringe, the top's height and lift, a parting, how
// high the sides are faded, and which way the top is combed.
enum class Fade { None, Low, Taper, Mid, Temple, High, Skin, Strip };
struct Cut {
    const char* word;
    double vol, fringeY, slope, arch;
    int teeth;
    double depth, bump, bumpAt, part;
    Fade fade;
    int comb, spikes;
    double spikeLen;
};
// clang-format off
constexpr Cut SHORT_CUTS[] = {
    // word               vol  fringe slope arch teeth depth bump  at   part  fade          comb spikes len
    {"receding",          2.5, -46,    0,   -6,  0,    0,   0,    0,   0,    Fade::Mid,    1,   0,     0},
    {"balding",           2.5, -46,    0,    0,  0,    0,   0,    0,   0,    Fade::None,   0,   0,     0},
    {"shaved sides",      5,   -44,    0,    0,  0,    0,   3,    250, 0,    Fade::Strip,  1,   0,     0},
    {"undercut",          5.5, -35,  -12,    0,  0,    0,   7,    228, 0,    Fade::Strip,  2,   0,     0},
    {"high fade",         6.5, -41,    0,    0,  0,    0,   5,    240, 0,    Fade::High,   2,   0,     0},
    {"low fade",          4.5, -40,    0,    0,  4,  2.5,   3,    232, 0,    Fade::Low,    2,   0,     0},
    {"taper",             4,   -45,    0,    0,  0,    0,   8,    224,-24,   Fade::Taper,  1,   0,     0},
    {"twist fade",        3,   -42,    0,    0,  0,    0,   0,    0,   0,    Fade::Mid,    0,   0,     0},
    {"temple fade",       3.5, -42,    0,    0,  0,    0,   0,    0,   0,    Fade::Temple, 0,   9,     2.5},
    {"crew fade",         2,   -43,    0,    0,  0,    0,   0,    0,   0,    Fade::Skin,   0,   0,     0},
    {"part fade",         5,   -40,  -10,    0,  0,    0,   5,    236,-16,   Fade::High,   3,   0,     0},
    {"crew",              3,   -43,    0,    0,  0,    0,   4.5,  214, 0,    Fade::Mid,    1,   0,     0},
    {"flat top",          11,  -40,    0,    0,  0,    0,   0,    0,   0,    Fade::Mid,    0,   0,     0},
    {"pompadour",         4,   -43,    0,    0,  0,    0,   13,   222, 0,    Fade::None,   1,   0,     0},
    {"rockabilly",        4,   -41,    0,    0,  0,    0,   10,   226, 0,    Fade::None,   1,   0,     0},
    {"greaser",           3,   -44,    0,    0,  0,    0,   6,    236, 0,    Fade::None,   1,   0,     0},
    {"quiff",             3.5, -37,    0,    0,  0,    0,   9,    214, 0,    Fade::Mid,    0,   0,     0},
    {"caesar",            3,   -38.5,    0,    0,  0,    0,   0,    0,   0,    Fade::Low,     2,   0,     0},
    {"ivy crop",          2.8, -38,    0,    0,  4,    2,   0,    0,  -24,   Fade::High,   2,   0,     0},
    {"ivy",               4,   -36,  -12,    0,  0,    0,   2,    230,-28,   Fade::Mid,    3,   0,     0},
    {"slick",             3.5, -45,    0,    0,  0,    0,   2,    240, 0,    Fade::None,   1,   0,     0},
    {"comb over",         3,   -39,   -8,    0,  0,    0,   0,    0,   2,    Fade::Low,    3,   0,     0},
    {"side sweep",        4.5, -34,  -14,    0,  0,    0,   0,    0,   0,    Fade::None,   2,   0,     0},
    {"bowl",              5.5, -32,    0,    0,  0,    0,   0,    0,   0,    Fade::None,   0,   0,     0},
    {"bedhead",           6,   -33,    0,    0,  0,    0,   0,    0,   0,    Fade::None,   0,   10,    6},
    {"messy",             4,   -35,    0,    0,  4,    4,   0,    0,   0,    Fade::Low,    0,   7,     4},
    {"tousled",           5.5, -35,    0,    0,  0,    0,   0,    0,   0,    Fade::None,   0,   9,     5.5},
    {"skater",            6.5, -35,    5,    0,  5,    3,   0,    0,   0,    Fade::None,   0,   0,     0},
    {"wavy crop",         4.5, -36,    0,    0,  0,    0,   0,    0,   0,    Fade::None,   0,   0,     0},
    {"layered crop",      5,   -37,    0,    0,  3,    7,   5,    250, 0,    Fade::Taper,  0,   0,     0},
    {"textured fringe",   4.5, -32,    0,    0,  7,  4.5,   0,    0,   0,    Fade::Taper,  0,   0,     0},
    {"curtains",          4,   -31,    0,    9,  0,    0,   0,    0,  -20,   Fade::None,   0,   0,     0},
    {"emo",               4.5, -28,  -22,    0,  3,    4,   0,    0,   0,    Fade::None,   2,   0,     0},
    {"short crop",        3,   -41,    0,    0,  9,  1.6,   0,    0,   0,    Fade::Taper,  5,   0,     0},
    {"textured",          5,   -36,    0,    0,  5,    4,   0,    0,   0,    Fade::Mid,    0,   13,    2.5},
    {"side part",         3.5, -37,  -16,    0,  0,    0,   0,    0,  -12,   Fade::Low,    3,   0,     0},
    {"brushed",           5,   -44,   -6,    0,  0,    0,   7,    218, 0,    Fade::High,   2,   0,     0},
    {"classic",           4,   -41,    0,    3,  0,    0,   7,    226,-22,   Fade::None,   1,   0,     0},
};
// clang-format on

// The short style's cut: a named cut when the name says one, else a cut
// picked by the name's hash. Buzzed and shaved heads are see-through stubble.
template <class Has>
void applyShortCut(Style& st, const Has& has, bool fadedRow, double u1, double u2, double u3) {
    if (has({"stubble", "shaved", "buzz"}) && !has({"shaved sides"})) {
        st.vol = 0;
        st.shaved = has({"stubble"}) ? 0.4 : has({"shaved"}) ? 0.5 : 0.7;
        if (has({"stubble"})) st.comb = 4;
        else if (has({"shaved"})) st.edged = true;
        // A buzz fade: the buzzed top steps down to bare skin over the ear.
        if (has({"buzz fade"}))
            st.topShaved = 0.92, st.fadeCut = -49, st.fadeTilt = 0, st.fadeAlpha = 0.4, st.fadeBand = 3, st.fadeToSkin = true;
        return;
    }
    const Cut* cut = nullptr;
    for (const Cut& c : SHORT_CUTS)
        if (has({c.word})) {
            cut = &c;
            break;
        }
    Fade fade = fadedRow ? Fade::Mid : Fade::None;
    if (cut) {
        st.vol = cut->vol, st.fringeY = cut->fringeY, st.fringeSlope = cut->slope, st.fringeArch = cut->arch;
        st.fringeTeeth = cut->teeth, st.toothDepth = cut->depth, st.part = cut->part, st.comb = cut->comb;
        if (cut->bump > 0) st.bump = cut->bump, st.bumpAt = cut->bumpAt;
        st.spikes = cut->spikes, st.spikeLen = cut->spikeLen;
        fade = cut->fade == Fade::None && fadedRow ? Fade::Low : cut->fade;
        if (has({"flat top"})) st.flatTop = true;
        if (has({"wav"})) st.wave = 1.6;
        if (has({"pompadour", "quiff"})) st.bumpWidth = has({"quiff"}) ? 22 : 34;
        // A pompadour's sides lie sleek and thin under its one high roll.
        if (has({"pompadour"})) st.roll = true, st.vol = 2.2, st.bump = 18, st.bumpAt = 228, st.bumpWidth = 26, st.comb = 0, st.arcFrom = 203,
                                   st.sideLen = -22;
        // A rockabilly cut drops a curl onto the forehead, over long sideburns.
        if (has({"rockabilly"})) st.forelock = true, st.sideburn = -12;
        // A skater cut grows long and floppy over the ears.
        if (has({"skater"})) st.coversEar = true, st.sideLen = -2;
        // A Caesar is brushed forward into a short fringe cut straight across.
        if (has({"caesar"})) st.bluntFringe = true, st.arcFrom = 203;
        // A short crop is one even length all over, its texture in small tufts.
        if (has({"short crop"})) st.tufts = 18, st.tuftLen = 0.6;
    } else {
        st.vol = 2.5 + 4.5 * u1;
        switch (static_cast<int>(u3 * 4)) {
        case 0: st.fringeSlope = -9, st.bump = 3, st.bumpAt = 215; break;
        case 1: st.part = -26 + 8 * u2, st.fringeArch = 4; break;
        case 2: st.fringeTeeth = 4, st.toothDepth = 3.5; break;
        default: st.fringeY = -34, st.bump = 4 * u2, st.bumpAt = 250; break;
        }
    }
    if (has({"cornrow"})) st.rows = true;
    if (has({"twist"})) st.twists = 11, st.vol = 3, st.fringeTeeth = 0, st.comb = 0;
    if (has({"part fade"})) st.hardPart = true;
    // How high the sides are faded: where the full hair ends at the temple
    // and at the back of the head, how dark the stubble is under it, how
    // deep each lighter band below is, and whether bare skin shows under the
    // bands. Undercuts and shaved sides are one even stubble under a hard edge.
    struct FadeLine {
        double front, back, alpha, band;
        bool toSkin;
    };
    static constexpr FadeLine LINES[] = {
        {0, 0, 0, 0, false},         {-31, -34, 0.75, 3.5, false}, {-35, -37, 0.7, 3, false}, {-39, -43, 0.7, 4, false},
        {-37, -37, 0.65, 3.5, false}, {-44, -49, 0.7, 4.5, true},  {-47, -51, 0.6, 3.5, true}, {-43, -50, 0.3, 0, false}};
    if (fade != Fade::None) {
        const FadeLine& f = LINES[static_cast<int>(fade)];
        // The line through the two heights, as a height over the head's
        // centre and a turn (x -2 is the temple, x 18 the back of the head).
        const double slope = (f.back - f.front) / 20;
        st.fadeSides = true, st.fadeCut = f.front + slope * (K::centre().x + 2), st.fadeTilt = std::atan(slope) * 180 / PI;
        st.fadeAlpha = f.alpha, st.fadeBand = f.band, st.fadeToSkin = f.toSkin;
    }
}

Style styleOf(const HeadwearRow& row) {
    Style st;
    const std::string t = K::lower(row.title + " " + row.tag);
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(t, w); };
    st.seed = K::hash(row.base);
    const double u1 = K::unit(st.seed, 1), u2 = K::unit(st.seed, 2), u3 = K::unit(st.seed, 3);
    const char sizeMark = row.tag.empty() ? ' ' : row.tag.back();
    const double size = sizeMark == 'S' ? 0 : sizeMark == 'M' ? 1 : sizeMark == 'L' ? 2 : (has({"long"}) ? 2 : has({"medium", "shoulder"}) ? 1 : 0.5);

    if (has({"balding", "receding"})) {
        st.family = Family::Fade;
        st.horseshoe = has({"balding"});
        st.fringeY = -46;
        st.fringeArch = has({"receding"}) ? -6 : 0;  // the temples recede further than the middle
        st.vol = 2.5;
    } else if (has({"bald"})) {
        st.family = Family::Bald;
    } else if (has({"mohawk", "hawk"})) {
        st.family = Family::Mohawk;
    } else if (has({"puff"})) {
        st.family = Family::Bun;
        st.buns = 1, st.bunR = 15;
    } else if (has({"afro"})) {
        st.family = Family::Afro;
    } else if (has({"ponytail"})) {
        st.family = Family::Ponytail;
        st.tail = has({"high"}) ? 2 : has({"side"}) ? 3 : 1;
        st.tailLen = 18 + 14 * size;
    } else if (has({"pigtail"})) {
        st.family = Family::Pigtails;
        st.pigtails = true;
    } else if (has({"space bun"})) {
        st.family = Family::Bun;
        st.buns = 2, st.bunR = 8.5;
    } else if (has({"bantu"})) {
        st.family = Family::Bun;
        st.buns = 5, st.bunR = 5;
    } else if (has({"bun", "knot", "chignon", "updo", "beehive", "victory"})) {
        st.family = Family::Bun;
        st.buns = has({"victory"}) ? 2 : has({"updo"}) ? 3 : 1;
        st.rolls = has({"victory"});
        st.bunHigh = !has({"chignon"});
        st.bunR = has({"messy"}) ? 11 : has({"victory"}) ? 8 : has({"top knot"}) ? 6.5 : 9;
        // A man bun sits at the back of the crown, a top knot right on top.
        if (has({"man bun"})) st.bunAt = 318;
        if (has({"top knot"})) st.bunAt = 268, st.fadeSides = true, st.fadeCut = -38, st.fadeTilt = -20;
        if (has({"beehive"})) st.buns = 0, st.bump = 22, st.bumpAt = 268, st.bumpWidth = 42;
    } else if (has({"braid", "cornrow", "twist", "locs", "dread"}) && !has({"twist fade"})) {
        st.family = Family::Braids;
    } else if (has({"spike", "spiky", "punk", "brush up", "tips"})) {
        st.family = Family::Spiky;
    } else if (has({"curly bob"})) {
        st.family = Family::Bob;
    } else if (has({"curl", "ringlet", "curly"})) {
        st.family = Family::Curly;
    } else if (has({"fade", "buzz", "shaved", "stubble", "undercut"})) {
        st.family = Family::Fade;
    } else if (has({"bob", "lob", "pixie"})) {
        st.family = Family::Bob;
    } else if (K::lower(row.title) == "waves") {
        // Waves: a close brushed cut whose ripples ring the crown.
        st.family = Family::Short;
        st.ripples = true;
    } else if (has({"long", "straight", "layers", "shoulder", "feather", "blowout", "sleek", "windswept", "center part",
                    "half up", "shag", "mullet", "surfer", "rocker", "tamsel", "wav", "beach", "bouffant", "swoop"}) &&
               !has({"crop"})) {
        st.family = Family::Long;
    }

    switch (st.family) {
    case Family::Short:
    case Family::Fade:
        applyShortCut(st, has, row.hairFade, u1, u2, u3);
        if (st.ripples) {
            st.vol = 2.4, st.fringeY = -43, st.fringeSlope = 0, st.fringeArch = 0, st.fringeTeeth = 0;
            st.bump = 0, st.part = 0, st.comb = 0, st.spikes = 0;
        }
        break;
    case Family::Spiky:
        // Spikes by their number and length; tips are frosted, a brush-up
        // stands up at the front only, punk spikes rise over faded sides.
        st.vol = 3;
        st.spikes = 7 + static_cast<int>(4 * u1);
        st.spikeLen = has({"short"}) ? 5 : has({"long"}) ? 14 : 9;
        if (has({"tips"})) st.spikes = 11, st.spikeLen = 6, st.tips = true;
        if (has({"brush up"}))
            st.spikes = 16, st.spikeLen = 6, st.bristles = true, st.vol = 5, st.bump = 4, st.bumpAt = 234, st.bumpWidth = 40;
        if (has({"punk"})) {
            st.spikes = 6, st.spikeLen = 17;
            st.fadeSides = true, st.fadeCut = -42, st.fadeTilt = -20, st.fadeAlpha = 0.35;
        } else if (row.hairFade) {
            st.fadeSides = true, st.fadeCut = -24, st.fadeTilt = -18;
        }
        break;
    case Family::Curly:
        st.vol = 4 + 2 * size;
        st.curls = 12 + static_cast<int>(4 * size);
        st.curlR = 4 + size;
        if (size >= 1 || has({"ringlet", "long", "pin"})) st.coversEar = true, st.sideLen = 4 + 10 * size, st.lockLen = -2 + 8 * size;
        st.backLen = row.backHair ? 14 + 10 * size : 0;
        if (has({"swirl"})) st.swirls = true, st.curls -= 4, st.curlR += 1.8;
        if (has({"ringlet"})) st.ringlets = true;
        if (has({"pinned"})) {
            // Swept back behind the ear and pinned there, the length falling behind.
            st.pinnedBack = true, st.coversEar = false, st.lockLen = 0, st.sideLen = -14, st.fringeY = -42, st.fringeArch = 4;
            st.backLen = row.backHair ? 26 + 10 * size : 0;
        }
        if (has({"curly top"})) {
            // Curls piled on top, the sides kept short.
            st.vol = 6, st.curls = 9, st.curlR = 5, st.coversEar = false, st.sideLen = -14, st.lockLen = 0;
            st.fadeSides = true, st.fadeCut = -30, st.fadeTilt = -14;
            st.backLen = 0;
        }
        break;
    case Family::Afro:
        st.vol = 9 + 6 * size;
        st.curls = 16;
        st.curlR = 3.5 + size;
        st.coversEar = true;
        st.sideLen = -6 + 6 * size;
        // The cloud rounds down past the far temple and stands back from the
        // near eye, so the face shows whole inside it.
        st.arcFrom = 172, st.cheekGap = 6;
        break;
    case Family::Bun:
        st.vol = 2.5;
        st.fringeY = -39;
        st.part = u1 < 0.5 ? -20 : 0;
        break;
    case Family::Ponytail:
        st.vol = 2.5;
        st.fringeY = -38;
        break;
    case Family::Pigtails:
        st.vol = 2.5;
        st.part = -18;
        // Short pigtails are bunches, plain ones reach the shoulders, long
        // ones hang past them.
        st.tailLen = 16 + 21 * (has({"short"}) ? 0 : has({"long"}) ? 2 : 1);
        break;
    case Family::Braids:
        if (has({"cornrow"})) {
            st.vol = 1.8, st.rows = true;
        } else if (has({"crown"})) {
            st.vol = 2.5, st.crownBraid = true;
        } else if (has({"twist", "locs", "dread", "box"})) {
            st.vol = 5 + 2 * size;
            st.strands = true;
            st.coversEar = size >= 1 || row.backHair;
            st.sideLen = -8 + 14 * size;
            st.lockLen = size >= 1 ? 2 + 10 * size : 0;
            st.backLen = row.backHair ? 10 + 14 * size : 0;
            if (has({"short", "mini"})) st.spikes = 9, st.spikeLen = 4;
            // Box braids are many slim plaits, grown long past the shoulders.
            if (has({"box"})) {
                st.plaited = true, st.vol = 4, st.sideLen = 18, st.lockLen = 16;
                st.backLen = row.backHair ? 40 : 0;
            }
            // Twists show as coils standing over the top.
            if (has({"twist"})) st.twists = has({"mini"}) ? 13 : 10, st.spikes = 0;
        } else {
            st.vol = 2.5;
            st.braids = has({"french", "fishtail"}) ? 1 : 2;
            st.part = -16;
            // A French braid is plaited over the crown; a fishtail is a
            // fine herringbone.
            if (has({"french"})) st.crownBraid = true, st.part = 0;
            if (has({"fishtail"})) st.fishtail = true;
        }
        break;
    case Family::Mohawk:
        st.mohawk = true;
        if (has({"faux"})) {
            // A faux hawk keeps a short top, faded at the sides, swept up
            // into a low ridge.
            st.vol = 3, st.crest = 7, st.fringeY = -39;
            st.fadeSides = true, st.fadeCut = -40, st.fadeTilt = -18, st.fadeAlpha = 0.4;
        } else {
            // A mohawk's sides are shaved to a dark, even stubble under the crest.
            st.vol = 0, st.shaved = 0.6, st.crest = has({"fro"}) ? 17 : 15;
            if (has({"fro"})) st.curlyCrest = true, st.curlR = 4.6;
        }
        break;
    case Family::Bob:
        st.vol = 4 + 1.5 * u1;
        st.coversEar = true;
        st.sideLen = has({"pixie"}) ? -14 : 2 + 6 * size + (has({"lob"}) ? 10 : 0);
        st.lockLen = has({"pixie"}) ? -16 : st.sideLen - 2;
        st.fringeY = has({"pixie"}) ? -33 : -37;
        st.fringeTeeth = has({"pixie"}) ? 4 : 0;
        st.toothDepth = 3;
        if (has({"curly"})) st.curls = 10, st.curlR = 4;
        if (has({"asymmetric"})) st.fringeSlope = -8;
        if (has({"flip"})) st.flip = true;
        if (has({"pixie"})) st.coversEar = false;
        // The bobs differ in length and in how the top falls: a short bob
        // under a fringe cut straight across, a bob cut from a side part, a
        // long bob sleek from a middle part, a lob loosely waved.
        if (has({"short bob"})) st.bluntFringe = true, st.fringeY = -34, st.arcFrom = 200, st.sideLen = -1, st.lockLen = -3;
        if (has({"bob cut"})) st.part = -28, st.fringeSlope = -10, st.comb = 3;
        if (has({"long bob"})) st.fringeArch = 11, st.part = -20, st.vol = 3;
        if (has({"lob"})) st.wave = 1.8, st.fringeSlope = -7, st.part = -30, st.vol += 1;
        st.backLen = row.backHair ? st.sideLen + 2 : 0;
        break;
    case Family::Long:
        st.vol = 3.5 + 3 * u1;
        st.coversEar = true;
        st.sideLen = 10 + 12 * size;
        st.lockLen = 4 + 12 * size + 6 * u2;
        st.backLen = row.backHair ? 26 + 10 * size + 8 * u3 : 0;
        if (has({"wav", "beach", "rocker", "tamsel"})) st.wave = 2.2;
        if (has({"bouffant"})) st.vol = 7, st.bump = 14, st.bumpAt = 262, st.bumpWidth = 40;
        if (has({"blowout"})) st.vol = 9, st.wave = 2.6, st.fringeArch = 6;
        if (has({"beach"})) st.wave = 3.2, st.fringeTeeth = 3, st.toothDepth = 4, st.vol += 1;
        if (has({"center part"})) st.part = -20;
        if (has({"side", "swoop", "windswept"})) st.fringeSlope = -8, st.part = -30;
        if (has({"feather", "shag", "layers"})) st.fringeTeeth = 3, st.toothDepth = 3;
        // Feathered hair flicks out at the ends, winged back from the face.
        if (has({"feather"})) st.flip = true, st.fringeArch = 9, st.vol += 1.5;
        if (has({"mullet"})) st.lockLen = 0, st.vol = 3, st.backLen = 24;
        if (has({"surfer", "shag", "mullet", "rocker"}) && !row.backHair) st.sideLen = has({"mullet"}) ? 14 : 4;
        if (has({"half up"})) st.buns = 1, st.bunR = 6, st.bunHigh = false;
        if (has({"sleek", "straight"})) st.vol = 2.5, st.wave = 0;
        // Long styles differ most in how the fringe falls.
        switch (K::pick(st.seed, 5, 4)) {
        case 0: st.fringeArch = 8; break;                       // parted in the middle
        case 1: st.fringeSlope = st.fringeSlope == 0 ? -9 : st.fringeSlope; break;  // swept
        case 2: st.fringeY = -33; break;                        // a low full fringe
        default: st.fringeTeeth = std::max(st.fringeTeeth, 3), st.toothDepth = 4; break;
        }
        if (has({"center part"})) st.fringeArch = 10, st.fringeSlope = 0;
        // Beach waves fall smooth from a middle parting; rocker waves are
        // teased up at the crown over a choppy fringe.
        if (has({"beach"})) st.fringeArch = 9, st.fringeSlope = 0, st.fringeTeeth = 0, st.part = -20;
        // A mane is wild: a ragged edge all round.
        if (has({"mane"})) st.spikes = 12, st.spikeLen = 3.5;
        if (has({"rocker wave"})) st.vol = 6.5, st.bump = 6, st.bumpAt = 262, st.bumpWidth = 36, st.fringeTeeth = 5, st.toothDepth = 5, st.fringeArch = 0;
        // Sleek hair lies flat to the head from a middle parting.
        if (has({"sleek"})) st.vol = 1.6, st.fringeArch = 13, st.fringeSlope = 0, st.fringeTeeth = 0, st.part = -20;
        break;
    case Family::Bald:
        st.vol = 0;
        st.horseshoe = true;
        st.shaved = 0.3;
        break;
    }
    if (row.irregularHair && st.family != Family::Bald && st.spikes == 0 && !st.mohawk && st.curls == 0 && st.twists == 0) {
        st.fringeTeeth = std::max(st.fringeTeeth, 3);
        st.toothDepth = std::max(st.toothDepth, 3.0);
    }
    return st;
}

// The style as it sits under a hat: nothing sticks up above the scalp line.
Style fitted(Style st, int fit) {
    if (fit == 1) return st;
    st.capped = true;
    // Flat under the crown, the hair keeps its fullness below the hat's edge
    // (an afro still puffs out at the sides under a cap).
    st.sideVol = st.vol;
    st.hatEdge = fit == 3 ? -32 : -40;
    st.vol = std::min(st.vol, fit == 3 ? 0.8 : 1.6);
    st.bump = 0;
    st.flatTop = false;
    st.spikes = 0;
    st.twists = 0;
    // A mohawk's stripe is all the hair it has: under a hat it lies combed
    // flat along the crown instead of leaving a shaved head.
    // A frohawk's curls press down into a strip of small curls, which
    // still show below the hat's edge front and back.
    if (st.mohawk && st.shaved < 1 && st.crest > 0) st.flatCrest = fit == 3 ? 0.8 : 1.6;
    st.crest = 0;
    st.mohawk = false;
    // Buns worn up are let down to one low bun at the nape, so a hat never
    // takes the bun away.
    if (st.buns > 0 && (st.bunHigh || st.buns > 1)) st.buns = 1, st.bunHigh = false, st.rolls = false, st.bunR = std::min(st.bunR, 8.0);
    if (st.tail == 2) st.tail = 1;
    st.curls = fit == 3 ? 0 : st.curls;
    st.curlR = std::min(st.curlR, 3.0);
    if (fit == 3) st.fringeY = std::max(st.fringeY, -33.0);
    return st;
}

double bumpAt(const Style& st, double deg) {
    double r = st.vol;
    if (st.capped && st.sideVol > st.vol) {
        // In front of the face the hair stays closer to the head.
        const double t = std::clamp((K::around(deg, 0).y - st.hatEdge) / 16, 0.0, 1.0);
        const double front = deg < 270 ? 0.45 : 1.0;
        r += (st.sideVol - st.vol) * front * t * t * (3 - 2 * t);
    }
    if (st.bump > 0) {
        const double d = (deg - st.bumpAt) / st.bumpWidth;
        r += st.bump * std::exp(-d * d);
    }
    if (st.wave > 0 && !(st.capped && K::around(deg, 0).y < -34)) r += st.wave * std::sin(deg * PI / 18);
    return r;
}

// The outer edge of the hair from the front temple over the top to the back.
Points outerArc(const Style& st, double from, double to) {
    Points pts;
    const int points = st.spikes > 0 ? st.spikes : st.capped ? 0 : st.tufts;
    const double step = points > 0 ? (to - from) / (points * 2) : 4;
    const double lift = st.spikes > 0 ? st.spikeLen : st.tuftLen;
    int i = 0;
    for (double deg = from; deg <= to + 0.01; deg += step, ++i) {
        double r = bumpAt(st, deg);
        const bool tip = points > 0 && i % 2 == 1 && deg > from + 8 && deg < to - 6;
        if (tip && !st.bristles) r += lift;
        Point p = K::around(deg, r);
        // Bristles stand straight up, and only across the top.
        if (tip && st.bristles && deg > 204 && deg < 336) p.y -= lift;
        if (st.flatTop) p.y = std::max(p.y, K::centre().y - K::radiusY() - st.vol + 2);
        pts.push_back(p);
    }
    return pts;
}

// The hair line from the back, round the ear, over the forehead to the front.
Points innerEdge(const Style& st) {
    Points pts;
    if (st.coversEar) {
        const double low = st.sideLen;
        if (st.flip) pts.push_back({33, low - 9});
        pts.push_back({26, low - 4});
        pts.push_back({18, low});
        pts.push_back({10, low - 1});
        pts.push_back({5.5 + st.cheekGap, std::min(low - 10, -10.0)});
        pts.push_back({1.5 + st.cheekGap, -24});
    } else if (st.rows || st.ripples) {
        // Cornrows and waves are lined up: one crisp edge over the ear and
        // down to a short sideburn.
        pts.push_back({17, -30});
        pts.push_back({11, -28});
        pts.push_back({6, -31});
    } else {
        // Round the top of the ear, then a sideburn between the ear and
        // the outer corner of the near eye, clear of the eye.
        pts.push_back({19, std::max(st.sideLen, -15.0)});
        pts.push_back({15, -28});
        pts.push_back({12.5, -29});
        pts.push_back({11, st.sideburn});
        pts.push_back({7.5, st.sideburn - 1.5});
        pts.push_back({4.5, -31});
    }
    pts.push_back({0.5, -32});
    // The fringe, from the temple towards the front.
    const int n = std::max(3, st.fringeTeeth * 2 + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double x = -4 - 38 * t;
        double y = st.fringeY + st.fringeSlope * (0.5 - t) * -1;
        if (st.fringeTeeth > 0 && i % 2 == 1) y += st.toothDepth;
        // The line curves up at both ends, down over the brow; a blunt
        // fringe runs level from the temple to the front.
        if (!st.bluntFringe) y -= 2.5 * std::pow(2 * t - 1, 2);
        else if (t < 0.2) y -= 6 * std::pow(1 - t / 0.2, 2);
        y -= st.fringeArch * std::exp(-std::pow((t - 0.45) / 0.16, 2));
        pts.push_back({x, y});
    }
    // Its square front corner, before the outline turns up the far temple.
    if (st.bluntFringe) pts.push_back({-46, st.fringeY});
    return pts;
}

// The front hair's outline; with a lock in front of the face when the style
// is long enough.
Points frontOutline(const Style& st) {
    Points pts;
    const bool lock = st.lockLen > -20 && st.lockLen != 0;
    if (lock) {
        pts.push_back({-43.5, st.lockLen - 2});
        pts.push_back(st.flip ? Point{-56 - st.vol * 0.4, st.lockLen - 6} : Point{-49 - st.vol * 0.4, st.lockLen});
        pts.push_back({-51 - st.vol * 0.5, (st.lockLen - 26) / 2});
    }
    // A lined-up cut stops at the top of the ear instead of coming down past it.
    const Points arc = outerArc(st, st.arcFrom, !st.coversEar && (st.rows || st.ripples) ? 354 : 372);
    pts.insert(pts.end(), arc.begin(), arc.end());
    if (st.coversEar) pts.push_back({22 + st.vol * 0.5, std::max(st.sideLen - 14, -10.0)});
    const Points inner = innerEdge(st);
    pts.insert(pts.end(), inner.begin(), inner.end());
    if (lock) pts.push_back({-40, -24});
    return pts;
}

// The see-through stubble of a faded or shaved cut lies on the scalp only:
// inside the head's outline, above the brows across the face, above the ear
// and down the nape behind it, so it never shades the eyes or the cheek.
double lineAt(const Points& line, double x) {
    if (x <= line.front().x) return line.front().y;
    for (size_t i = 1; i < line.size(); ++i) {
        if (x > line[i].x) continue;
        const double t = (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
        return line[i - 1].y + t * (line[i].y - line[i - 1].y);
    }
    return line.back().y;
}

// The part of a closed outline above a line (left to right), closed along the line.
Points aboveLine(const Points& outline, const Points& line) {
    const size_t n = outline.size();
    const auto inside = [&](const Point& p) { return p.y < lineAt(line, p.x); };
    size_t start = n;
    for (size_t i = 0; i < n; ++i)
        if (inside(outline[i]) && !inside(outline[(i + n - 1) % n])) start = i;
    if (start == n) return {};
    const auto crossing = [&](Point out, Point in) {
        for (int k = 0; k < 24; ++k) {
            const Point mid = (out + in) * 0.5;
            (inside(mid) ? in : out) = mid;
        }
        return in;
    };
    Points cap = {crossing(outline[(start + n - 1) % n], outline[start])};
    size_t i = start;
    for (; inside(outline[i % n]); ++i) cap.push_back(outline[i % n]);
    const Point exit = crossing(outline[i % n], outline[(i + n - 1) % n]);
    cap.push_back(exit);
    // Back along the line to where the outline came in.
    const double x0 = cap.front().x, x1 = exit.x;
    if (x1 > x0) {
        for (auto p = line.rbegin(); p != line.rend(); ++p)
            if (p->x < x1 && p->x > x0) cap.push_back(*p);
    } else {
        for (const Point& p : line)
            if (p.x > x1 && p.x < x0) cap.push_back(p);
    }
    return cap;
}

// Across the face the stubble stops at a hairline well above the brows
// (or at a higher hairline of the cut), so raised eyes and brows stay
// clear of it; in front of the ear it comes down as a short sideburn.
Points stubbleLine(double fringeY) {
    const double hairline = std::min(fringeY + 1, -47.0);
    return {{-60, -37},        {-46, -41}, {-38, hairline}, {-20, hairline - 0.5}, {-4, hairline},
            {4, hairline + 1}, {10, -37},  {12.5, -30},    {16, -29.5},           {24, -29},
            {28, -22},         {31, -12},  {40, -6}};
}

Points scalp() { return rig::BodyTemplate::offset(rig::BodyTemplate::cranium(), -1.1).points; }

Points stubbleCap(double fringeY) { return aboveLine(scalp(), stubbleLine(fringeY)); }

// True when the point lies above the line through (head centre x, cutY)
// turned by `tilt` degrees, as K::aboveTilted cuts.
bool aboveTiltedLine(const Point& p, double cutY, double tilt) {
    const Point c = K::centre();
    const double a = -tilt * PI / 180;
    return (p.x - c.x) * std::sin(a) + (p.y - c.y) * std::cos(a) < cutY - c.y;
}

// The stretches of a closed outline that lie above the tilted line.
std::vector<Points> runsAbove(const Points& outline, double cutY, double tilt) {
    std::vector<Points> runs;
    const size_t n = outline.size();
    size_t start = 0;
    while (start < n && aboveTiltedLine(outline[start], cutY, tilt)) ++start;
    if (start == n) return {outline};
    Points run;
    for (size_t k = 1; k <= n; ++k) {
        const Point& p = outline[(start + k) % n];
        if (aboveTiltedLine(p, cutY, tilt)) {
            run.push_back(p);
        } else if (!run.empty()) {
            runs.push_back(std::move(run));
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(std::move(run));
    return runs;
}

// A shaved parting's slit: from just inside the hairline at the parting
// back to just inside the head's outline, a little wider at the back.
Points partSlit(const Style& st) {
    const Point from{st.part + 0.6, st.fringeY - 2.2}, dir = Point{14, -53.8 - st.vol * 0.6 - st.fringeY} * (1.0 / 24);
    const Points scalp = rig::BodyTemplate::offset(rig::BodyTemplate::cranium(), -2.5).points;
    Point to = from;
    while (K::inside(scalp, to + dir)) to = to + dir;
    const Point d = to - from, n = Point{-d.y, d.x} * (1 / std::max(d.length(), 1.0));
    return {from + n * 0.9, to + n * 1.7, to - n * 1.7, from - n * 0.9};
}

// The faded sides: stubble darkest just under the full hair, stepping
// lighter band by band towards the ear (to bare skin for high and skin
// fades), or one even stubble under an undercut's hard edge.
void drawFadeSides(ShapeArt& a, const Style& st, const Points& cap) {
    a.noOutline();
    const auto band = [&](double depth, double alpha) {
        const Points p = depth < 0 ? cap : K::aboveTilted(cap, st.fadeCut + depth, st.fadeTilt);
        if (p.size() >= 3) a.fill(Palette::TINT_BASE, alpha).path(K::polygon(p));
    };
    if (st.fadeBand <= 0) return band(-1, st.fadeAlpha);
    if (!st.fadeToSkin) band(-1, st.fadeAlpha * 0.35);
    band(2 * st.fadeBand, st.fadeAlpha * 0.45);
    band(st.fadeBand, st.fadeAlpha * 0.6);
}

// The stretches of a curve that lie inside the hair (and above its fringe).
void drawInside(ShapeArt& a, const Points& curve, const Points& mass, double fringeY) {
    Points run;
    const auto flush = [&] {
        if (run.size() >= 2) a.path(K::polyline(run));
        run.clear();
    };
    for (const Point& p : curve) {
        if (K::inside(mass, p) && p.y < fringeY - 1.5) run.push_back(p);
        else flush();
    }
    flush();
}

// Cornrows: plaited rows running from the hairline back over the head, each
// a ridge with the stitches of its plait; waves: ripples round the head.
void drawRowsOrRipples(ShapeArt& a, const Style& st, const Points& outline) {
    const Points mass = K::smoothPoints(outline, 1.0);
    if (st.rows) {
        for (int i = 0; i < 6; ++i) {
            // From the far side of the top (along the outline) to the near
            // side (back past the ear), as the head turns them.
            const double t = i / 5.0;
            const auto lerp = [t](Point far, Point near) { return far * (1 - t) + near * t; };
            const Point from = lerp({-44, st.fringeY - 1}, {-2, st.fringeY - 1}), to = lerp({10, -54}, {17, -33});
            const Point mid = lerp({-30, -59}, {10, -43});
            Points row;
            for (int k = 0; k <= 16; ++k) {
                const double u = k / 16.0;
                row.push_back(from * ((1 - u) * (1 - u)) + mid * (2 * u * (1 - u)) + to * (u * u));
            }
            a.noFill().outline(1.6, Palette::TINT_DEEP_SHADE);
            drawInside(a, row, mass, st.fringeY + 3);
            // The stitches: short ticks across the row.
            a.outline(1, Palette::TINT_DEEP_SHADE);
            for (int k = 1; k < 16; k += 2) {
                const Point d = row[k + 1] - row[k - 1], n = Point{-d.y, d.x} * (1.6 / std::max(d.length(), 0.1));
                drawInside(a, {row[k] - n + d * 0.3, row[k] + n - d * 0.3}, mass, st.fringeY + 3);
            }
        }
        return;
    }
    // Ripples: rippling lines round the head, one above another.
    a.noFill().outline(1.5, Palette::TINT_DEEP_SHADE);
    for (int k = 1; k <= 5; ++k) {
        Points ring;
        for (double deg = 192; deg <= 350; deg += 2)
            ring.push_back(K::around(deg, st.vol - 0.5 - 3.3 * k + 1.3 * std::sin(deg * PI / 9 + k)));
        drawInside(a, ring, mass, st.fringeY);
    }
}

// Comb lines show which way the top is worn: combed back off the forehead,
// brushed forward onto it, or swept over from a parting.
void drawComb(ShapeArt& a, const Style& st) {
    a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
    const double top = -56 - st.vol * 0.5;
    for (int i = 0; i < 4; ++i) {
        const double x = -38 + 8.5 * i;
        if (st.comb == 1) {
            a.path(K::polyline({{x, st.fringeY - 2}, {x + 3, (st.fringeY + top) / 2 - 1}, {x + 9, top + 3}}));
        } else if (st.comb == 2) {
            a.path(K::polyline({{x + 12, top + 3}, {x + 4, (st.fringeY + top) / 2}, {x - 1, st.fringeY - 2}, {x - 3, st.fringeY}}));
        } else if (st.comb == 3) {
            const double from = st.part != 0 ? st.part : -6;
            a.path(K::polyline({{from + 2, -46 - 2.5 * i}, {(from - 40) / 2 + 2.0 * i, -50 - 2.0 * i}, {-40 + 2.5 * i, st.fringeY - 2 - 2 * i}}));
        }
    }
    if (st.comb == 5) {
        // A textured crop: short flicks in staggered rows over the top.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5 - row; ++k) {
                const Point p = K::around(222 + 22.0 * k + 11 * row, st.vol - 3.2 - 4.2 * row);
                a.path(K::polyline({p + Point{-1.6, 1.4}, p + Point{0, -1.2}, p + Point{1.4, 1.2}}));
            }
    }
}

// A pompadour: the roll's curl turning under across its front, and the
// sides combed sleek back round the head behind it.
void drawRoll(ShapeArt& a, const Style& st, const Points& mass) {
    a.noFill().outline(1.3, Palette::TINT_DEEP_SHADE);
    Points curl;
    for (double deg = 208; deg <= 262; deg += 2) curl.push_back(K::around(deg, bumpAt(st, deg) - 6.5));
    drawInside(a, curl, mass, 1e9);
    a.outline(1.1, Palette::TINT_DEEP_SHADE);
    for (int k = 0; k < 3; ++k) {
        Points line;
        for (double deg = 250 + 6 * k; deg <= 352; deg += 3) line.push_back(K::around(deg, -2.5 - 3.2 * k));
        drawInside(a, line, mass, 1e9);
    }
}

// Stubble reads as a stipple of short hairs over the see-through cap.
void drawStipple(ShapeArt& a, const Points& cap) {
    a.fill(Palette::TINT_DEEP_SHADE, 0.8).noOutline();
    for (double y = -56; y < -6; y += 3.2)
        for (double x = -46 + std::fmod(y * 0.7 + 60, 3.2); x < 22; x += 3.2)
            if (K::inside(cap, {x, y})) a.circle(x, y, 0.45);
}

// Curly hair: small curl marks scattered over the mass in staggered rows,
// each a short hook turning a different way.
void drawCurlMarks(ShapeArt& a, const Points& mass, double fromY, double toY, double r) {
    a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE);
    const double step = r * 3.4;
    PathData marks;  // one stroke for them all, so a head of curls draws in one go
    int row = 0;
    for (double y = fromY; y < toY; y += step * 0.8, ++row)
        for (double x = -70 + (row % 2) * step * 0.5; x < 50; x += step) {
            const Point c{x, y};
            // Keep the whole mark inside, clear of the outline.
            if (!K::inside(mass, c + Point{-r - 0.8, 0}) || !K::inside(mass, c + Point{r + 0.8, 0}) ||
                !K::inside(mass, c + Point{0, -r - 0.8}) || !K::inside(mass, c + Point{0, r + 0.8}))
                continue;
            const double turn = ((row * 7 + static_cast<int>(x)) % 3) * 0.7;
            Points hook;
            for (int k = 0; k <= 5; ++k) {
                const double ang = turn + PI * (0.2 + 1.25 * k / 5.0);
                hook.push_back(c + Point{r * std::cos(ang), r * std::sin(ang)});
            }
            marks += K::polyline(hook);
        }
    if (!marks.empty()) a.path(marks);
}

// Locs and braids: ropes hanging from the crown, each a line down the hair,
// only where the hair is.
void drawRopes(ShapeArt& a, const Points& mass, double vol, double toY, bool plaited) {
    const double far = 1e9;
    int n = 0;
    for (double deg = 196; deg <= 372; deg += plaited ? 7 : 11, ++n) {
        Points rope;
        const Point top = K::around(deg, vol - 1.5);
        const double out = deg < 270 ? -1 : 1;  // the ropes fall outwards with the round of the head
        // A loc twists as it hangs: its line wavers from side to side.
        for (double y = top.y; y <= toY; y += 1.5)
            rope.push_back({top.x + out * 0.12 * (y - top.y) + (plaited ? 0 : 0.9 * std::sin(y * 0.8 + n)), y});
        a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
        drawInside(a, rope, mass, far);
        a.outline(1, Palette::TINT_DEEP_SHADE);
        // A plait is a chain of small chevrons where it hangs.
        for (size_t k = 2 + (n % 2) * 2; plaited && k < rope.size(); k += 2) {
            if (rope[k].y < -40) continue;
            const Point c = rope[k] + Point{-out * 1.7, 0};
            drawInside(a, {c + Point{-1.3, -0.9}, c + Point{0, 0.3}, c + Point{1.3, -0.9}}, mass, far);
        }
    }
}

void drawStrands(ShapeArt& a, const Style& st, int count, double fromY, double toY) {
    a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
    for (int i = 0; i < count; ++i) {
        const double deg = 200 + 150.0 * (i + 0.5) / count;
        const Point top = K::around(deg, st.vol * 0.5);
        const Point bottom = K::around(deg, st.vol * 0.2) + Point{0, 8};
        if (top.y > toY || bottom.y < fromY) continue;
        a.path(K::polyline({top, (top + bottom) * 0.5 + Point{1.5, 0}, bottom}));
    }
}

// One hair-coloured piece: fill with the house outline, a shade band on the
// back side and a soft highlight near the top front.
void hairBlob(ShapeArt& a, const PathData& path, double alpha = 1) {
    a.fill(Palette::TINT_BASE, alpha).outline(LINE, Palette::INK, std::max(alpha, 0.5)).path(path);
}

// Twists: short coils standing up side by side over the top, each with the
// turn of its twist across it.
void drawTwists(ShapeArt& a, const Style& st) {
    for (int i = 0; i < st.twists; ++i) {
        const double deg = 222 + 104.0 * i / (st.twists - 1);
        const Point base = K::around(deg, st.vol - 1.5);
        // Standing up off the crown, leaning out with the round of the head.
        Point d = (K::around(deg, st.vol + 10) - base) * (1 / 11.5) + Point{0, -0.7};
        d = d * (1 / d.length());
        const Point n{-d.y, d.x};
        const double len = 6.5 + 1.5 * std::sin(i * 2.1), w = 2.6;
        hairBlob(a, K::smooth({base - n * w, base + d * (len * 0.55) - n * (w * 1.05), base + d * len,
                               base + d * (len * 0.55) + n * (w * 1.05), base + n * w}));
        a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE)
            .path(K::polyline({base + d * (len * 0.35) - n * (w * 0.7), base + d * (len * 0.6) + n * (w * 0.7)}));
    }
}

void braidChain(ShapeArt& a, Point from, Point to, double width, int links, bool fishtail = false) {
    if (fishtail) {
        // One slim plait with a herringbone of fine chevrons down it.
        const Point d = to - from, n = Point{-d.y, d.x} * (1 / d.length());
        hairBlob(a, K::smooth({from + n * width, to + n * width * 0.6, to + d * (0.06), to - n * width * 0.6, from - n * width}));
        a.noFill().outline(0.9, Palette::TINT_DEEP_SHADE);
        for (int i = 1; i < links * 2; ++i) {
            const Point c = from + d * (double(i) / (links * 2));
            const double w = width * (1 - 0.3 * i / (links * 2.0));
            a.path(K::polyline({c + n * w * 0.8 - d * 0.03, c, c - n * w * 0.8 - d * 0.03}));
        }
        return;
    }
    for (int i = 0; i < links; ++i) {
        const double t = (i + 0.5) / links;
        const Point c = from + (to - from) * t;
        const double w = width * (1 - 0.25 * t);
        a.fill(Palette::TINT_BASE).outline(1.6, Palette::INK).ellipse(c.x, c.y, w, (to - from).length() / links * 0.62);
        a.noFill().outline(1, Palette::TINT_DEEP_SHADE).path(K::polyline({c + Point{-w * 0.6, -1}, c + Point{w * 0.6, 1.5}}));
    }
}

// The ponytail's hanging mass, from its root to its tip.
PathData tailPath(const Style& st) {
    const double L = st.tailLen;
    if (st.tail == 2)
        return K::smooth({{2, -60}, {18, -66}, {34, -54}, {40, -34}, {38, -34 + L}, {32, -20 + L}, {30, -40}, {18, -54}});
    // A side ponytail is gathered below the near ear and brought forward
    // over the near shoulder.
    if (st.tail == 3)
        return K::smooth({{10, -24}, {22, -22}, {25, -8}, {21, -8 + L}, {13, 1 + L}, {9, -6}, {7, -18}});
    return K::smooth({{14, -46}, {28, -46}, {36, -30}, {36, -30 + L}, {30, -18 + L}, {26, -24}, {20, -36}});
}

Point tailRoot(const Style& st) {
    if (st.tail == 2) return {22, -58};
    if (st.tail == 3) return {13, -20};
    return {24, -42};
}

void drawTail(ShapeArt& a, const Style& st) {
    hairBlob(a, tailPath(st));
    a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
    const Point r = tailRoot(st);
    for (int i = 0; i < 3; ++i) a.path(K::polyline({r + Point{2.0 + 2 * i, 4}, r + Point{6.0 + 2 * i, st.tailLen * 0.6}}));
}

void drawBuns(ShapeArt& a, const Style& st) {
    const double r = st.bunR;
    if (st.rolls) {
        // Victory rolls: two curled rolls over the front of the crown.
        for (const double deg : {222.0, 266.0}) {
            const Point c = K::around(deg, st.vol + r * 0.55);
            a.fill(Palette::TINT_BASE).outline(LINE).ellipse(c.x, c.y, r * 1.35, r * 0.85);
            a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE)
                .path(K::polyline({c + Point{-r * 0.9, 0}, c + Point{-r * 0.2, -r * 0.45}, c + Point{r * 0.5, -r * 0.1}, c + Point{0, r * 0.3}}));
        }
        return;
    }
    if (st.buns == 3) {
        // An updo: a twist pinned up the back of the crown, one bun over another.
        for (const auto& [deg, k] : {std::pair{296.0, 0.85}, std::pair{330.0, 0.7}}) {
            const Point c = K::around(deg, st.vol + r * k * 0.6);
            a.fill(Palette::TINT_BASE).outline(LINE).circle(c.x, c.y, r * k);
            a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE).path(K::polyline({c + Point{-r * k * 0.6, 0}, c + Point{r * k * 0.4, -r * k * 0.5}}));
        }
        return;
    }
    if (st.buns == 1) {
        const Point c = st.bunHigh ? K::around(st.bunAt, st.vol + r * 0.75) : K::around(350, st.vol + r * 0.6);
        a.fill(Palette::TINT_BASE).outline(LINE).circle(c.x, c.y, r);
        a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE).path(K::polyline({c + Point{-r * 0.6, -r * 0.2}, c + Point{r * 0.2, -r * 0.55}}));
        a.path(K::polyline({c + Point{-r * 0.5, r * 0.3}, c + Point{r * 0.5, -r * 0.1}}));
    } else {
        for (int i = 0; i < st.buns; ++i) {
            const double deg = st.buns == 2 ? (i == 0 ? 238 : 318) : 215 + 130.0 * i / (st.buns - 1);
            const Point c = K::around(deg, st.vol + r * 0.7);
            a.fill(Palette::TINT_BASE).outline(LINE).circle(c.x, c.y, r);
            a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE).path(K::polyline({c + Point{-r * 0.5, 0}, c + Point{r * 0.3, -r * 0.4}}));
        }
    }
}

void drawPigtail(ShapeArt& a, Point root, double dir, double len) {
    hairBlob(a, K::smooth({root + Point{-4 * dir, -2}, root + Point{8 * dir, 0}, root + Point{12 * dir, len * 0.5},
                           root + Point{8 * dir, len}, root + Point{2 * dir, len * 0.6}, root + Point{-2 * dir, 4}}));
}

// The turn of one curl of radius r: a short hook inside it, in the current stroke.
void drawCurlTurn(ShapeArt& a, Point c, double r) {
    a.path(K::polyline({c + Point{-r * 0.45, r * 0.1}, c + Point{-r * 0.1, -r * 0.45}, c + Point{r * 0.4, -r * 0.1}, c + Point{0, r * 0.3}}));
}

// Spiral ringlets: a hanging chain of small curls, each with its turn.
void drawRinglet(ShapeArt& a, Point from, double toY) {
    const int n = std::max(3, static_cast<int>((toY - from.y) / 4.2));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, r = 3.6 - 0.8 * t;
        const Point c = from + Point{(i % 2 == 0 ? -0.9 : 0.9), (toY - from.y) * t};
        a.fill(Palette::TINT_BASE).outline(1.6).circle(c.x, c.y, r);
        a.noFill().outline(1, Palette::TINT_DEEP_SHADE);
        drawCurlTurn(a, c, r);
    }
}

// A mohawk's stripe under a hat: combed back in a few short locks along
// the crown, widest over the top of the head, and on below the hat's edge
// down the back (further under a helmet or a beanie, which come down lower).
void drawFlatCrest(ShapeArt& a, const Style& st) {
    Points band;
    const int n = 8;
    const double from = 212, to = st.flatCrest < 1 ? 362 : 354;
    for (int i = 0; i <= n * 2; ++i) {
        // Past the hat the locks stand out a little from the nape.
        const double t = double(i) / (n * 2), free = 2 * std::pow(std::max(0.0, t - 0.6) / 0.4, 2);
        band.push_back(K::around(from + (to - from) * t, st.flatCrest * (i % 2 == 1 ? 1.0 : 0.45) + free));
    }
    for (int i = n * 2; i >= 0; --i) {
        const double t = double(i) / (n * 2);
        band.push_back(K::around(from + (to - from) * t, -2.5 - 6.5 * std::sin(t * PI)));
    }
    hairBlob(a, K::polygon(band));
}

// A frohawk's crest: a cloud of curls heaped along the middle of the head,
// tallest over the crown; under a hat, one row of small curls pressed to the
// scalp that runs on past the hat's edge, over the forehead and down the back.
void drawCurlyCrest(ShapeArt& a, const Style& st) {
    const bool flat = st.flatCrest > 0;
    // Under a helmet or a beanie, which come down lower at the back, the
    // strip runs on further down the nape.
    // Worn bare the strip keeps to the middle of the head, well clear of the
    // stubbled sides, and rises steeply to its tallest over the crown.
    const double from = flat ? 206 : 240, to = !flat ? 318 : st.flatCrest < 1 ? 362 : 354;
    const int n = flat ? 14 : 9;
    const auto height = [&](double t) { return flat ? st.flatCrest - 1.0 : st.crest * (0.1 + 0.9 * std::pow(std::sin(t * PI), 0.7)); };
    const auto radiusOf = [&](int i) {
        const double t = (i + 0.5) / n;
        return flat ? (i % 2 == 0 ? 3.3 : 2.7) : st.curlR * (0.7 + 0.5 * std::sin(t * PI));
    };
    const auto centre = [&](int i) {
        const double t = (i + 0.5) / n;
        return K::around(from + (to - from) * t, height(t) - radiusOf(i) * 0.25);
    };
    // The mass under the curls, reaching up to their middles.
    const auto ridge = [&](double base, double top) {
        Points pts;
        for (int i = 0; i < n; ++i) pts.push_back(centre(i) + (centre(i) - K::centre()) * (top / 40));
        for (int i = 12; i >= 0; --i) pts.push_back(K::around(to - 2 - (to - from - 4) * (12 - i) / 12.0, base));
        return pts;
    };
    hairBlob(a, K::smooth(ridge(flat ? -4.5 : -3, -0.15), 1.0));
    for (int i = 0; i < n; ++i) {
        const Point c = centre(i);
        a.fill(Palette::TINT_BASE).outline(flat ? 1.5 : LINE).circle(c.x, c.y, radiusOf(i));
    }
    // The curls' lower halves merge into one mass; only the cloud's edge is drawn.
    a.fill(Palette::TINT_BASE).noOutline().path(K::smooth(ridge(flat ? -3.2 : -1.6, -0.05), 1.0));
    // The turn of each curl, and a row of curls inside the mass.
    a.noFill().outline(flat ? 0.8 : 1.0, Palette::TINT_DEEP_SHADE);
    for (int i = 0; i < n; i += flat ? 2 : 1) drawCurlTurn(a, centre(i), radiusOf(i));
    if (!flat)
        for (int i = 1; i < n - 1; i += 2) drawCurlTurn(a, (centre(i) + K::around(from + (to - from) * (i + 0.5) / n, -1)) * 0.5, 3);
}

void drawFrontFit(ShapeArt& a, const Style& base, int fit, bool withBackPieces) {
    const Style st = fitted(base, fit);
    // Pieces behind the main mass come first so the mass covers their roots.
    if (st.buns > 0) drawBuns(a, st);
    if (!withBackPieces || st.tail == 3) {
        if (st.tail > 0) drawTail(a, st);
        if (st.braids > 0) braidChain(a, {20, -30}, {24, 8}, 4, 5, st.fishtail);
        if (st.braids > 1) braidChain(a, {-46, -30}, {-49, 6}, 4, 5);
    }
    if (st.pigtails) {
        drawPigtail(a, {-47, -32}, -1, st.tailLen);
        drawPigtail(a, {18, -36}, 1, st.tailLen);
    }
    if (st.curls > 0) {
        for (int i = 0; i < st.curls; ++i) {
            const double deg = st.arcFrom + 2 + (176.0 + 190 - st.arcFrom) * i / (st.curls - 1);
            const Point c = K::around(deg, bumpAt(st, deg) - st.curlR * 0.35);
            if (st.capped && c.y < -38) continue;
            // A cut short at the sides has its curls on top, none by the ear.
            if (!st.coversEar && c.y > -36) continue;
            a.fill(Palette::TINT_BASE).outline(LINE).circle(c.x, c.y, st.curlR);
            if (st.swirls) {
                a.noFill().outline(1, Palette::TINT_DEEP_SHADE);
                drawCurlTurn(a, c, st.curlR * 1.1);
            }
        }
    }
    if (st.mohawk && st.crest > 0 && st.curlyCrest) {
        drawCurlyCrest(a, st);
    } else if (st.mohawk && st.crest > 0) {
        Points crest;
        const int n = 7;
        for (int i = 0; i <= n * 2; ++i) {
            const double deg = 218 + 120.0 * i / (n * 2);
            crest.push_back(K::around(deg, st.vol + (i % 2 == 1 ? st.crest : st.crest * 0.35)));
        }
        for (int i = n * 2; i >= 0; --i) crest.push_back(K::around(218 + 120.0 * i / (n * 2), -2));
        hairBlob(a, K::polygon(crest));
    }
    if (st.crownBraid) {
        // Under a hat only the braid's ends show, below the hat's edge.
        for (int i = 0; i < 9; ++i) {
            const Point c = K::around(200 + 140.0 * i / 8, st.vol + (st.capped ? 1.5 : 2.5));
            if (st.capped && c.y < st.hatEdge + 2) continue;
            a.fill(Palette::TINT_BASE).outline(1.6).ellipse(c.x, c.y, 4.2, 3.2);
        }
    }

    const Points outline = frontOutline(st);
    const PathData path = st.spikes > 0 ? K::polygon(outline) : K::smooth(outline, 1.0);
    const Points cap = stubbleCap(st.fringeY);
    // A bald head is bare skin; only its shine is drawn.
    if (st.family == Family::Bald) return;
    if (st.horseshoe) {
        // Only a band of hair round the back and above the ear stays.
        hairBlob(a, K::smooth({{2, -35}, {9, -39.5}, {15.5, -40.5}, K::around(345, st.vol + 0.6), K::around(358, st.vol + 0.6),
                               {18.5, -27}, {14, -29.5}, {8, -30.5}, {4, -32.5}}));
        return;
    }
    if (st.shaved < 1) {
        // Buzzed, shaved and stubble heads, and a mohawk's sides: no outline,
        // so no line runs over the face.
        if (st.topShaved > 0) {
            drawFadeSides(a, st, cap);
            a.fill(Palette::TINT_BASE, st.topShaved).noOutline().path(K::polygon(K::aboveTilted(cap, st.fadeCut, st.fadeTilt)));
        } else {
            a.fill(Palette::TINT_BASE, st.shaved).noOutline().path(K::polygon(cap));
        }
        if (st.comb == 4) drawStipple(a, cap);
        if (st.edged) {
            // The lined-up hairline across the forehead and down to the sideburn.
            Points front;
            for (const Point& p : stubbleLine(st.fringeY))
                if (p.x > -50 && p.x < 17) front.push_back(p + Point{0, -0.9});  // the stroke kept on the scalp
            a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE, 0.8);
            drawInside(a, front, scalp(), 1e9);
        }
        if (st.flatCrest > 0) st.curlyCrest ? drawCurlyCrest(a, st) : drawFlatCrest(a, st);
        return;
    }
    if (st.twists > 0) drawTwists(a, st);
    if (st.fadeSides) {
        // The faded sides are stubble; the full hair keeps above the fade
        // line and, on a graded fade, thins into the stubble with no line.
        drawFadeSides(a, st, cap);
        const Points mass = K::smoothPoints(outline, 1.0);
        const Points top = K::aboveTilted(mass, st.fadeCut, st.fadeTilt);
        // A shaved parting: a slit through the hair from just above the
        // hairline back over the scalp, the stubble showing in it.
        const PathData slit = st.hardPart ? K::polygon(partSlit(st)) : PathData();
        if (st.fadeBand <= 0) {
            hairBlob(a, K::polygon(top) + slit);
        } else {
            a.fill(Palette::TINT_BASE).noOutline().evenOdd().path(K::polygon(top) + slit).evenOdd(false);
            a.noFill().outline(LINE, Palette::INK);
            for (const Points& run : runsAbove(top, st.fadeCut - 0.05, st.fadeTilt)) a.path(K::polyline(run));
            if (st.hardPart) a.outline(1.2, Palette::INK).path(slit);
        }
    } else {
        hairBlob(a, path);
    }

    // Texture: a shade on the back side and a few strand lines.
    if (!st.fadeSides)
        a.noOutline().fill(Palette::TINT_SHADE).path(K::smooth({K::around(320, st.vol - 1), K::around(355, st.vol - 1),
                                                                K::around(365, 0), K::around(335, -3)}));
    if (st.part != 0 && !st.hardPart) {
        // The parting runs back over the crown, kept inside the hair where
        // a thin cut's outline comes in close.
        const Point from{st.part, st.fringeY - 1}, mid{st.part + 6, -50 - st.vol * 0.5}, to{st.part + 14, -56 - st.vol * 0.6};
        Points line;
        for (int k = 0; k <= 12; ++k) {
            const double u = k / 12.0;
            line.push_back(u < 0.5 ? from + (mid - from) * (2 * u) : mid + (to - mid) * (2 * u - 1));
        }
        a.noFill().outline(1.3, Palette::TINT_DEEP_SHADE);
        drawInside(a, line, K::smoothPoints(outline, 1.0), 0);
    }
    if (st.rows || st.ripples) drawRowsOrRipples(a, st, outline);
    if (st.forelock) {
        // Hanging from the front of the quiff and curling back on itself.
        const Point root{-28, st.fringeY - 4};
        hairBlob(a, K::smooth({root + Point{-4, 0}, root + Point{4, 0}, root + Point{3, 6}, root + Point{-1, 10}, root + Point{-6, 8.5},
                               root + Point{-2.5, 7}, root + Point{-1.5, 4}}, 0.8));
    }
    if (st.ringlets) {
        drawRinglet(a, {-50, -24}, st.lockLen + 8);
        drawRinglet(a, {25, -20}, st.sideLen + 10);
    }
    if (st.curls > 0) {
        const Points mass = K::smoothPoints(outline, 1.0);
        drawCurlMarks(a, st.fadeSides ? K::aboveTilted(mass, st.fadeCut, st.fadeTilt) : mass, -80, 40, st.capped ? 1.8 : 2.2);
    }
    if (st.roll && st.bump > 0) drawRoll(a, st, K::smoothPoints(outline, 1.0));
    if (st.comb > 0) drawComb(a, st);
    else if (st.strands && st.twists == 0) drawRopes(a, K::smoothPoints(outline, 1.0), st.vol, 40, st.plaited);
    else if (st.strands) drawStrands(a, st, 9, -80, 0);
    else if (st.curls == 0 && st.spikes == 0 && !st.roll) drawStrands(a, st, 3, -80, st.fadeSides ? -42 : -30);
}

// The shine on the front of the top. It is drawn untinted, over the tinted
// hair, so it stays lighter than the hair in every colour (a tinted white
// would come out as the hair colour itself and vanish). A bald scalp shines
// in the same way.
void drawShine(ShapeArt& a, const Style& st, int fit) {
    if (st.family == Family::Bald) {
        if (fit != 1) return;
        const Point shine = K::around(238, -7);
        a.fill(Palette::WHITE, 0.55).noOutline().ellipse(shine.x, shine.y, 8, 3.2);
        return;
    }
    if (st.horseshoe || st.shaved < 1) return;
    if (st.roll && st.bump > 0) {
        // A pompadour shines along the top of its roll.
        const Point c = K::around(236, bumpAt(st, 236) - 3.5);
        a.fill(Palette::WHITE, 0.5).noOutline().ellipse(c.x, c.y, 6.5, 2.2);
        return;
    }
    // On thin hair the shine moves in and narrows, so it stays on the hair
    // and off the outline and the forehead.
    const bool thin = st.vol < 4;
    const Point c{K::around(236, st.vol * 0.6 - 3).x + (thin ? 3 : 0), K::around(236, 0).y - st.vol * 0.5 + (thin ? 4.5 : 4)};
    a.fill(Palette::WHITE, 0.5).noOutline().ellipse(c.x, c.y, thin ? 6 : 7, thin ? 1.8 : 2.6);
}

void drawBackFit(ShapeArt& a, const Style& base, int fit) {
    const Style st = fitted(base, fit);
    if (st.tail > 0 && st.tail != 3) drawTail(a, st);
    if (st.braids > 0) {
        braidChain(a, {20, -30}, {26, 24}, 4.2, 7, st.fishtail);
        if (st.braids > 1) braidChain(a, {-46, -30}, {-50, 20}, 4.0, 6);
    }
    const double len = st.backLen;
    if (len > 0) {
        // The top stays inside the front hair's outline; only the length shows.
        const double top = std::max(0.0, st.vol - 2.5);
        Points mass = {K::around(200, top), K::around(240, top), K::around(280, top), K::around(320, top),
                       K::around(350, top + 1), {24 + st.vol * 0.6, 0}, {26 + st.vol * 0.5, len - 8}};
        if (st.flip) mass.back() = {33 + st.vol * 0.5, len - 12};
        const int hemPoints = st.strands ? 9 : st.wave > 0 ? 6 : K::pick(st.seed, 9, 4) == 3 ? 6 : 4;
        // The hem's cut: straight, a V, rounded or layered in steps.
        const int cut = K::pick(st.seed, 9, 4);
        for (int i = 0; i <= hemPoints; ++i) {
            const double t = double(i) / hemPoints;
            double y = len - 2 * std::sin(t * PI);
            if (cut == 1) y += 7 * (1 - std::abs(2 * t - 1)) - 3;
            if (cut == 2) y -= 6 * std::pow(2 * t - 1, 2) - 2;
            if (cut == 3) y += (i % 2 == 0 ? 3 : -2);
            if ((st.wave > 0 || st.strands) && i % 2 == 1) y -= 4;
            mass.push_back({22 - 72 * t, y});
        }
        mass.push_back(st.flip ? Point{-59 - st.vol * 0.4, len - 14} : Point{-52 - st.vol * 0.4, len - 10});
        mass.push_back({-52 - st.vol * 0.5, -10});
        hairBlob(a, st.strands ? K::polygon(K::smoothPoints(mass, 1.5)) : K::smooth(mass, 1.2));
        if (st.curls > 0) return drawCurlMarks(a, K::smoothPoints(mass, 1.2), 0, len + 10, 2.4);
        a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
        for (int i = 0; i < (st.strands ? 8 : 3); ++i) {
            const double x = 18 - 64.0 * (i + 0.5) / (st.strands ? 8 : 3);
            a.path(K::polyline({{x, 6}, {x - 1, len - 6}}));
        }
    } else if (st.tail == 0 && st.braids == 0 && !st.pigtails) {
        // A short style's back piece: the nape hair seen past the neck.
        hairBlob(a, K::smooth({K::around(300, st.vol - 1), K::around(345, st.vol), K::around(10, st.vol),
                               {14, 0}, {2, 4}, {0, -6}}));
    }
}

// Hair ties take the outfit's colour: on the piece that holds the tail or
// the braids, and on the front for pigtails.
void drawTies(SymbolBuilder& s, const Style& base, bool holdsHanging, bool front, int fits) {
    // A side ponytail hangs in front, so its tie is on the front piece.
    if (base.tail == 3) holdsHanging = front;
    const bool tie = (holdsHanging && (base.tail > 0 || base.braids > 0)) || (front && base.pigtails);
    if (!tie) return;
    s.clip("tintable", [&](SymbolBuilder& c) {
        c.frames(fits).stopOnEveryFrame();
        for (int f = 1; f <= fits; ++f) {
            const Style st = fitted(base, f);
            auto shape = c.shape().only(f);
            shape.fill(Palette::TINT_BASE).outline(1.6);
            if (st.tail > 0 && holdsHanging) {
                const Point r = tailRoot(st);
                shape.ellipse(r.x + 2, r.y + 3, 4, 2.6);
            }
            if (st.pigtails && front) shape.ellipse(-50, -31, 3.5, 2.5).ellipse(24, -35, 3.5, 2.5);
            if (st.braids > 0 && holdsHanging) {
                const bool longBraid = !front;
                shape.ellipse(25, longBraid ? 22 : 7, 3.2, 2.2);
                if (st.braids > 1) shape.ellipse(-49.5, longBraid ? 18 : 5, 3.2, 2.2);
            }
        }
    });
}

void drawBunPins(ShapeArt& a, const Style& st, std::uint32_t color) {
    if (st.buns == 1) {
        const Point b = st.bunHigh ? K::around(st.bunAt, st.vol + st.bunR * 0.75) : K::around(350, st.vol + st.bunR * 0.6);
        a.noFill().outline(3.2, Palette::INK).path(K::polyline({b + Point{-st.bunR - 3, 2}, b + Point{st.bunR + 2, -5}}));
        a.outline(1.6, color).path(K::polyline({b + Point{-st.bunR - 3, 2}, b + Point{st.bunR + 2, -5}}));
        a.fill(color).outline(1.2).circle(b.x + st.bunR + 2, b.y - 5, 1.8);
    }
    if (st.pinnedBack) {
        // Two pins hold the curls back above the ear.
        for (const auto& [from, to] : {std::pair{Point{2, -43}, Point{11, -38}}, std::pair{Point{4, -39}, Point{13, -34}}}) {
            a.noFill().outline(3, Palette::INK).path(K::polyline({from, to}));
            a.outline(1.5, color).path(K::polyline({from, to}));
        }
    }
    if (st.crownBraid && !st.capped) a.fill(color).outline(1.2).circle(K::around(300, st.vol + 3).x, K::around(300, st.vol + 3).y, 2.4);
}

// Frosted tips keep their own pale colour whatever the hair's.
void drawTips(ShapeArt& a, const Style& st) {
    if (!st.tips || st.spikes == 0) return;
    const Points arc = outerArc(st, 190, 372);
    // Large enough that the pale colour, not the outline, reads at the tip.
    a.fill(0xF7E3A1).outline(0.9);
    for (size_t i = 1; i + 1 < arc.size(); i += 2) {
        const Point tip = arc[i];
        a.polygon({tip, tip + (arc[i - 1] - tip) * 0.6, tip + (arc[i + 1] - tip) * 0.6});
    }
}

}  // namespace

void HairArt::drawHair(const HeadwearRow& row, SymbolBuilder& s) {
    Style st = styleOf(row);
    const bool back = row.piece == "_bg";
    if (row.piece == "_alt_fg") {
        // The alternate front for the matching fringe: the hair swept back off
        // the forehead so the fringe lies on bare brow.
        st.fringeY = -44;
        st.fringeTeeth = 0;
        st.lockLen = st.lockLen != 0 ? st.lockLen : 6;
    }
    constexpr int FITS = 4;
    const std::uint32_t clipColor = HeadKit::paletteColor(st.seed, 7);
    s.clip("hair", [&](SymbolBuilder& c) {
        c.frames(FITS).stopOnEveryFrame();
        for (int f = 1; f <= FITS; ++f) {
            auto shape = c.shape().only(f);
            shape.art([&](ShapeArt& a) {
                if (back) drawBackFit(a, st, f);
                else drawFrontFit(a, st, f, row.backHair);
            });
        }
    });
    if (!back) {
        // What keeps its own colour whatever the hair's: the shine, a bun's
        // pin and frosted tips.
        s.clip("notint", [&](SymbolBuilder& c) {
            c.frames(FITS).stopOnEveryFrame();
            for (int f = 1; f <= FITS; ++f)
                c.shape().only(f).art([&](ShapeArt& a) {
                    const Style fit = fitted(st, f);
                    drawShine(a, fit, f);
                    drawBunPins(a, fit, clipColor);
                    drawTips(a, fit);
                });
        });
    }
    drawTies(s, st, back || !row.backHair, !back, FITS);
}

void HairArt::drawBangs(const HeadwearRow& row, SymbolBuilder& s) {
    const std::string t = K::lower(row.title + " " + row.tag);
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(t, w); };
    const std::uint32_t seed = K::hash(row.base);
    constexpr int FITS = 3;
    const bool back = row.piece == "_bg";

    // The fringe: its hem from the temple (x 0) to the front (x -46), as
    // height, slope towards the front, teeth and scallops.
    // The fringe's hem, from the temple (x 0) to the front (x -46): its
    // height, its slope towards the front, teeth, scallops and a middle
    // parting. Each fringe word sets its own cut; a hash varies the rest.
    double hem = -30 - 3 * K::unit(seed, 1);
    double slope = 0;       // positive: longer at the front
    int teeth = 0;
    double depth = 0;
    int scallops = 0;
    double volume = 3;
    double middleRise = 0;  // curtain and parted fringes open in the middle
    bool roll = false, braid = false, spikesUp = false, flip = false, ragged = false;
    bool square = false;  // a blunt cut: dead level, with squared-off ends
    bool drape = false;   // curtains open wide from the middle and hang down at the sides
    double arc = 0;       // a rounded hem: this much longer in the middle than at the ends
    struct Cut {
        const char* word;
        double hem, slope;
        int teeth;
        double depth;
        int scallops;
        double volume, rise;
    };
    static const Cut cuts[] = {
        {"shy", -34, 0, 5, 9, 0, 1.5, 0},       {"drape", -22, 0, 0, 0, 0, 3, 21},
        {"blunt", -28, 0, 0, 0, 0, 3, 0},       {"side swept", -33, 14, 0, 0, 0, 3, 0},  {"wispy", -30, 0, 7, 5, 0, 2, 0},
        {"curtain", -26, 0, 0, 0, 0, 3, 14},    {"choppy", -29, 0, 4, 7, 0, 3, 0},       {"baby", -37, 0, 0, 0, 0, 2.5, 0},
        {"micro", -40, 0, 0, 0, 0, 2, 0},       {"tamsel", -31, 10, 0, 0, 2, 4, 0},      {"arched", -28, 0, 0, 0, 0, 3, 6},
        {"rounded", -33, 0, 0, 0, 0, 3.5, 0},  {"feathered", -30, 6, 5, 4, 0, 3.5, 0},  {"layered", -28, 0, 3, 8, 0, 4, 0},
        {"split", -27, 0, 0, 0, 0, 3, 18},      {"long side", -30, 24, 0, 0, 0, 3.5, 0}, {"short side", -36, 8, 0, 0, 0, 2.5, 0},
        {"tousled", -29, 0, 5, 5, 0, 5, 0},     {"curly", -29, 0, 0, 0, 6, 5, 0},        {"wavy", -28, 0, 0, 0, 4, 4, 0},
        {"straight", -31, 0, 16, 1.2, 0, 2, 0},  {"asymmetric", -30, -12, 0, 0, 0, 3, 0}, {"frizzy", -29, 0, 9, 3, 0, 7, 0},
        {"tapered", -26, 0, 0, 0, 0, 3, 0},     {"brow", -36, 0, 0, 0, 0, 2.5, 0},       {"parted", -27, 0, 0, 0, 0, 3, 10},
        {"swoop", -32, 18, 0, 0, 1, 4.5, 0},    {"fringe", -31, 0, 6, 3, 0, 3, 0},       {"pixie", -35, 6, 6, 4, 0, 2.5, 0},
        {"piecey", -28, 0, 5, 9, 0, 3, 0},      {"textured", -30, 0, 10, 3, 0, 3.5, 0},  {"soft", -30, 0, 0, 0, 3, 3, 0},
        {"heavy", -31, 0, 0, 0, 0, 7.5, 0},     {"thin", -31, 0, 8, 6, 0, 1.5, 0},       {"sleek", -29, 4, 0, 0, 0, 1.5, 0},
        {"flipped", -31, 0, 0, 0, 0, 3, 0},     {"bowl", -29, 0, 0, 0, 0, 4, 0},         {"retro", -37, 0, 0, 0, 0, 2, 0},
        {"punk", -31, 0, 4, 6, 0, 3, 0},        {"emo", -26, 26, 4, 4, 0, 3.5, 0},       {"spiky", -32, 0, 6, 6, 0, 3, 0},
        {"twisted", -36, 0, 0, 0, 0, 2, 0},     {"braided", -38, 0, 0, 0, 0, 2, 0},      {"pinned", -34, -14, 0, 0, 0, 3, 0},
        {"rolled", -38, 0, 0, 0, 0, 2, 0},      {"puffed", -30, 0, 0, 0, 2, 8, 0},       {"zigzag", -29, 0, 7, 7, 0, 3, 0},
        {"scalloped", -28, 0, 0, 0, 5, 3, 0},   {"angled", -29, 16, 0, 0, 0, 3, 0},
    };
    for (const Cut& c : cuts) {
        if (!has({c.word})) continue;
        hem = c.hem, slope = c.slope, teeth = c.teeth, depth = c.depth, scallops = c.scallops, volume = c.volume, middleRise = c.rise;
        break;
    }
    if (has({"retro", "rolled"})) roll = true;
    if (has({"braided", "twisted"})) braid = true;
    if (has({"punk", "spiky"})) spikesUp = true;
    if (has({"flipped"})) flip = true;
    if (has({"choppy", "tousled", "piecey", "frizzy", "shy"})) ragged = true;
    // Blunt and angled bangs are cut with a straight edge: level, or on a slant.
    if (has({"blunt", "angled"})) square = true;
    // Side-swept bangs brush over diagonally; scalloped ones dip in deep rounds.
    const double sweep = has({"side swept"}) ? 9 : 0;
    const double scallopDepth = has({"scalloped"}) ? 6.5 : 3.5;
    if (has({"drape"})) drape = true;
    if (has({"rounded"})) arc = 8;
    // Brow-skimming bangs lift over each brow and dip between them; tapered
    // bangs run longest in the middle and shorten evenly to the temples; a
    // bowl's ends turn down round the head; heavy bangs are thick, with a
    // shaded roll along the hem.
    const double skim = has({"brow"}) ? 3.5 : 0;
    const double taper = has({"tapered"}) ? 11 : 0;
    const bool bowlEnds = has({"bowl"});
    const bool heavy = has({"heavy"});
    const bool overEye = has({"emo", "long side"});
    constexpr double EYE_CLEAR = 9.5;  // from the eye's centre up to just over its top
    if (heavy) arc = 3;

    double raised = 0;  // how far the last fringe drawn rose to clear the eyes
    const auto fringe = [&](int fit) {
        Points pts;
        const double up = fit == 1 ? 0 : fit == 2 ? 0 : -3;   // under a helmet the fringe is shorter
        const double vol = fit == 1 ? volume : std::min(volume, 1.5);
        // The fullness tucks in towards the front end so the hem meets the head there.
        for (double deg = 186; deg <= 300; deg += 6) pts.push_back(K::around(deg, vol * std::min(1.0, 0.25 + (deg - 186) / 30)));
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double u = double(i) / n;          // 0 at the temple, 1 at the front
            const double x = 2 - 50 * u;
            double y = hem + up + slope * (u - 0.5);
            if (drape) y -= middleRise * std::pow(std::max(0.0, 1 - std::abs(u - 0.45) / 0.5), 1.4);
            else y -= middleRise * std::exp(-std::pow((u - 0.45) / 0.12, 2));
            y += arc * (1 - std::pow(2 * u - 1, 2));
            if (teeth > 0) {
                const double ph = std::fmod(u * teeth, 1.0);
                const double d = ragged ? depth * (0.5 + K::unit(seed, 40 + static_cast<int>(u * teeth))) : depth;
                y += d * (ph < 0.5 ? ph * 2 : (1 - ph) * 2) - d * 0.5;
            }
            // A swept fringe lifts off its parting and ends in a long point
            // past the far eye.
            if (sweep > 0) y += -5 * std::pow(1 - u, 3) + 8 * std::pow(std::max(0.0, u - 0.72) / 0.28, 2);
            if (scallops > 0) y += scallopDepth * std::abs(std::sin(u * scallops * PI)) - scallopDepth * 0.57;
            if (flip) y -= 4 * std::pow(std::abs(2 * u - 1), 3);
            for (const Point& eye : {K::leftEye(), K::rightEye()}) y -= skim * std::exp(-std::pow((x - eye.x) / 6.5, 2));
            y -= taper * std::abs(u - 0.45) / 0.55;
            // The ends follow the round of the head (a bowl's turn down round it).
            if (!square) y -= (bowlEnds ? -5 : 3) * std::pow(2 * u - 1, 4);
            pts.push_back({x, y});
        }
        // The hem rises over the face until it clears the tops of the eyes,
        // so every fringe keeps its cut and leaves the eyes clear (an emo or
        // a long side fringe falls over one on purpose).
        double over = 0;
        for (auto p = pts.end() - (n + 1); p != pts.end() && !overEye; ++p)
            for (const Point& eye : {K::leftEye(), K::rightEye()})
                if (std::abs(p->x - eye.x) < 9) over = std::max(over, p->y - (eye.y - EYE_CLEAR));
        // Past the far eye a swept or long-ended hem keeps its length.
        for (auto p = pts.end() - (n + 1); p != pts.end(); ++p) {
            double near = 0;
            for (const Point& eye : {K::leftEye(), K::rightEye()})
                near = std::max(near, std::exp(-std::pow(std::max(0.0, std::abs(p->x - eye.x) - 9) / 8, 2)));
            p->y -= over * (square ? 1 : near);  // a straight cut stays straight
        }
        raised = over;
        return pts;
    };

    s.clip("hair", [&](SymbolBuilder& c) {
        c.frames(FITS).stopOnEveryFrame();
        for (int f = 1; f <= FITS; ++f) {
            auto shape = c.shape().only(f);
            shape.art([&](ShapeArt& a) {
                if (back) {
                    // The fringe's own length at the back: a layer of hair
                    // behind the head, seen at the nape and over the crown.
                    const double len = 4 + 10 * K::unit(seed, 3);
                    const double top = 0;  // hidden behind the head: only the nape shows
                    hairBlob(a, K::smooth({K::around(215, top), K::around(270, top + 1), K::around(330, top), {26, len - 6},
                                           {14, len}, {0, len - 4}, {0, -20}}));
                    return;
                }
                if (roll && f == 1) {
                    const Point c0 = K::around(240, volume + 4);
                    a.fill(Palette::TINT_BASE).outline(LINE).ellipse(c0.x, c0.y, 13, 7);
                    a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE).path(K::polyline({c0 + Point{-8, 2}, c0 + Point{6, -3}}));
                }
                if (spikesUp && f == 1) {
                    Points sp;
                    for (int i = 0; i <= 8; ++i) sp.push_back(K::around(205 + 9.0 * i, volume + (i % 2 == 1 ? 9 : 0)));
                    for (int i = 8; i >= 0; --i) sp.push_back(K::around(205 + 9.0 * i, -3));
                    hairBlob(a, K::polygon(sp));
                }
                const Points pts = fringe(f);
                hairBlob(a, teeth > 0 || spikesUp || square ? K::polygon(pts) : K::smooth(pts, 1.0));
                if (heavy && f == 1) {
                    // The thick hem rolls under: a shade band just above it.
                    Points roll(pts.end() - 25, pts.end());
                    for (int i = 24; i >= 0; --i) roll.push_back(pts[pts.size() - 25 + i] + Point{0, -4.5});
                    a.fill(Palette::TINT_SHADE).noOutline().path(K::smooth(roll, 1.0));
                }
                a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
                for (int i = 0; i < 4; ++i) {
                    const double x = -6 - 11.0 * i - (slope != 0 ? 2 : 0);
                    const Point root{x + 3 + slope * 0.2 + sweep, -44}, tip{x, hem - raised + slope * (0.1 + 0.2 * i) - 3};
                    // A swept strand bows as it is brushed over.
                    const Point bow = (root + tip) * 0.5 + Point{-1.5, -2.5};
                    Points strand;
                    for (int k = 0; k <= (sweep > 0 ? 6 : 1); ++k) {
                        const double t = sweep > 0 ? k / 6.0 : k;
                        strand.push_back(sweep > 0 ? root * ((1 - t) * (1 - t)) + bow * (2 * t * (1 - t)) + tip * (t * t)
                                                   : root + (tip - root) * t);
                    }
                    a.path(K::polyline(strand));
                }
                if (braid) {
                    for (int i = 0; i < 7; ++i) {
                        const Point c0 = K::around(198 + 14.0 * i, 0.5) + Point{0, 5};
                        a.fill(Palette::TINT_BASE).outline(1.4).ellipse(c0.x, c0.y, 4, 3);
                    }
                }
            });
        }
    });
    if (!back && has({"pinned", "pin"})) {
        const std::uint32_t color = HeadKit::paletteColor(seed, 5);
        fringe(1);
        const double y = hem - raised;
        s.clip("notint", [&](SymbolBuilder& c) {
            c.frames(FITS).stopOnEveryFrame();
            for (int f = 1; f <= FITS; ++f)
                c.shape().only(f).fill(color).outline(1.4).roundRect(-6, y - 8, 10, 3, 1.5).roundRect(-10, y - 4, 9, 3, 1.5);
        });
    }
}

}  // namespace art::symbols::clothing_head
