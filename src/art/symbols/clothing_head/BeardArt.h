#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Facial hair: the beard base ("_base", in head coordinates; frames 1 plain,
// 3 grown up the sideburns to meet irregular hair, 5 faded at the top to
// meet faded hair, 2 and 4 copies) and the moustache ("_mouth", in the
// mouth's own coordinates around its pivot, one frame per mouth expression).
// The whole part takes the facial-hair colour, so all of it is drawn in the
// tint tones.
class BeardArt {
public:
    static constexpr int BASE_FRAMES = 5;
    static constexpr int MOUTH_FRAMES = 21;

    BeardArt() = delete;
    static void drawBase(const HeadwearRow& row, SymbolBuilder& s);
    static void drawMouth(const HeadwearRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_head
