#pragma once

#include <string>
#include <vector>

#include "art/symbols/strips/StripsSymbols.h"

namespace customerGame::utils {

// The strip and grid pictures that follow from the catalogues: one pack
// picture per customer pack and one icon per filter key that a filter grid
// can offer (every clothing type's filters and the prop filters). The art
// generator and the art checker both read them from here.
class StripArtNames {
public:
    StripArtNames() = delete;

    static art::symbols::strips::StripsSymbols::Tables tables();
    static std::vector<std::string> requiredSymbols();
};

}  // namespace customerGame::utils
