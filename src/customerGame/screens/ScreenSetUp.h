#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/display/Container.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::screens {

// Runs a screen's set-up so that it either completes or leaves nothing
// behind. A set-up that throws half-way may already have put its clip on a
// layer and subscribed listeners that hold the screen's address; the
// screen's destroy() (which copes with whatever was built so far) releases
// them before the error goes on to whoever asked for the screen, so no clip
// stays on the stage and no listener outlives the half-built screen.
template <typename Screen, typename SetUp>
void setUpOrRelease(Screen& screen, SetUp&& setUp) {
    try {
        std::forward<SetUp>(setUp)();
    } catch (...) {
        try {
            screen.destroy();
        } catch (const std::exception& e) {
            wendmoor::api::utils::Tracer::error(std::string("Error releasing a screen that failed to open: ") +
                                                e.what());
        }
        throw;
    }
}

// A screen stays on view when the one it was leaving for could not open
// (the game module has told the user): its clip, whose input it turned off
// on leaving, takes presses again.
inline void takePressesAgain(runtime::display::Container* clip) {
    if (!clip) return;
    clip->setMouseEnabled(true);
    clip->setMouseChildren(true);
}

}  // namespace customerGame::screens
