#pragma once

#include <string_view>

#include "art/ShapeArt.h"

namespace art::symbols::clothing_body {

// The pictures printed on decals: one motif per decal name, drawn from the
// name's words (a rocket, a guitar, a slice of pizza...). Shirts, jackets,
// body accessories, belts and hats all print from this one set, so a decal
// looks the same wherever it is worn.
//
// A motif is drawn in a 20-unit box centred on (0, 0), facing right where it
// has a facing; the caller places and scales it. A decal whose colour the
// user picks (a tinted decal) is drawn in the tint tones, its dark details in
// ink, so the chosen colour shows exactly; any other decal in its natural
// colours. Names that end in a finish ("_gold", "_silver", "_pearl"...) draw
// their motif on a medallion of that finish, each finish with its own rim.
class DecalMotifs {
public:
    DecalMotifs() = delete;

    static constexpr double BOX = 20;

    // How a decal sits on its garment: a picture, a band across the chest,
    // or stripes running down it (the caller stretches the box to fit).
    enum class Layout { Picture, Across, Down };

    // True when the name asks for a motif of this set. A name of no known
    // word still draws: a badge patterned from the name's hash.
    static bool knows(std::string_view decal);
    // True when the motif has a facing (a profile, a vehicle, a digit...),
    // so a mirrored figure needs mirrored drawings of it.
    static bool directional(std::string_view decal);
    static Layout layout(std::string_view decal);
    static void draw(ShapeArt& art, std::string_view decal, bool tinted);
    // The same, drawn `size` units wide centred on (x, y).
    static void draw(ShapeArt& art, std::string_view decal, bool tinted, double x, double y, double size);
};

}  // namespace art::symbols::clothing_body
