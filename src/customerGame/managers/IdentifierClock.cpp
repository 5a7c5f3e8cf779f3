/*
 * Draws identifiers from the program clock, remembering the last one.
 */
#include "customerGame/managers/IdentifierClock.h"

#include <algorithm>

#include "runtime/loop/ProgramTime.h"

namespace customerGame::managers {

double IdentifierClock::nowMilliseconds() { return runtime::loop::ProgramTime::epochMilliseconds(); }

double IdentifierClock::newIdentifier() {
    static double last = 0;
    // With last at 1000 and the clock at 1000, this gives 1001.
    last = std::max(nowMilliseconds(), last + 1);
    return last;
}

}  // namespace customerGame::managers
