#include "art/symbols/rig/RigSkeleton.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "art/SymbolDefinition.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "art/symbols/rig/RigKeys.h"

namespace art::symbols::rig {

using runtime::geom::Matrix;
using runtime::geom::Point;

namespace {

constexpr double DEG = std::numbers::pi / 180;

// The joint table: where each joint sits in its parent and its rest angle.
struct Joints {
    Point body{RigSkeleton::CENTRE_X, RigSkeleton::HIP_Y};
    Point neck{0, -42};                 // in the body
    Point headPivot{0, -2};             // in the neck
    Point headOrigin{14, 4};            // the head holder's origin from the pivot
    double craniumX = -14;              // mirrored heads turn about the cranium's middle
    Point frontShoulder{13.5, -36}, backShoulder{-17, -36};  // in the body
    double frontShoulderRest = 2, backShoulderRest = 10;
    Point elbow{0, 17};                 // in the upper arm
    double frontElbowRest = 4, backElbowRest = 0;
    Point wrist{0, 15};                 // in the forearm
    Point frontAnkle{88.5, 166}, backAnkle{63, 164.5};  // standing, in the rig
    Point frontSeat{5.65, 45.4}, backSeat{-21.85, 36.4};  // seated, in the body
    double frontSeatTurn = 55.8, backSeatTurn = 57;
};

const Joints J;

// "Scale, rotate, then move" as the local matrix of a child, followed by its
// parent's matrix.
Matrix place(double sx, double degrees, Point at, const Matrix& parent) {
    Matrix m = Matrix::fromComponents(sx, 1, degrees * DEG, at.x, at.y);
    return Matrix::multiply(m, parent);
}

using Frame = std::array<Matrix, RigSkeleton::HOLDER_COUNT>;

// A holder's index, found while compiling: matricesOf runs for every frame.
consteval size_t idx(std::string_view name) {
    for (size_t i = 0; i < RigSkeleton::HOLDERS.size(); ++i) {
        if (RigSkeleton::HOLDERS[i] == name) return i;
    }
    throw std::logic_error("not a rig holder");
}

Frame matricesOf(const RigPose& p) {
    Frame f;
    const Matrix root;
    const Matrix body = place(1, p.br, J.body + Point{p.bx, p.by}, root);
    const Matrix neck = place(1, p.neck, J.neck, body);
    Matrix head;
    {
        const Matrix pivot = place(1, p.head, J.headPivot, neck);
        const Point origin = p.headMirror ? Point{J.headOrigin.x + 2 * J.craniumX, J.headOrigin.y} : J.headOrigin;
        head = place(p.headMirror ? -1 : 1, 0, origin, pivot);
    }
    const Matrix fBicep = place(1, J.frontShoulderRest + p.fs, J.frontShoulder, body);
    const Matrix fForearm = place(1, J.frontElbowRest + p.fe, J.elbow, fBicep);
    const Matrix fHand = place(p.palmOut ? -1 : 1, p.fw, J.wrist, fForearm);
    const Matrix bBicep = place(1, J.backShoulderRest + p.bs, J.backShoulder, body);
    const Matrix bForearm = place(1, J.backElbowRest + p.be, J.elbow, bBicep);
    const Matrix bHand = place(1, p.bw, J.wrist, bForearm);
    Matrix fFoot, bFoot;
    if (p.sit) {
        fFoot = place(1, J.frontSeatTurn + p.ffr, J.frontSeat + Point{p.ffx, p.ffy}, body);
        bFoot = place(1, J.backSeatTurn + p.bfr, J.backSeat + Point{p.bfx, p.bfy}, body);
    } else {
        // Standing feet stay on the ground but follow the legs sideways
        // when the body shifts or leans, and down when the body crouches or
        // a lean lowers a leg, so that a leg never sinks into its shoe (the
        // back shoe, drawn under the body, would vanish behind the leg).
        const Point frontLeg = body.transformPoint(J.frontAnkle - J.body) - J.frontAnkle;
        const Point backLeg = body.transformPoint(J.backAnkle - J.body) - J.backAnkle;
        fFoot = place(1, p.ffr, J.frontAnkle + Point{frontLeg.x + p.ffx, std::max(0.0, frontLeg.y) + p.ffy}, root);
        bFoot = place(1, p.bfr, J.backAnkle + Point{backLeg.x + p.bfx, std::max(0.0, backLeg.y) + p.bfy}, root);
    }
    f[idx("body")] = body;
    f[idx("front_acca")] = body;
    f[idx("back_acca")] = body;
    f[idx("neck")] = neck;
    f[idx("head")] = head;
    f[idx("back_hair")] = head;
    f[idx("back_hat")] = head;
    f[idx("back_beard")] = head;
    f[idx("front_bicep")] = fBicep;
    f[idx("front_forearm")] = fForearm;
    f[idx("front_hand")] = fHand;
    f[idx("back_bicep")] = bBicep;
    f[idx("back_forearm")] = bForearm;
    f[idx("back_hand")] = bHand;
    f[idx("front_foot")] = fFoot;
    f[idx("back_foot")] = bFoot;
    return f;
}

// The holders' matrices of every frame of a rig, each frame's made the
// first time one of its holders is asked for.
class RigFrames {
public:
    explicit RigFrames(const std::string& rig)
        : stills(rig == RigSkeleton::GEARMUND ? RigKeys::gearmundPoses() : RigKeys::workerPoses()),
          count(rig == RigSkeleton::MANNEQUIN ? 1 : RigKeys::ANIMATION_FRAMES + static_cast<int>(stills.size())),
          made(static_cast<size_t>(count)) {}

    int frames() const { return count; }

    // Frame n, 1 <= n <= frames().
    const Frame& frame(int n) const {
        auto& slot = made[static_cast<size_t>(n - 1)];
        if (!slot) {
            slot = std::make_unique<const Frame>(matricesOf(
                n <= RigKeys::ANIMATION_FRAMES ? RigKeys::animationPose(n)
                                               : stills[static_cast<size_t>(n - 1 - RigKeys::ANIMATION_FRAMES)]));
        }
        return *slot;
    }

private:
    const std::vector<RigPose>& stills;
    int count;
    mutable std::vector<std::unique_ptr<const Frame>> made;
};

// One holder's matrices over the frames, as the rig symbols place them.
class HolderTrack final : public MatrixTrack {
public:
    HolderTrack(std::shared_ptr<const RigFrames> frames, size_t holder) : rig(std::move(frames)), holder(holder) {}
    int frames() const override { return rig->frames(); }
    const Matrix& on(int frame) const override { return rig->frame(frame)[holder]; }

private:
    std::shared_ptr<const RigFrames> rig;
    size_t holder;
};

struct RigTracks {
    std::shared_ptr<const RigFrames> frames;
    std::array<std::shared_ptr<const HolderTrack>, RigSkeleton::HOLDER_COUNT> holders;
};

const RigTracks& tracksOf(const std::string& rig) {
    static std::map<std::string, RigTracks> cache;
    auto it = cache.find(rig);
    if (it != cache.end()) return it->second;
    if (!RigSkeleton::isRig(rig)) throw std::out_of_range("\"" + rig + "\" is not a character rig");
    RigTracks t;
    t.frames = std::make_shared<const RigFrames>(rig);
    for (size_t h = 0; h < t.holders.size(); ++h) t.holders[h] = std::make_shared<const HolderTrack>(t.frames, h);
    return cache.emplace(rig, std::move(t)).first->second;
}

size_t holderAt(std::string_view holder) {
    const int i = RigSkeleton::holderIndex(holder);
    if (i < 0) throw std::out_of_range("\"" + std::string(holder) + "\" is not a rig holder");
    return static_cast<size_t>(i);
}

}  // namespace

bool RigSkeleton::isRig(const std::string& rig) { return rig == WORKER_MODEL || rig == GEARMUND || rig == MANNEQUIN; }

int RigSkeleton::frameCount(const std::string& rig) { return tracksOf(rig).frames->frames(); }

int RigSkeleton::holderIndex(std::string_view holder) {
    for (size_t i = 0; i < HOLDERS.size(); ++i) {
        if (HOLDERS[i] == holder) return static_cast<int>(i);
    }
    return -1;
}

RigSkeleton::Track RigSkeleton::holderTrack(const std::string& rig, std::string_view holder) {
    const size_t i = holderAt(holder);
    return tracksOf(rig).holders[i];
}

Matrix RigSkeleton::holderMatrix(const std::string& rig, int frame, std::string_view holder) {
    const size_t i = holderAt(holder);
    const RigFrames& frames = *tracksOf(rig).frames;
    if (frame < 1 || frame > frames.frames()) {
        throw std::out_of_range("\"" + rig + "\" has no frame " + std::to_string(frame));
    }
    return frames.frame(frame)[i];
}

}  // namespace art::symbols::rig
