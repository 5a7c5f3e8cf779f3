#pragma once

#include <cstdint>
#include <string>

namespace art {
class SymbolBuilder;
}

namespace art::symbols::face {

// The mouths of a Tavi: 21 expressions generated from a table (width,
// corner lift, how far the lips open, teeth, tongue, special strokes),
// drawn for one mouth class. The art lies in a box of about 32 by 20 with its
// middle at (16, 10), the point the mouth is scaled about.
class MouthArt {
public:
    static constexpr int EXPRESSIONS = 21;
    static constexpr double CENTER_X = 16, CENTER_Y = 10;

    struct Look {
        std::uint32_t line;      // lips' outline
        std::uint32_t inside;    // open mouth
        std::uint32_t tongue;
        std::uint32_t teeth;
        std::uint32_t lip;       // coloured lips, 0 for none
        std::uint32_t lipShade;  // the lower lip under a closed mouth, 0 for none
    };
    // "light", "dark", "verydark", "green", "female", "darkerfemale" or
    // "blackpaint"; throws std::invalid_argument for another word.
    static Look lookOf(const std::string& mouthClass);

    static void draw(SymbolBuilder& s, const Look& look);
};

}  // namespace art::symbols::face
