#pragma once

#include <cstdint>

#include "runtime/display/Clip.h"

namespace art::symbols::rig {

// The character rig's clip: a timeline whose frame scripts publish the six
// rig values that the figure's owner copies onto its face, hand and shoe
// parts. The owner may write them too; a value lasts until the next script
// that sets that same value. The robot rig and the mannequin rig are made as
// this class as well.
class workerModel : public runtime::display::Clip {
public:
    std::int32_t eyeFrame = 0;
    std::int32_t mouthFrame = 0;
    std::int32_t frontHandFrame = 1;
    std::int32_t backHandFrame = 1;
    std::int32_t frontShoeFrame = 1;
    std::int32_t backShoeFrame = 1;
};

}  // namespace art::symbols::rig
