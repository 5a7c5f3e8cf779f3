#include "art/symbols/rig/RigKeys.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/symbols/rig/RigScripts.h"

namespace art::symbols::rig {

namespace {

using P = RigPose;

// --- animation segments --------------------------------------------------------

// The idle stance the segments start from and return to.
const P REST{};
// Hands clasped under the chin, for the worried delete loop.
const P WORRIED{.by = 2, .br = -2, .head = -6, .fs = 25, .fe = 85, .fw = -60, .bs = 35, .be = 85, .bw = -40};
// Hand on the hip, for either arm.
constexpr double FRONT_HIP_S = -35, FRONT_HIP_E = 68, BACK_HIP_S = 35, BACK_HIP_E = -55;

// The turn of a foot showing frame 3 (the seated sole) off the seat.
constexpr double LIFTED_TURN = 56;

P jump(P p, double height) {
    p.by -= height;
    p.ffy -= height;
    p.bfy -= height;
    return p;
}

std::vector<RigSegment> segments() {
    std::vector<RigSegment> s;
    // stand: breathing, a slow head sway and arms that drift a little; the
    // last frame matches the first so the loop closes.
    s.push_back({1, 80,
                 {{1, REST},
                  {20, {.by = -0.8, .neck = 1, .head = 2, .fs = 2, .fe = 2, .bs = -2}},
                  {40, {.by = 0, .head = -1, .fs = -1, .bs = 1}},
                  {60, {.by = -0.8, .neck = -1, .head = -2.5, .fs = 3, .fe = 4, .bs = -1, .be = 2}},
                  {80, REST}}});
    // react1: a happy hop with the arms flung out.
    s.push_back({81, 114,
                 {{81, REST},
                  {86, {.by = 2, .head = 3, .fs = -10, .bs = 8}},
                  {92, jump({.head = -6, .fs = -60, .fe = -25, .bs = 50, .be = 20}, 7)},
                  {98, {.by = 1.5, .head = 3, .fs = -25, .fe = -10, .bs = 18}},
                  {105, {.head = -3, .fs = -8, .bs = 5}},
                  {114, REST}}});
    // react2: the front hand goes to the chin, the back hand to the hip; a
    // thoughtful tilt one way and the other, then a pleased nod.
    s.push_back({115, 179,
                 {{115, REST},
                  {122, {.head = -3, .fs = 5, .fe = 40, .bs = 20, .be = -40}},
                  {130, {.head = -8, .fs = 20, .fe = 140, .fw = -25, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {148, {.head = 7, .fs = 20, .fe = 138, .fw = -20, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {162, {.by = -1, .head = -4, .fs = -30, .fe = -20, .bs = 10}},
                  {170, {.head = 2, .fs = -5}},
                  {179, REST}}});
    // score_happy: a crouch, two jumps with both arms up, and a cheer that
    // holds.
    const P cheer{.head = -4, .fs = -130, .fe = -20, .bs = 125, .be = 15};
    s.push_back({180, 253,
                 {{180, REST},
                  {186, {.by = 3, .head = 4, .fs = -20, .bs = 20}},
                  {192, jump(cheer, 10)},
                  {198, {.by = 2, .head = 2, .fs = -120, .fe = -25, .bs = 118, .be = 20}},
                  {204, jump(cheer, 8)},
                  {210, {.head = -2, .fs = -128, .fe = -20, .bs = 124, .be = 20}},
                  {222, {.head = 5, .fs = -125, .fe = -35, .bs = 120, .be = 35}},
                  {236, {.head = -3, .fs = -122, .fe = -30, .bs = 118, .be = 30}},
                  {253, {.head = -3, .fs = -122, .fe = -30, .bs = 118, .be = 30}}}});
    // score_ok: a hand on the hip and a raised palm, a little step, a wave
    // that holds.
    const P okay{.head = 4, .fs = -130, .fe = -35, .bs = BACK_HIP_S, .be = BACK_HIP_E};
    s.push_back({254, 279,
                 {{254, REST},
                  {258, {.head = -4, .fs = -20}},
                  {262, {.head = -2, .fs = -100, .fe = -45, .bs = 20, .be = -40}},
                  {266, {.head = 4, .fs = -130, .fe = -40, .fw = 12, .bs = BACK_HIP_S, .be = BACK_HIP_E, .ffx = -2, .ffy = -1}},
                  {270, {.head = 3, .fs = -130, .fe = -25, .fw = -15, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {274, {.head = 5, .fs = -130, .fe = -45, .fw = 15, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {279, okay}}});
    // finishday: a big stretch, then a goodbye wave held high.
    const P bye{.br = 1.5, .head = 5, .fs = -162, .fe = -10, .bs = BACK_HIP_S, .be = BACK_HIP_E};
    s.push_back({280, 305,
                 {{280, {.fs = -60}},
                  {285, {.br = 3, .head = 8, .fs = -140, .fe = 0, .bs = 130, .be = 0}},
                  {289, {.br = 2, .head = 4, .fs = -170, .fe = -5, .bs = 40, .be = -70}},
                  {293, {.br = 1.5, .head = 5, .fs = -162, .fe = -18, .fw = 18, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {297, {.br = 1.5, .head = 5, .fs = -162, .fe = -2, .fw = -18, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {301, {.br = 1.5, .head = 5, .fs = -162, .fe = -18, .fw = 18, .bs = BACK_HIP_S, .be = BACK_HIP_E}},
                  {305, bye}}});
    // A nod and a shrug.
    const P shrug{.by = -1, .head = 5, .fs = -45, .fe = -60, .fw = -30, .bs = 40, .be = 60, .bw = 30};
    s.push_back({306, 337,
                 {{306, REST}, {311, {.head = -7}}, {316, shrug}, {326, shrug}, {331, {.head = -3}}, {337, REST}}});
    // A look round: the head turns over the shoulder and back.
    s.push_back({338, 367,
                 {{338, REST},
                  {345, {.head = -7, .fs = 3}},
                  {351, {.head = -2, .headMirror = true, .bs = 6}},
                  {358, {.head = 3, .headMirror = true, .bs = 4}},
                  {362, {.head = 2}},
                  {367, REST}}});
    // run: leaning forward, arms pumping, a foot kicked up behind at each
    // stride; the last frame leads back into the first.
    const P strideA{.by = -2, .br = -8, .head = -3, .fs = 40, .fe = 55, .bs = -40, .be = 90};
    const P strideB{.by = -2, .br = -8, .head = -3, .fs = -40, .fe = 95, .bs = 50, .be = 80,
                    .ffx = 3, .ffy = -1};
    s.push_back({368, 407,
                 {{368, strideA},
                  {376, {.by = 0, .br = -8, .head = -2, .fs = 10, .fe = 70, .bs = 0, .be = 85, .bfr = 15}},
                  {383, {.by = -1, .br = -8, .head = -3, .fs = -10, .fe = 70, .bs = 15, .be = 85}},
                  {387, strideB},
                  {391, {.by = 0, .br = -8, .head = -2, .fs = 0, .fe = 70, .bs = 5, .be = 85, .ffx = 2, .ffy = -2}},
                  {395, {.by = -1, .br = -8, .head = -3, .fs = 30, .fe = 60, .bs = -20, .be = 85}},
                  {399, strideA},
                  {403, {.by = 0, .br = -8, .head = -2, .fs = 20, .fe = 70, .bs = -10, .be = 85}},
                  {407, strideA}}});
    // turnaround: a flat back hand held out while the figure turns to look
    // the other way and back.
    s.push_back({408, 432,
                 {{408, {.bs = 55, .be = 25, .bw = -80}},
                  {414, {.bx = -1, .head = -5, .fs = 10, .bs = 60, .be = 25, .bw = -80}},
                  {420, {.bx = 1, .head = 3, .headMirror = true, .fs = -10, .bs = 50, .be = 30, .bw = -80}},
                  {426, {.bx = 0.5, .head = 0, .headMirror = true, .fs = -5, .bs = 52, .be = 28, .bw = -80}},
                  {432, {.bs = 55, .be = 25, .bw = -80}}}});
    // walk: a bob at each step, arms swinging against the feet.
    s.push_back({433, 463,
                 {{433, REST},
                  {438, {.by = -1, .fs = 15, .bs = -2, .be = 6, .bfy = -1, .bfr = 8}},
                  {443, {.by = -2, .head = -2, .fs = 25, .fe = 10, .bs = -3, .be = 10, .bfx = 2, .bfy = -1}},
                  {446, {.by = 0, .fs = 10, .bs = -1, .be = 4}},
                  {453, {.by = -1, .fs = -15, .bs = 15, .ffy = -1, .ffr = 8}},
                  {458, {.by = -2, .head = -2, .fs = -25, .bs = 25, .be = 10, .ffx = 2, .ffy = -1}},
                  {461, {.by = 0, .fs = -5, .bs = 5}},
                  {463, REST}}});
    // A little dance from side to side.
    s.push_back({464, 509,
                 {{464, REST},
                  {472, {.br = 3, .head = 7, .fs = -60, .fe = -60, .bs = 60, .be = 60}},
                  {480, {.br = -3, .head = -7, .fs = -30, .fe = -90, .bs = 30, .be = 90}},
                  {488, {.br = 3, .head = 7, .fs = -60, .fe = -60, .bs = 60, .be = 60}},
                  {496, {.br = -2, .head = -4, .fs = -20, .fe = -40, .bs = 20, .be = 40}},
                  {502, {.head = 2, .fs = -5}},
                  {509, REST}}});
    // askdelete: the hands fly up to the face; loopdelete trembles there.
    P shakeL = WORRIED, shakeR = WORRIED;
    shakeL.bx = -0.7, shakeL.head = -7;
    shakeR.bx = 0.7, shakeR.head = -5;
    s.push_back({510, 528,
                 {{510, REST},
                  {514, WORRIED},
                  {518, WORRIED},
                  {520, shakeL},
                  {522, shakeR},
                  {524, shakeL},
                  {526, shakeR},
                  {528, WORRIED}}});
    // canceldelete: relief, a little bounce, back to standing.
    s.push_back({529, 538,
                 {{529, WORRIED},
                  {533, jump({.head = 4, .fs = -30, .fe = 20, .bs = 30, .be = 20}, 3)},
                  {538, REST}}});
    return s;
}

// --- still poses -----------------------------------------------------------------

struct Arm {
    double s, e, w;
};

// Front arm placements by what the hand shape is for (front limbs at +x;
// negative angles raise the arm out to the side, positive ones across the
// front of the body).
const Arm F_DOWN{0, 0, 0}, F_OUT{-22, 12, 0}, F_HIP{FRONT_HIP_S, FRONT_HIP_E, 0}, F_CROSS{10, 100, -10},
    F_CHIN{-20, 112, 80}, F_SCRATCH{-150, -100, 0}, F_FORWARD{75, -10, 0}, F_SIDE{-75, 0, 0},
    F_SHRUG{-50, -60, -30}, F_HELLO{-125, -50, 0}, F_STOP{80, -20, -70}, F_HIGH{-145, -10, 0},
    F_FIST_UP{-150, -25, 0}, F_PUMP{-40, -110, 0}, F_HOLD{30, 70, -20}, F_CARRY{-10, 10, 0},
    F_CUP{20, 110, -40}, F_PLATTER{10, 80, -90}, F_TRAY_SIDE{-45, -45, 80}, F_GUITAR{40, 40, 0},
    F_POINT_UP{-150, 5, 0}, F_POINT_SIDE{-70, -10, -10}, F_THINK{-140, -110, -20};

// Back arm placements (back limbs at -x; positive angles swing it forward).
const Arm B_DOWN{0, 0, 0}, B_OUT{25, 10, 0}, B_HIP{BACK_HIP_S, BACK_HIP_E, 0}, B_WAVE{110, 45, 0},
    B_UP{108, 12, 0}, B_FORWARD{80, 10, 0}, B_PLATTER{20, 70, -90}, B_HOLD{30, 60, -30}, B_GUITAR{60, 20, -20},
    B_GRIP{20, 50, -20}, B_THUMB{50, 80, -90}, B_CHEER{100, 30, 0}, B_BEHIND{-8, 40, 0}, B_SPREAD{60, -20, 10};

const std::vector<Arm>& frontChoices(int hand) {
    static const std::vector<Arm> open{F_DOWN, F_HIP, F_OUT, F_CROSS, F_CHIN, F_SCRATCH, F_SIDE, F_SHRUG, F_HELLO, F_THINK};
    static const std::vector<Arm> palm{F_HELLO, F_STOP, F_HIGH, F_SHRUG};
    static const std::vector<Arm> guitar{F_GUITAR, F_FORWARD};
    static const std::vector<Arm> grip{F_HOLD, F_CARRY, F_FIST_UP, F_CROSS, F_PUMP};
    static const std::vector<Arm> point{F_FORWARD, F_POINT_UP, F_POINT_SIDE};
    static const std::vector<Arm> fist{F_FIST_UP, F_PUMP, F_HOLD};
    static const std::vector<Arm> cup{F_CUP, F_HOLD, F_THINK};
    static const std::vector<Arm> platter{F_PLATTER, F_TRAY_SIDE};
    switch (hand) {
    case 3:
    case 4: return palm;
    case 5: return guitar;
    case 6: return grip;
    case 7: return point;
    case 8:
    case 9: return fist;
    case 10: return cup;
    case 11: return platter;
    default: return open;
    }
}

const std::vector<Arm>& backChoices(int hand) {
    static const std::vector<Arm> open{B_DOWN, B_OUT, B_HIP, B_WAVE, B_FORWARD, B_BEHIND, B_SPREAD};
    static const std::vector<Arm> hold{B_HIP, B_HOLD, B_GRIP};
    static const std::vector<Arm> palm{B_WAVE, B_SPREAD, B_FORWARD};
    static const std::vector<Arm> guitar{B_GUITAR};
    static const std::vector<Arm> grip{B_GRIP, B_HOLD, B_CHEER};
    static const std::vector<Arm> point{B_FORWARD, B_UP};
    static const std::vector<Arm> thumb{B_THUMB, B_UP};
    static const std::vector<Arm> platter{B_PLATTER, B_OUT, B_WAVE, B_UP, B_SPREAD};
    switch (hand) {
    case 2: return hold;
    case 3:
    case 4: return palm;
    case 5: return guitar;
    case 6:
    case 9: return grip;
    case 7: return point;
    case 8: return thumb;
    case 11: return platter;
    default: return open;
    }
}

// Both arms together: hands on the hips, arms crossed, holding something in
// front with both hands, cheering, a shrug with both palms up, thinking with
// a hand on the hip.
std::optional<std::pair<Arm, Arm>> wholeBody(int front, int back, int i) {
    const bool flip = (i / 3) % 2 == 1;
    if (front == 1 && back == 1) {
        return flip ? std::pair{F_CROSS, Arm{30, 105, -20}} : std::pair{F_HIP, B_HIP};
    }
    if (front == 1 && back == 2) return std::pair{flip ? F_CHIN : F_HIP, B_HIP};
    if ((front == 6 || front == 9) && (back == 6 || back == 9 || back == 2)) {
        return flip ? std::pair{F_FIST_UP, B_CHEER} : std::pair{F_HOLD, Arm{62, 40, -40}};
    }
    if ((front == 4 || front == 11) && (back == 11 || back == 3 || back == 4 || back == 5)) {
        return std::pair{F_TRAY_SIDE, B_SPREAD};
    }
    if (front == 10 && (back == 2 || back == 5 || back == 8)) return std::pair{F_CUP, B_HIP};
    if (front == 3 && (back == 2 || back == 1)) return std::pair{F_HELLO, B_HIP};
    if (front == 7 && back == 11) return std::pair{F_POINT_UP, B_PLATTER};
    return std::nullopt;
}

// Poses that look back over the shoulder, and poses that show the front palm.
const std::set<int> TURNED_HEADS{548, 556, 566, 577, 589, 603, 617, 629, 644, 658, 671, 686};
const std::set<int> PALM_OUT{563, 597, 624, 645};

P poseFor(int frame, const RigScripts::Values& v) {
    const int i = frame - 539;
    const int frontHand = v[2], backHand = v[3], frontShoe = v[4], backShoe = v[5];
    const auto& fronts = frontChoices(frontHand);
    const auto& backs = backChoices(backHand);
    // Neighbouring rows step through the choices at different rates, so two
    // rows with the same values still get different arms.
    Arm f = fronts[static_cast<size_t>(i * 7 + i / 3) % fronts.size()];
    Arm b = backs[static_cast<size_t>(i * 5 + i / 2 + 1) % backs.size()];
    // Whole-body poses where both hands suit them, for about two rows in
    // three that can take one. The first pose, every new scene figure's,
    // stands relaxed.
    if (frame == 539) {
        f = F_OUT, b = B_OUT;
    } else if (i % 3 != 2) {
        const auto whole = wholeBody(frontHand, backHand, i);
        if (whole) f = whole->first, b = whole->second;
    }
    P p;
    p.fs = f.s + ((i * 13) % 9 - 4);
    p.fe = f.e + ((i * 11) % 7 - 3);
    p.fw = f.w;
    p.bs = b.s + ((i * 17) % 9 - 4);
    p.be = b.e + ((i * 19) % 7 - 3);
    p.bw = b.w;
    p.head = (i * 37) % 15 - 7;
    p.neck = ((i * 23) % 5 - 2) * 0.8;
    p.br = ((i * 29) % 7 - 3) * 0.7;
    p.by = ((i * 31) % 3) * -0.5;
    p.headMirror = TURNED_HEADS.count(frame) > 0;
    if (frame == 539) p.head = -3, p.br = 0, p.by = 0;
    if (PALM_OUT.count(frame) && frontHand == 1) {
        // A flipped open hand shows its palm: hold it up and out.
        p.palmOut = true;
        p.fs = F_HELLO.s + 10, p.fe = F_HELLO.e, p.fw = -10;
    }
    // Feet: 2 stands on the toes a little back; 3 lifts the foot and shows
    // its sole; both at 3 is a seat.
    if (frontShoe == 3 && backShoe == 3) {
        // Perched on a seat: leaning in a little, hands resting on the knees.
        p.sit = true;
        p.br = -3;
        p.by = 10;
        p.fs = 22, p.fe = 35, p.fw = -10;
        p.bs = 28, p.be = 30, p.bw = -10;
    } else {
        // A foot on its toes goes with a lean onto the other foot.
        if (frontShoe == 2) p.ffx = 3, p.ffy = -0.5, p.br += 3, p.bx -= 1;
        if (backShoe == 2) p.bfx = 3, p.bfy = -0.5, p.br -= 3, p.bx += 1;
        p = RigKeys::withShoes(p, frontShoe, backShoe);
        const double spread = ((i * 3) % 5 - 2) * 0.8;
        if (frontShoe == 1) p.ffx += spread;
        if (backShoe == 1) p.bfx -= spread;
    }
    return p;
}

std::vector<P> posesOf(const std::vector<RigScripts::Values>& rows) {
    std::vector<P> poses;
    for (size_t i = 0; i < rows.size(); ++i) poses.push_back(poseFor(539 + static_cast<int>(i), rows[i]));
    return poses;
}

}  // namespace

RigPose RigKeys::withShoes(const RigPose& pose, int frontShoe, int backShoe) {
    RigPose p = pose;
    if (p.sit) return p;
    // The lifted foot (frame 3) is drawn for the seat's turn: turned the
    // same way off the seat it stands on its toes, the heel up. The front
    // foot rises a little over its leg; the back foot, drawn under the
    // body, keeps its ankle at the end of its leg so the shoe stays in view.
    if (frontShoe == 3) p.ffy -= 4, p.ffr += LIFTED_TURN;
    if (backShoe == 3) p.bfr += LIFTED_TURN;
    return p;
}

namespace {

double ease(double t) { return t * t * (3 - 2 * t); }

RigPose blend(const RigPose& a, const RigPose& b, double t) {
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    RigPose r = t < 1 ? a : b;  // switches (mirror, palm, sitting) change on the key's own frame
    r.bx = l(a.bx, b.bx), r.by = l(a.by, b.by), r.br = l(a.br, b.br);
    r.neck = l(a.neck, b.neck), r.head = l(a.head, b.head);
    r.fs = l(a.fs, b.fs), r.fe = l(a.fe, b.fe), r.fw = l(a.fw, b.fw);
    r.bs = l(a.bs, b.bs), r.be = l(a.be, b.be), r.bw = l(a.bw, b.bw);
    r.ffx = l(a.ffx, b.ffx), r.ffy = l(a.ffy, b.ffy), r.ffr = l(a.ffr, b.ffr);
    r.bfx = l(a.bfx, b.bfx), r.bfy = l(a.bfy, b.bfy), r.bfr = l(a.bfr, b.bfr);
    return r;
}

RigPose keyed(const RigSegment& s, int frame) {
    if (s.keys.empty()) return {};
    if (frame <= s.keys.front().frame) return s.keys.front().pose;
    for (size_t i = 0; i + 1 < s.keys.size(); ++i) {
        const RigKey& a = s.keys[i];
        const RigKey& b = s.keys[i + 1];
        if (frame >= a.frame && frame < b.frame) {
            return blend(a.pose, b.pose, ease(double(frame - a.frame) / double(b.frame - a.frame)));
        }
    }
    return s.keys.back().pose;
}

}  // namespace

namespace {

struct ShoeFrames {
    int front = 1, back = 1;
};

// The shoe frames the scripts give on each animation frame when its segment
// is played from its start after standing (index 0 is frame 1), and the
// segment whose keys pose the frame (null between segments).
struct AnimationFrame {
    ShoeFrames shoes;
    const RigSegment* segment = nullptr;
};

const std::vector<AnimationFrame>& animationFrames() {
    static const std::vector<AnimationFrame> all = [] {
        std::vector<AnimationFrame> frames(RigKeys::ANIMATION_FRAMES);
        // The scripts in frame order, each frame's in table order.
        std::vector<const RigScripts::Row*> rows;
        for (const auto& row : RigScripts::animationScripts()) rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->frame < b->frame; });
        for (const RigSegment& s : RigKeys::animationSegments()) {
            ShoeFrames shoes;
            auto row = std::lower_bound(rows.begin(), rows.end(), s.first, [](auto* r, int f) { return r->frame < f; });
            for (int f = s.first; f <= s.last; ++f) {
                for (; row != rows.end() && (*row)->frame == f; ++row) {
                    if ((*row)->values[4] != RigScripts::KEEP) shoes.front = (*row)->values[4];
                    if ((*row)->values[5] != RigScripts::KEEP) shoes.back = (*row)->values[5];
                }
                frames[static_cast<size_t>(f - 1)] = {shoes, &s};
            }
        }
        return frames;
    }();
    return all;
}

}  // namespace

RigPose RigKeys::animationPose(int frame) {
    if (frame < 1 || frame > ANIMATION_FRAMES) throw std::out_of_range("no animation frame " + std::to_string(frame));
    const AnimationFrame& f = animationFrames()[static_cast<size_t>(frame - 1)];
    if (!f.segment) return {};
    return withShoes(keyed(*f.segment, frame), f.shoes.front, f.shoes.back);
}

std::vector<RigPose> RigKeys::animationPoses() {
    std::vector<RigPose> poses;
    poses.reserve(ANIMATION_FRAMES);
    for (int f = 1; f <= ANIMATION_FRAMES; ++f) poses.push_back(animationPose(f));
    return poses;
}

const std::vector<RigSegment>& RigKeys::animationSegments() {
    static const std::vector<RigSegment> all = segments();
    return all;
}

const std::vector<RigPose>& RigKeys::workerPoses() {
    static const std::vector<RigPose> poses = posesOf(RigScripts::workerPoseValues());
    return poses;
}

const std::vector<RigPose>& RigKeys::gearmundPoses() {
    static const std::vector<RigPose> poses = posesOf(RigScripts::gearmundPoseValues());
    return poses;
}

}  // namespace art::symbols::rig
