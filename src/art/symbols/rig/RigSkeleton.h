#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/SymbolDefinition.h"
#include "runtime/geom/Matrix.h"

namespace art::symbols::rig {

// The character rigs' skeleton as data, and the holder matrices it gives on
// every frame. A table of joints (body, then neck and head; shoulder, upper
// arm, forearm and hand per side; the feet on the ground) and a table of key
// poses per animation segment and per still pose give one matrix per holder
// per frame, each frame's made when it is first asked for. The rig symbols place their
// holders with exactly these matrices, so code and tests can ask for a
// holder's transform without making a rig:
//
//   auto m = RigSkeleton::holderMatrix("workerModel", 600, "front_hand");
//
// Matrices are in rig coordinates (the holders are children of the rig); the
// figure stands with its centre on x 82 and its feet on y 168.
class RigSkeleton {
public:
    // The three rig symbols.
    static constexpr const char* WORKER_MODEL = "workerModel";
    static constexpr const char* GEARMUND = "workerModelGearmund";
    static constexpr const char* MANNEQUIN = "workerMannequin";

    static constexpr int HOLDER_COUNT = 16;
    // The holders in declaration order (by name).
    static constexpr std::array<std::string_view, HOLDER_COUNT> HOLDERS = {
        "back_acca", "back_beard", "back_bicep", "back_foot", "back_forearm", "back_hair", "back_hand", "back_hat",
        "body", "front_acca", "front_bicep", "front_foot", "front_forearm", "front_hand", "head", "neck"};
    // The holders in drawing order, back to front: the order they are
    // children of the rig. The front upper arm goes under the head: the big
    // head's chin overlaps the shoulder, and the sleeve must not cover the
    // mouth; the forearm and hand stay in front of the face.
    static constexpr std::array<std::string_view, HOLDER_COUNT> DRAWING_ORDER = {
        "back_hat", "back_hair", "back_beard", "back_acca", "back_foot", "back_bicep", "back_forearm", "back_hand",
        "body", "front_foot", "neck", "front_bicep", "head", "front_forearm", "front_hand", "front_acca"};

    // Rest positions of the figure, in rig coordinates.
    static constexpr double CENTRE_X = 82;
    static constexpr double GROUND_Y = 168;
    static constexpr double HIP_Y = 126;  // the body holder's origin at rest

    RigSkeleton() = delete;

    // True for the three rig names above.
    static bool isRig(const std::string& rig);
    // Frames of the rig's timeline (695, 554 and 1).
    static int frameCount(const std::string& rig);
    // The holder's matrix on that frame. Throws std::out_of_range for an
    // unknown rig or holder name or a frame outside 1..frameCount(rig).
    static runtime::geom::Matrix holderMatrix(const std::string& rig, int frame, std::string_view holder);
    // The holder's matrix on every frame, shared: the rig symbols place
    // their holders with these. Throws as holderMatrix.
    using Track = std::shared_ptr<const art::MatrixTrack>;
    static Track holderTrack(const std::string& rig, std::string_view holder);
    // Index of a holder in HOLDERS, or -1.
    static int holderIndex(std::string_view holder);
};

}  // namespace art::symbols::rig
