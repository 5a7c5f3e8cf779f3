#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/symbols/props/PropArtRow.h"

namespace art::symbols::props {

// What a prop's drawing is chosen from: the words of its key (the last one
// usually names the thing, the others its flavour or material) and its
// colours, picked from its pack, its filters and colour words in its key.
class PropLook {
public:
    static PropLook of(const PropArtRow& row);

    // Whether the key has the word (whole word between underscores).
    bool has(const std::string& word) const;
    bool any(std::initializer_list<const char*> words) const;

    std::string sku;
    std::string gripType;
    std::string pack;
    std::vector<std::string> words;
    std::vector<std::string> filters;
    // The main colour pair of the thing and a second pair for its details.
    std::uint32_t face = 0, deep = 0, accent = 0, accentDeep = 0;
    // A small number from the key, to vary details between siblings.
    unsigned variant = 0;
};

}  // namespace art::symbols::props
