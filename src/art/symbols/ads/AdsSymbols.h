#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::ads {

// The built-in buttons of the title screen's cross-promotion strip: one app
// icon tile per place and device class, shown when no promotion picture can
// be had. Each tile is drawn with its top-left corner at the origin, SIZE
// units square; the strip shows it at a little under half size, filling one
// of its 57-unit wells.
class AdsSymbols {
public:
    static constexpr double SIZE = 122;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::ads
