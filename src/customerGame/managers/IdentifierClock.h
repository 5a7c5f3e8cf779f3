#pragma once

namespace customerGame::managers {

// Identifiers of new Tavis, scenes and outfits: the current time in
// milliseconds since 1970-01-01 UTC. Two records saved within the same
// millisecond would otherwise share an identifier and the prefix lookup
// would find the wrong one, so every identifier handed out is greater than
// the one before.
class IdentifierClock {
public:
    IdentifierClock() = delete;

    static double nowMilliseconds();
    static double newIdentifier();
};

}  // namespace customerGame::managers
