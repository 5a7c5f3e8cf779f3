#include "art/symbols/rig/RigSymbols.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "art/symbols/rig/RigScripts.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "art/symbols/rig/workerModel.h"

namespace art::symbols::rig {

using runtime::geom::Point;

namespace {

// The colours a rig's skins are drawn in.
struct SkinStyle {
    std::uint32_t base, shade, deep;
    bool face;   // nose and ear detail on the head
    bool metal;  // bolts and panel lines
};

// Tavi skins take the skin tone by a multiplying tint, so they are drawn in
// the neutral tint tones.
constexpr SkinStyle TAVI{Palette::TINT_BASE, Palette::TINT_SHADE, Palette::TINT_DEEP_SHADE, true, false};
constexpr SkinStyle MANNEQUIN{0xE2E2E6, 0xC9C9CF, 0xAAAAB2, false, false};
constexpr SkinStyle METAL{0xC3CED8, 0x98A7B5, 0x6F7F8E, true, true};

constexpr double LINE = BodyTemplate::SKIN_OUTLINE;
constexpr double DETAIL = 1.3;

// A skin shape: the flat base with a shade along its lower right side, and
// the dark outline on top.
void skin(ShapeArt& a, const Outline& o, const SkinStyle& st) {
    PathData edge = o.svgPath();
    a.fill(st.shade).noOutline().path(edge);
    a.fill(st.base).path(BodyTemplate::offset(o, -1.5).translated(-1.1, -1.2).svgPath());
    a.noFill().outline(LINE, Palette::INK).path(std::move(edge));
}

void line(ShapeArt& a, std::initializer_list<Point> pts, std::uint32_t color, double width = DETAIL) {
    a.noFill().outline(width, color).polyline(pts);
}

void bolt(ShapeArt& a, double x, double y, const SkinStyle& st) {
    a.fill(st.deep).outline(0.8, Palette::INK).circle(x, y, 1.1);
}

void drawTorso(ShapeArt& a, BodyTemplate::Gender g, const SkinStyle& st) {
    skin(a, BodyTemplate::silhouette(g), st);
    const bool male = g == BodyTemplate::Gender::Male;
    if (st.metal) {
        line(a, {{-13, -20}, {13, -20}}, st.deep);
        line(a, {{-14, -2}, {14, -2}}, st.deep);
        for (double x : {-9.0, 9.0}) bolt(a, x, -32, st);
        line(a, {{-12, 20}, {-18, 20}}, st.deep);
        line(a, {{12, 22}, {2, 22}}, st.deep);
        return;
    }
    // The head's shadow across the shoulders, and the navel, in the shading
    // tones: clothes hide them, a bare torso still reads.
    a.fill(st.shade).noOutline().ellipse(1, -38.5, male ? 15 : 13, 4.5);
    a.fill(st.deep).noOutline().ellipse(0.5, male ? -10 : -12, 1.2, 1.6);
    // Where the legs part, a soft crease.
    line(a, {{-2.2, 3}, {-1.8, 6.5}}, st.shade);
}

void drawHand(ShapeArt& a, int shape, const SkinStyle& st) {
    skin(a, BodyTemplate::hand(shape), st);
    for (const auto& crease : BodyTemplate::handCreases(shape))
        a.noFill().outline(DETAIL, st.deep).path(Outline{crease}.svgPolyline());
    if (st.metal) bolt(a, 1.5, 2.5, st);
}

void drawFoot(ShapeArt& a, int frame, const SkinStyle& st) {
    const Outline& o = BodyTemplate::foot(frame);
    skin(a, o, st);
    const auto& p = BodyTemplate::footPoints(frame);
    if (frame == 3) {
        // The sole, seen from below.
        a.fill(st.deep, 0.7).noOutline().path(BodyTemplate::offset(o, -2.2).translated(
            (p.toe.x - p.heel.x) * 0.05 + 1, 0.5).svgPath());
    } else {
        line(a, {p.toe + Point{3.5, -2.2}, p.toe + Point{4.8, 0.2}}, st.deep);
    }
}

void drawHead(ShapeArt& a, const SkinStyle& st) {
    skin(a, BodyTemplate::ear(), st);
    skin(a, BodyTemplate::cranium(), st);
    const auto& h = BodyTemplate::headPoints();
    if (st.face) {
        // The visible rim of the ear, and its inner fold.
        line(a, {h.ear + Point{-0.5, -4}, h.ear + Point{2, -1}, h.ear + Point{0.5, 3}}, st.deep);
    }
    if (st.metal) {
        a.fill(st.shade).outline(DETAIL, st.deep).path(BodyTemplate::offset(BodyTemplate::face(), -3).svgPath());
        bolt(a, h.ear.x - 1, h.ear.y, st);
        line(a, {{-14, -56}, {-14, -64}}, Palette::INK, 2);
        a.fill(Palette::CORAL).outline(1.2, Palette::INK).circle(-14, -65.5, 2.6);
    } else if (st.face) {
        // A small nose between the eyes and the mouth.
        line(a, {{-22, -13.5}, {-24.6, -10.6}, {-21.8, -9}}, st.deep, 1.5);
    }
}

void drawNeck(ShapeArt& a, const SkinStyle& st) {
    skin(a, BodyTemplate::neck(), st);
    line(a, {{-4, -3}, {0, -1.5}, {4, -3}}, st.deep);
}

// The skins a rig's front and back limbs share: one drawing of each limb,
// made for the first side built and shown again on the other.
using SharedSkins = std::map<std::string, std::shared_ptr<SymbolDefinition>>;

SymbolBuilder::ClipChild limbSkinClip(SymbolBuilder& h, SharedSkins& shared, const std::string& limb,
                                      const std::function<void(SymbolBuilder&)>& build) {
    if (auto it = shared.find(limb); it != shared.end()) return h.clip("skin", it->second);
    auto child = h.clip("skin", build);
    shared.emplace(limb, child.description());
    return child;
}

// Builds one holder's own contents.
void buildHolder(std::string_view holder, SymbolBuilder& h, const SkinStyle& st, SharedSkins& shared) {
    const std::string name(holder);
    auto inside = [](SymbolBuilder& c) { c.clip("inside", [](SymbolBuilder&) {}); };
    if (name == "head") {
        h.clip("inside", [&](SymbolBuilder& in) {
            // A container the freckles are added into, above the drawing.
            in.clip("skin", [&](SymbolBuilder& sk) { sk.shape("").art([&](ShapeArt& a) { drawHead(a, st); }); });
        });
    } else if (name == "back_hair" || name == "back_hat" || name == "back_beard") {
        inside(h);
    } else if (name == "body") {
        h.clip("male_skin", [&](SymbolBuilder& sk) {
            sk.shape("").art([&](ShapeArt& a) { drawTorso(a, BodyTemplate::Gender::Male, st); });
        });
        h.clip("female_skin", [&](SymbolBuilder& sk) {
            sk.shape("").art([&](ShapeArt& a) { drawTorso(a, BodyTemplate::Gender::Female, st); });
        }).hidden();
    } else if (name == "neck") {
        h.clip("skin", [&](SymbolBuilder& sk) { sk.shape("").art([&](ShapeArt& a) { drawNeck(a, st); }); });
    } else if (name == "front_bicep" || name == "back_bicep") {
        limbSkinClip(h, shared, "bicep", [&](SymbolBuilder& sk) {
            sk.shape("").art([&](ShapeArt& a) {
                skin(a, BodyTemplate::bicep(), st);
                if (st.metal) bolt(a, 0, 0, st);
            });
        });
    } else if (name == "front_forearm" || name == "back_forearm") {
        limbSkinClip(h, shared, "forearm", [&](SymbolBuilder& sk) {
            sk.shape("").art([&](ShapeArt& a) {
                skin(a, BodyTemplate::forearm(), st);
                if (st.metal) bolt(a, 0, 0, st);
            });
        });
    } else if (name == "front_hand" || name == "back_hand") {
        // One frame per hand shape; the same three children on every frame.
        const double rest = name == "back_hand" ? 8.8 : 0;
        h.frames(11).stopOnEveryFrame();
        limbSkinClip(h, shared, "hand", [&](SymbolBuilder& sk) {
            sk.frames(11).stopOnEveryFrame();
            for (int f = 1; f <= 11; ++f) sk.shape("").art([&](ShapeArt& a) { drawHand(a, f, st); }).only(f);
        }).rotate(rest);
        h.clip("gloveholder", [](SymbolBuilder&) {}).rotate(rest);
        h.clip("cuffholder", [](SymbolBuilder&) {});
    } else if (name == "front_foot" || name == "back_foot") {
        limbSkinClip(h, shared, "foot", [&](SymbolBuilder& sk) {
            sk.frames(3).stopOnEveryFrame();
            for (int f = 1; f <= 3; ++f) sk.shape("").art([&](ShapeArt& a) { drawFoot(a, f, st); }).only(f);
        }).at(0.6, -0.55);
    }
    // front_acca and back_acca stay empty: their parts are added at run time.
}

// A holder built alone (a mannequin piece), sharing nothing.
void buildHolder(std::string_view holder, SymbolBuilder& h, const SkinStyle& st) {
    SharedSkins own;
    buildHolder(holder, h, st, own);
}

void apply(workerModel& r, const RigScripts::Values& v) {
    constexpr int K = RigScripts::KEEP;
    if (v[0] != K) r.eyeFrame = v[0];
    if (v[1] != K) r.mouthFrame = v[1];
    if (v[2] != K) r.frontHandFrame = v[2];
    if (v[3] != K) r.backHandFrame = v[3];
    if (v[4] != K) r.frontShoeFrame = v[4];
    if (v[5] != K) r.backShoeFrame = v[5];
}

void buildRig(SymbolBuilder& s, const std::string& rig, const SkinStyle& st) {
    s.clipType<workerModel>();
    const int frames = RigSkeleton::frameCount(rig);
    s.frames(frames);
    SharedSkins shared;
    for (const auto& holder : RigSkeleton::DRAWING_ORDER) {
        auto child = s.clip(std::string(holder), [&](SymbolBuilder& h) { buildHolder(holder, h, st, shared); });
        child.track(RigSkeleton::holderTrack(rig, holder));
    }
    if (rig == RigSkeleton::MANNEQUIN) {
        s.label("stand", 1);
        s.script(1, [](runtime::display::Clip& c) {
            auto& r = static_cast<workerModel&>(c);
            r.eyeFrame = 0;
            r.mouthFrame = 0;
        });
        return;
    }
    for (const auto& [label, frame] : RigScripts::labels()) s.label(label, frame);
    for (const RigScripts::Row& row : RigScripts::animationScripts()) {
        s.script(row.frame, [row, label = std::string(row.label)](runtime::display::Clip& c) {
            apply(static_cast<workerModel&>(c), row.values);
            if (row.action == RigScripts::Action::Stop) c.stop();
            if (row.action == RigScripts::Action::Play) c.gotoAndPlay(label);
        });
    }
    const auto& poses = rig == RigSkeleton::GEARMUND ? RigScripts::gearmundPoseValues() : RigScripts::workerPoseValues();
    for (size_t i = 0; i < poses.size(); ++i) {
        const RigScripts::Values v = poses[i];
        s.script(539 + static_cast<int>(i), [v](runtime::display::Clip& c) { apply(static_cast<workerModel&>(c), v); });
    }
}

// The mannequin pieces of the clothing pictures: single body regions whose
// holders stand where the mannequin rig's holders stand on its first frame, so
// a part drawn for the rig sits on a piece exactly as it sits on the figure.
// Their skins are drawn in the tint tones (the pictures tint them with the
// mannequin grey), except the foot, which keeps its own colours.
runtime::geom::Matrix restMatrix(std::string_view holder) {
    return RigSkeleton::holderMatrix(RigSkeleton::MANNEQUIN, 1, holder);
}

void bodySkins(SymbolBuilder& h, const SkinStyle& st, Outline (*region)(BodyTemplate::Gender)) {
    h.clip("male_skin", [&](SymbolBuilder& sk) {
        sk.shape("").art([&](ShapeArt& a) { skin(a, region(BodyTemplate::Gender::Male), st); });
    });
    h.clip("female_skin", [&](SymbolBuilder& sk) {
        sk.shape("").art([&](ShapeArt& a) { skin(a, region(BodyTemplate::Gender::Female), st); });
    }).hidden();
}

// The torso without the legs: shirts, jackets and body accessories.
Outline upperBody(BodyTemplate::Gender g) { return BodyTemplate::torso(g); }
// From the waist down: trousers, skirts and belts.
Outline lowerBody(BodyTemplate::Gender g) {
    return BodyTemplate::below(BodyTemplate::silhouette(g), BodyTemplate::torsoPoints(g).waistY - 4);
}
// Shoulders and chest: necklaces.
Outline bust(BodyTemplate::Gender g) {
    return BodyTemplate::above(BodyTemplate::torso(g), BodyTemplate::torsoPoints(g).chestY + 8);
}

void piece(SymbolBuilder& s, std::string_view holder, const std::function<void(SymbolBuilder&)>& build) {
    s.clip(std::string(holder), build).matrix(restMatrix(holder));
}

void limbSkin(SymbolBuilder& h, const Outline& o, const SkinStyle& st) {
    h.clip("skin", [&](SymbolBuilder& sk) { sk.shape("").art([&](ShapeArt& a) { skin(a, o, st); }); });
}

void defineMannequinPieces(ArtLibrary& library) {
    const SkinStyle& st = TAVI;
    library.define("worker_mannequin_torso", [&st](SymbolBuilder& s) {
        piece(s, "back_acca", [](SymbolBuilder&) {});
        piece(s, "back_bicep", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::bicep(), st); });
        piece(s, "back_forearm", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::forearm(), st); });
        piece(s, "body", [&](SymbolBuilder& h) { bodySkins(h, st, &upperBody); });
        piece(s, "neck", [&](SymbolBuilder& h) { buildHolder("neck", h, st); });
        piece(s, "front_bicep", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::bicep(), st); });
        piece(s, "front_forearm", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::forearm(), st); });
        // Cuffs ride at the wrists, where the hands would be.
        s.clip("back_cuff", [](SymbolBuilder&) {}).matrix(restMatrix("back_hand"));
        s.clip("front_cuff", [](SymbolBuilder&) {}).matrix(restMatrix("front_hand"));
    });
    library.define("worker_mannequin_pants", [&st](SymbolBuilder& s) {
        piece(s, "body", [&](SymbolBuilder& h) { bodySkins(h, st, &lowerBody); });
    });
    library.define("worker_mannequin_bust", [&st](SymbolBuilder& s) {
        piece(s, "body", [&](SymbolBuilder& h) {
            h.clip("male_skin", [&](SymbolBuilder& sk) {
                sk.shape("").art([&](ShapeArt& a) { skin(a, bust(BodyTemplate::Gender::Male), st); });
            });
        });
        piece(s, "neck", [&](SymbolBuilder& h) { buildHolder("neck", h, st); });
    });
    library.define("worker_mannequin_justarm", [&st](SymbolBuilder& s) {
        piece(s, "front_bicep", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::bicep(), st); });
        piece(s, "front_forearm", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::forearm(), st); });
    });
    library.define("worker_mannequin_forearm", [&st](SymbolBuilder& s) {
        piece(s, "front_forearm", [&](SymbolBuilder& h) { limbSkin(h, BodyTemplate::forearm(), st); });
        piece(s, "front_hand", [&](SymbolBuilder& h) { buildHolder("front_hand", h, st); });
    });
    library.define("worker_mannequin_head", [&st](SymbolBuilder& s) {
        // The back hair hangs behind the head, as on the figure.
        s.clip("back_hair", [](SymbolBuilder&) {}).matrix(restMatrix("back_hair"));
        piece(s, "head", [&](SymbolBuilder& h) {
            h.clip("inside", [&](SymbolBuilder& in) {
                in.clip("skin", [&](SymbolBuilder& sk) {
                    sk.shape("").art([&](ShapeArt& a) { drawHead(a, SkinStyle{st.base, st.shade, st.deep, false, false}); });
                });
            });
        });
    });
    library.define("worker_mannequin_foot", [](SymbolBuilder& s) {
        piece(s, "front_foot", [](SymbolBuilder& h) { buildHolder("front_foot", h, MANNEQUIN); });
    });
}

}  // namespace

void RigSymbols::define(ArtLibrary& library) {
    defineMannequinPieces(library);
    library.define(RigSkeleton::WORKER_MODEL, [](SymbolBuilder& s) { buildRig(s, RigSkeleton::WORKER_MODEL, TAVI); });
    library.define(RigSkeleton::GEARMUND, [](SymbolBuilder& s) { buildRig(s, RigSkeleton::GEARMUND, METAL); });
    library.define(RigSkeleton::MANNEQUIN, [](SymbolBuilder& s) { buildRig(s, RigSkeleton::MANNEQUIN, MANNEQUIN); });
}

}  // namespace art::symbols::rig
