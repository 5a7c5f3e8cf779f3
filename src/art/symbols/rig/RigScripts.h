#pragma once

#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace art::symbols::rig {

// The frame scripts of the character rigs as a table: which of the six rig
// values each scripted frame sets, and whether it then stops the rig or
// plays on from a label. The rig symbols install one script per row.
class RigScripts {
public:
    // A value the script leaves alone.
    static constexpr int KEEP = INT_MIN;

    // eye, mouth, front hand, back hand, front shoe, back shoe
    using Values = std::array<int, 6>;

    enum class Action { None, Stop, Play };

    struct Row {
        int frame = 1;
        Values values{KEEP, KEEP, KEEP, KEEP, KEEP, KEEP};
        Action action = Action::None;
        const char* label = "";  // for Action::Play
    };

    RigScripts() = delete;

    // The 91 scripts of the animation frames 1 to 538 (shared by the
    // character rig and the robot rig), in frame order.
    static const std::vector<Row>& animationScripts();
    // The values of the still poses: 157 for the character rig (frames 539
    // to 695), 16 for the robot rig (539 to 554).
    static const std::vector<Values>& workerPoseValues();
    static const std::vector<Values>& gearmundPoseValues();
    // The timeline labels and their frames.
    static const std::vector<std::pair<std::string, int>>& labels();
};

}  // namespace art::symbols::rig
