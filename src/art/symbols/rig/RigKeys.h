#pragma once

#include <vector>

namespace art::symbols::rig {

// One key pose of the skeleton, as changes from the rest pose. Angles are in
// degrees, clockwise on screen; an arm angle of 0 hangs down and a positive
// shoulder angle swings the arm forward (to -x, where the figure faces) and
// up. Offsets are rig units.
struct RigPose {
    double bx = 0, by = 0, br = 0;  // body offset from its rest place and turn about the hip
    double neck = 0, head = 0;      // neck turn on the body, head turn on the neck
    bool headMirror = false;        // the head turned to look the other way
    double fs = 0, fe = 0, fw = 0;  // front shoulder, elbow, wrist
    bool palmOut = false;           // the front hand flipped to show its palm
    double bs = 0, be = 0, bw = 0;  // back shoulder, elbow, wrist
    double ffx = 0, ffy = 0, ffr = 0;  // front foot offset and turn
    double bfx = 0, bfy = 0, bfr = 0;  // back foot offset and turn
    bool sit = false;                  // feet hang from the body's seat points instead of standing
};

struct RigKey {
    int frame = 1;
    RigPose pose;
};

// An animation segment: its frames and its key poses (the first key on its
// first frame). Frames between keys ease from one to the next; frames after
// the last key hold it.
struct RigSegment {
    int first = 1, last = 1;
    std::vector<RigKey> keys;
};

// The key tables of the rigs.
class RigKeys {
public:
    RigKeys() = delete;

    // The fourteen animation segments of frames 1 to 538, shared by the
    // character rig and the robot rig.
    static const std::vector<RigSegment>& animationSegments();
    static constexpr int ANIMATION_FRAMES = 538;
    // The pose of an animation frame, 1 to 538: the keys eased into each
    // other within its segment, with the feet set for the shoe frames that
    // the frame scripts show there. Throws std::out_of_range for another
    // frame.
    static RigPose animationPose(int frame);
    // The pose of every animation frame (index 0 is frame 1).
    static std::vector<RigPose> animationPoses();
    // The pose with its feet placed for the shoe frames (frame 3, the lifted
    // or seated sole, turns the foot).
    static RigPose withShoes(const RigPose& pose, int frontShoe, int backShoe);
    // The still poses of the character rig, frames 539 to 695 in order.
    static const std::vector<RigPose>& workerPoses();
    // The robot rig's poses, frames 539 to 554.
    static const std::vector<RigPose>& gearmundPoses();
};

}  // namespace art::symbols::rig
