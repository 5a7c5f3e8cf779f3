#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::gallery {

// The art of the scene list and the scene preview: both screens with their
// bottom bars, the preview's notice, the watermark band under shared scene
// pictures and the stand-in for a scene picture that cannot be read.
class GallerySymbols {
public:
    // The bars' dot patterns repeat every this many units sideways, so a
    // move by one period looks like no move at all.
    static constexpr double DOT_PERIOD = 8;
    // Heights of the two bottom bars.
    static constexpr double LIST_BAR_HEIGHT = 34;
    static constexpr double PREVIEW_BAR_HEIGHT = 109;
    // The notice runs: a long one from this frame, a short one from the next.
    static constexpr int NOTICE_LONG_FRAME = 2;
    static constexpr int NOTICE_SHORT_FRAME = 15;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::gallery
