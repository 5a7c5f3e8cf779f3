#include "art/symbols/rig/RigKeys.h"

namespace art::symbols::rig {

const std::vector<RigSegment>& RigKeys::animationSegments() {
    static const std::vector<RigSegment> segments = {
        {1, 80, {{1, {}}}},       {81, 114, {{81, {}}}},   {115, 179, {{115, {}}}}, {180, 253, {{180, {}}}},
        {254, 279, {{254, {}}}},  {280, 305, {{280, {}}}}, {306, 337, {{306, {}}}}, {338, 367, {{338, {}}}},
        {368, 407, {{368, {}}}},  {408, 432, {{408, {}}}}, {433, 463, {{433, {}}}}, {464, 509, {{464, {}}}},
        {510, 528, {{510, {}}}},  {529, 538, {{529, {}}}},
    };
    return segments;
}

const std::vector<RigPose>& RigKeys::workerPoses() {
    static const std::vector<RigPose> poses(157);
    return poses;
}

const std::vector<RigPose>& RigKeys::gearmundPoses() {
    static const std::vector<RigPose> poses(16);
    return poses;
}

}  // namespace art::symbols::rig
