#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::taviscreens {

// The art of the Tavi carousel (its screen, its slot, the mascot that
// greets a user with no Tavi yet) and of the Tavi editor's screen with its
// mode, back, delete and help buttons.
class TaviScreensSymbols {
public:
    // The carousel bar's dot pattern repeats every this many units, so the
    // screen moving it right and back by one period looks like no jump.
    static constexpr double DOT_PERIOD = 8;
    // Size of the editor's two mode buttons (their origin is the top-left corner).
    static constexpr double MODE_BUTTON_WIDTH = 66;
    static constexpr double MODE_BUTTON_HEIGHT = 58;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::taviscreens
