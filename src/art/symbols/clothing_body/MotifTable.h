#pragma once

#include <string_view>
#include <vector>

#include "art/symbols/clothing_body/MotifPen.h"

namespace art::symbols::clothing_body {

// One motif of the decal set: the words of the decal name that call for it
// ("palm_tree" matches "decal_palm_tree"), whether its drawing has a facing,
// and the drawing itself, in the 20-unit box centred on (0, 0).
struct MotifEntry {
    std::string_view key;
    bool directional = false;
    void (*draw)(MotifPen&) = nullptr;
};

// The motifs, by theme; DecalMotifs joins them into one table.
void addCreatureMotifs(std::vector<MotifEntry>& table);   // animals, faces, characters
void addFoodMotifs(std::vector<MotifEntry>& table);       // food and plants
void addSkyMotifs(std::vector<MotifEntry>& table);        // sky, weather, landscape
void addObjectMotifs(std::vector<MotifEntry>& table);     // things, tools, music, games
void addSportMotifs(std::vector<MotifEntry>& table);      // balls, vehicles, cards, badges

}  // namespace art::symbols::clothing_body
