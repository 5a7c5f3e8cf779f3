#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::cards {

// The collectible card: its front frame (on the card and, stretched, over the
// card-front editor's box), the card-code badge, the back with its six texts
// and their edit buttons, and the card preview screen with its menu bar.
class CardsSymbols {
public:
    // Both card sides are this many units across and down.
    static constexpr double CARD_WIDTH = 730;
    static constexpr double CARD_HEIGHT = 1024;
    // The preview bar's pattern strip repeats every this many units.
    static constexpr double DOT_PERIOD = 8;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::cards
