#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::shell {

// The app shell's art: the black border with its navigation-bar cover, the
// message bar, the banner placeholder, the covering transition and the
// loading spinner.
class ShellSymbols {
public:
    // Frames of the covering transition: it closes over 1..16 (fully closed
    // on 15 and 16) and opens from 17 to the last frame.
    static constexpr int TRANSITION_FRAMES = 32;
    // Natural height of the banner placeholder's logo.
    static constexpr double LOGO_HEIGHT = 30;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::shell
