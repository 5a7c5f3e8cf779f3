#pragma once

namespace art {
class SymbolBuilder;
}

namespace art::symbols::face {

// Freckle patterns 1..13: seeded dots over both cheeks (some over the nose),
// in a neutral grey so that the head skin's tint, which they sit under,
// turns them into a darker shade of the skin tone. Coordinates are those of
// the head's skin, matching the eye and mouth anchors.
class FreckleArt {
public:
    static constexpr int PATTERNS = 13;

    static void draw(SymbolBuilder& s, int pattern);
};

}  // namespace art::symbols::face
