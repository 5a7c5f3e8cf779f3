#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::face {

// A Tavi's face parts (family "face"): the two eye bases, the eyes of every
// shape for each skin class and for face paint, the seven mouths, the
// freckle patterns and the expression previews of the editing panels. They
// are generated from the shape and expression tables of EyeArt, MouthArt and
// FreckleArt when each is first made.
class FaceSymbols {
public:
    static constexpr const char* FAMILY = "face";

    FaceSymbols() = delete;
    static void define(ArtLibrary& library);
};

}  // namespace art::symbols::face
