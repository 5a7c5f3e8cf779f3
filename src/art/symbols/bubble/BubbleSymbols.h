#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::bubble {

// The speech bubble's art: `bubble_clip` with its stretchable box `bg`
// (see BubbleBox), its tail `tail` and its text field `bubble_txt`.
//
// Tail frames hang down from their origin, which sits on the box's edge:
// 1 to 4 are the styles drawn for a place off the middle of an edge (leaning
// outward, to the right; the bubble mirrors them for the left), 5 to 8 the
// same styles for the middle of an edge. Styles: 1 speech, 2 a curling
// speech tail, 3 thought (a trail of puffs), 4 whisper (dashed).
class BubbleSymbols {
public:
    static constexpr int TAIL_FRAMES = 8;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::bubble
