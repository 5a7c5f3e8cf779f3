#include "customerGame/managers/IdentifierClock.h"

#include <algorithm>
#include <chrono>

namespace customerGame::managers {

double IdentifierClock::nowMilliseconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double IdentifierClock::newIdentifier() {
    static double last = 0;
    last = std::max(nowMilliseconds(), last + 1);
    return last;
}

}  // namespace customerGame::managers
